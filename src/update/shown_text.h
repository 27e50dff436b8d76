#pragma once
// Text that a web page or an address brought, as a message box shows it: its
// control characters written out (\r, \n, \t, \x1b), so that they can neither
// break the message's own lines nor hide or overwrite part of it.
#include <string>
#include <string_view>

namespace plenivar {

std::string ShownText(std::string_view text);

}  // namespace plenivar
