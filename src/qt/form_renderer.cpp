#include "qt/form_renderer.h"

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
#include <QMenuBar>
#include <QMouseEvent>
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
#include <algorithm>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/choice_controls.h"
#include "platform/notebook.h"
#include "platform/picture_field.h"
#include "platform/string_grid.h"
#include "qt/control_widgets.h"
#include "qt/grid_view.h"
#include "qt/menu_binder.h"
#include "qt/palette_colors.h"
#include "qt/picture_field_edit.h"
#include "qt/pictures.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

// Marks model-to-widget work, so that the focus and change events it causes
// are not taken for the user's.
class FormRenderer::SyncScope {
 public:
  explicit SyncScope(FormRenderer& r) : r_(r) { ++r_.syncing_; }
  ~SyncScope() { --r_.syncing_; }
  SyncScope(const SyncScope&) = delete;
  SyncScope& operator=(const SyncScope&) = delete;

 private:
  FormRenderer& r_;
};

namespace {

// The busy cursor is application-wide; every renderer installs the same hook.
void ApplyCursor(ui::Cursor cursor) {
  static bool overridden = false;
  if (cursor == ui::Cursor::HourGlass && !overridden) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    overridden = true;
  } else if (cursor == ui::Cursor::Default && overridden) {
    QApplication::restoreOverrideCursor();
    overridden = false;
  }
}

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

Qt::WindowFlags WindowFlagsOf(const ui::Form& form, FormRenderer::Mode mode) {
  Qt::WindowFlags flags = mode == FormRenderer::Mode::Dialog ? Qt::Dialog : Qt::Window;
  switch (form.Border()) {
    case ui::FormBorder::None:
      flags |= Qt::FramelessWindowHint;
      break;
    case ui::FormBorder::Single:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
      break;
    case ui::FormBorder::Dialog:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
      break;
    case ui::FormBorder::Sizeable:
      break;
  }
  if (form.StayOnTop()) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

bool IsUserFocusReason(Qt::FocusReason reason) {
  // Menus, popups, message boxes and window switches are not focus moves.
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      return true;
    default:
      return false;
  }
}

}  // namespace

FormRenderer::FormRenderer(ui::Form& form, Mode mode)
    : form_(form),
      mode_(mode),
      menus_(std::make_unique<MenuBinder>(
          [this](ui::MenuItem& item) { RunUserEvent(&item, [&item] { item.Click(); }); },
          [this](ui::MenuItem& item) { form_.App().SetCurrentHint(item.Hint()); })) {
  BuildWindow();
  if (!form_.App().OnCursorChanged) form_.App().OnCursorChanged = &ApplyCursor;
  form_.SetObserver(this);
}

FormRenderer::~FormRenderer() {
  if (!detached_ && form_.Observer() == this) form_.SetObserver(nullptr);
  menus_->Detach();
  delete window_.data();
}

QDialog* FormRenderer::Dialog() const {
  return qobject_cast<QDialog*>(window_.data());
}

void FormRenderer::BuildWindow() {
  SyncScope scope(*this);
  const Qt::WindowFlags flags = WindowFlagsOf(form_, mode_);
  if (mode_ == Mode::Dialog) {
    auto* dialog = new FormDialog(flags);
    dialog->setModal(true);
    dialog->closeRequest = [this] { return CloseRequested(); };
    window_ = dialog;
  } else {
    auto* window = new FormWindow(flags);
    window->closeRequest = [this] { return CloseRequested(); };
    window_ = window;
  }
  window_->setObjectName(ToQString(form_.Name()));
  window_->setWindowTitle(ToQString(form_.Caption()));
  window_->setFont(KitFont(form_.GetFont()));
  window_->installEventFilter(this);

  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (ui::Menu* main = form_.MainMenu()) {
    menuBar_ = menus_->BuildMenuBar(*main, window_);
    layout->setMenuBar(menuBar_);
  }
  client_ = new QWidget(window_);
  client_->setObjectName(QStringLiteral("clientArea"));
  client_->setFocusPolicy(Qt::NoFocus);
  client_->installEventFilter(this);
  layout->addWidget(client_);
  widgets_[&form_] = client_;
  controls_.insert(client_, &form_);
  controls_.insert(window_, &form_);
  if (form_.Border() == ui::FormBorder::Sizeable) {
    client_->setMinimumSize(1, 1);
    window_->resize(form_.ClientWidth(),
                    form_.ClientHeight() + (menuBar_ ? menuBar_->sizeHint().height() : 0));
  } else {
    layout->setSizeConstraint(QLayout::SetFixedSize);
  }
  SyncGeometry(form_);
  ApplyColors(*client_, form_);

  for (const auto& menu : form_.Menus())
    if (menu.get() != form_.MainMenu()) menus_->PopupOf(*menu, window_);

  for (const auto& control : form_.Controls()) EnsureWidget(*control);
  for (const auto& control : form_.Controls())
    if (control->Kind() == ui::ControlKind::Label) SyncBuddy(*control);
  for (const auto& timer : form_.Timers()) TimerChanged(*timer);

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window_);
  help->setContext(Qt::WindowShortcut);
  QObject::connect(help, &QShortcut::activated, this, [this] {
    RunUserEvent(&form_, [this] {
      if (form_.OnHelpKey) form_.OnHelpKey(form_);
    });
  });
  ApplyTabOrder();
}

