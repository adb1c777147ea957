#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/desktop.h"

namespace quorvex::testing {

// Records every message box and clipboard write; answers dialogs from scripts.
class FakeDesktop : public Desktop {
 public:
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (onMessage) onMessage(text);
  }
  std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override {
    queries.push_back({caption, prompt, initial});
    return Next(inputAnswers);
  }
  std::optional<std::string> OpenFileDialog(const std::string& folder) override {
    dialogFolders.push_back(folder);
    return Next(openAnswers);
  }
  // Answers from `openPagesAnswers` while it holds any, else as the one-file dialog.
  std::vector<std::string> OpenPagesDialog(const std::string& folder) override {
    if (openPagesAnswers.empty()) return Desktop::OpenPagesDialog(folder);
    dialogFolders.push_back(folder);
    std::vector<std::string> answer = std::move(openPagesAnswers.front());
    openPagesAnswers.pop_front();
    return answer;
  }
  // Answers from `saveAnswers` as the window's dialog does with `suffix`: a
  // file name typed without a dot gets the suffix (QFileDialog's default
  // suffix), before the dialog would ask about replacing it.
  std::optional<std::string> SaveFileDialog(const std::string& folder,
                                            const std::string& suffix) override {
    dialogFolders.push_back(folder);
    saveSuffixes.push_back(suffix);
    std::optional<std::string> answer = Next(saveAnswers);
    if (answer && !suffix.empty()) {
      const std::size_t slash = answer->rfind('/');
      const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
      if (answer->find('.', nameStart) == std::string::npos) *answer += suffix;
    }
    return answer;
  }
  // Records the dialog as it opens; a scripted answer gives the chosen item of
  // each group, nothing cancels (as does an empty script).
  bool ExecuteChoiceDialog(ChoiceDialog& dialog) override {
    dialogs.push_back(dialog);
    if (choiceAnswers.empty()) return false;
    const std::optional<std::vector<int>> answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    if (!answer) return false;
    for (std::size_t g = 0; g < answer->size() && g < dialog.groups.size(); ++g) {
      dialog.groups[g].itemIndex = (*answer)[g];
    }
    return true;
  }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void SetBusy(bool busy) override { busyCalls.push_back(busy); }

  struct Query {
    std::string caption, prompt, initial;
  };
  std::vector<std::string> messages;
  std::vector<Query> queries;
  std::vector<std::string> dialogFolders;
  std::vector<std::string> saveSuffixes;  // of each save dialog, "" for none
  std::deque<std::optional<std::string>> inputAnswers, openAnswers, saveAnswers;
  std::deque<std::vector<std::string>> openPagesAnswers;
  std::vector<ChoiceDialog> dialogs;
  std::deque<std::optional<std::vector<int>>> choiceAnswers;
  std::string clipboard;
  std::vector<bool> busyCalls;
  // Runs while a message box would be open (to look at the windows then).
  std::function<void(const std::string&)> onMessage;

 private:
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace quorvex::testing
