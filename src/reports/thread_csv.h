#pragma once

#include <vector>

#include "core/post_tree.h"
#include "reports/time_csv.h"

namespace quorvex {

// "title,starter,posts,replies,posters,views,first post views,first post,last
// post,depth,partial" and a row per thread, LF line ends.
void WriteThreadsCsv(const std::vector<ThreadFigures>& threads, const PostLog& log,
                     const TextLines& lines, const TPosterTable& paste, const CsvRowFn& write);

// "name,posts,threads started,replies written,replies received,answered by,reply %"
// and a row per poster, LF line ends.
void WritePosterThreadsCsv(const std::vector<PosterThreads>& posters, const TPosterTable& paste,
                           const CsvRowFn& write);

// "replier,replied_to,replies" and a row per pair, LF line ends.
void WritePairsCsv(const std::vector<ReplyPair>& pairs, const TPosterTable& paste,
                   const CsvRowFn& write);

}  // namespace quorvex
