#include "poster_table.h"

#include "number_format.h"
#include "utf8.h"

namespace quorvex {

TPosterTable::TPosterTable() : slots_(std::make_unique<TPostrecord[]>(kCapacity)) {}

void TPosterTable::clearArray() {
  for (int slot = 0; slot < kCapacity; ++slot) {
    (*this)[slot] = TPostrecord{};
  }
  count_ = 0;
  ++generation_;
  index_.Clear();
}

IsInArrayResult TPosterTable::IsInArray(std::string_view name) const {
  const int slot = index_.Find(name);
  if (slot < 0) return {};
  return {true, slot + 1};
}

std::optional<std::int32_t> ReadViewsText(std::string_view viewsText,
                                          const ShowMessageFn& showMessage) {
  const auto views = ParseInt32(Trim(viewsText), false);
  if (!views && showMessage) showMessage("error in UpdateArray: viewstr=" + std::string(viewsText));
  return views;
}

TPosterTable::Result TPosterTable::UpdateArray(std::string_view name, std::string_view viewsText,
                                               const ShowMessageFn& showMessage) {
  const auto views = ReadViewsText(viewsText, showMessage);
  if (!views) return Result::BadViews;
  return CountPost(name, *views);
}

TPosterTable::Result TPosterTable::AddPosts(std::string_view name, std::int64_t posts,
                                            std::int64_t views) {
  ++generation_;
  if (const auto found = IsInArray(name); found.found) {
    TPostrecord& record = (*this)[found.record - 1];
    record.Posts += posts;
    record.Views += views;
    return Result::Counted;
  }
  if (count_ >= kCapacity) return Result::TableFull;
  TPostrecord& record = (*this)[count_];
  record.Name = std::string(name);
  record.Posts = posts;
  record.Views = views;
  index_.Add(record.Name, count_);
  ++count_;
  return Result::Counted;
}

}  // namespace quorvex
