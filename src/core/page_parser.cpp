#include "page_parser.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "name_index.h"
#include "post_reader.h"
#include "utf8.h"

namespace quorvex {
namespace {

constexpr std::string_view kParMark = "\\par";

// Removes the first `mark` from the text, then trims it, in place.
void StripAndTrim(std::string& text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.erase(at, mark.size());
  const std::string_view trimmed = Trim(text);
  const auto lead = static_cast<std::size_t>(trimmed.data() - text.data());
  text.resize(lead + trimmed.size());
  text.erase(0, lead);
}

}  // namespace

namespace {

// Counts straight into the poster table, and keeps each post in the log when given one.
class TableCounter : public PostCounter {
 public:
  TableCounter(TPosterTable& table, PostLog* log) : table_(table), log_(log) {}

  bool KeepsPosts() const override { return log_ != nullptr; }

 private:
  void CountOne(std::string_view name, std::int32_t views, std::size_t at,
                const WrittenDate& date) override {
    const int slot = table_.CountPost(name, views);
    if (log_ != nullptr) log_->posts.push_back({at, slot, views, date});
  }

  TPosterTable& table_;
  PostLog* log_;
};

// The tally of one part of the paste: posts and views per poster, posters in
// the order the part first names them. Each part's counter is written at every
// post by its own thread, so two never share a cache line.
class alignas(64) PartCounter : public PostCounter {
 public:
  struct Tally {
    std::string name;
    std::int64_t posts = 0;
    std::int64_t views = 0;
    std::size_t firstPiece = 0;  // the piece of the paste that first names the poster
  };

  // A part is read only from a paste of a megabyte or more: room for a big
  // forum's posters from the start saves the index's doubling. With `posts`,
  // every post is kept there too, its slot the part's own.
  explicit PartCounter(PostEntries* posts) : posts_(posts), index_(kPostersGuess) {}

  bool KeepsPosts() const override { return posts_ != nullptr; }

  // The piece of the paste whose posts are counted from now on, and, with
  // `posts`, where they are kept.
  void SetPiece(std::size_t piece, PostEntries* posts) {
    piece_ = piece;
    posts_ = posts;
  }
  std::vector<Tally>& Tallies() { return tallies_; }
  // The tallies as poster records, and the index that finds them by slot; the
  // counter is spent.
  std::vector<TPostrecord> TakeRecords() {
    std::vector<TPostrecord> records(tallies_.size());
    for (std::size_t slot = 0; slot < tallies_.size(); ++slot) {
      records[slot].Name = std::move(tallies_[slot].name);
      records[slot].Posts = tallies_[slot].posts;
      records[slot].Views = tallies_[slot].views;
    }
    tallies_.clear();
    return records;
  }
  NameIndex TakeIndex() { return std::move(index_); }

 private:
  static constexpr int kPostersGuess = 1024;

  void CountOne(std::string_view name, std::int32_t views, std::size_t at,
                const WrittenDate& date) override {
    const int slot = CountPost(name, NameIndex::Hash(name), views);
    if (posts_ != nullptr) posts_->push_back({at, slot, views, date});
  }
  // The waiting posts in three sweeps: every first entry asked for, then
  // every tally found asked for, then the counting, in the order of the posts.
  void CountWaiting(std::span<const Waiting> posts) override {
    std::array<std::uint64_t, kWaiting> hashes{};
    std::array<int, kWaiting> slots{};
    for (std::size_t i = 0; i < posts.size(); ++i) {
      hashes[i] = NameIndex::Hash(posts[i].name);
      index_.Prefetch(hashes[i]);
    }
    for (std::size_t i = 0; i < posts.size(); ++i) {
      slots[i] = Find(posts[i].name, hashes[i]);
      if (slots[i] >= 0) __builtin_prefetch(&tallies_[static_cast<std::size_t>(slots[i])]);
    }
    for (std::size_t i = 0; i < posts.size(); ++i) {
      const Waiting& post = posts[i];
      int slot = slots[i];
      if (slot >= 0) {
        Add(tallies_[static_cast<std::size_t>(slot)], post.views);
      } else {
        // New when looked up, but perhaps added by a post before it since.
        slot = CountPost(post.name, hashes[i], post.views);
      }
      if (posts_ != nullptr) posts_->push_back({post.at, slot, post.views, post.date});
    }
  }

