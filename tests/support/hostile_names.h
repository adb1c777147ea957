#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/logic_fixture.h"

namespace quorvex::testing {

// Names a page may hold, each a poster of its own counts: n posts of 10 views.
struct HostileName {
  const char* what;
  std::string name;
  int posts;
};

inline const std::vector<HostileName>& HostileNames() {
  static const std::vector<HostileName> names = {
      {"one ';'", "a;b", 2},
      {"several ';'", "x;y;z", 3},
      {"'<'", "<script>alert(1)</script>", 4},
      {"'&'", "Tom & Jerry", 5},
      {"'\"'", "say \"hi\"", 6},
      {"a tab", "tab\there", 7},
      {"a leading '='", "=SUM(1+1)", 8},
      {"leading blanks", "  padded", 9},
      {"a hyphen", "Jean-Luc", 10},
      {"1,000 characters", std::string(1000, 'L'), 11},
  };
  return names;
}

// The pages of those posters.
inline std::string HostilePages() {
  std::vector<std::pair<std::string, std::vector<int>>> posters;
  for (const HostileName& h : HostileNames()) {
    posters.push_back({h.name, std::vector<int>(static_cast<std::size_t>(h.posts), 10)});
  }
  return PagesText(posters);
}

}  // namespace quorvex::testing
