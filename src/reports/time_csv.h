#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/activity.h"

namespace quorvex {

using CsvRowFn = std::function<void(std::string_view)>;

// "date,posts,posters,views" and a row per step, LF line ends.
void WriteActivityCsv(const std::vector<ActivityRow>& rows, ActivityStep step,
                      const CsvRowFn& write);

// "weekday,0,1,...,23" and a row per weekday from Monday, LF line ends.
void WriteHoursCsv(const HourMap& hours, const CsvRowFn& write);

// "change,name,posts in period,posts before,first post,last post": the new
// posters ("new") and then those gone quiet ("quiet"), LF line ends.
void WriteChangesCsv(const PosterChanges& changes, const TPosterTable& paste,
                     const CsvRowFn& write);

}  // namespace quorvex
