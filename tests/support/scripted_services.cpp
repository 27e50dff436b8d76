/*
 * Answers platform calls from the test's script and notes them for later checks. Message boxes and
 * file dialogs log their arguments first, then take the front answer off a queue, so answers must
 * be queued in the order the boxes appear. A missing answer adds a non-fatal failure and the call
 * still returns, which is why such paths have a fallback result.
 */
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/page_source.h"

namespace plenivar::testing {

ui::MessageResult ScriptedServices::ShowMessage(ui::MessageKind kind, const std::string& title,
                                                const std::string& text,
                                                ui::MessageButtons buttons) {
  messages.push_back({kind, title, text, buttons});
  if (buttons == ui::MessageButtons::Ok) return ui::MessageResult::Ok;
  if (messageAnswers.empty()) {
    unexpected.push_back("message: " + text);
    ADD_FAILURE() << "unscripted message box: " << text;
    return buttons == ui::MessageButtons::YesNo ? ui::MessageResult::No : ui::MessageResult::Cancel;
  }
  auto answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedServices::ChooseFileToOpen(
    const ui::FileDialogOptions& options) {
  openDialogs.push_back(options);
  if (openAnswers.empty()) {
    ADD_FAILURE() << "unscripted open dialog";
    return std::nullopt;
  }
  auto answer = openAnswers.front();
  openAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedServices::ChooseFileToSave(
    const ui::FileDialogOptions& options) {
  saveDialogs.push_back(options);
  if (saveAnswers.empty()) {
    ADD_FAILURE() << "unscripted save dialog";
    return std::nullopt;
  }
  auto answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

std::optional<ui::SaveChoice> ScriptedServices::ChooseSaveTarget(
    const ui::FileDialogOptions& options) {
  // The path comes through the same log and queue as a plain save dialog. A queued filter is used
  // up even when the dialog is cancelled, so a cancelled save needs its own filter entry if later
  // ones are to line up.
  const auto path = ChooseFileToSave(options);
  int filter = 1;
  if (!saveFilterAnswers.empty()) {
    filter = saveFilterAnswers.front();
    saveFilterAnswers.pop_front();
  }
  return path ? std::optional(ui::SaveChoice{*path, filter}) : std::nullopt;
}

bool ScriptedServices::ShellOpen(const std::string& target) {
  shellOpened.push_back(target);
  return shellOpenSucceeds;
}

void ScriptedServices::Help(const std::string& helpFile, ui::HelpCommand command, int context) {
  helpCalls.push_back({helpFile, command, context});
}

void ScriptedServices::ShowModal(ui::Form& form) {
  // Name and caption are taken before the callback runs, so its changes don't show in the record.
  // Once a callback is set, closing the form is left to it.
  modalForms.push_back(form.Name());
  modalCaptions.push_back(form.Caption());
  if (onModal)
    onModal(form);
  else
    form.Close();
}

void ScriptedServices::Show(ui::Form& form) {
  shownForms.push_back(form.Name());
  shownCaptions.push_back(form.Caption());
  if (onShow) onShow(form);
}

double ScriptedServices::TextWidthMm(const std::string& text, const std::string&, double points,
                                     bool) {
  // Ten bytes at 12 points make 10 * 12 / 2 = 60 points, and 60 * 25.4 / 72 is about 21.17 mm.
  // Length is in bytes, so an accented UTF-8 letter counts more than once.
  return static_cast<double>(text.size()) * points / 2 * 25.4 / 72;
}

bool ScriptedServices::PrintPages(const ui::PageSource& pages, const std::string& title) {
  printed.push_back({title, pages.PageCount()});
  return printSucceeds;
}

bool ScriptedServices::ClaimSingleInstance(const std::string& name) {
  claimedInstances.push_back(name);
  return !otherInstanceRunning;
}

std::unique_ptr<ui::HttpClient> ScriptedServices::CreateHttpClient() {
  if (!httpFactory) {
    ADD_FAILURE() << "unscripted HTTP client";
    return nullptr;
  }
  return httpFactory();
}

std::vector<std::string> ScriptedServices::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages) texts.push_back(m.text);
  return texts;
}

}  // namespace plenivar::testing
