#include "storage/ini_path.h"

namespace plenivar {

std::string IniPath(const std::string& programFolder) {
  return programFolder + "PLVR.INI";
}

}  // namespace plenivar
