/*
 * Turns thread, poster and reply-pair figures into CSV text, handing the caller's row function the
 * header first and then one finished row per record. Posters are named by looking up their index
 * in `paste`, and titles and names both go through CsvNameField. Rows keep the order of the vector
 * given, and an empty vector yields the header alone.
 */
#include "reports/thread_csv.h"

#include <string>

#include "alldata/grid_csv.h"
#include "core/number_format.h"

namespace quorvex {
namespace {

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

}  // namespace

void WriteThreadsCsv(const std::vector<ThreadFigures>& threads, const PostLog& log,
                     const TextLines& lines, const TPosterTable& paste, const CsvRowFn& write) {
  write(
      "title,starter,posts,replies,posters,views,first post views,first post,last post,depth,"
      "partial\n");
  // One buffer is reused for every row, so the view handed to `write` holds only during that call.
  std::string row;
  for (const ThreadFigures& thread : threads) {
    // A title is text from strangers: written as a name is, never as a formula.
    row = CsvNameField(PostTitle(log, lines, thread.first));
    row += ',' + CsvNameField(paste[thread.starter].Name);
    for (const std::int64_t value :
         {thread.posts, thread.replies, thread.posters, thread.views, thread.firstPostViews}) {
      row += ',' + Number(value);
    }
    // The pieces must stay in the header's column order: five counts, two days, depth, then the
    // yes or no.
    row += ',' + DayText(thread.firstDay) + ',' + DayText(thread.lastDay) + ',' +
           std::to_string(thread.depth) + ',' + (thread.partial ? "yes" : "no") + '\n';
    write(row);
  }
}

void WritePosterThreadsCsv(const std::vector<PosterThreads>& posters, const TPosterTable& paste,
                           const CsvRowFn& write) {
  write("name,posts,threads started,replies written,replies received,answered by,reply %\n");
  std::string row;
  for (const PosterThreads& poster : posters) {
    row = CsvNameField(paste[poster.slot].Name);
    // A braced list compiles only while its fields share one type.
    for (const std::int64_t value : {poster.posts, poster.threadsStarted, poster.repliesWritten,
                                     poster.repliesReceived, poster.answeredBy}) {
      row += ',' + Number(value);
    }
    row += ',' + FormatGeneral(poster.replyShare, 4, 4) + '\n';
    write(row);
  }
}

void WritePairsCsv(const std::vector<ReplyPair>& pairs, const TPosterTable& paste,
                   const CsvRowFn& write) {
  write("replier,replied_to,replies\n");
  for (const ReplyPair& pair : pairs) {
    write(CsvNameField(paste[pair.replier].Name) + ',' + CsvNameField(paste[pair.repliedTo].Name) +
          ',' + Number(pair.replies) + '\n');
  }
}

}  // namespace quorvex
