#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "messages.h"
#include "name_index.h"

namespace quorvex {

// Reads a views text as the table counts it: trimmed, then a whole number that
// fits 32 bits. When it is not, says "error in UpdateArray: viewstr=" and the
// text as given, and returns nothing.
std::optional<std::int32_t> ReadViewsText(std::string_view viewsText,
                                          const ShowMessageFn& showMessage);

// One poster. Posts and views are 64-bit so that a busy forum never overflows them.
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

// The fixed table of poster records, filled from slot 0 in order of first
// appearance. A hash index beside it finds names in constant time; names are
// unique, so the first match is the only one.
class TPosterTable {
 public:
  static constexpr int kCapacity = 5000;

  TPosterTable();

  // Every slot back to its start values; PosterCount becomes 0.
  void clearArray();

  // Exact comparison: same bytes, case significant, no trimming.
  IsInArrayResult IsInArray(std::string_view name) const;

  // Counts one post of `name` with the view count in `viewsText`. A views text
  // that is not a whole number shows "error in UpdateArray: viewstr=" and the
  // text, and counts nothing. When the table is full, a new poster's post is
  // not counted and the call returns false; the caller reports those.
  enum class Result { Counted, BadViews, TableFull };
  Result UpdateArray(std::string_view name, std::string_view viewsText,
                     const ShowMessageFn& showMessage);
  // The same with the view count already read.
  Result CountPost(std::string_view name, std::int64_t views) { return AddPosts(name, 1, views); }
  // Counts `posts` posts with `views` views in all for the poster, as that many
  // calls of CountPost would (a new poster takes the next slot).
  Result AddPosts(std::string_view name, std::int64_t posts, std::int64_t views);

  int PosterCount() const { return count_; }
  // Changes whenever the table is emptied or a post is counted, so that a
  // reader can tell whether what it made from the table still holds.
  std::uint64_t Generation() const { return generation_; }

  // Slot access, 0-based (record r lives in slot r - 1).
  TPostrecord& operator[](int slot) { return slots_[static_cast<std::size_t>(slot)]; }
  const TPostrecord& operator[](int slot) const { return slots_[static_cast<std::size_t>(slot)]; }

  TPostrecord* begin() { return slots_.get(); }
  TPostrecord* end() { return slots_.get() + count_; }
  const TPostrecord* begin() const { return slots_.get(); }
  const TPostrecord* end() const { return slots_.get() + count_; }

 private:
  std::unique_ptr<TPostrecord[]> slots_;
  int count_ = 0;
  std::uint64_t generation_ = 0;
  NameIndex index_{kCapacity};
};

}  // namespace quorvex
