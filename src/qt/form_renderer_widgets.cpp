// The widget made for each kind of control, and how user actions reach the kit.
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
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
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
#include <algorithm>
#include <memory>

#include "platform/application.h"
#include "platform/basic_controls.h"
#include "platform/button.h"
#include "platform/choice_controls.h"
#include "platform/notebook.h"
#include "platform/page_preview.h"
#include "platform/picture_field.h"
#include "platform/regional_settings.h"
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

// Makes the widget for one control as a child of parent and connects its user signals to the kit
// through RunUserEvent. What is fixed at construction (style, items, pictures) is read here;
// captions, bounds and values come later through Sync. The connections capture the control by
// reference, so the widgets must go before the controls do. Inner parts that receive events
// themselves are entered in controls_ and given the event filter, so that their events are traced
// to the control.
QWidget* FormRenderer::CreateWidget(ui::Control& control, QWidget* parent) {
  switch (control.Kind()) {
    case ui::ControlKind::Form:
      // The form's client area exists already, so nothing is made for it.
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
        // The tab row is a sibling of the stack, not a part of it, so it needs its own entry in
        // tabBars_ to be found from the notebook.
        auto* tabs = new QTabBar(parent);
        tabs->setObjectName(ToQString(book.Name() + "Tabs"));
        tabs->setFocusPolicy(Qt::NoFocus);
        tabs->setDrawBase(true);
        tabBars_[&book] = tabs;
        controls_.insert(tabs, &book);
        tabs->installEventFilter(this);
        QObject::connect(tabs, &QTabBar::currentChanged, this, [this, &book](int index) {
          // currentChanged also fires when the program adds or selects tabs, so the guard is
          // needed here; the clicked signals used below come only from clicks.
          if (syncing_ || detached_) return;
          RunUserEvent(&book, [&book, index] { book.UserSelectTab(index); });
          // Qt has already moved to the new tab, while the kit may have settled on another page:
          // the row is set back to what the kit says. The handler may also have closed the form,
          // hence the second test of detached_.
          if (!detached_) Sync(book, ui::Property::ActivePage);
        });
      }
      return stack;
    }
    case ui::ControlKind::Page: {
      auto* page = new QWidget(parent);
      // Being a child of the stack is not enough: only an added widget becomes one of its pages.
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
          // Without this Qt guesses the format, and a caption that looks like markup would be
          // rendered as such.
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
        // In a dialog Qt makes push buttons auto-default, and Enter pressed in another control
        // could then click one of them.
        push->setAutoDefault(false);
        if (!button.Picture().empty()) push->setIcon(PictureIcon(button.Picture()));
        // Nothing touches the button after the event, as its click may close the form.
        QObject::connect(push, &QPushButton::clicked, this,
                         [this, &button] { RunUserEvent(&button, [&button] { button.Click(); }); });
        return push;
      }
      auto* tool = new QToolButton(parent);
      tool->setFocusPolicy(Qt::NoFocus);
      tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
      if (!button.Picture().empty()) {
        // A bar button: a flat picture that raises under the pointer.
        tool->setAutoRaise(true);
        tool->setIcon(PictureIcon(button.Picture()));
        tool->setIconSize(QSize(16, 16));
        // The text gives way only to a picture that really loaded; with a null icon the button
        // keeps its caption instead of showing blank.
        if (!tool->icon().isNull()) tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
      }
      if (button.Style() == ui::ButtonStyle::Picture) {
        QObject::connect(tool, &QToolButton::clicked, this,
                         [this, &button] { RunUserEvent(&button, [&button] { button.Click(); }); });
      } else {
        // The menu opens on the press and the button's own action is not triggered, so no click is
        // connected in this branch.
        tool->setPopupMode(QToolButton::InstantPopup);
        // A picture that drops a menu has no room for the menu arrow.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
          tool->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        if (ui::Menu* drop = button.DropDownMenu()) tool->setMenu(menus_->PopupOf(*drop, window_));
      }
      return tool;
    }
    case ui::ControlKind::PictureField: {
      auto& field = static_cast<ui::PictureField&>(control);
      auto* edit = new PictureFieldEdit(field, parent);
      // Qt tells of a typed edit by textEdited, then textChanged with the same text.
      auto typed = std::make_shared<QString>();
      QObject::connect(
          edit, &QLineEdit::textEdited, this, [this, &field, typed](const QString& text) {
            *typed = text;
            RunUserEvent(&field, [&field, &text] { field.UserEdit(ToStdString(text)); });
          });
      // A text set from outside the keyboard (an assistive technology setting the
      // value) reaches the field as typing would, within the mask; anything else is
      // put back.
      QObject::connect(edit, &QLineEdit::textChanged, this,
                       [this, edit, &field, typed](const QString& text) {
                         if (text == *typed) {
                           typed->clear();
                           return;
                         }
                         const std::string set = ToStdString(text);
                         // The field holds this text already, so there is nothing to report.
                         if (set == field.Text()) return;
                         // The event below may close the form and delete the edit; the pointer
                         // then turns null and the code after it stops.
                         QPointer<PictureFieldEdit> alive(edit);
                         if (field.Mask().Fits(set, ui::CurrentRegionalSettings()))
                           RunUserEvent(&field, [&field, set] { field.UserEdit(set); });
                         // Covers both a text the mask refused, which never reached the field, and
                         // one the field or its handler changed.
                         if (alive && !detached_ && ToStdString(alive->text()) != field.Text()) {
                           // Keeps the correction from entering this same handler again.
                           QSignalBlocker block(alive.data());
                           alive->SyncText();
                         }
                       });
      return edit;
    }
    case ui::ControlKind::CheckBox: {
      auto& box = static_cast<ui::CheckBox&>(control);
      auto* check = new KitCheckBox(parent);
      QObject::connect(check, &QCheckBox::clicked, this, [this, &box] {
        RunUserEvent(&box, [&box] { box.UserToggle(); });
        // Qt has flipped the tick by itself; this shows the state the kit decided on, which may
        // differ.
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
      // The group numbers its buttons by item index, so idClicked hands UserSelect the index
      // directly.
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
      // Rounds up and fills column by column: 7 items in 3 columns give (7 + 2) / 3 = 3 per
      // column, so item 5 lands in row 2, column 1, and the last column holds one item. A column
      // count below 1 is taken as 1, which keeps the division valid.
      const int perColumn = std::max(1, (count + columns - 1) / columns);
      for (int i = 0; i < count; ++i) {
        auto* item = new KitRadioButton(ToQString(group.Items()[i]), box);
        item->setObjectName(ToQString(group.Name() + "_" + std::to_string(i)));
        item->setAutoExclusive(false);
        buttons->addButton(item, i);
        grid->addWidget(item, i % perColumn, i / perColumn);
        // Each item receives its own key, focus and pointer events; this entry makes them the
        // group's.
        controls_.insert(item, &group);
        item->installEventFilter(this);
      }
      radioItems_[&group] = buttons;
      QObject::connect(buttons, &QButtonGroup::idClicked, this, [this, &group](int index) {
        RunUserEvent(&group, [&group, index] { group.UserSelect(index); });
        // With exclusivity off, Qt leaves the old item checked beside the new one, and a click on
        // the checked item can clear it. The sync restores the single mark the kit holds.
        if (!detached_) Sync(group, ui::Property::ItemIndex);
      });
      return box;
    }
    case ui::ControlKind::ComboBox: {
      auto& combo = static_cast<ui::ComboBox&>(control);
      auto* box = new QComboBox(parent);
      box->setEditable(combo.Editable());
      // activated reports the user's choice and is silent when the program sets the index, so no
      // syncing test is needed.
      QObject::connect(box, &QComboBox::activated, this, [this, &combo](int index) {
        // A box left with an item's exact text reports that item once more
        // after the focus has gone on: no pick.
        if (combo.Editable() && index == combo.ItemIndex()) return;
        RunUserEvent(&combo, [&combo, index] { combo.UserSelect(index); });
        // Shows the text the kit holds after the pick, which a handler may have changed.
        if (!detached_) Sync(combo, ui::Property::Text);
      });
      // Null unless the box is editable, so a plain list gets no typing handler.
      if (QLineEdit* edit = box->lineEdit()) {
        // The kit alone decides what a typed text means: no completion, no new items.
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(edit, &QLineEdit::textEdited, this, [this, &combo](const QString& text) {
          RunUserEvent(&combo, [&combo, &text] { combo.UserEdit(ToStdString(text)); });
        });
      }
      return box;
    }
    case ui::ControlKind::StringGrid: {
      auto& grid = static_cast<ui::StringGrid&>(control);
      auto* view = new GridView(grid, parent);
      // In a scroll area the mouse events go to the viewport, not to the view, so the viewport is
      // filtered and traced to the grid as well.
      view->viewport()->installEventFilter(this);
      controls_.insert(view->viewport(), &grid);
      QObject::connect(
          view, &QAbstractItemView::clicked, this, [this, &grid](const QModelIndex& index) {
            // The kit takes the column first, then the row. The index is copied into the event.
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
      // The picture is handed over at construction.
      return new PictureWidget(static_cast<ui::Image&>(control).Picture(), parent);
    case ui::ControlKind::Memo: {
      auto* text = new QPlainTextEdit(parent);
      // Read-only, so no edit signal is connected: the text flows only from the kit to the widget.
      text->setReadOnly(true);
      text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      return text;
    }
    case ui::ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(true);
      return bar;
    }
    case ui::ControlKind::PagePreview: {
      auto& preview = static_cast<ui::PagePreview&>(control);
      auto* view = new PagePreviewView(preview, parent);
      view->viewport()->installEventFilter(this);
      controls_.insert(view->viewport(), &preview);
      // Scrolling done by a sync must not return as the user's. Both positions are set within one
      // event, so they run in the dispatcher together.
      view->onUserScroll = [this, &preview](int horz, int vert) {
        if (syncing_ || detached_) return;
        RunUserEvent(&preview, [&preview, horz, vert] {
          preview.SetHorzScroll(horz);
          preview.SetVertScroll(vert);
        });
      };
      return view;
    }
  }
  // A kind without a case above still gets an empty widget, so the result is not null.
  return new QWidget(parent);
}

}  // namespace plenivar::qt
