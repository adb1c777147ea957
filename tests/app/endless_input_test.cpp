// Input that never ends: the built program stops as soon as it has read past
// the limit, with one line, and never holds much more than the limit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/scratch_folder.h"

namespace quorvex {
namespace {

using testing::ProgramEnd;
using testing::ProgramIo;

// Where the endless bytes come from.
enum class Source {
  DevZero,       // /dev/zero named as the FILE
  DevZeroInput,  // - with /dev/zero as standard input
  PipeInput,     // - with a pipe that a writer fills for ever
  NamedPipe,     // a FIFO named as the FILE, that a writer fills for ever
};

// A process that writes "y\n" to `path` (or to `fd`) until its reader is
// gone; `readEnd`, the other end of its pipe, it closes, so that it is not
// a reader itself.
pid_t StartWriter(int fd, int readEnd, const std::string& path) {
  const pid_t writer = ::fork();
  if (writer != 0) return writer;
  ::signal(SIGPIPE, SIG_DFL);
  if (readEnd >= 0) ::close(readEnd);
  const int out = path.empty() ? fd : ::open(path.c_str(), O_WRONLY);
  if (out < 0) ::_exit(1);
  std::string lines;
  for (int k = 0; k < 32768; ++k) lines += "y\n";
  for (;;) {
    if (::write(out, lines.data(), lines.size()) < 0) ::_exit(0);
  }
}

struct EndlessRun {
  ProgramEnd end;
  std::string name;  // the FILE the message names
};

EndlessRun RunOnEndlessInput(const std::string& command, const std::string& limit, Source source,
                             const testing::ScratchFolder& folder) {
  EndlessRun run;
  ProgramIo io;
  pid_t writer = -1;
  int ends[2] = {-1, -1};
  switch (source) {
    case Source::DevZero:
      run.name = "/dev/zero";
      break;
    case Source::DevZeroInput:
      run.name = "-";
      io.in = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
      break;
    case Source::PipeInput:
      run.name = "-";
      EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
      writer = StartWriter(ends[1], ends[0], {});
      ::close(ends[1]);
      io.in = ends[0];
      break;
    case Source::NamedPipe:
      run.name = (folder.Path() / "endless.fifo").string();
      EXPECT_EQ(::mkfifo(run.name.c_str(), 0600), 0);
      writer = StartWriter(-1, -1, run.name);
      break;
  }
  run.end =
      testing::RunProgram(QUORVEX_PROGRAM, {command, "--max-input", limit, run.name}, io, folder);
  if (io.in >= 0) ::close(io.in);
  if (writer > 0) {
    // Its reader gone, the writer ends at its next write; one still waiting
    // to open the named pipe (the program ended before opening it) would not.
    ::kill(writer, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(writer, &status, 0), writer);
  }
  if (source == Source::NamedPipe) ::unlink(run.name.c_str());
  return run;
}

TEST(EndlessInput, StopsPastTheLimitWithOneLineAndNoMoreMemoryThanTheLimit) {
  struct Case {
    const char* command;
    const char* limit;
    const char* described;
    long limitKiB;
    Source source;
  };
  const Case cases[] = {
      {"list", "64M", "64 MiB", 64 << 10, Source::DevZero},
      {"csv", "64M", "64 MiB", 64 << 10, Source::DevZeroInput},
      {"activity", "64M", "64 MiB", 64 << 10, Source::PipeInput},
      {"threads", "64M", "64 MiB", 64 << 10, Source::NamedPipe},
      {"report", "40000K", "40000 KiB", 40000, Source::DevZero},
      {"hours", "33554433", "33554433 bytes", 32 << 10, Source::PipeInput},
      {"text", "48M", "48 MiB", 48 << 10, Source::DevZeroInput},
      {"pairs", "48M", "48 MiB", 48 << 10, Source::NamedPipe},
  };
  const testing::ScratchFolder folder;
  for (const Case& c : cases) {
    const EndlessRun run = RunOnEndlessInput(c.command, c.limit, c.source, folder);
    SCOPED_TRACE(std::string(c.command) + " --max-input " + c.limit + " " + run.name);
    EXPECT_TRUE(run.end.exited);
    EXPECT_EQ(run.end.code, 1);
    EXPECT_EQ(run.end.err, "Could not load file " + run.name + ": it holds more than " +
                               c.described + ", the input limit\n");
#if !QUORVEX_SANITIZED
    // The bytes read (the limit and one more) and the program itself: a
    // buffer that grew by copying held half as much again, and both copies
    // at once while it copied.
    constexpr long kProgramKiB = 16 << 10;
    EXPECT_LE(run.end.peakKiB, c.limitKiB + kProgramKiB);
#endif
  }
}

}  // namespace
}  // namespace quorvex
