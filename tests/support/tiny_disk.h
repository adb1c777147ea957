#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace quorvex::testing {

// A folder on a disk that holds only `bytes`: a tmpfs of that size where the
// test may mount one (as root), otherwise the folder as it is under a file
// size limit of `bytes` for the whole process, so that a longer write fails
// there as on a full disk (EFBIG instead of ENOSPC).
class TinyDisk {
 public:
  TinyDisk(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    const std::string mount = "mount -t tmpfs -o size=" + std::to_string(bytes) + " tmpfs '" +
                              folder_.string() + "' 2>/dev/null";
    mounted_ = ::geteuid() == 0 && std::system(mount.c_str()) == 0;  // NOLINT(cert-env33-c)
    if (mounted_) return;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~TinyDisk() {
    if (mounted_) {
      const std::string unmount = "umount '" + folder_.string() + "'";
      const int ignored = std::system(unmount.c_str());  // NOLINT(cert-env33-c)
      static_cast<void>(ignored);
      return;
    }
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  TinyDisk(const TinyDisk&) = delete;
  TinyDisk& operator=(const TinyDisk&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  // What a write says when the disk is full.
  std::string FullReason() const {
    return mounted_ ? "No space left on device" : "File too large";
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace quorvex::testing
