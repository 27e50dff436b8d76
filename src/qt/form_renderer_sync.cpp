// Model to widget: each property change shown on the control's widget.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/choice_controls.h"
#include "platform/notebook.h"
#include "platform/picture_field.h"
#include "platform/progress_bar.h"
#include "platform/string_grid.h"
#include "qt/control_widgets.h"
#include "qt/form_renderer.h"
#include "qt/form_renderer_sync_scope.h"
#include "qt/grid_view.h"
#include "qt/menu_binder.h"
#include "qt/page_preview_widget.h"
#include "qt/palette_colors.h"
#include "qt/picture_field_edit.h"
#include "qt/pictures.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

Qt::Alignment AlignmentOf(ui::Alignment alignment) {
  switch (alignment) {
    case ui::Alignment::Center:
      return Qt::AlignHCenter;
    case ui::Alignment::Right:
      return Qt::AlignRight;
    case ui::Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

// The item the kit's text names, and in a box that can be typed into the text
// itself; a text the user is typing is left alone, caret and all.
void SyncComboText(QComboBox& box, const ui::ComboBox& combo) {
  const QString text = ToQString(combo.Text());
  if (combo.Editable() && box.currentText() == text) return;
  box.setCurrentIndex(combo.ItemIndex());
  if (combo.Editable()) box.setEditText(text);
}

}  // namespace

void FormRenderer::SyncAll(ui::Control& control) {
  using P = ui::Property;
  for (P p :
       {P::Caption, P::Bounds, P::Font, P::Color, P::Enabled, P::Hint, P::TabStop, P::Visible})
    Sync(control, p);
  switch (control.Kind()) {
    case ui::ControlKind::PictureField:
      Sync(control, P::Text);
      Sync(control, P::ReadOnly);
      break;
    case ui::ControlKind::ComboBox:
      Sync(control, P::Items);
      Sync(control, P::Text);
      break;
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::RadioButton:
      Sync(control, P::Checked);
      break;
    case ui::ControlKind::RadioGroup:
      Sync(control, P::ItemIndex);
      break;
    case ui::ControlKind::Notebook:
      SyncPages(control);
      break;
    case ui::ControlKind::PagePreview:
      Sync(control, P::Layout);
      break;
    case ui::ControlKind::ProgressBar:
    case ui::ControlKind::Memo:
      Sync(control, P::Text);
      break;
    default:
      break;
  }
}

void FormRenderer::ControlChanged(ui::Control& control, ui::Property property) {
  if (detached_) return;
  if (property == ui::Property::Focus) {
    if (&control != userSender_) selectOnFocusSync_ = true;
    if (dispatching_ == 0) SyncFocus();
    return;
  }
  if (!EnsureWidget(control) && &control != &form_) return;
  Sync(control, property);
}

void FormRenderer::Sync(ui::Control& control, ui::Property property) {
  QWidget* widget = WidgetOf(control);
  if (!widget) return;
  SyncScope scope(*this);
  QSignalBlocker block(widget);
  const bool isForm = &control == &form_;
  switch (property) {
    case ui::Property::Caption:
      SyncCaption(control);
      SyncAccessible(control);
      break;
    case ui::Property::Text:
      if (control.Kind() == ui::ControlKind::PictureField) {
        static_cast<PictureFieldEdit*>(widget)->SyncText();
      } else if (control.Kind() == ui::ControlKind::ComboBox) {
        SyncComboText(*static_cast<QComboBox*>(widget), static_cast<ui::ComboBox&>(control));
      } else if (control.Kind() == ui::ControlKind::Memo) {
        static_cast<QPlainTextEdit*>(widget)->setPlainText(
            ToQString(static_cast<ui::Memo&>(control).Text()));
      } else if (control.Kind() == ui::ControlKind::ProgressBar) {
        auto& bar = static_cast<ui::ProgressBar&>(control);
        auto* qbar = static_cast<QProgressBar*>(widget);
        qbar->setRange(bar.Min(), bar.Max());
        qbar->setValue(bar.Position());
      }
      break;
    case ui::Property::Visible:
      if (isForm) {
        if (shown_ && window_) window_->setVisible(control.Visible());
      } else if (control.Kind() != ui::ControlKind::Page) {
        widget->setVisible(control.Visible());
        if (auto it = tabBars_.find(&control); it != tabBars_.end())
          it->second->setVisible(control.Visible());
      }
      break;
    case ui::Property::Enabled:
      widget->setEnabled(control.Enabled());
      if (auto it = tabBars_.find(&control); it != tabBars_.end())
        it->second->setEnabled(control.Enabled());
      break;
    case ui::Property::Color:
    case ui::Property::FontColor:
      ApplyColors(*widget, control);
      if (auto* grid = qobject_cast<GridView*>(widget)) grid->Model().ScheduleRefresh();
      break;
    case ui::Property::Font:
      (isForm ? window_.data() : widget)->setFont(KitFont(control.GetFont()));
      break;
    case ui::Property::ReadOnly:
      if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setReadOnly(static_cast<ui::PictureField&>(control).ReadOnly());
      break;
    case ui::Property::TabStop:
      SyncFocusPolicy(control);
      ScheduleTabOrder();
      break;
    case ui::Property::TabOrder:
      ScheduleTabOrder();
      break;
    case ui::Property::Bounds:
      SyncGeometry(control);
      break;
    case ui::Property::Hint:
      SyncToolTip(control);
      SyncAccessible(control);
      break;
    case ui::Property::Items:
      if (control.Kind() == ui::ControlKind::Notebook) {
        SyncPages(control);
      } else if (control.Kind() == ui::ControlKind::ComboBox) {
        auto* box = static_cast<QComboBox*>(widget);
        box->clear();
        for (const auto& item : static_cast<ui::ComboBox&>(control).Items())
          box->addItem(ToQString(item));
        SyncComboText(*box, static_cast<ui::ComboBox&>(control));
      }
      break;
    case ui::Property::ItemIndex:
      if (auto it = radioItems_.find(&control); it != radioItems_.end()) {
        const int index = static_cast<ui::RadioGroup&>(control).ItemIndex();
        for (QAbstractButton* item : it->second->buttons()) {
          QSignalBlocker itemBlock(item);
          item->setChecked(it->second->id(item) == index);
        }
        SyncFocusPolicy(control);
      }
      break;
    case ui::Property::Checked:
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        bool checked = control.Kind() == ui::ControlKind::CheckBox
                           ? static_cast<ui::CheckBox&>(control).Checked()
                           : static_cast<ui::RadioButton&>(control).Checked();
        button->setChecked(checked);
      }
      break;
    case ui::Property::Cells:
      if (auto* grid = qobject_cast<GridView*>(widget)) grid->Model().ScheduleRefresh();
      break;
    case ui::Property::Layout:
      if (auto* grid = qobject_cast<GridView*>(widget)) grid->ApplyLayout();
      if (auto* preview = qobject_cast<PagePreviewView*>(widget)) preview->ApplyLayout();
      break;
    case ui::Property::Selection:
      if (auto* grid = qobject_cast<GridView*>(widget)) grid->Model().ScheduleRefresh();
      break;
    case ui::Property::ActivePage:
      if (control.Kind() == ui::ControlKind::Notebook) {
        auto& book = static_cast<ui::Notebook&>(control);
        if (ui::Page* page = book.ActivePage())
          if (QWidget* pageWidget = EnsureWidget(*page)) {
            BuildPage(*page);
            static_cast<QStackedWidget*>(widget)->setCurrentWidget(pageWidget);
          }
        if (auto it = tabBars_.find(&book); it != tabBars_.end()) {
          QSignalBlocker tabBlock(it->second);
          it->second->setCurrentIndex(book.PageIndex());
        }
      }
      break;
    case ui::Property::Focus:
      SyncFocus();
      break;
    case ui::Property::Menu:
      if (auto* tool = qobject_cast<QToolButton*>(widget);
          tool && control.Kind() == ui::ControlKind::Button) {
        ui::Menu* drop = static_cast<ui::Button&>(control).DropDownMenu();
        tool->setMenu(drop ? menus_->PopupOf(*drop, window_) : nullptr);
      }
      break;
    case ui::Property::Repaint:
      if (auto* preview = qobject_cast<PagePreviewView*>(widget)) preview->ApplyLayout();
      if (isForm)
        PaintWindowNow();
      else
        widget->repaint();
      break;
    case ui::Property::WindowState:
      if (isForm) SyncWindowState();
      break;
  }
}

