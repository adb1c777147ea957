#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages.h"
#include "name_index.h"

namespace quorvex {

// Reads a views text as the table counts it: trimmed, then a whole number that
// fits 32 bits. When it is not, says "error in UpdateArray: viewstr=" and the
// text as given, and returns nothing.
std::optional<std::int32_t> ReadViewsText(std::string_view viewsText,
                                          const ShowMessageFn& showMessage);

// One poster. Posts and views are 64-bit so that a busy forum never overflows
// them. The parse counts Name, Posts and Views; the statistics step fills every
// other field but Selected, which the all-data grid's marks toggle.
struct TPostrecord {
  std::string Name;
  std::int64_t Posts = 0;
  std::int64_t Views = 0;
  double PostPercent = 0.0;
  double ViewPercent = 0.0;
  std::int32_t PostsRank = 0;
  std::int32_t ViewsRank = 0;
  std::int32_t PostPercentRank = 0;
  std::int32_t ViewsPerPostRank = 0;
  std::int32_t ViewPercentRank = 0;
  std::int32_t PostsViewsRank = 0;
  double PostsViewsFactor = 0.0;
  std::int64_t ViewsPerPost = 0;
  bool Selected = false;
};

struct IsInArrayResult {
  bool found = false;
  int record = -1;  // record number: slot + 1, or -1 when absent
};

// The table of poster records, filled from slot 0 in order of first
// appearance; it grows as posters come. A hash index beside it finds names in
// constant time; names are unique, so the first match is the only one.
class TPosterTable {
 public:
  TPosterTable() = default;
  TPosterTable(const TPosterTable&) = delete;
  TPosterTable& operator=(const TPosterTable&) = delete;
  TPosterTable(TPosterTable&&) = default;
  TPosterTable& operator=(TPosterTable&&) = default;

  // No poster left; PosterCount becomes 0.
  void clearArray();
  // The posters of `records` become the table's, slot by slot, with `index`,
  // which finds each of their names at its slot already (as the tally of a
  // part of a paste does). A table that holds posters already takes them one
  // by one instead, as AddPosts does.
  void Adopt(std::vector<TPostrecord> records, NameIndex index);
  // Room for `posters` posters in all, taken at once.
  void Reserve(int posters);

  // Exact comparison: same bytes, case significant, no trimming.
  IsInArrayResult IsInArray(std::string_view name) const;

  // Counts one post of `name` with the view count in `viewsText`. A views text
  // that is not a whole number shows "error in UpdateArray: viewstr=" and the
  // text, and counts nothing (false).
  bool UpdateArray(std::string_view name, std::string_view viewsText,
                   const ShowMessageFn& showMessage);
  // The same with the view count already read; returns the poster's slot.
  int CountPost(std::string_view name, std::int64_t views) { return AddPosts(name, 1, views); }
  // Counts `posts` posts with `views` views in all for the poster, as that many
  // calls of CountPost would (a new poster takes the next slot); returns its slot.
  int AddPosts(std::string_view name, std::int64_t posts, std::int64_t views);
  // The same, the table taking `name` itself: a new poster keeps it, a known
  // one lets it go, so a long name is never held twice while it passes from a
  // tally into the table.
  int AddPostsTakingName(std::string name, std::int64_t posts, std::int64_t views);

  int PosterCount() const { return static_cast<int>(records_.size()); }

  // Slot access, 0-based (record r lives in slot r - 1).
  TPostrecord& operator[](int slot) { return records_[static_cast<std::size_t>(slot)]; }
  const TPostrecord& operator[](int slot) const {
    return records_[static_cast<std::size_t>(slot)];
  }

  std::vector<TPostrecord>::iterator begin() { return records_.begin(); }
  std::vector<TPostrecord>::iterator end() { return records_.end(); }
  std::vector<TPostrecord>::const_iterator begin() const { return records_.begin(); }
  std::vector<TPostrecord>::const_iterator end() const { return records_.end(); }

 private:
  // Adds what is counted to the poster's record if it has one; its slot or -1.
  int AddToFound(std::string_view name, std::int64_t posts, std::int64_t views);
  // A new poster in the next slot; returns it.
  int AddNew(std::string name, std::int64_t posts, std::int64_t views);

  std::vector<TPostrecord> records_;
  NameIndex index_;
};

}  // namespace quorvex