QWidget* FormRenderer::ContainerOf(ui::Control* control) {
  if (!control) return client_;
  QWidget* widget = EnsureWidget(*control);
  return widget ? widget : client_;
}

QWidget* FormRenderer::EnsureWidget(ui::Control& control) {
  if (auto it = widgets_.find(&control); it != widgets_.end()) return it->second;
  if (control.Kind() == ui::ControlKind::Memo) return nullptr;  // a buffer, never shown
  QWidget* parent = ContainerOf(control.Parent());
  SyncScope scope(*this);
  QWidget* widget = CreateWidget(control, parent);
  widget->setObjectName(ToQString(control.Name()));
  Track(widget, control);
  widgets_[&control] = widget;
  if (control.Kind() == ui::ControlKind::Page && control.Parent() &&
      control.Parent()->Kind() == ui::ControlKind::Notebook)
    SyncPages(*control.Parent());
  SyncAll(control);
  if (control.Kind() == ui::ControlKind::Label) SyncBuddy(control);
  return widget;
}

void FormRenderer::Track(QWidget* widget, ui::Control& control) {
  controls_.insert(widget, &control);
  widget->installEventFilter(this);
  QObject::connect(widget, &QObject::destroyed, this, [this, widget] { controls_.remove(widget); });
}

QWidget* FormRenderer::CreateWidget(ui::Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ui::ControlKind::Form:
      return client_;
    case ui::ControlKind::Panel: {
      auto* panel = new PanelFrame(parent);
      switch (static_cast<ui::Panel&>(control).GetBevel()) {
        case ui::Bevel::Raised:
          panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
          break;
        case ui::Bevel::Lowered:
          panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          break;
        case ui::Bevel::None:
          panel->setFrameStyle(QFrame::NoFrame);
          break;
      }
      return panel;
    }
    case ui::ControlKind::Notebook: {
      auto& book = static_cast<ui::Notebook&>(control);
      auto* stack = new QStackedWidget(parent);
      if (book.ShowTabs()) {
        auto* tabs = new QTabBar(parent);
        tabs->setObjectName(ToQString(book.Name() + "Tabs"));
        tabs->setFocusPolicy(Qt::NoFocus);
        tabs->setDrawBase(true);
        tabBars_[&book] = tabs;
        controls_.insert(tabs, &book);
        QObject::connect(tabs, &QTabBar::currentChanged, this, [this, &book](int index) {
          if (syncing_ || detached_) return;
          RunUserEvent(&book, [&book, index] { book.UserSelectTab(index); });
          if (!detached_) Sync(book, ui::Property::ActivePage);
        });
      }
      return stack;
    }
    case ui::ControlKind::Page: {
      auto* page = new QWidget(parent);
      if (auto* stack = qobject_cast<QStackedWidget*>(parent)) stack->addWidget(page);
      return page;
    }
    case ui::ControlKind::Label: {
      auto& label = static_cast<ui::Label&>(control);
      switch (label.Style()) {
        case ui::LabelStyle::Rotated:
          return new RotatedLabel(parent);
        case ui::LabelStyle::Link: {
          auto* link = new LinkLabel(parent);
          link->setTextFormat(Qt::PlainText);
          return link;
        }
        case ui::LabelStyle::Plain:
          break;
      }
      auto* plain = new QLabel(parent);
      plain->setTextFormat(Qt::PlainText);
      return plain;
    }
    case ui::ControlKind::Button: {
      auto& button = static_cast<ui::Button&>(control);
      if (button.Style() == ui::ButtonStyle::Push) {
        auto* push = new QPushButton(parent);
        push->setAutoDefault(false);
        QObject::connect(push, &QPushButton::clicked, this,
                         [this, &button] { RunUserEvent(&button, [&button] { button.Click(); }); });
        return push;
      }
      auto* tool = new QToolButton(parent);
      tool->setFocusPolicy(Qt::NoFocus);
      if (button.Style() == ui::ButtonStyle::Picture) {
        tool->setAutoRaise(true);
        tool->setIcon(PictureIcon(button.Picture()));
        tool->setIconSize(QSize(16, 16));
        tool->setToolButtonStyle(tool->icon().isNull() ? Qt::ToolButtonTextOnly
                                                       : Qt::ToolButtonIconOnly);
        QObject::connect(tool, &QToolButton::clicked, this,
                         [this, &button] { RunUserEvent(&button, [&button] { button.Click(); }); });
      } else {
        tool->setPopupMode(QToolButton::InstantPopup);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (ui::Menu* drop = button.DropDownMenu()) tool->setMenu(menus_->PopupOf(*drop, window_));
      }
      return tool;
    }
    case ui::ControlKind::PictureField: {
      auto& field = static_cast<ui::PictureField&>(control);
      auto* edit = new PictureFieldEdit(field, parent);
      QObject::connect(edit, &QLineEdit::textEdited, this, [this, &field](const QString& text) {
        RunUserEvent(&field, [&field, &text] { field.UserEdit(ToStdString(text)); });
      });
      return edit;
    }
    case ui::ControlKind::CheckBox: {
      auto& box = static_cast<ui::CheckBox&>(control);
      auto* check = new KitCheckBox(parent);
      QObject::connect(check, &QCheckBox::clicked, this, [this, &box] {
        RunUserEvent(&box, [&box] { box.UserToggle(); });
        if (!detached_) Sync(box, ui::Property::Checked);
      });
      return check;
    }
    case ui::ControlKind::RadioButton: {
      auto& radio = static_cast<ui::RadioButton&>(control);
      auto* button = new KitRadioButton(QString(), parent);
      button->setAutoExclusive(false);  // the kit unchecks the siblings
      QObject::connect(button, &QRadioButton::clicked, this, [this, &radio] {
        RunUserEvent(&radio, [&radio] { radio.UserClick(); });
        if (!detached_) Sync(radio, ui::Property::Checked);
      });
      return button;
    }
    case ui::ControlKind::RadioGroup: {
      auto& group = static_cast<ui::RadioGroup&>(control);
      auto* box = new QGroupBox(parent);
      auto* buttons = new QButtonGroup(box);
      buttons->setExclusive(false);  // the kit decides, and -1 shows no item
      auto* grid = new QGridLayout(box);
      // Windows-sized groups hold three columns of short items in 160 pixels.
      grid->setContentsMargins(4, 2, 2, 2);
      grid->setHorizontalSpacing(0);
      grid->setVerticalSpacing(0);
      box->setStyleSheet(QStringLiteral(
          "QRadioButton { spacing: 2px; } QRadioButton::indicator { width: 12px; height: 12px; }"));
      const int count = static_cast<int>(group.Items().size());
      const int columns = std::max(1, group.Columns());
      const int perColumn = std::max(1, (count + columns - 1) / columns);
      for (int i = 0; i < count; ++i) {
        auto* item = new KitRadioButton(ToQString(group.Items()[i]), box);
        item->setObjectName(ToQString(group.Name() + "_" + std::to_string(i)));
        item->setAutoExclusive(false);
        buttons->addButton(item, i);
        grid->addWidget(item, i % perColumn, i / perColumn);
        controls_.insert(item, &group);
        item->installEventFilter(this);
      }
      radioItems_[&group] = buttons;
      QObject::connect(buttons, &QButtonGroup::idClicked, this, [this, &group](int index) {
        RunUserEvent(&group, [&group, index] { group.UserSelect(index); });
        if (!detached_) Sync(group, ui::Property::ItemIndex);
      });
      return box;
    }
    case ui::ControlKind::ComboBox: {
      auto& combo = static_cast<ui::ComboBox&>(control);
      auto* box = new QComboBox(parent);
      box->setEditable(false);
      QObject::connect(box, &QComboBox::activated, this, [this, &combo](int index) {
        RunUserEvent(&combo, [&combo, index] { combo.UserSelect(index); });
        if (!detached_) Sync(combo, ui::Property::Text);
      });
      return box;
    }
    case ui::ControlKind::StringGrid: {
      auto& grid = static_cast<ui::StringGrid&>(control);
      auto* view = new GridView(grid, parent);
      view->viewport()->installEventFilter(this);
      controls_.insert(view->viewport(), &grid);
      QObject::connect(
          view, &QAbstractItemView::clicked, this, [this, &grid](const QModelIndex& index) {
            RunUserEvent(&grid,
                         [&grid, index] { grid.UserClickCell(index.column(), index.row()); });
          });
      return view;
    }
    case ui::ControlKind::StatusBar: {
      auto* bar = new QLabel(parent);
      bar->setTextFormat(Qt::PlainText);
      bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      bar->setIndent(2);
      return bar;
    }
    case ui::ControlKind::Image:
      return new PictureWidget(static_cast<ui::Image&>(control).Picture(), parent);
    case ui::ControlKind::Memo:
      break;
  }
  return new QWidget(parent);
}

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
    default:
      break;
  }
}

