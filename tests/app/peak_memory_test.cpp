// Small or plain inputs never make a command take much more memory than the
// input: every command stays within three times its input and 64 MiB.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace quorvex {
namespace {

using testing::ProgramEnd;

constexpr long kAboveInputKiB = 64 << 10;

TEST(PeakMemory, EveryCommandStaysWithinThreeTimesItsInputAnd64MiB) {
  const testing::ScratchFolder folder;
  struct Input {
    const char* name;
    std::string bytes;
  };
  const std::vector<Input> inputs = {
      // A line index would take eight bytes a line: 190 MiB here.
      {"24 MB of line breaks", std::string(24000000, '\n')},
      // A row a day would be 3.65 million rows.
      {"two posts eight thousand years apart",
       "Forum\nOld (views: 3)\nann - 03/04/0001\nNew (views: 4)\nbob - 03/04/9999\nend\n"},
  };
  for (const Input& input : inputs) {
    const std::string file = folder.File("pages.txt", input.bytes);
    for (const char* command : {"list", "html", "popular", "vpp", "csv", "report", "activity",
                                "hours", "changes", "threads", "pairs"}) {
      SCOPED_TRACE(std::string(command) + " on " + input.name);
      const ProgramEnd end = testing::RunProgram(QUORVEX_PROGRAM, {command, file}, {}, folder);
      EXPECT_TRUE(end.exited);
      EXPECT_EQ(end.code, 0);
#if !QUORVEX_SANITIZED
      EXPECT_LE(end.peakKiB, 3 * static_cast<long>(input.bytes.size() / 1024) + kAboveInputKiB);
#endif
    }
  }
}

}  // namespace
}  // namespace quorvex
