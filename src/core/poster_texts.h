#pragma once

#include <cstdint>
#include <string>

#include "poster_table.h"

namespace quorvex {

// The texts the program shows of a poster, made in one place: the lists, the
// grid, the tables and the orders' text keys all take them from here, so that
// what is shown and how it is ordered never disagree. Each is appended to a
// text, so that a long name is never copied twice.

// The two layouts of the post list: posts; name; views; percent of posts;
// percent of views, or views; name; posts; and the two percents.
enum class ListLayout { Posts, Views };
inline constexpr int kPostListFields = 5;

// Field `field` (0 to 4) of a poster's post list line.
void AppendPostListField(const TPostrecord& record, ListLayout layout, int field,
                         std::string& out);
// The whole line, its fields joined by ';' (a ';' in the name stays as it is).
std::string PostListLine(const TPostrecord& record, ListLayout layout);

// A percentage of the lists: 4 significant digits ("66.67", "1.234E-0005").
std::string PercentText(double percent);

// A real value of the grid: 3 significant digits ("66.7", "-5.95").
std::string GridNumber(double value);
inline constexpr int kGridPosterColumns = 7;
// Column 0 to 6 of a poster's grid row: name, posts, views, percent of posts,
// percent of views, views per post, factor.
void AppendGridCell(const TPostrecord& record, int column, std::string& out);

// The factor as the factor list writes it: 5 significant digits, with "Neg "
// in front of a negative one ("Neg -5.9524").
std::string FactorText(double factor);

// Views per post as the views-per-post list shows them: views / posts rounded
// to the nearest whole number (a half to the even one), and that number with
// zeros on the left to 8 digits.
std::int64_t RoundedViewsPerPost(const TPostrecord& record);
std::string RoundedViewsPerPostText(const TPostrecord& record);

}  // namespace quorvex
