#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>

namespace quorvex {

// A stream buffer that writes to an open file descriptor (standard output)
// and keeps the system's reason (errno) for the first write that failed: a
// full disk or /dev/full gives ENOSPC after any amount of output, and a
// command must say so at its end instead of reporting success. After a
// failure nothing more is written.
class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  ~DescriptorOutput() override { Drain(); }
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // 0 while every write has worked; else the errno of the first that failed.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 16;

  // Writes what the buffer holds; false once a write has failed.
  bool Drain();
  bool WriteAll(const char* bytes, std::size_t count);

  int fd_;
  int error_ = 0;
  std::array<char, kBufferSize> buffer_{};
};

// What a command says when its output could not be written: "quorvex: could
// not write the output: " and the system's reason for `error`.
std::string OutputFailedMessage(int error);

// Ends a command's output: flushes `out` (written through `output`) and
// returns the exit status, `code` when every byte was written. Otherwise 1,
// with OutputFailedMessage on `err`, except for a reader that went away (a
// closed pipe, `| head`), which is no news to the user: it is said nothing,
// as the default action of SIGPIPE, which ends the program at such a write
// before it comes here, says nothing.
int FinishOutput(std::ostream& out, const DescriptorOutput& output, std::ostream& err, int code);

}  // namespace quorvex
