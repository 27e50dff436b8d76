/*
 * Gives screen readers a corrected account of radio items, tab rows, combo boxes, button rows,
 * rotated labels and notebook pages. Once InstallAccessibleFactory has run, Qt asks
 * KitAccessibleFactory for an interface by class name, and a null answer leaves the widget to Qt's
 * own. The interfaces copy no widget state: they read the live widget at each question and carry
 * out actions on it. The tab row alone owns further interfaces, one for each tab asked for, which
 * it registers with Qt and deletes with itself.
 */
#include "qt/accessible_widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <utility>

#include "qt/control_widgets.h"
#include "qt/palette_colors.h"
#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

class RadioItemAccessible : public QAccessibleWidget {
 public:
  explicit RadioItemAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::RadioButton) {}

  // The cast relies on the factory, which makes this class for KitRadioButton widgets only.
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

  QString text(QAccessible::Text t) const override {
    // A name set on the widget wins; otherwise the caption serves, with its blanks closed up, so
    // "Open   file" reads as "Open file".
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return WithoutMnemonic(Button()->text()).simplified();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->isChecked();
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    // click() emits the clicked signal, which setChecked alone would not. A press on a disabled
    // item goes to the base, as other actions do.
    if (action == pressAction() && widget()->isEnabled())
      Button()->click();
    else
      QAccessibleWidget::doAction(action);
  }
};

// One tab of a tab row; it lives as long as the row's interface.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabAccessible(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  // The object stands for a position, not for one particular tab: after a removal it describes
  // whichever tab now has that index. Of three tabs, index 2 turns invalid when one is removed and
  // valid again when one is added. bar_ goes null when the bar is destroyed, so it is tested
  // before count().
  bool isValid() const override { return bar_ && index_ < bar_->count(); }
  // A tab is no QObject, so Qt cannot look this interface up by object; the row registers it and
  // finds it by id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* row = parent();
    return row ? row->window() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name:
        return WithoutMnemonic(bar_->tabText(index_)).simplified();
      case QAccessible::Description:
        return bar_->tabToolTip(index_);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::PageTab; }

  QAccessible::State state() const override {
    QAccessible::State s;
    // A reader may still hold this interface after its tab has gone, so that is reported before
    // bar_ is used.
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const bool current = index_ == bar_->currentIndex();
    s.selectable = true;
    s.selected = current;
    s.focusable = bar_->focusPolicy() != Qt::NoFocus;
    // Only the row that holds the focus gives it to its current tab.
    s.focused = current && bar_->hasFocus();
    s.invisible = !bar_->isVisible();
    s.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
    return s;
  }

  QRect rect() const override {
    if (!isValid()) return {};
    // tabRect counts from the bar's corner, but readers want screen positions: a tab at (80, 0) in
    // a bar at (100, 200) starts at (180, 200).
    const QRect local = bar_->tabRect(index_);
    return QRect(bar_->mapToGlobal(local.topLeft()), local.size());
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The caller gets a bare void pointer, so it must already point at the action base, whose
    // address differs from that of the first base.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid() && bar_->isEnabled()) bar_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

class TabRowAccessible : public QAccessibleWidget {
 public:
  explicit TabRowAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::PageTabList) {}
  ~TabRowAccessible() override {
    // No QObject's end would clear the tabs out of Qt's registry, so the row does it; deleting by
    // id also frees the object.
    for (QAccessible::Id id : std::as_const(tabs_)) QAccessible::deleteAccessibleInterface(id);
  }

  QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }

  int childCount() const override { return Bar()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= Bar()->count()) return nullptr;
    // The same index must give the same object each time, since indexOfChild compares pointers; a
    // tab is made and registered only when first asked for.
    if (auto it = tabs_.constFind(index); it != tabs_.constEnd())
      return QAccessible::accessibleInterface(*it);
    auto* tab = new TabAccessible(Bar(), index);
    tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto it = tabs_.constBegin(); it != tabs_.constEnd(); ++it)
      if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
    return -1;
  }

 private:
  // Tab index to interface id. An entry stays until the row ends, even when its tab has gone.
  // Mutable because child(), which is const, fills it.
  mutable QHash<int, QAccessible::Id> tabs_;
};