void FormRenderer::ControlChanged(ui::Control& control, ui::Property property) {
  if (detached_) return;
  if (property == ui::Property::Focus) {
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
      break;
    case ui::Property::Text:
      if (control.Kind() == ui::ControlKind::PictureField) {
        static_cast<PictureFieldEdit*>(widget)->SyncText();
      } else if (control.Kind() == ui::ControlKind::ComboBox) {
        static_cast<QComboBox*>(widget)->setCurrentIndex(
            static_cast<ui::ComboBox&>(control).ItemIndex());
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
      if (auto* grid = qobject_cast<GridView*>(widget)) grid->Model().Refresh();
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
      break;
    case ui::Property::Items:
      if (control.Kind() == ui::ControlKind::Notebook) {
        SyncPages(control);
      } else if (control.Kind() == ui::ControlKind::ComboBox) {
        auto* box = static_cast<QComboBox*>(widget);
        box->clear();
        for (const auto& item : static_cast<ui::ComboBox&>(control).Items())
          box->addItem(ToQString(item));
        box->setCurrentIndex(static_cast<ui::ComboBox&>(control).ItemIndex());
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
      break;
    case ui::Property::Selection:
      if (auto* grid = qobject_cast<GridView*>(widget)) grid->Model().Refresh();
      break;
    case ui::Property::ActivePage:
      if (control.Kind() == ui::ControlKind::Notebook) {
        auto& book = static_cast<ui::Notebook&>(control);
        if (ui::Page* page = book.ActivePage())
          if (QWidget* pageWidget = EnsureWidget(*page))
            static_cast<QStackedWidget*>(widget)->setCurrentWidget(pageWidget);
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
      (isForm ? window_.data() : widget)->repaint();
      break;
  }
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
    if (form_.Border() == ui::FormBorder::Sizeable)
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

QWidget* FormRenderer::WidgetOf(const ui::Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

ui::Control* FormRenderer::ControlOf(const QObject* object) const {
  return controls_.value(object, nullptr);
}
QAction* FormRenderer::ActionOf(const ui::MenuItem& item) const {
  return menus_->ActionOf(item);
}
QMenu* FormRenderer::MenuOf(const ui::MenuItem& item) const {
  return menus_->MenuOf(item);
}

QTimer* FormRenderer::TimerOf(const ui::Timer& timer) const {
  auto it = timers_.find(&timer);
  return it == timers_.end() ? nullptr : it->second;
}

QWidget* FormRenderer::FocusWidgetOf(ui::Control& control) const {
  if (&control == &form_) return client_;
  if (auto it = radioItems_.find(&control); it != radioItems_.end()) {
    const auto buttons = it->second->buttons();
    if (buttons.isEmpty()) return WidgetOf(control);
    QAbstractButton* checked =
        it->second->button(static_cast<ui::RadioGroup&>(control).ItemIndex());
    return checked ? checked : buttons.front();
  }
  return WidgetOf(control);
}

void FormRenderer::SyncFocus() {
  focusSyncPending_ = false;
  if (detached_ || !window_) return;
  ui::Control* active = form_.ActiveControl();
  QWidget* target = active ? FocusWidgetOf(*active) : client_;
  if (!target) target = client_;
  if (window_->focusWidget() == target) return;
  SyncScope scope(*this);
  target->setFocus(Qt::OtherFocusReason);
}

void FormRenderer::ScheduleTabOrder() {
  if (tabOrderPending_) return;
  tabOrderPending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { ApplyTabOrder(); }, Qt::QueuedConnection);
}

void FormRenderer::ApplyTabOrder() {
  tabOrderPending_ = false;
  if (detached_) return;
  // The kit's order: the children of each container by TabOrder, depth first.
  std::vector<QWidget*> chain;
  std::function<void(const ui::Control&)> walk = [&](const ui::Control& container) {
    std::vector<ui::Control*> children = container.Children();
    std::stable_sort(
        children.begin(), children.end(),
        [](const ui::Control* a, const ui::Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (ui::Control* child : children) {
      if (auto it = radioItems_.find(child); it != radioItems_.end()) {
        for (QAbstractButton* item : it->second->buttons()) chain.push_back(item);
      } else if (QWidget* widget = WidgetOf(*child);
                 widget && widget->focusPolicy() != Qt::NoFocus) {
        chain.push_back(widget);
      }
      walk(*child);
    }
  };
  walk(form_);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QTimer* FormRenderer::EnsureTimer(ui::Timer& timer) {
  if (QTimer* existing = TimerOf(timer)) return existing;
  auto* qtimer = new QTimer(this);
  qtimer->setObjectName(ToQString(timer.Name()));
  QObject::connect(qtimer, &QTimer::timeout, this,
                   [this, &timer] { RunUserEvent(&timer, [&timer] { timer.Fire(); }); });
  timers_[&timer] = qtimer;
  return qtimer;
}

void FormRenderer::MenuChanged(ui::MenuItem& item) {
  if (!detached_) menus_->Changed(item);
}

void FormRenderer::TimerChanged(ui::Timer& timer) {
  if (detached_) return;
  QTimer* qtimer = EnsureTimer(timer);
  qtimer->setInterval(timer.Interval());
  if (timer.Enabled() && timer.Interval() > 0)
    qtimer->start();
  else
    qtimer->stop();
}

void FormRenderer::RunUserEvent(ui::Component* sender, const std::function<void()>& work,
                                FocusSync focus) {
  if (detached_) return;
  QPointer<FormRenderer> alive(this);
  ++dispatching_;
  form_.App().Dispatch(sender, work);
  if (!alive) return;
  --dispatching_;
  if (detached_ || dispatching_ > 0) return;
  if (focus == FocusSync::Now) {
    SyncFocus();
  } else if (!focusSyncPending_) {
    // Not inside the focus event being delivered: after it.
    focusSyncPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { SyncFocus(); }, Qt::QueuedConnection);
  }
}

void FormRenderer::HintForLeave(ui::Control& control) {
  // Back over the container: its hint, as if the pointer had just entered it.
  for (ui::Control* c = control.Parent(); c; c = c->Parent()) {
    QWidget* widget = WidgetOf(*c);
    if (widget && widget->underMouse()) {
      form_.App().SetCurrentHint(c->Hint());
      return;
    }
  }
  form_.App().SetCurrentHint("");
}

void FormRenderer::OpenPopupMenu(const QPoint& globalPos) {
  ui::Menu* popup = form_.PopupMenu();
  if (!popup || !popup->AutoPopup()) return;
  if (QMenu* menu = menus_->PopupOf(*popup, window_)) menu->popup(globalPos);
}

bool FormRenderer::CloseRequested() {
  RunUserEvent(&form_, [this] { form_.Close(); });
  return detached_;
}

bool FormRenderer::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return false;
  switch (event->type()) {
    case QEvent::FocusIn: {
      if (syncing_) break;
      auto* focus = static_cast<QFocusEvent*>(event);
      if (!IsUserFocusReason(focus->reason())) break;
      ui::Control* control = ControlOf(watched);
      if (!control || control == &form_) break;
      RunUserEvent(
          control, [this, control] { form_.SetFocus(*control); }, FocusSync::Later);
      break;
    }
    case QEvent::Enter: {
      ui::Control* control = ControlOf(watched);
      if (!control || control == &form_ || WidgetOf(*control) != watched) break;
      SyncToolTip(*control);
      form_.App().SetCurrentHint(control->Hint());
      if (control->OnMouseEnter)
        RunUserEvent(control, [control] { control->OnMouseEnter(*control); });
      break;
    }
    case QEvent::Leave: {
      ui::Control* control = ControlOf(watched);
      if (!control || control == &form_ || WidgetOf(*control) != watched) break;
      if (control->OnMouseLeave)
        RunUserEvent(control, [control] { control->OnMouseLeave(*control); });
      if (!detached_) HintForLeave(*control);
      break;
    }
    case QEvent::MouseButtonPress: {
      ui::Control* control = ControlOf(watched);
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!control || mouse->button() != Qt::LeftButton ||
          control->Kind() != ui::ControlKind::Button)
        break;
      auto& button = static_cast<ui::Button&>(*control);
      // A menu button's own click runs before its menu drops down.
      if (button.Style() == ui::ButtonStyle::MenuDrop && button.OnClick)
        RunUserEvent(&button, [&button] { button.Click(); });
      break;
    }
    case QEvent::MouseButtonRelease: {
      ui::Control* control = ControlOf(watched);
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!control || mouse->button() != Qt::LeftButton) break;
      if (control->Kind() != ui::ControlKind::Label && control->Kind() != ui::ControlKind::Image)
        break;
      auto* widget = static_cast<QWidget*>(watched);
      if (!widget->rect().contains(mouse->position().toPoint()) || !control->Enabled() ||
          !control->OnClick)
        break;
      RunUserEvent(control, [control] { control->OnClick(*control); });
      return true;
    }
    case QEvent::MouseMove: {
      ui::Control* control = ControlOf(watched);
      if (!control || control->Kind() != ui::ControlKind::StringGrid) break;
      auto& grid = static_cast<ui::StringGrid&>(*control);
      const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
      RunUserEvent(&grid, [&grid, pos] { grid.UserMouseMove(pos.x(), pos.y()); });
      if (!detached_) form_.App().SetCurrentHint(grid.Hint());
      break;
    }
    case QEvent::ContextMenu: {
      if (watched != client_) break;  // reached here from any widget that did not take it
      OpenPopupMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
    case QEvent::WindowActivate:
      if (watched == window_) RunUserEvent(&form_, [this] { form_.Activate(); });
      break;
    default:
      break;
  }
  return false;
}

void FormRenderer::CenterOnScreen() {
  if (!window_) return;
  window_->adjustSize();
  QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  QSize size = window_->frameGeometry().size();
  window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void FormRenderer::Show() {
  if (detached_ || !window_) return;
  if (!shown_) {
    CenterOnScreen();
    shown_ = true;
  }
  window_->show();
  if (form_.OnShow) RunUserEvent(&form_, [this] { form_.OnShow(form_); });
  if (!detached_ && !form_.ActiveControl())
    RunUserEvent(&form_, [this] { form_.SelectNext(true); });
}

void FormRenderer::ExecModal() {
  QDialog* dialog = Dialog();
  if (!dialog || detached_) return;
  CenterOnScreen();
  shown_ = true;
  if (form_.OnShow) RunUserEvent(&form_, [this] { form_.OnShow(form_); });
  if (detached_) return;
  if (!form_.ActiveControl()) RunUserEvent(&form_, [this] { form_.SelectNext(true); });
  if (detached_) return;
  dialog->exec();
}

void FormRenderer::BringToFront() {
  if (!window_) return;
  if (window_->isMinimized()) window_->showNormal();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void FormRenderer::FormClosed() {
  if (detached_) return;
  QPointer<QWidget> window = window_;
  Detach();
  if (window) {
    if (auto* dialog = qobject_cast<FormDialog*>(window.data())) {
      dialog->allowClose = true;
      dialog->done(QDialog::Rejected);
    } else if (auto* top = qobject_cast<FormWindow*>(window.data())) {
      top->allowClose = true;
      top->close();
    }
    // Inside the close box's own event the window is hidden when it returns.
    window->deleteLater();
  }
  if (onFormClosed) onFormClosed();
}

void FormRenderer::Detach() {
  detached_ = true;
  if (form_.Observer() == this) form_.SetObserver(nullptr);
  menus_->Detach();
  for (auto& [timer, qtimer] : timers_) qtimer->stop();
  for (auto& [control, widget] : widgets_)
    if (auto* grid = qobject_cast<GridView*>(widget)) grid->setModel(nullptr);
}

}  // namespace plenivar::qt
