#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace quorvex::testing {

// How a run of the built program ended.
struct ProgramEnd {
  bool exited = false;
  int code = -1;     // the exit status, when it exited
  int signal = 0;    // the signal that ended it, when one did
  long peakKiB = 0;  // its peak resident memory (getrusage's ru_maxrss)
  std::string err;   // what it wrote to standard error
};

// Where a run's standard input and output go, and what it does with SIGPIPE.
struct ProgramIo {
  int in = -1;   // -1: /dev/null
  int out = -1;  // -1: /dev/null
  bool ignorePipeSignal = false;
};

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Runs the program `path` with `args`, standard error into a file of `folder`,
// and waits for it to end.
inline ProgramEnd RunProgram(const std::string& path, const std::vector<std::string>& args,
                             const ProgramIo& io, const ScratchFolder& folder) {
  const std::string errPath = (folder.Path() / "stderr.txt").string();
  const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  EXPECT_GE(err, 0);
  std::vector<std::string> words{path};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGPIPE, io.ignorePipeSignal ? SIG_IGN : SIG_DFL);
    const int in = io.in >= 0 ? io.in : ::open("/dev/null", O_RDONLY);
    const int out = io.out >= 0 ? io.out : ::open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
        ::dup2(err, STDERR_FILENO) < 0) {
      ::_exit(126);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(err);
  int status = 0;
  struct rusage usage {};
  EXPECT_EQ(::wait4(child, &status, 0, &usage), child);
  ProgramEnd end;
  end.exited = WIFEXITED(status);
  if (end.exited) end.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  end.peakKiB = usage.ru_maxrss;
  end.err = ReadWholeFile(errPath);
  return end;
}

}  // namespace quorvex::testing
