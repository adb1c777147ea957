/*
 * Puts the comparison of two periods into words: ChooseComparison() settles the period and its
 * caption, ChangeRow() makes the five cells of one poster's row.
 */
#include "ui/poster_change_rows.h"

namespace quorvex {
namespace {

constexpr DayNumber kDefaultDays = 30;

std::string BeforeText(const Period& period) {
  // Ends the day before the period starts: from day 100 with a length of 7, it is days 93 to 99.
  const Period before{period.from - period.Length(), period.from - 1};
  return "the " + std::to_string(period.Length()) + " days before (" + PeriodText(before) + ")";
}

}  // namespace

std::array<std::string, 5> ChangeRow(const PosterChange& change, const TPosterTable& posters) {
  // A slot outside the table gives an empty name.
  const std::string name =
      change.slot >= 0 && change.slot < posters.PosterCount() ? posters[change.slot].Name : "";
  return {name, std::to_string(change.postsInPeriod), std::to_string(change.postsBefore),
          DayText(change.firstPost), DayText(change.lastPost)};
}

std::optional<Comparison> ChooseComparison(const std::optional<Period>& chosen,
                                           const PostLog& log) {
  if (chosen) {
    return Comparison{*chosen,
                      "The period " + PeriodText(*chosen) + " against " + BeforeText(*chosen)};
  }
  if (!log.HasDates()) return std::nullopt;
  // Both ends count: a last day of 100 gives 71 to 100. The caption below spells out the 30
  // itself.
  const Period last{log.last - kDefaultDays + 1, log.last};
  return Comparison{last, "All dates are chosen: the paste's last 30 days (" + PeriodText(last) +
                              ") against " + BeforeText(last)};
}

}  // namespace quorvex