void FormRenderer::SyncWindowState() {
  const bool maximized = form_.State() == ui::WindowState::Maximized;
  const bool fixed = form_.Border() != ui::FormBorder::Sizeable && !maximized;
  window_->layout()->setSizeConstraint(fixed ? QLayout::SetFixedSize
                                             : QLayout::SetDefaultConstraint);
  if (!fixed) {
    client_->setMinimumSize(1, 1);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  SyncGeometry(form_);
  const Qt::WindowStates states = window_->windowState();
  window_->setWindowState(maximized ? states | Qt::WindowMaximized : states & ~Qt::WindowMaximized);
}

void FormRenderer::PaintWindowNow() {
  if (!window_ || !window_->isVisible()) return;
  // A window just shown is drawn once the window system has mapped it: wait
  // for that (for a moment at most), so that it is on screen before the
  // caller goes on with its work. A window seen before (now minimised, say)
  // is not waited for.
  QWindow* handle = window_->windowHandle();
  if (handle && !handle->isExposed() && !everExposed_) {
    QPointer<QWidget> window = window_;
    bool waited = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&waited] { waited = true; });
    limit.start(kExposeWait);
    while (window && !handle->isExposed() && !waited)
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                      QEventLoop::WaitForMoreEvents);
    if (!window) return;
  }
  if (handle && handle->isExposed()) everExposed_ = true;
  window_->repaint();
}

