/*
 * Builds a single calculator page without starting the whole program, so a benchmark can call the
 * page's methods directly. BarePage owns everything the page leans on: the application takes the
 * services, the form and the host take the application, and the page takes a notebook sheet, the
 * host and the calculator state. The services return fixed answers at once, so dialogs, printing
 * and stored settings add next to nothing to a timing.
 */
#pragma once
// A calculator page on a bare form for benchmarks: services that answer
// nothing and the tests' page host.
#include <memory>

#include "calculators/calculator_state.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/notebook.h"
#include "platform/page_source.h"
#include "platform/services.h"
#include "support/recording_host.h"

namespace plenivar::bench {

class QuietServices : public ui::Services {
 public:
  ui::MessageResult ShowMessage(ui::MessageKind, const std::string&, const std::string&,
                                ui::MessageButtons) override {
    return ui::MessageResult::Ok;
  }
  std::optional<std::string> ChooseFileToOpen(const ui::FileDialogOptions&) override { return {}; }
  std::optional<std::string> ChooseFileToSave(const ui::FileDialogOptions&) override { return {}; }
  bool ShellOpen(const std::string&) override { return true; }
  void Help(const std::string&, ui::HelpCommand, int) override {}
  void Beep() override {}
  std::string TempFolder() override { return "/tmp/"; }
  void ShowModal(ui::Form&) override {}
  void Show(ui::Form&) override {}
  void ProcessMessages() override {}
  void UpdateWindows() override {}
  // Granted without noting the name, so a repeated claim for the same name succeeds too.
  bool ClaimSingleInstance(const std::string&) override { return true; }
  void PrinterSetup() override {}
  bool HasPrintTarget() override { return true; }
  bool PrintPages(const ui::PageSource&, const std::string&) override { return true; }
  ui::PaperSize PrinterPaper() override { return ui::kLetterPaper; }
  double TextWidthMm(const std::string& text, const std::string&, double points, bool) override {
    // Ten characters at 12 points give 10 * 12 / 2 = 60 points, or about 21.2 mm. The count is in
    // bytes, so a character of several UTF-8 bytes is measured wider.
    return static_cast<double>(text.size()) * points / 2 * 25.4 / 72;  // half an em each
  }
  ui::Registry& GetRegistry() override { return registry_; }
  std::string FreedesktopDataFolder() override { return {}; }
  std::unique_ptr<ui::HttpClient> CreateHttpClient() override { return nullptr; }

 private:
  // Keeps nothing: benchmarks never read back what they store.
  class NoRegistry : public ui::Registry {
   public:
    void WriteString(ui::RegistryRoot, const std::string&, const std::string&,
                     const std::string&) override {}
    std::optional<std::string> ReadString(ui::RegistryRoot, const std::string&,
                                          const std::string&) const override {
      return std::nullopt;
    }
    std::vector<std::string> ValueNames(ui::RegistryRoot, const std::string&) const override {
      return {};
    }
    void EraseKey(ui::RegistryRoot, const std::string&) override {}
  };
  NoRegistry registry_;
};

// The page named `pageName` of a bare main notebook, built as PageClass.
template <class PageClass>
struct BarePage {
  explicit BarePage(const char* pageName)
      : app(services, "/opt/plenivar/plenivar"), form(app, "frmMain"), host(app) {
    // The page can only be made here in the body, because its sheet comes from a notebook that
    // needs the finished form.
    auto& book = form.Add<ui::Notebook>(&form, "nbkMain");
    page = std::make_unique<PageClass>(book.AddPage(pageName), host, state);
  }
  // The order of these members matters: each is built from those above it, and destruction runs
  // backwards, so the page goes first while its form, host and state still exist.
  QuietServices services;
  ui::Application app;
  ui::Form form;
  testing::RecordingHost host;
  CalculatorState state;
  std::unique_ptr<PageClass> page;
};

}  // namespace plenivar::bench
