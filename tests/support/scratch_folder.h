/*
 * Gives a test a temporary folder named after its process and test name, writes files and
 * subfolders into it, and removes the whole tree on destruction.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quorvex::testing {

// A folder of its own for the files a test writes, gone with the test.
class ScratchFolder {
 public:
  ScratchFolder() {
    // Needs a running test, as current_test_info() is null outside one. Two objects in one test
    // share a folder, and the first to go removes it.
    path_ = std::filesystem::temp_directory_path() /
            ("quorvex-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string File(const std::string& name, const std::string& bytes) const {
    const std::string path = (path_ / name).string();
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  const std::filesystem::path& Path() const { return path_; }
  std::string Folder(const std::string& name) const {
    std::filesystem::create_directories(path_ / name);
    return (path_ / name).string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace quorvex::testing
