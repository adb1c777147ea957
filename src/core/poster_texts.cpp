/*
 * Turns a poster's record into the texts of the lists and the grid. The list line is built field
 * by field through one appender, so a single field and the whole line agree. Most values are read
 * as the record holds them, so the percentages and the factor must be set before their texts are
 * asked for; the rounded views per post is worked out here from posts and views.
 */
#include "poster_texts.h"

#include <cmath>

#include "number_format.h"
#include "text_fields.h"

namespace quorvex {
namespace {

constexpr int kPostsWidth = 5;
constexpr int kViewsWidth = 8;
constexpr int kViewsPerPostWidth = 8;

void AppendPadded(std::int64_t number, int width, std::string& out) {
  out += leftSpacepad(std::to_string(number), width);
}

}  // namespace

// The layouts swap fields 0 and 2. With 12 posts and 345 views, the Posts layout starts "
// 12;name;345" and the Views layout "     345;name;   12": views are padded only when they lead,
// posts in both. A field outside 0 to 4 appends nothing.
void AppendPostListField(const TPostrecord& record, ListLayout layout, int field,
                         std::string& out) {
  const bool views = layout == ListLayout::Views;
  switch (field) {
    case 0:
      if (views) {
        AppendPadded(record.Views, kViewsWidth, out);
      } else {
        AppendPadded(record.Posts, kPostsWidth, out);
      }
      break;
    case 1:
      out += record.Name;
      break;
    case 2:
      if (views) {
        AppendPadded(record.Posts, kPostsWidth, out);
      } else {
        out += std::to_string(record.Views);
      }
      break;
    case 3:
      out += PercentText(record.PostPercent);
      break;
    case 4:
      out += PercentText(record.ViewPercent);
      break;
    default:
      break;
  }
}

std::string PostListLine(const TPostrecord& record, ListLayout layout) {
  std::string line;
  line.reserve(record.Name.size() + 32);
  for (int field = 0; field < kPostListFields; ++field) {
    if (field > 0) line += kFieldDelimiter;
    AppendPostListField(record, layout, field, line);
  }
  return line;
}

std::string PercentText(double percent) {
  return FormatGeneral(percent, 4, 4);
}

std::string GridNumber(double value) {
  return FormatGeneral(value, 3, 7);
}

void AppendGridCell(const TPostrecord& record, int column, std::string& out) {
  switch (column) {
    case 0:
      out += record.Name;
      break;
    case 1:
      out += std::to_string(record.Posts);
      break;
    case 2:
      out += std::to_string(record.Views);
      break;
    case 3:
      out += GridNumber(record.PostPercent);
      break;
    case 4:
      out += GridNumber(record.ViewPercent);
      break;
    case 5:
      out += std::to_string(record.ViewsPerPost);
      break;
    case 6:
      out += GridNumber(record.PostsViewsFactor);
      break;
    default:
      break;
  }
}

std::string FactorText(double factor) {
  std::string text = FormatGeneral(factor, 5, 5);
  // The number keeps its own minus sign behind the prefix.
  if (factor < 0) text.insert(0, "Neg ");
  return text;
}

std::int64_t RoundedViewsPerPost(const TPostrecord& record) {
  // A poster without posts gets 0 instead of a division by zero. Otherwise 5 views in 2 posts
  // (2.5) give 2, and 7 in 2 (3.5) give 4.
  if (record.Posts == 0) return 0;
  return RoundHalfEven(static_cast<double>(record.Views) / static_cast<double>(record.Posts));
}

std::string RoundedViewsPerPostText(const TPostrecord& record) {
  return leftZeropad(std::to_string(RoundedViewsPerPost(record)), kViewsPerPostWidth);
}

}  // namespace quorvex
