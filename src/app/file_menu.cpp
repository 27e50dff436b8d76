#include "app/file_menu.h"

#include "app/main_window.h"
#include "calculators/amortization_page.h"
#include "calculators/prepayment_page.h"

namespace plenivar {

void FileMenu::CreateNewFile(ui::Component& sender) {
  main_.Amortization().ResetAmort(sender);
  main_.Prepayment().ResetPPC(sender);
  main_.resetMenu().ResetAllToZero(sender);
}

void FileMenu::MnuFilePageSetupClick(ui::Component&) {}

void FileMenu::MnuFileExitClick(ui::Component&) {
  main_.Close();
}

}  // namespace plenivar
