/*
 * Keeps stacking order apart from visibility, so a hidden list holds its place until it is brought
 * forward again.
 */
#include "lists/list_stack.h"

#include <algorithm>

namespace quorvex {

ListStack::ListStack()
    : order_{StackedList::ViewsPerPostListBox, StackedList::MostPopularList,
             StackedList::PostList} {}

void ListStack::BringToFront(StackedList list) {
  auto it = std::find(order_.begin(), order_.end(), list);
  // Moves the list to the end and keeps the others' order: {2, 1, 0} with 1 becomes {2, 0, 1}.
  std::rotate(it, it + 1, order_.end());
  visible_[Index(list)] = true;
  Notify();
}

void ListStack::Hide(StackedList list) {
  if (!visible_[Index(list)]) return;
  visible_[Index(list)] = false;
  Notify();
}

StackedList ListStack::Front() const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    if (visible_[Index(*it)]) return *it;
  }
  return StackedList::PostList;
}

}  // namespace quorvex
