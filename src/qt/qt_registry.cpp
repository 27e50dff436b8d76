/*
 * Stores registry-style keys and named values in two QSettings stores, one for ClassesRoot and one
 * for any other root. Each operation picks its store through Store and translates the key with
 * GroupOf, or with ValueKey when a single value is meant. Changes are synced at once, and a
 * failure the store reports is thrown as ui::RegistryError.
 */
#include "qt/qt_registry.h"

#include <QSettings>

#include "qt/qt_text.h"

namespace plenivar::qt {

namespace {

// Registry paths use "\"; settings groups use "/".
QString GroupOf(const std::string& key) {
  // "\Software\App" becomes "Software/App", the same group as without the leading backslash.
  QString group = ToQString(key);
  group.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (group.startsWith(QLatin1Char('/'))) group.remove(0, 1);
  return group;
}

// The default value has no name; settings keys need one.
QString ValueKey(const std::string& key, const std::string& name) {
  const QString group = GroupOf(key);
  const QString value = name.empty() ? QStringLiteral("(Default)") : ToQString(name);
  // The unnamed value of "Software\App" is kept as "Software/App/(Default)"; ValueNames turns that
  // name back into an empty one.
  return group.isEmpty() ? value : group + QLatin1Char('/') + value;
}

// A file name selects two INI files, so "test" gives "test.classes" and "test.user". Without one,
// Windows uses the registry itself and other systems use INI files in the user's settings folder.
std::unique_ptr<QSettings> OpenStore(const QString& fileName, const char* part) {
#ifdef Q_OS_WIN
  if (fileName.isEmpty()) {
    // Classes go under the current user's branch, which can be written without administrator
    // rights.
    const QString root = QString::fromLatin1(part) == QLatin1String("classes")
                             ? QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes")
                             : QStringLiteral("HKEY_CURRENT_USER");
    return std::make_unique<QSettings>(root, QSettings::NativeFormat);
  }
#endif
  if (fileName.isEmpty())
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Plenivar"), QString::fromLatin1(part));
  return std::make_unique<QSettings>(fileName + QLatin1Char('.') + QString::fromLatin1(part),
                                     QSettings::IniFormat);
}

}  // namespace

QtRegistry::QtRegistry(const QString& fileName)
    : classes_(OpenStore(fileName, "classes")), user_(OpenStore(fileName, "user")) {}

QtRegistry::~QtRegistry() = default;

// Const, yet it returns a store that can be changed: the reading methods need that for beginGroup.
QSettings& QtRegistry::Store(ui::RegistryRoot root) const {
  return root == ui::RegistryRoot::ClassesRoot ? *classes_ : *user_;
}

void QtRegistry::WriteString(ui::RegistryRoot root, const std::string& key, const std::string& name,
                             const std::string& value) {
  QSettings& store = Store(root);
  store.setValue(ValueKey(key, name), ToQString(value));
  // setValue alone may only buffer the change; syncing first makes status() tell whether it was
  // written.
  store.sync();
  if (store.status() != QSettings::NoError)
    throw ui::RegistryError("Failed to set data for '" + name + "'");
}

std::optional<std::string> QtRegistry::ReadString(ui::RegistryRoot root, const std::string& key,
                                                  const std::string& name) const {
  QSettings& store = Store(root);
  const QString valueKey = ValueKey(key, name);
  // Keeps a missing value, nullopt, apart from one stored as an empty string.
  if (!store.contains(valueKey)) return std::nullopt;
  return ToStdString(store.value(valueKey).toString());
}

std::vector<std::string> QtRegistry::ValueNames(ui::RegistryRoot root,
                                                const std::string& key) const {
  QSettings& store = Store(root);
  store.beginGroup(GroupOf(key));
  const QStringList keys = store.childKeys();
  // The group is state of the shared store; left open, it would be put before the key of each
  // later call.
  store.endGroup();
  std::vector<std::string> names;
  for (const QString& k : keys)
    names.push_back(k == QLatin1String("(Default)") ? std::string() : ToStdString(k));
  return names;
}

void QtRegistry::EraseKey(ui::RegistryRoot root, const std::string& key) {
  QSettings& store = Store(root);
  // Removes the key's values together with all the keys below it; a key that does not exist is no
  // error.
  store.remove(GroupOf(key));
  store.sync();
  if (store.status() != QSettings::NoError) throw ui::RegistryError("Failed to create key " + key);
}

}  // namespace plenivar::qt