  int Find(std::string_view name, std::uint64_t hash) const {
    return index_.Find(name, hash, [this](int s) -> std::string_view {
      return tallies_[static_cast<std::size_t>(s)].name;
    });
  }
  static void Add(Tally& tally, std::int32_t views) {
    tally.posts += 1;
    tally.views += views;
  }
  // Counts a post of the named poster, a new one if need be; returns its slot.
  int CountPost(std::string_view name, std::uint64_t hash, std::int32_t views) {
    int slot = Find(name, hash);
    if (slot < 0) {
      slot = index_.Count();
      tallies_.push_back({std::string(name), 0, 0, piece_});
      index_.Add(tallies_.back().name, slot);
    }
    Add(tallies_[static_cast<std::size_t>(slot)], views);
    return slot;
  }

  PostEntries* posts_;
  NameIndex index_;
  std::vector<Tally> tallies_;
  std::size_t piece_ = 0;
};

// The messages of a part, kept until the parts before it have spoken.
ShowMessageFn Collect(std::vector<std::string>& messages) {
  return [&messages](const std::string& message) { messages.push_back(message); };
}

// Adds the second part's posters to the table in the order the part first
// named them, and, with a log, the part's `posts` to it with their slots in
// the table.
void JoinTallies(PartCounter& part, TPosterTable& table, const PostEntries& posts,
                 PostLog* log) {
  std::vector<int> tableSlots;
  if (log != nullptr) tableSlots.reserve(part.Tallies().size());
  for (PartCounter::Tally& tally : part.Tallies()) {
    const int slot = table.AddPostsTakingName(std::move(tally.name), tally.posts, tally.views);
    if (log != nullptr) tableSlots.push_back(slot);
  }
  if (log == nullptr) return;
  log->posts.reserve(log->posts.size() + posts.size());
  for (PostEntry post : posts) {
    post.slot = tableSlots[static_cast<std::size_t>(post.slot)];
    log->posts.push_back(post);
  }
}

void SayAll(const std::vector<std::string>& messages, const ShowMessageFn& showMessage) {
  if (!showMessage) return;
  for (const std::string& message : messages) showMessage(message);
}

// The most-viewed post with its poster found in the table.
HighestPost InTable(const RunHighest& run, const TPosterTable& table) {
  HighestPost highest;
  highest.HighestPostViews = run.views;
  highest.HighestPostHeader = run.header;
  if (run.views > 0) highest.HighestPostSlot = table.IsInArray(run.Poster()).record - 1;
  return highest;
}

}  // namespace

HighestPost FillArrayButtonClick(const TextLines& lines, TPosterTable& table,
                                 const ShowMessageFn& showMessage, const ProgressFn& progress,
                                 PostLog* log) {
  const std::size_t n = lines.Count();
  if (n >= kParseInPartsLines)
    return FillArrayInTwoParts(lines, table, showMessage, progress, n / 2, log);
  table.clearArray();
  if (log != nullptr) {
    *log = PostLog();
    // A post takes two lines at least; room reserved is only touched as used.
    log->posts.reserve(n / 2);
  }
  TableCounter counter(table, log);
  ProgressTracker tracker(n, progress, showMessage);
  return InTable(ReadPosts(lines, 0, n, counter, showMessage, {&tracker}), table);
}

namespace {

// How one part of a paste is read: counted into `counter`, its messages said
// to `say`, how far it has come told through `progress`.
using ReadPart =
    std::function<RunHighest(PostCounter& counter, const ShowMessageFn& say, const RunProgress&)>;

// Reads the first part here and the second on a thread of its own, then joins
// the two in the order of the text: the second part's posters follow the
// first part's, its messages and its most-viewed post come after theirs.
// Progress is reported from this thread, counting what both parts have read
// of the `positions` (lines or bytes) there are.
HighestPost ReadTwoParts(TPosterTable& table, PostLog* log, std::size_t secondPostsGuess,
                         const ShowMessageFn& showMessage, ProgressTracker& tracker,
                         std::size_t positions, const ReadPart& readFirst,
                         const ReadPart& readSecond) {
  std::vector<std::string> firstMessages;
  std::vector<std::string> secondMessages;
  // Each part keeps a compact tally: the table's records are far bigger, and
  // each post would touch one. The table is empty, so the first part's
  // posters take the same slots there as in its tally, and its posts go
  // straight into the log; the second part's wait in a list of their own.
  PartCounter first(log != nullptr ? &log->posts : nullptr);
  PostEntries secondPosts;
  if (log != nullptr) secondPosts.reserve(secondPostsGuess);
  PartCounter second(log != nullptr ? &secondPosts : nullptr);
  std::atomic<std::size_t> secondDone{0};
  RunHighest secondHighest;
  std::exception_ptr secondFailure;

  std::thread worker([&] {
    try {
      secondHighest = readSecond(second, Collect(secondMessages), {nullptr, nullptr, &secondDone});
    } catch (...) {
      secondFailure = std::current_exception();
    }
  });
  RunHighest highest;
  try {
    highest = readFirst(first, Collect(firstMessages), {&tracker, &secondDone, nullptr});
  } catch (...) {
    worker.join();
    throw;
  }
  worker.join();
  if (secondFailure) std::rethrow_exception(secondFailure);
  if (positions > 0) tracker.BeforeLine(positions - 1);

  SayAll(firstMessages, showMessage);
  SayAll(secondMessages, showMessage);
  // The table is empty: the first part's posters and their index become
  // its own, in the same slots. Then room for at least the posters of the
  // bigger part is taken at once (it grows once more at most when the
  // parts' posters differ much).
  const auto secondPosters = static_cast<int>(second.Tallies().size());
  table.Adopt(first.TakeRecords(), first.TakeIndex());
  table.Reserve(std::max(table.PosterCount(), secondPosters));
  JoinTallies(second, table, secondPosts, log);
  if (secondHighest.views > highest.views) highest = std::move(secondHighest);
  return InTable(highest, table);
}

}  // namespace

HighestPost FillArrayInTwoParts(const TextLines& lines, TPosterTable& table,
                                const ShowMessageFn& showMessage, const ProgressFn& progress,
                                std::size_t splitAt, PostLog* log) {
  table.clearArray();
  const std::size_t n = lines.Count();
  if (log != nullptr) {
    *log = PostLog();
    log->posts.reserve(n / 2);
  }
  splitAt = std::min(splitAt, n);
  ProgressTracker tracker(n, progress, showMessage);
  return ReadTwoParts(
      table, log, (n - splitAt) / 2, showMessage, tracker, n,
      [&](PostCounter& counter, const ShowMessageFn& say, const RunProgress& run) {
        return ReadPosts(lines, 0, splitAt, counter, say, run);
      },
      [&](PostCounter& counter, const ShowMessageFn& say, const RunProgress& run) {
        return ReadPosts(lines, splitAt, n, counter, say, run);
      });
}

namespace {

// Reads text[from, to): from the file that holds its bytes when there is one.
RunHighest ReadTextRun(std::string_view text, const std::optional<FileBytes>& file,
                       FileWindow window, std::size_t from, std::size_t to, PostCounter& counter,
                       const ShowMessageFn& showMessage, const RunProgress& progress,
                       bool* highBytes) {
  if (file) {
    return ReadPostsInFile(text, *file, from, to, counter, showMessage, progress, highBytes,
                           window);
  }
  return ReadPostsInText(text, from, to, counter, showMessage, progress, highBytes);
}

}  // namespace

HighestPost FillArrayFromText(std::string_view text, TPosterTable& table,
                              const ShowMessageFn& showMessage, const ProgressFn& progress,
                              bool* highBytes, const std::optional<FileBytes>& file,
                              FileWindow window, PostLog* log) {
  if (text.size() >= kParseInPartsBytes) {
    // The first line start after the middle.
    const std::size_t middle = NextLineStartIn(text, file, text.size() / 2);
    return FillTextInTwoParts(text, table, showMessage, progress, middle, highBytes, file, window,
                              log);
  }
  table.clearArray();
  if (log != nullptr) *log = PostLog();
  TableCounter counter(table, log);
  ProgressTracker tracker(text.size(), progress, showMessage);
  RunHighest highest = ReadTextRun(text, file, window, 0, text.size(), counter, showMessage,
                                   {&tracker}, highBytes);
  if (!text.empty()) tracker.BeforeLine(text.size() - 1);
  return InTable(highest, table);
}

namespace {

// A paste's bytes are read in pieces that the two threads take in turn as
// each comes free, so that a thread that runs slower (on a virtual machine
// one often does, by a fifth) leaves more of them to the other. About this
// many pieces, none under kReadPieceBytes.
constexpr std::size_t kPieces = 32;

// Where the pieces of text[from, to) start, `from` first: line starts at
// least `size` bytes apart, found in the file when it holds the text.
void AddPieces(std::string_view text, const std::optional<FileBytes>& file, std::size_t from,
               std::size_t to, std::size_t size, std::vector<std::size_t>& starts) {
  // An empty first part adds no piece of its own.
  if (starts.empty() || from > starts.back()) starts.push_back(from);
  for (std::size_t at = from + size; at < to;) {
    const std::size_t start = NextLineStartIn(text, file, at);
    if (start >= to) break;
    if (start > starts.back()) starts.push_back(start);
    // The next cut is looked for a piece's length past this one: a long line
    // is looked through once, not again from each place inside it.
    at = start + size;
  }
}

// The starts of the pieces of the text, its end last: the two parts before
// and after `splitAt` each cut into pieces.
std::vector<std::size_t> PieceStarts(std::string_view text, const std::optional<FileBytes>& file,
                                     std::size_t splitAt) {
  const std::size_t size = std::max(kReadPieceBytes, text.size() / kPieces);
  std::vector<std::size_t> starts;
  AddPieces(text, file, 0, splitAt, size, starts);
  if (splitAt < text.size()) AddPieces(text, file, splitAt, text.size(), size, starts);
  starts.push_back(text.size());
  return starts;
}

// What one thread has read of the pieces it took, in the order it took them.
struct PieceReader {
  PieceReader() : counter(nullptr) {}
  PartCounter counter;
  std::vector<std::size_t> pieces;                            // the pieces it read, in order
  std::vector<std::pair<std::size_t, std::string>> messages;  // with the piece that said each
  RunHighest highest;
  std::size_t highestPiece = 0;
  bool highBytes = false;
  std::size_t read = 0;  // bytes of the pieces read whole
};

// Whether a piece's most-viewed post comes before another's: more views, or
// as many in an earlier piece (the first of equal views stays).
bool Outranks(std::int32_t views, std::size_t piece, std::int32_t otherViews,
              std::size_t otherPiece) {
  return views > otherViews || (views == otherViews && views > 0 && piece < otherPiece);
}

// The pieces of a text (`starts`, its end last) and where they are read from;
// with a log, each piece's posts are kept apart (`posts`, one list a piece,
// each written by the one thread that reads the piece), their slots the
// reader's own, until the pieces are joined in order.
struct Pieces {
  std::string_view text;
  const std::optional<FileBytes>& file;
  FileWindow window;
  const std::vector<std::size_t>& starts;
  std::vector<PostEntries>* posts = nullptr;
};

// Reads one piece into the reader's counter.
void ReadPiece(const Pieces& pieces, std::size_t piece, PieceReader& reader,
               RunProgress progress) {
  reader.counter.SetPiece(piece, pieces.posts != nullptr ? &(*pieces.posts)[piece] : nullptr);
  reader.pieces.push_back(piece);
  const ShowMessageFn say = [&reader, piece](const std::string& message) {
    reader.messages.emplace_back(piece, message);
  };
  progress.before = reader.read;
  bool high = false;
  const std::size_t from = pieces.starts[piece];
  const std::size_t to = pieces.starts[piece + 1];
  RunHighest run = ReadTextRun(pieces.text, pieces.file, pieces.window, from, to, reader.counter,
                               say, progress, &high);
  // Every post of the piece is counted before the next piece's number is set.
  reader.counter.Flush();
  reader.highBytes = reader.highBytes || high;
  reader.read += to - from;
  if (Outranks(run.views, piece, reader.highest.views, reader.highestPiece)) {
    reader.highest = std::move(run);
    reader.highestPiece = piece;
  }
}

// Takes pieces until none is left.
void ReadPieces(const Pieces& pieces, std::atomic<std::size_t>& nextPiece, PieceReader& reader,
                const RunProgress& progress) {
  const std::size_t count = pieces.starts.size() - 1;
  for (std::size_t piece = nextPiece.fetch_add(1); piece < count;
       piece = nextPiece.fetch_add(1)) {
    ReadPiece(pieces, piece, reader, progress);
  }
}

// Calls `use(item, inA, index)` with every item of two lists, each in the
// order of its pieces, in the order of the pieces of both (no piece is in
// both lists).
template <typename List, typename PieceOf, typename Use>
void InPieceOrder(List& a, List& b, const PieceOf& pieceOf, const Use& use) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    const bool fromA = j == b.size() || (i < a.size() && pieceOf(a[i]) < pieceOf(b[j]));
    const std::size_t index = fromA ? i++ : j++;
    use(fromA ? a[index] : b[index], fromA, index);
  }
}

