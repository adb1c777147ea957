#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <istream>
#include <streambuf>
#include <utility>

#include "utf8.h"

namespace quorvex {
namespace {

constexpr std::size_t kPipeChunk = std::size_t{1} << 16;
constexpr std::uint64_t kMostByDefault = std::uint64_t{4} << 30;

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
  // Closes now, so that a late write error (on a network disk) is seen.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// How many more bytes a read may take in: up to one past the limit, which is
// how it finds that the input is larger than the limit.
std::size_t RoomBeforeLimit(std::size_t have, std::uint64_t limit, std::size_t want) {
  if (have > limit) return 0;
  const std::uint64_t below = limit - have;
  return below >= want ? want : static_cast<std::size_t>(below + 1);
}

// Reads until the end: the size the file had when opened is only where the
// first read aims, one byte beyond it, so that growth shows at once.
ReadFailure ReadToEnd(int fd, std::size_t sizeHint, std::uint64_t limit, ByteBuffer& out) {
  std::size_t want = sizeHint + 1;
  for (;;) {
    if (out.size() > limit) return ReadFailure::TooLarge;
    char* at = out.AppendSpace(RoomBeforeLimit(out.size(), limit, want));
    const ssize_t got = ::read(fd, at, RoomBeforeLimit(out.size(), limit, out.Spare()));
    if (got < 0) {
      if (errno == EINTR) continue;
      return ReadFailure::Unreadable;
    }
    if (got == 0) return ReadFailure::None;
    out.Commit(static_cast<std::size_t>(got));
    // Fill what is left first; grow only when the buffer is full.
    want = out.Spare() > 0 ? 1 : std::max(kPipeChunk, out.size() / 2);
  }
}

ReadResult Decoded(ReadResult read) {
  if (!read) return read;
  return DecodeFileText(std::move(*read));
}

std::string SystemReason(int error) {
  return std::strerror(error);
}

// A name beside the target that no other file has: a dot file, so that a
// save cut short leaves nothing the user sees among their own files.
std::string TemporaryName(const std::string& folder, const std::string& name, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  const auto clock = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  return folder + "." + name + ".quorvex-" + std::to_string(::getpid()) + "-" +
         std::to_string(counter.fetch_add(1) + attempt) + "-" + std::to_string(clock % 100000U);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// The folder part of a path, with its slash ("" for a bare name), and the name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {std::string(), path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// What stands at the target already: a file's permissions carry over to the
// new file; a folder, a device or a pipe is not something a save replaces.
WriteResult CheckTarget(const std::string& path, mode_t& keepMode, bool& keep) {
  struct stat info {};
  keep = false;
  if (::lstat(path.c_str(), &info) != 0) return WriteResult::Done();
  if (S_ISDIR(info.st_mode)) return WriteResult::Failed(SystemReason(EISDIR));
  if (S_ISREG(info.st_mode)) {
    keepMode = info.st_mode & 07777;
    keep = true;
    return WriteResult::Done();
  }
  if (S_ISLNK(info.st_mode)) return WriteResult::Done();
  return WriteResult::Failed("Not a regular file");
}

void SyncFolder(const std::string& folder) {
  const FileDescriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

std::uint64_t DefaultInputLimit() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return kMostByDefault;
  const std::uint64_t half =
      static_cast<std::uint64_t>(pages) / 2 * static_cast<std::uint64_t>(pageSize);
  return std::min(kMostByDefault, half);
}

std::string DescribeSize(std::uint64_t bytes) {
  static constexpr const char* kUnits[] = {"GiB", "MiB", "KiB"};
  for (int k = 0; k < 3; ++k) {
    const std::uint64_t unit = std::uint64_t{1} << (30 - 10 * k);
    if (bytes >= unit && bytes % unit == 0) return std::to_string(bytes / unit) + " " + kUnits[k];
  }
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

ReadResult ReadFileBytes(const std::string& path, std::uint64_t limit, FileAccess access) {
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return ReadResult::Failed(ReadFailure::Unreadable);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) {
    return ReadResult::Failed(ReadFailure::Unreadable);
  }
  std::size_t hint = 0;
  if (S_ISREG(info.st_mode)) {
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
      return ReadResult::Failed(ReadFailure::TooLarge);
    }
    hint = static_cast<std::size_t>(info.st_size);
    if (access == FileAccess::Map && hint >= kBigBlockThreshold) {
      ByteBlock mapped = ByteBlock::MapFile(fd.get(), hint);
      if (mapped.data() != nullptr) return ByteBuffer::Adopt(std::move(mapped), hint);
    }
  }
  ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  ByteBuffer bytes;
  const ReadFailure failure = ReadToEnd(fd.get(), hint, limit, bytes);
  if (failure != ReadFailure::None) return ReadResult::Failed(failure);
  return bytes;
}

ReadResult ReadTextFile(const std::string& path, std::uint64_t limit, FileAccess access) {
  return Decoded(ReadFileBytes(path, limit, access));
}

ReadResult ReadTextStream(std::istream& in, std::uint64_t limit) {
  ByteBuffer bytes;
  std::streambuf* source = in.rdbuf();
  if (source == nullptr) return ReadResult::Failed(ReadFailure::Unreadable);
  for (;;) {
    if (bytes.size() > limit) return ReadResult::Failed(ReadFailure::TooLarge);
    const std::size_t room = RoomBeforeLimit(bytes.size(), limit, kPipeChunk);
    char* at = bytes.AppendSpace(room);
    const std::streamsize got = source->sgetn(at, static_cast<std::streamsize>(room));
    if (got <= 0) break;
    bytes.Commit(static_cast<std::size_t>(got));
  }
  if (in.bad()) return ReadResult::Failed(ReadFailure::Unreadable);
  return Decoded(std::move(bytes));
}

WriteResult WriteTextFile(const std::string& path, std::string_view text) {
  mode_t keepMode = 0;
  bool keep = false;
  if (WriteResult target = CheckTarget(path, keepMode, keep); !target) return target;
  const auto [folder, name] = SplitPath(path);
  if (name.empty()) return WriteResult::Failed(SystemReason(EISDIR));

  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = TemporaryName(folder, name, attempt);
    // 0666 less the umask, as any new file gets.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return WriteResult::Failed(SystemReason(errno));
  }
  if (fd < 0) return WriteResult::Failed(SystemReason(EEXIST));
  FileDescriptor file(fd);

  const auto fail = [&temporary](int error) {
    ::unlink(temporary.c_str());
    return WriteResult::Failed(SystemReason(error));
  };
  if (keep && ::fchmod(file.get(), keepMode) != 0) return fail(errno);
  if (!WriteAll(file.get(), text)) return fail(errno);
  if (::fsync(file.get()) != 0) return fail(errno);
  if (!file.Close()) return fail(errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
  SyncFolder(folder);
  return WriteResult::Done();
}

std::string LoadFailedMessage(const std::string& name, ReadFailure why, std::uint64_t limit) {
  std::string message = "Could not load file " + name;
  if (why == ReadFailure::TooLarge) {
    message += ": it holds more than " + DescribeSize(limit) + ", the input limit";
  }
  return message;
}

std::string SaveFailedMessage(const std::string& path, const WriteResult& result) {
  return "Could not save file as: " + path + ": " + result.Reason();
}

WriteResult WriteProgramText(const std::string& path, std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (!text.starts_with(kByteOrderMark)) return WriteTextFile(path, text);
  std::string marked(kByteOrderMark);
  marked += text;
  return WriteTextFile(path, marked);
}

}  // namespace quorvex
