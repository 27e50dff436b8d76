#pragma once
// The kit keeps UTF-8 std::strings; Qt keeps QStrings.
#include <QString>
#include <string>

namespace plenivar::qt {

inline QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}
inline std::string ToStdString(const QString& text) {
  return text.toStdString();
}

// A caption shown where Qt does not process mnemonics: "&&" is "&", a lone "&" vanishes.
QString WithoutMnemonic(const QString& caption);

}  // namespace plenivar::qt
