/*
 * Keeps the posters' records in a vector, with a name index beside it that answers with slots in
 * that vector. A count looks the name up first: a known poster's record grows in place, an unknown
 * one is appended. Vector and index have to change together, because a slot from the index is used
 * on the vector without a check.
 */
#include "poster_table.h"

#include <utility>

#include "number_format.h"
#include "utf8.h"

namespace quorvex {

void TPosterTable::clearArray() {
  records_.clear();
  index_.Clear();
}

void TPosterTable::Adopt(std::vector<TPostrecord> records, NameIndex index) {
  // The index's slots fit only these records at these positions, so both are taken over whole only
  // by an empty table. Otherwise just name, posts and views are merged, and derived fields are
  // left behind.
  if (records_.empty()) {
    records_ = std::move(records);
    index_ = std::move(index);
    return;
  }
  for (TPostrecord& record : records) {
    AddPostsTakingName(std::move(record.Name), record.Posts, record.Views);
  }
}

void TPosterTable::Reserve(int posters) {
  records_.reserve(static_cast<std::size_t>(posters));
  index_.Reserve(posters);
}

IsInArrayResult TPosterTable::IsInArray(std::string_view name) const {
  const int slot =
      index_.Find(name, [this](int s) -> std::string_view { return (*this)[s].Name; });
  if (slot < 0) return {};
  return {true, slot + 1};
}

std::optional<std::int32_t> ReadViewsText(std::string_view viewsText,
                                          const ShowMessageFn& showMessage) {
  const auto views = ParseInt32(Trim(viewsText), false);
  if (!views && showMessage) showMessage("error in UpdateArray: viewstr=" + std::string(viewsText));
  return views;
}

bool TPosterTable::UpdateArray(std::string_view name, std::string_view viewsText,
                               const ShowMessageFn& showMessage) {
  const auto views = ReadViewsText(viewsText, showMessage);
  if (!views) return false;
  CountPost(name, *views);
  return true;
}

int TPosterTable::AddPosts(std::string_view name, std::int64_t posts, std::int64_t views) {
  const int slot = AddToFound(name, posts, views);
  return slot >= 0 ? slot : AddNew(std::string(name), posts, views);
}

int TPosterTable::AddPostsTakingName(std::string name, std::int64_t posts, std::int64_t views) {
  const int slot = AddToFound(name, posts, views);
  return slot >= 0 ? slot : AddNew(std::move(name), posts, views);
}

int TPosterTable::AddToFound(std::string_view name, std::int64_t posts, std::int64_t views) {
  const auto found = IsInArray(name);
  if (!found.found) return -1;
  TPostrecord& record = (*this)[found.record - 1];
  record.Posts += posts;
  record.Views += views;
  return found.record - 1;
}

int TPosterTable::AddNew(std::string name, std::int64_t posts, std::int64_t views) {
  TPostrecord& record = records_.emplace_back();
  record.Name = std::move(name);
  record.Posts = posts;
  record.Views = views;
  // The name is read from the record because `name` has been moved from; the count already
  // includes the new poster, so its slot is one less.
  index_.Add(record.Name, PosterCount() - 1);
  return PosterCount() - 1;
}

}  // namespace quorvex