// Adds both readers' posters to the table in the order the text first names
// them: by the piece that first names each, a poster that both name once.
// Each reader's `slots` get the table's slot of each of its tallies.
void JoinReaders(PieceReader& a, PieceReader& b, TPosterTable& table, std::vector<int>& aSlots,
                 std::vector<int>& bSlots) {
  std::vector<PartCounter::Tally>& first = a.counter.Tallies();
  std::vector<PartCounter::Tally>& second = b.counter.Tallies();
  aSlots.resize(first.size());
  bSlots.resize(second.size());
  table.Reserve(static_cast<int>(std::max(first.size(), second.size())));
  InPieceOrder(
      first, second, [](const PartCounter::Tally& tally) { return tally.firstPiece; },
      [&](PartCounter::Tally& tally, bool inFirst, std::size_t index) {
        const int slot = table.AddPostsTakingName(std::move(tally.name), tally.posts, tally.views);
        (inFirst ? aSlots : bSlots)[index] = slot;
      });
}

// The pieces' posts into the log in the order of the text, each with its
// poster's slot in the table (the pieces `second` read have `secondSlots`,
// the others `firstSlots`); each piece's list is let go once it is in.
void JoinPosts(const PieceReader& second, const std::vector<int>& firstSlots,
               const std::vector<int>& secondSlots, std::vector<PostEntries>& posts, PostLog& log) {
  std::vector<const std::vector<int>*> slotsOf(posts.size(), &firstSlots);
  for (const std::size_t piece : second.pieces) slotsOf[piece] = &secondSlots;
  std::size_t total = 0;
  for (const PostEntries& piece : posts) total += piece.size();
  log.posts.reserve(total);
  for (std::size_t piece = 0; piece < posts.size(); ++piece) {
    const std::vector<int>& slots = *slotsOf[piece];
    for (PostEntry post : posts[piece]) {
      post.slot = slots[static_cast<std::size_t>(post.slot)];
      log.posts.push_back(post);
    }
    PostEntries().swap(posts[piece]);
  }
}

