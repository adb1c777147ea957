#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <istream>
#include <streambuf>

#include "utf8.h"

namespace quorvex {
namespace {

constexpr std::size_t kPipeChunk = std::size_t{1} << 16;

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads until the end: the size the file had when opened is only where the
// first read aims, one byte beyond it, so that growth shows at once.
bool ReadToEnd(int fd, std::size_t sizeHint, ByteBuffer& out) {
  std::size_t want = sizeHint + 1;
  for (;;) {
    char* at = out.AppendSpace(want);
    const ssize_t got = ::read(fd, at, out.Spare());
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    out.Commit(static_cast<std::size_t>(got));
    // Fill what is left first; grow only when the buffer is full.
    want = out.Spare() > 0 ? 1 : std::max(kPipeChunk, out.size() / 2);
  }
}

}  // namespace

std::optional<ByteBuffer> ReadFileBytes(const std::string& path) {
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) return std::nullopt;
  const std::size_t hint = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
  ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  ByteBuffer bytes;
  if (!ReadToEnd(fd.get(), hint, bytes)) return std::nullopt;
  return bytes;
}

std::optional<ByteBuffer> ReadTextFile(const std::string& path) {
  std::optional<ByteBuffer> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return DecodeFileText(std::move(*bytes));
}

std::optional<ByteBuffer> ReadTextStream(std::istream& in) {
  ByteBuffer bytes;
  std::streambuf* source = in.rdbuf();
  if (source == nullptr) return std::nullopt;
  for (;;) {
    char* at = bytes.AppendSpace(kPipeChunk);
    const std::streamsize got = source->sgetn(at, static_cast<std::streamsize>(bytes.Spare()));
    if (got <= 0) break;
    bytes.Commit(static_cast<std::size_t>(got));
  }
  if (in.bad()) return std::nullopt;
  return DecodeFileText(std::move(bytes));
}

bool WriteTextFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  return !out.fail();
}

bool WriteProgramText(const std::string& path, std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (!text.starts_with(kByteOrderMark)) return WriteTextFile(path, text);
  std::string marked(kByteOrderMark);
  marked += text;
  return WriteTextFile(path, marked);
}

}  // namespace quorvex
