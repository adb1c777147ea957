#include "app/window_launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace quorvex {

std::string StartWindowProgram(const std::string& programDir, const std::string& fileToLoad) {
  const std::string program = programDir + kWindowProgram;
  // The file is handed on after "--", so that no name is taken for an option.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  std::string separator = "--";
  std::string file = fileToLoad;
  if (!file.empty()) {
    argv.push_back(separator.data());
    argv.push_back(file.data());
  }
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  return program + ": " + std::strerror(errno);
}

}  // namespace quorvex
