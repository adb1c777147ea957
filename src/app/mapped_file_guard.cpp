#include "app/mapped_file_guard.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace quorvex {
namespace {

// Written before the handler is set, only read in it: a signal handler may
// call write() and _exit(), nothing that allocates.
std::array<char, 4096> message{};
std::size_t messageLength = 0;

void CutShort(int /*signal*/) {
  [[maybe_unused]] const ssize_t wrote = ::write(STDERR_FILENO, message.data(), messageLength);
  ::_exit(1);
}

void Append(std::string_view text) {
  const std::size_t room = message.size() - messageLength;
  const std::size_t taken = std::min(room, text.size());
  std::memcpy(message.data() + messageLength, text.data(), taken);
  messageLength += taken;
}

}  // namespace

void ExitCleanlyIfCutShort(const std::string& file) {
  messageLength = 0;
  constexpr std::string_view kEnd = " was cut short while it was read\n";
  Append("quorvex: ");
  // A very long name is shortened, so that the end of the sentence always fits.
  Append(std::string_view(file).substr(0, message.size() - messageLength - kEnd.size()));
  Append(kEnd);
  struct sigaction action {};
  action.sa_handler = CutShort;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, nullptr);
}

}  // namespace quorvex
