#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controls/page_editor.h"
#include "program/program.h"
#include "support/fake_desktop.h"

namespace quorvex::testing {

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(QUORVEX_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pasted pages with one header and name line per post: {name, views of each post}.
inline std::string PagesText(const std::vector<std::pair<std::string, std::vector<int>>>& posts) {
  std::string text = "Forum index\n";
  for (const auto& [name, views] : posts) {
    for (const int v : views) {
      text += "A post (views: " + std::to_string(v) + ")\n" + name + " - 03/12/2004 10:15\n";
    }
  }
  return text;
}

// The main window's logic over a plain editor and a recording desktop.
class LogicTest : public ::testing::Test {
 protected:
  LogicTest() : logic(editor, desktop, "/nonexistent-program-dir/") { logic.FormCreate(); }

  void MakeList(const std::string& text) {
    editor.SetText(text);
    ASSERT_TRUE(logic.MakeListButtonClick());
  }
  // The worked example: Alice 12 posts and 3400 views, bob 3 and 150, Carol 3 and 2050.
  void MakeThreePosters() { MakeList(ReadFixture("three-posters.txt")); }

  TextList& PostList() { return logic.Controls().PostList; }
  std::vector<std::size_t> SelectedRows() {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < PostList().Count(); ++i) {
      if (PostList().IsSelected(i)) rows.push_back(i);
    }
    return rows;
  }
  std::string Label() { return logic.Controls().SelectedPercentLabel.Text(); }
  void ClickHeader(const std::string& caption) {
    for (int k = 0; k < PostList().SectionCount(); ++k) {
      if (PostList().Section(k).caption == caption) return PostList().HeaderClick(k);
    }
    FAIL() << "no header section " << caption;
  }

  PageEditor editor;
  FakeDesktop desktop;
  Program logic;
};

}  // namespace quorvex::testing