void FormRenderer::SyncCaption(ui::Control& control) {
  QWidget* widget = WidgetOf(control);
  const QString caption = ToQString(control.Caption());
  switch (control.Kind()) {
    case ui::ControlKind::Form:
      window_->setWindowTitle(caption);
      break;
    case ui::ControlKind::Panel:
      static_cast<PanelFrame*>(widget)->setCaption(WithoutMnemonic(caption));
      break;
    case ui::ControlKind::Label: {
      auto& label = static_cast<ui::Label&>(control);
      if (auto* rotated = dynamic_cast<RotatedLabel*>(widget)) {
        rotated->setText(WithoutMnemonic(caption));
        rotated->setAlignment(AlignmentOf(label.TextAlignment()));
        break;
      }
      auto* text = static_cast<QLabel*>(widget);
      // With a buddy QLabel shows the mnemonic; without one it would show the "&".
      text->setText(label.FocusControl() ? caption : WithoutMnemonic(caption));
      text->setAlignment(AlignmentOf(label.TextAlignment()) | Qt::AlignTop);
      text->setWordWrap(label.WordWrap());
      break;
    }
    case ui::ControlKind::Button:
      static_cast<QAbstractButton*>(widget)->setText(caption);
      break;
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::RadioButton:
      static_cast<QAbstractButton*>(widget)->setText(caption);
      break;
    case ui::ControlKind::RadioGroup:
      static_cast<QGroupBox*>(widget)->setTitle(caption);
      break;
    case ui::ControlKind::StatusBar:
      static_cast<QLabel*>(widget)->setText(caption);
      break;
    case ui::ControlKind::Page:
      if (control.Parent() && control.Parent()->Kind() == ui::ControlKind::Notebook)
        SyncPages(*control.Parent());
      break;
    default:
      break;
  }
}

