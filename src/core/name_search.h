#pragma once

#include <string>
#include <string_view>

namespace quorvex {

// Where a search goes from the row it stands on: to the next match after
// it, the one before it, or the first from it on (as a name is typed).
enum class SearchFrom { Next, Previous, Here };

// Finds a poster by any part of the name, letters without regard to case
// (each character by its simple lower-case form, as the list text order
// compares letters): "uskie" finds "Muskie Mike", "JEAN" finds "Jean-Luc".
class NameSearch {
 public:
  explicit NameSearch(std::string_view part);

  // Whether the part stands anywhere in `name`; an empty part matches nothing.
  bool Matches(std::string_view name) const;

 private:
  std::u32string part_;
};

}  // namespace quorvex
