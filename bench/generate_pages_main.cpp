// generate_pages POSTS [POSTERS [SEED]]: writes generated pasted pages to standard output,
// for timing the window and the command line on big pastes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "page_generator.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fputs("usage: generate_pages POSTS [POSTERS [SEED]]\n", stderr);
    return 2;
  }
  const auto posts = std::strtoull(argv[1], nullptr, 10);
  const auto posters = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 5000ULL;
  const auto seed = argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 42U;
  const std::string text = quorvex::bench::GeneratePages(posts, posters, seed);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
