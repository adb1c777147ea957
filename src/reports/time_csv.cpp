/*
 * Writes the activity, weekday-hour and poster-change tables as CSV, passing the header and then
 * each finished row to the caller's function. Rows are built in the order of the data given,
 * without sorting or filtering.
 */
#include "reports/time_csv.h"

#include <string>

#include "alldata/grid_csv.h"

namespace quorvex {
namespace {

// Both change lists share these columns; `change` fills the first one, which is what tells their
// rows apart.
void WriteChanges(std::string_view change, const std::vector<PosterChange>& posters,
                  const TPosterTable& paste, const CsvRowFn& write) {
  std::string row;
  for (const PosterChange& poster : posters) {
    // Assigning drops the previous poster's row, so the buffer can serve the next.
    row.assign(change);
    row += ',';
    row += CsvNameField(paste[poster.slot].Name);
    row += ',' + std::to_string(poster.postsInPeriod) + ',' + std::to_string(poster.postsBefore) +
           ',' + DayText(poster.firstPost) + ',' + DayText(poster.lastPost) + '\n';
    write(row);
  }
}

}  // namespace

void WriteActivityCsv(const std::vector<ActivityRow>& rows, ActivityStep step,
                      const CsvRowFn& write) {
  write("date,posts,posters,views\n");
  for (const ActivityRow& row : rows) {
    write(StepText(row.start, step) + ',' + std::to_string(row.posts) + ',' +
          std::to_string(row.posters) + ',' + std::to_string(row.views) + '\n');
  }
}

void WriteHoursCsv(const HourMap& hours, const CsvRowFn& write) {
  std::string header = "weekday";
  for (int hour = 0; hour < 24; ++hour) header += ',' + std::to_string(hour);
  write(header + '\n');
  for (unsigned weekday = 0; weekday < hours.size(); ++weekday) {
    std::string row = WeekdayName(weekday);
    // The header names 24 hours, so each weekday must hold 24 counts for the columns to line up.
    for (const std::int64_t posts : hours[weekday]) row += ',' + std::to_string(posts);
    write(row + '\n');
  }
}

void WriteChangesCsv(const PosterChanges& changes, const TPosterTable& paste,
                     const CsvRowFn& write) {
  write("change,name,posts in period,posts before,first post,last post\n");
  WriteChanges("new", changes.newPosters, paste, write);
  WriteChanges("quiet", changes.quietPosters, paste, write);
}

}  // namespace quorvex
