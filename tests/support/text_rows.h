#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/text_list.h"

namespace quorvex::testing {

// A list's rows from lines written as their fields joined by ';', the short
// way a fixture writes them.
inline std::shared_ptr<TextRows> RowsOf(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : lines) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
      if (c == ';') {
        fields.emplace_back();
      } else {
        fields.back() += c;
      }
    }
    rows.push_back(std::move(fields));
  }
  return std::make_shared<TextRows>(std::move(rows));
}

inline void SetLines(TextList& list, const std::vector<std::string>& lines) {
  list.SetRows(RowsOf(lines));
}

}  // namespace quorvex::testing
