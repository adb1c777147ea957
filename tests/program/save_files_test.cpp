// Every save of the program: the dialog it asks, the name the file gets, and
// a symbolic link planted at the path. (A full disk: hostile_input_test.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/logic_fixture.h"
#include "support/scratch_folder.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Save {
  const char* what;
  std::function<void(Program&)> run;
  // The suffix its dialog adds to a name typed without one: the files whose
  // type is the program's own have one; pages, panes and grids are named as
  // the user types them.
  std::string suffix;
};

const std::vector<Save>& Saves() {
  static const std::vector<Save> saves = {
      {"pages", [](Program& p) { p.MainWindow().Savethisdataas1Click(); }, ""},
      {"report pane", [](Program& p) { p.Reports().Save1Click(); }, ""},
      {"main pane", [](Program& p) { p.Reports().Save2Click(); }, ""},
      {"grid", [](Program& p) { p.Reports().SaveGridButtonClick(); }, ""},
      {"CSV", [](Program& p) { p.Reports().SaveCsvButtonClick(); }, ".csv"},
  };
  return saves;
}

// Three posters in the all-data screen, the report and the HTML table in
// the panes: every save has something to write.
class SaveFilesTest : public testing::LogicTest {
 protected:
  SaveFilesTest() {
    MakeThreePosters();
    logic.AllData().SeeAllDataButtonClick();
    logic.Html().FillMemo2();
  }

  // Runs the save with the dialog answered `typed`; what it said.
  std::vector<std::string> SaveAs(const Save& save, const std::string& typed) {
    desktop.messages.clear();
    desktop.saveSuffixes.clear();
    desktop.saveAnswers.push_back(typed);
    save.run(logic);
    return desktop.messages;
  }
  std::string PathOf(const std::string& name) const { return (scratch.Path() / name).string(); }

  testing::ScratchFolder scratch;
};

TEST_F(SaveFilesTest, EachDialogIsAskedWithItsSuffixAndATypedNameWithoutOneGetsIt) {
  for (const Save& save : Saves()) {
    SCOPED_TRACE(save.what);
    const std::string typed = PathOf(std::string("typed ") + save.what);
    EXPECT_EQ(SaveAs(save, typed), std::vector<std::string>{});
    EXPECT_EQ(desktop.saveSuffixes, std::vector<std::string>{save.suffix});
    EXPECT_GT(Bytes(typed + save.suffix).size(), 20u);
    EXPECT_EQ(fs::exists(typed), save.suffix.empty()) << "one file, of the final name";
  }
}

TEST_F(SaveFilesTest, ALinkAtThePathIsReplacedByTheFileAndItsTargetIsKept) {
  for (const Save& save : Saves()) {
    SCOPED_TRACE(save.what);
    const std::string plain = PathOf(std::string("plain ") + save.what + ".out");
    ASSERT_EQ(SaveAs(save, plain), std::vector<std::string>{});
    const std::string precious = scratch.File(std::string("precious ") + save.what, "keep me");
    const std::string link = PathOf(std::string("link ") + save.what + ".out");
    fs::create_symlink(precious, link);

    EXPECT_EQ(SaveAs(save, link), std::vector<std::string>{});
    EXPECT_EQ(Bytes(precious), "keep me");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_TRUE(Bytes(link) == Bytes(plain)) << "the file the save writes";
  }
}

}  // namespace
}  // namespace quorvex
