// The Internet menu hands each entry's own address to the shell.
#include "app/main_window.h"
#include "main_window_fixture.h"

namespace plenivar::testing {
namespace {

// Clicks the five Internet entries in turn and compares the newest address handed to the shell,
// then makes the shell refuse one opening and expects a single beep with no message box.
TEST_F(MainWindowTest, EachLinkOpensItsAddressAndAFailureOnlyBeeps) {
  struct Case {
    const char* entry;
    const char* address;
  };
  for (auto [entry, address] :
       {Case{"mnuInternetWebURL", "www.quellstone.example/"},
        Case{"QuellstoneFreewarePage1", "www.quellstone.example/freeware.htm"},
        Case{"SuggestionBox1", "www.quellstone.example/suggest.htm"},
        Case{"mnuInternetEmailURL", "mailto:suggestions@quellstone.example"},
        Case{"ContactTechSupport1", "mailto:support@quellstone.example"}}) {
    Click(entry);
    // back() is the newest opening, so the list may grow from pass to pass without being cleared.
    EXPECT_EQ(services.shellOpened.back(), address) << entry;
  }
  EXPECT_EQ(services.beeps, 0);
  services.shellOpenSucceeds = false;
  Click("mnuInternetWebURL");
  EXPECT_EQ(services.beeps, 1);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(main().Find("urlQuellstone")->Visible());
}

}  // namespace
}  // namespace plenivar::testing
