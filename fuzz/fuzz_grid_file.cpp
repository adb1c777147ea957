// Arbitrary bytes as a file chosen in "Load a Grid". A file that is not a
// saved grid leaves everything as it was; one that is becomes the program's
// statistics: the grid shows its posters in UTF-8 cells, and "Save this Grid"
// writes a file that loads back as the same grid.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "controls/page_editor.h"
#include "core/text_file.h"
#include "core/utf8.h"
#include "fuzz_support.h"
#include "program/program.h"
#include "reports/grid_file.h"

namespace {

using quorvex::fuzz::Require;

const std::string& Folder() {
  static const std::string folder = quorvex::fuzz::ScratchFolder("grid");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string loadPath = Folder() + "load.grid";
  const std::string savePath = Folder() + "save.grid";
  quorvex::fuzz::WriteBytes(loadPath, bytes);

  quorvex::fuzz::FuzzDesktop desktop;
  quorvex::PageEditor editor;
  quorvex::Program program(editor, desktop, Folder());
  program.FormCreate();
  editor.SetText("Forum\nA post (views: 7)\nann - 03/12/2004\n");
  program.MakeListButtonClick();
  program.AllData().SeeAllDataButtonClick();
  quorvex::TextGrid& grid = program.AllData().Controls().StringGrid1;
  const std::string before = quorvex::GridFileBytes(grid);
  const int postersBefore = program.Data().Table().PosterCount();
  desktop.messages.clear();
  desktop.openAnswer = loadPath;
  program.Reports().LoadGridButtonClick();
  if (!desktop.messages.empty()) {
    // Refused: one message, nothing changed.
    Require(desktop.messages.size() == 1);
    Require(quorvex::GridFileBytes(grid) == before);
    Require(program.Data().Table().PosterCount() == postersBefore);
    return 0;
  }
  Require(grid.RowCount() == program.Data().Table().PosterCount() + 1);
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      Require(quorvex::IsValidUtf8(grid.Cell(column, row)));
    }
  }
  const std::string loaded = quorvex::GridFileBytes(grid);
  desktop.saveAnswer = savePath;
  program.Reports().SaveGridButtonClick();
  desktop.openAnswer = savePath;
  program.Reports().LoadGridButtonClick();
  Require(desktop.messages.empty());
  Require(quorvex::GridFileBytes(grid) == loaded);
  return 0;
}