void FormRenderer::SyncPages(ui::Control& notebook) {
  auto& book = static_cast<ui::Notebook&>(notebook);
  auto* stack = qobject_cast<QStackedWidget*>(WidgetOf(book));
  if (!stack) return;
  SyncScope scope(*this);
  for (ui::Page* page : book.Pages()) EnsureWidget(*page);
  if (auto it = tabBars_.find(&book); it != tabBars_.end()) {
    QTabBar* tabs = it->second;
    QSignalBlocker block(tabs);
    while (tabs->count() > static_cast<int>(book.Pages().size()))
      tabs->removeTab(tabs->count() - 1);
    for (std::size_t i = 0; i < book.Pages().size(); ++i) {
      const QString caption = ToQString(book.Pages()[i]->Caption());
      if (static_cast<int>(i) < tabs->count())
        tabs->setTabText(static_cast<int>(i), caption);
      else
        tabs->addTab(caption);
    }
    // The tab row's height is known only once it has its tabs.
    SyncGeometry(book);
  }
  Sync(book, ui::Property::ActivePage);
}

void FormRenderer::SyncGeometry(ui::Control& control) {
  const ui::Rect& r = control.Bounds();
  if (&control == &form_) {
    if (form_.Border() == ui::FormBorder::Sizeable || form_.State() == ui::WindowState::Maximized)
      client_->setMinimumSize(1, 1);
    else
      client_->setFixedSize(std::max(1, r.width), std::max(1, r.height));
    return;
  }
  if (control.Kind() == ui::ControlKind::Page) return;  // the notebook lays its pages out
  QWidget* widget = WidgetOf(control);
  QRect rect(r.left, r.top, r.width, r.height);
  if (auto it = tabBars_.find(&control); it != tabBars_.end()) {
    const int tabHeight = it->second->sizeHint().height();
    it->second->setGeometry(rect.left(), rect.top(), rect.width(), tabHeight);
    rect.setTop(rect.top() + tabHeight);
  }
  widget->setGeometry(rect);
}

void FormRenderer::SyncFocusPolicy(ui::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (!widget) return;
  const Qt::FocusPolicy tabOrClick = control.TabStop() ? Qt::StrongFocus : Qt::ClickFocus;
  if (!control.TakesFocus()) {
    widget->setFocusPolicy(Qt::NoFocus);
    return;
  }
  switch (control.Kind()) {
    case ui::ControlKind::PictureField:
    case ui::ControlKind::Button:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::RadioButton:
    case ui::ControlKind::ComboBox:
      widget->setFocusPolicy(tabOrClick);
      break;
    case ui::ControlKind::Notebook:
      widget->setFocusPolicy(Qt::NoFocus);
      if (auto it = tabBars_.find(&control); it != tabBars_.end())
        it->second->setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
      break;
    case ui::ControlKind::StringGrid:
      // A grid that is no tab stop does not take the focus on a click either.
      widget->setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::NoFocus);
      break;
    case ui::ControlKind::RadioGroup: {
      widget->setFocusPolicy(Qt::NoFocus);
      // Tab enters a group at its checked item only.
      auto* buttons = radioItems_.at(&control);
      QWidget* entry = FocusWidgetOf(control);
      for (QAbstractButton* item : buttons->buttons())
        item->setFocusPolicy(item == entry ? tabOrClick : Qt::ClickFocus);
      break;
    }
    default:
      widget->setFocusPolicy(Qt::NoFocus);
      break;
  }
}

void FormRenderer::SyncToolTip(ui::Control& control) {
  QWidget* widget = WidgetOf(control);
  if (!widget || &control == &form_) return;
  widget->setToolTip(control.ShowHint() ? ToQString(ui::Application::ShortHint(control.Hint()))
                                        : QString());
}

void FormRenderer::SyncBuddy(ui::Control& control) {
  auto& label = static_cast<ui::Label&>(control);
  auto* text = qobject_cast<QLabel*>(WidgetOf(label));
  if (!text || !label.FocusControl()) return;
  if (QWidget* buddy = EnsureWidget(*label.FocusControl())) {
    QWidget* focus = FocusWidgetOf(*label.FocusControl());
    text->setBuddy(focus ? focus : buddy);
  }
  SyncCaption(label);
}

}  // namespace plenivar::qt
