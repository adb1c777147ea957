// Output that cannot be written: the built program says why and exits with 1
// instead of reporting success, except to a reader that went away.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/descriptor_output.h"
#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace quorvex {
namespace {

std::string Fixture(const std::string& name) {
  return std::string(QUORVEX_TEST_DATA_DIR) + "/" + name;
}

using testing::ProgramEnd;
using testing::ProgramIo;
using testing::ReadWholeFile;

// The built program with its standard output to `out`.
ProgramEnd RunWithOutput(const std::vector<std::string>& args, int out, bool ignorePipeSignal,
                         const testing::ScratchFolder& folder) {
  return testing::RunProgram(QUORVEX_PROGRAM, args, ProgramIo{-1, out, ignorePipeSignal}, folder);
}

// Every way the program prints, each with what it reads.
std::vector<std::vector<std::string>> EveryPrintingRun() {
  const std::string pages = std::string(QUORVEX_SOURCE_DIR) + "/examples/sample-pages.txt";
  std::vector<std::vector<std::string>> runs;
  for (const char* command : {"list", "html", "popular", "vpp", "csv", "report", "activity",
                              "hours", "changes", "threads", "pairs"}) {
    runs.push_back({command, pages});
  }
  runs.push_back({"list", "--by-views", "--from", "2004-05-01", pages});
  runs.push_back({"threads", "--by-poster", pages});
  runs.push_back({"text", Fixture("html/sample-page1.html")});
  runs.push_back({"--help"});
  runs.push_back({"--version"});
  return runs;
}

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
  return text;
}

TEST(OutputFailure, EveryCommandOnAFullDiskSaysWhyAndExitsWithOne) {
  const testing::ScratchFolder folder;
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  for (const std::vector<std::string>& args : EveryPrintingRun()) {
    SCOPED_TRACE(Joined(args));
    const ProgramEnd end = RunWithOutput(args, full, false, folder);
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.code, 1);
    EXPECT_EQ(end.err, "quorvex: could not write the output: No space left on device\n");
  }
  ::close(full);
}

TEST(OutputFailure, AClosedPipeIsSaidNothing) {
  const testing::ScratchFolder folder;
  for (const std::vector<std::string>& args : EveryPrintingRun()) {
    for (const bool ignored : {false, true}) {
      SCOPED_TRACE(Joined(args) + (ignored ? ", SIGPIPE ignored" : ", SIGPIPE at its default"));
      int ends[2];
      ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
      // The reader is gone before the program writes a byte.
      ::close(ends[0]);
      const ProgramEnd end = RunWithOutput(args, ends[1], ignored, folder);
      ::close(ends[1]);
      EXPECT_EQ(end.err, "");
      if (ignored) {
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.code, 1);
      } else {
        EXPECT_EQ(end.signal, SIGPIPE);
      }
    }
  }
}

TEST(OutputFailure, WrittenOutputIsAsPrintedAndExitsWithZero) {
  const testing::ScratchFolder folder;
  const std::string outPath = (folder.Path() / "out.txt").string();
  const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(out, 0);
  const ProgramEnd end = RunWithOutput({"list", Fixture("three-posters.txt")}, out, false, folder);
  ::close(out);
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(end.err, "");
  EXPECT_EQ(ReadWholeFile(outPath), ReadWholeFile(Fixture("expected/three-posters.list")));
}

// Small pieces gather in the buffer and large ones go out as they are; the
// bytes keep their order whatever the mix.
TEST(DescriptorOutput, KeepsTheOrderOfSmallAndLargePieces) {
  const testing::ScratchFolder folder;
  const std::string path = (folder.Path() / "out.bin").string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  std::string expected;
  {
    DescriptorOutput output(fd);
    std::ostream out(&output);
    for (const std::size_t size : {std::size_t{3}, std::size_t{70000}, std::size_t{1},
                                   std::size_t{65535}, std::size_t{65536}, std::size_t{2},
                                   std::size_t{200000}, std::size_t{0}, std::size_t{9}}) {
      const std::string piece(size, static_cast<char>('a' + expected.size() % 26));
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      out << 'x';
      expected += piece + 'x';
    }
    std::ostringstream err;
    EXPECT_EQ(FinishOutput(out, output, err, 0), 0);
    EXPECT_EQ(err.str(), "");
  }
  ::close(fd);
  EXPECT_EQ(ReadWholeFile(path), expected);
}

// A descriptor whose writes fail as the case says: /dev/full, a pipe whose
// reader is gone, a descriptor open for reading only.
int FailingDescriptor(int error) {
  if (error == ENOSPC) return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (error == EBADF) return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  int ends[2] = {-1, -1};
  if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
  ::close(ends[0]);
  return ends[1];
}

TEST(DescriptorOutput, KeepsTheReasonOfTheFirstFailedWrite) {
  struct Case {
    int error;
    const char* said;
  };
  const Case cases[] = {
      {ENOSPC, "quorvex: could not write the output: No space left on device\n"},
      {EBADF, "quorvex: could not write the output: Bad file descriptor\n"},
      {EPIPE, ""},
  };
  // The test itself must outlive its write to a pipe without a reader.
  struct sigaction quiet {};
  quiet.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGPIPE, &quiet, &before), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    const int fd = FailingDescriptor(c.error);
    ASSERT_GE(fd, 0);
    {
      DescriptorOutput output(fd);
      std::ostream out(&output);
      out << "a line\n";
      std::ostringstream err;
      EXPECT_EQ(FinishOutput(out, output, err, 0), 1);
      EXPECT_EQ(output.Error(), c.error);
      EXPECT_EQ(err.str(), c.said);
      // Nothing more is tried once a write has failed: the first reason stays.
      out << "more\n";
      out.flush();
      EXPECT_EQ(output.Error(), c.error);
    }
    ::close(fd);
  }
  ASSERT_EQ(::sigaction(SIGPIPE, &before, nullptr), 0);
}

}  // namespace
}  // namespace quorvex