// A row of dialog buttons hands the focus on to one of them; only that button
// says it has the focus, not the row as well.
class ButtonRowAccessible : public QAccessibleWidget {
 public:
  explicit ButtonRowAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Grouping) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // hasFocus() follows a focus proxy and would be true for the row too, so the focused widget
    // itself is compared.
    s.focused = QApplication::focusWidget() == widget();
    return s;
  }
};

// A combo box is named by its label, as every other field is, and reads its
// current item as its value (Qt on Unix gives the value as the name too).
class ComboAccessible : public QAccessibleWidget {
 public:
  explicit ComboAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::ComboBox) {}

  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value)
      return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
    // Only a box that was given no name falls back on its current item.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return Combo()->currentText();
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && Combo()->isEditable()) {
      // As typed over the whole text, so that the box's owner hears of it.
      QLineEdit* edit = Combo()->lineEdit();
      // With everything selected, the insert replaces the old text: "30" put into "12" gives "30"
      // rather than "1230".
      edit->selectAll();
      edit->insert(text);
    } else
      QAccessibleWidget::setText(t, text);
  }

  // The drop-down list, then the text of an editable box.
  int childCount() const override { return Combo()->isEditable() ? 2 : 1; }
  // Index 0 is the list and 1 the line edit; childCount and indexOfChild must keep to the same
  // numbering.
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->isEditable())
      return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == Combo()->view()) return 0;
    if (Combo()->isEditable() && child->object() == Combo()->lineEdit()) return 1;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (Combo()->isEditable() && Combo()->lineEdit()->isVisible()) {
      // The point comes in screen coordinates, so the edit's area is mapped there too. Elsewhere
      // on the box the answer is null, meaning no child lies there.
      const QRect area(Combo()->lineEdit()->mapToGlobal(QPoint(0, 0)), Combo()->lineEdit()->size());
      if (area.contains(x, y)) return child(1);
    }
    return nullptr;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      // Both of the box's own actions toggle the list. Visibility is tested before enabling, so an
      // open list can be closed even on a disabled box, while a closed one stays closed there.
      QAccessibleWidget::doAction(action);
    } else if (Combo()->view()->isVisible()) {
      Combo()->hidePopup();
    } else if (Combo()->isEnabled()) {
      Combo()->showPopup();
    }
  }
};

// Qt asks first with the object's own class name and then with those of its base classes until
// some factory answers. A class derived from QTabBar thus gets the tab row's interface too, unless
// one was found for its own name. Qt takes over the returned object.
QAccessibleInterface* KitAccessibleFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // Taken from the meta-object, the name matches what Qt passes in, namespace included.
  if (className == QLatin1String(KitRadioButton::staticMetaObject.className()))
    return new RadioItemAccessible(widget);
  if (className == QLatin1String("QTabBar")) return new TabRowAccessible(widget);
  if (className == QLatin1String("QComboBox")) return new ComboAccessible(widget);
  if (className == QLatin1String("QDialogButtonBox")) return new ButtonRowAccessible(widget);
  if (className == QLatin1String(RotatedLabel::staticMetaObject.className()))
    return new QAccessibleWidget(widget, QAccessible::StaticText);
  // A notebook's page: the panel that holds one calculator.
  if (className == QLatin1String("QWidget") &&
      qobject_cast<QStackedWidget*>(widget->parentWidget()))
    return new QAccessibleWidget(widget, QAccessible::Pane);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  // A local static is initialised on the first call only, so later calls install nothing.
  static const bool installed = [] {
    QAccessible::installFactory(&KitAccessibleFactory);
    return true;
  }();
  (void)installed;
}

QString SpokenText(const std::string& text) {
  // simplified() also trims the ends and turns line breaks into blanks.
  return WithoutMnemonic(ToQString(text)).simplified();
}

}  // namespace plenivar::qt
