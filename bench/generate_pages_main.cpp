// generate_pages POSTS [POSTERS [SEED]] [--html DIR]: writes generated pasted
// pages to standard output, for timing the window and the command line on big
// pastes; with --html, also the same posts as saved HTML pages, DIR/page1.html,
// DIR/page2.html, ..., each linking to the next.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "page_generator.h"

namespace {

bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> numbers;
  std::string htmlFolder;
  bool usage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--html") {
      usage = usage || i + 1 == argc;
      if (i + 1 < argc) htmlFolder = argv[++i];
    } else {
      usage = usage || arg.starts_with("-");
      numbers.push_back(arg);
    }
  }
  if (usage || numbers.empty() || numbers.size() > 3) {
    std::fputs("usage: generate_pages POSTS [POSTERS [SEED]] [--html DIR]\n", stderr);
    return 2;
  }
  const auto posts = std::strtoull(numbers[0].c_str(), nullptr, 10);
  const auto posters =
      numbers.size() > 1 ? std::strtoull(numbers[1].c_str(), nullptr, 10) : 5000ULL;
  const auto seed =
      numbers.size() > 2 ? static_cast<std::uint32_t>(std::strtoul(numbers[2].c_str(), nullptr, 10))
                         : 42U;
  if (!htmlFolder.empty()) {
    const std::vector<std::string> pages =
        quorvex::bench::GeneratePagesHtml(posts, posters, seed, "page");
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::string path = htmlFolder + "/page" + std::to_string(i + 1) + ".html";
      if (!WriteFile(path, pages[i])) {
        std::fprintf(stderr, "generate_pages: could not write %s\n", path.c_str());
        return 1;
      }
    }
  }
  const std::string text = quorvex::bench::GeneratePages(posts, posters, seed);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
