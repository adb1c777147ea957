#pragma once

#include <array>
#include <cstddef>

#include "controls/observable.h"

namespace quorvex {

// The post list and the two popularity lists lie over each other in one place;
// the frontmost visible one is what the user sees.
enum class StackedList { PostList = 0, MostPopularList = 1, ViewsPerPostListBox = 2 };

class ListStack : public Observable {
 public:
  ListStack();

  // Brings the list in front of the others and shows it.
  void BringToFront(StackedList list);
  void Hide(StackedList list);
  bool Visible(StackedList list) const { return visible_[Index(list)]; }
  // The list the user sees: the frontmost visible one.
  StackedList Front() const;

 private:
  static std::size_t Index(StackedList list) { return static_cast<std::size_t>(list); }

  std::array<StackedList, 3> order_;  // back to front
  std::array<bool, 3> visible_{true, false, false};
};

}  // namespace quorvex
