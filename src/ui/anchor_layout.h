#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace quorvex {

// How a widget laid out for a parent's default size follows when the parent
// grows: each of its left, top, width and height takes this share of the extra
// width or height. At the default size every widget stands where it was laid out.
struct Anchor {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

inline constexpr Anchor kStays{};
inline constexpr Anchor kFollowsRight{1, 0, 0, 0};
inline constexpr Anchor kFollowsBottomRight{1, 1, 0, 0};
inline constexpr Anchor kGrowsBoth{0, 0, 1, 1};

// The place of a widget laid out at `base` when its parent has `extra` room.
QRect Anchored(const QRect& base, const Anchor& anchor, const QSize& extra);

// The widgets of one parent with their anchors; Apply places them all.
class AnchorLayout {
 public:
  explicit AnchorLayout(const QSize& defaultSize) : defaultSize_(defaultSize) {}

  // The widget's place now is its place at the default size.
  void Add(QWidget* widget, const Anchor& anchor);
  // The room beyond the default size; a parent is never smaller than that.
  QSize Extra(const QSize& size) const;
  void Apply(const QSize& size) const;

 private:
  struct Entry {
    QPointer<QWidget> widget;
    QRect base;
    Anchor anchor;
  };
  QSize defaultSize_;
  std::vector<Entry> entries_;
};

}  // namespace quorvex
