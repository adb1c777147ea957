#include "ui/anchor_layout.h"

#include <algorithm>
#include <cmath>

namespace quorvex {
namespace {

int Share(double share, int extra) {
  return static_cast<int>(std::lround(share * extra));
}

}  // namespace

QRect Anchored(const QRect& base, const Anchor& anchor, const QSize& extra) {
  const int left = base.left() + Share(anchor.left, extra.width());
  const int top = base.top() + Share(anchor.top, extra.height());
  // The far edges are rounded on their own, so that neighbours sharing an
  // edge at the default size still share it.
  const int right = base.left() + base.width() + Share(anchor.left + anchor.width, extra.width());
  const int bottom = base.top() + base.height() + Share(anchor.top + anchor.height, extra.height());
  return {left, top, right - left, bottom - top};
}

void AnchorLayout::Add(QWidget* widget, const Anchor& anchor) {
  entries_.push_back({widget, widget->geometry(), anchor});
}

QSize AnchorLayout::Extra(const QSize& size) const {
  return {std::max(0, size.width() - defaultSize_.width()),
          std::max(0, size.height() - defaultSize_.height())};
}

void AnchorLayout::Apply(const QSize& size) const {
  const QSize extra = Extra(size);
  for (const Entry& entry : entries_) {
    if (entry.widget) entry.widget->setGeometry(Anchored(entry.base, entry.anchor, extra));
  }
}

}  // namespace quorvex
