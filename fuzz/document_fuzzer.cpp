// Documents as a user opens them, through the real main window: a document
// it refuses changes nothing, and one it takes saves and reads back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/program.h"
#include "finance/errors.h"
#include "fuzz_support.h"
#include "platform/application.h"
#include "storage/document_commands.h"
#include "storage/document_file.h"
#include "support/scripted_services.h"

namespace plenivar::fuzz {
namespace {

struct Window {
  Window() : app(services, "/opt/plenivar/plenivar"), program(app) {
    program.Start();
    main().Activate();
  }
  TfrmMain& main() { return program.MainWindow(); }

  // The document of the values the window holds now, as Save writes it.
  std::string Saved(const std::string& path) {
    main().SetCurrentFileName(path);
    main().Documents().btnSaveClick(main());
    return ReadBytes(path);
  }

  enum class Outcome { Refused, Taken };
  Outcome Open(const std::string& path) {
    try {
      main().Documents().MRUFileListMRUItemClick(main(), path);
    } catch (const DocumentError&) {
      return Outcome::Refused;
    } catch (const MathError&) {
      // Read in full; the recalculation of the page showing failed.
    } catch (const ConvertError&) {
    } catch (const ListError&) {
    } catch (const std::runtime_error&) {
      return Outcome::Refused;  // the file could not be loaded
    }
    return Outcome::Taken;
  }

  testing::ScriptedServices services;
  ui::Application app;
  Program program;
  WorkFolder folder;
};

}  // namespace
}  // namespace plenivar::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plenivar::fuzz;
  static Window window;
  const std::string input = window.folder.File("input.plv");
  const std::string saved = window.folder.File("saved.plv");
  const std::string again = window.folder.File("again.plv");

  window.services.messages.clear();
  const std::string before = window.Saved(saved);
  WriteBytes(input, std::string(reinterpret_cast<const char*>(data), size));
  if (window.Open(input) == Window::Outcome::Refused) {
    Expect(window.Saved(saved) == before, "a refused document changes no value");
    return 0;
  }
  std::string taken;
  try {
    taken = window.Saved(saved);
  } catch (const plenivar::DocumentError&) {
    Expect(false, "a document the window took can be saved");
  }
  Expect(window.Open(saved) == Window::Outcome::Taken, "a saved document opens again");
  Expect(window.Saved(again) == taken, "a saved document reads back the same");
  return 0;
}
