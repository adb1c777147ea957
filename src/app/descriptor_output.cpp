/*
 * Bytes gather in a 64 KiB buffer and reach the descriptor through WriteAll when the buffer fills,
 * a large piece arrives or the stream is flushed. The first failure stays in error_ and stops
 * later writes. FinishOutput flushes before it reads that error, since held bytes may still fail.
 */
#include "app/descriptor_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace quorvex {

std::streambuf::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count) {
  if (error_ != 0) return 0;
  const auto size = static_cast<std::size_t>(count);
  const auto room = static_cast<std::size_t>(epptr() - pptr());
  // With 10 bytes of room, a piece of 10 is copied; one of 11 goes straight to the descriptor.
  if (size <= room) {
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
  }
  // A large piece goes out as it is, after what waits before it.
  if (!Drain() || !WriteAll(bytes, size)) return 0;
  return count;
}

int DescriptorOutput::sync() {
  return Drain() ? 0 : -1;
}

bool DescriptorOutput::Drain() {
  const auto held = static_cast<std::size_t>(pptr() - pbase());
  // Only the pointers move, so the held bytes can still be written below; after a failure they are
  // dropped.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return WriteAll(buffer_.data(), held);
}

bool DescriptorOutput::WriteAll(const char* bytes, std::size_t count) {
  while (count > 0 && error_ == 0) {
    const ssize_t wrote = ::write(fd_, bytes, count);
    if (wrote < 0) {
      // An interrupted write took nothing and is tried again; any other error ends the loop.
      if (errno != EINTR) error_ = errno;
      continue;
    }
    // A write that takes nothing would repeat for ever.
    if (wrote == 0) error_ = EIO;
    bytes += wrote;
    count -= static_cast<std::size_t>(wrote);
  }
  return error_ == 0;
}

std::string OutputFailedMessage(int error) {
  return std::string("quorvex: could not write the output: ") + std::strerror(error);
}

int FinishOutput(std::ostream& out, const DescriptorOutput& output, std::ostream& err, int code) {
  out.flush();
  const int error = output.Error();
  if (error == 0) return code;
  if (error != EPIPE) {
    err << OutputFailedMessage(error) << '\n';
    err.flush();
  }
  return 1;
}

}  // namespace quorvex