// Says both readers' messages in the order of the pieces.
void SayInOrder(const PieceReader& a, const PieceReader& b, const ShowMessageFn& showMessage) {
  if (!showMessage) return;
  InPieceOrder(
      a.messages, b.messages, [](const auto& message) { return message.first; },
      [&showMessage](const auto& message, bool /*inA*/, std::size_t /*index*/) {
        showMessage(message.second);
      });
}

}  // namespace

HighestPost FillTextInTwoParts(std::string_view text, TPosterTable& table,
                               const ShowMessageFn& showMessage, const ProgressFn& progress,
                               std::size_t splitAt, bool* highBytes,
                               const std::optional<FileBytes>& file, FileWindow window,
                               PostLog* log) {
  table.clearArray();
  if (log != nullptr) *log = PostLog();
  const std::size_t size = text.size();
  splitAt = std::min(splitAt, size);
  const std::vector<std::size_t> starts = PieceStarts(text, file, splitAt);
  ProgressTracker tracker(size, progress, showMessage);
  std::vector<PostEntries> piecePosts(log != nullptr ? starts.size() - 1 : 0);
  const Pieces pieces{text, file, window, starts, log != nullptr ? &piecePosts : nullptr};
  // This thread reads the first piece, the other one starts at the second: the
  // tracker hears the start of the text first, however the rest is shared out
  // (on a text of one byte or none, each time it hears anything it says so).
  std::atomic<std::size_t> nextPiece{1};
  std::atomic<std::size_t> workerRead{0};
  PieceReader here;
  PieceReader worker;
  std::exception_ptr workerFailure;
  std::thread thread([&] {
    try {
      ReadPieces(pieces, nextPiece, worker, {nullptr, nullptr, &workerRead});
    } catch (...) {
      workerFailure = std::current_exception();
    }
  });
  try {
    const RunProgress told{&tracker, &workerRead, nullptr};
    ReadPiece(pieces, 0, here, told);
    ReadPieces(pieces, nextPiece, here, told);
  } catch (...) {
    // No piece is left for the other thread to take.
    nextPiece.store(starts.size());
    thread.join();
    throw;
  }
  thread.join();
  if (workerFailure) std::rethrow_exception(workerFailure);
  if (size > 0) tracker.BeforeLine(size - 1);

  SayInOrder(here, worker, showMessage);
  std::vector<int> hereSlots;
  std::vector<int> workerSlots;
  JoinReaders(here, worker, table, hereSlots, workerSlots);
  if (log != nullptr) JoinPosts(worker, hereSlots, workerSlots, piecePosts, *log);
  if (highBytes != nullptr) *highBytes = here.highBytes || worker.highBytes;
  const bool workers = Outranks(worker.highest.views, worker.highestPiece, here.highest.views,
                                here.highestPiece);
  return InTable(workers ? worker.highest : here.highest, table);
}

std::string PostHeader(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.find(kParMark) == std::string_view::npos) return std::string(trimmed);
  return RemoveParMark(trimmed, true);
}

std::string CleanViewsMarker(std::string_view text) {
  const std::size_t at = text.find("(views");
  if (at != std::string_view::npos) text = text.substr(0, at);
  return std::string(Trim(text));
}

std::string CleanRTFetc(std::string_view text) {
  // One copy, cleaned where it lies: a poster's headers are cleaned by the
  // hundred thousand.
  std::string result(text);
  for (const std::string_view marker : {kParMark, std::string_view("NEW:"), std::string_view("*PIC*"),
                                        std::string_view("*NM*"), std::string_view("*LINK*")}) {
    StripAndTrim(result, marker);
  }
  return result;
}

}  // namespace quorvex
