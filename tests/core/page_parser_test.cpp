#include "core/page_parser.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/number_format.h"
#include "core/text_lines.h"
#include "core/utf8.h"
#include "support/scratch_folder.h"

namespace quorvex {
namespace {

// What a parse gives: records in table order, the most-viewed post and its
// poster, the messages and the progress positions.
struct Outcome {
  std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> records;
  HighestPost highest;
  std::string highestPoster;
  std::vector<std::string> messages;
  std::vector<int> progress;

  // The same parse, whatever way the text was walked; progress may differ.
  bool operator==(const Outcome& other) const {
    return records == other.records && highest.HighestPostViews == other.highest.HighestPostViews &&
           highest.HighestPostHeader == other.highest.HighestPostHeader &&
           highest.HighestPostSlot == other.highest.HighestPostSlot &&
           highestPoster == other.highestPoster && messages == other.messages;
  }
};

// How a text is parsed: `parse(table, say, progress)` returns the most-viewed post.
template <typename ParseFn>
Outcome OutcomeOf(const ParseFn& parse) {
  Outcome outcome;
  TPosterTable table;
  const ShowMessageFn say = [&](const std::string& m) { outcome.messages.push_back(m); };
  const ProgressFn progress = [&](int p) { outcome.progress.push_back(p); };
  outcome.highest = parse(table, say, progress);
  for (const TPostrecord& record : table) {
    outcome.records.emplace_back(record.Name, record.Posts, record.Views);
  }
  if (outcome.highest.HighestPostSlot >= 0) {
    outcome.highestPoster = table[outcome.highest.HighestPostSlot].Name;
  }
  return outcome;
}

// The parse straight over the bytes, with no line index, split at `splitAt`
// when given.
Outcome ByBytes(std::string_view text, std::optional<std::size_t> splitAt = std::nullopt) {
  return OutcomeOf([&](TPosterTable& table, const ShowMessageFn& say, const ProgressFn& progress) {
    return splitAt ? FillTextInTwoParts(text, table, say, progress, *splitAt)
                   : FillArrayFromText(text, table, say, progress);
  });
}

// Parses the lines of a text, and checks on the way that a parse of the bytes
// with no line index counts, finds and says the same.
struct Parse {
  TPosterTable table;
  HighestPost highest;
  std::vector<std::string> messages;
  std::vector<int> progress;

  explicit Parse(const std::string& text) {
    const TextLines lines(text);
    highest = FillArrayButtonClick(
        lines, table, [this](const std::string& m) { messages.push_back(m); },
        [this](int p) { progress.push_back(p); });
    const Outcome bytes = ByBytes(text);
    EXPECT_EQ(bytes.records.size(), static_cast<std::size_t>(table.PosterCount()));
    if (bytes.records.size() != static_cast<std::size_t>(table.PosterCount())) return;
    for (const TPostrecord& record : table) {
      const auto slot = static_cast<std::size_t>(&record - &table[0]);
      EXPECT_EQ(bytes.records[slot], std::make_tuple(record.Name, record.Posts, record.Views));
    }
    EXPECT_EQ(bytes.highest.HighestPostViews, highest.HighestPostViews);
    EXPECT_EQ(bytes.highest.HighestPostHeader, highest.HighestPostHeader);
    EXPECT_EQ(bytes.highestPoster, HighestPoster());
    // A one-line text has no progress to show by lines; by bytes it has.
    std::vector<std::string> parseMessages = messages;
    std::erase(parseMessages, "Error in updateTrackBar ");
    EXPECT_EQ(bytes.messages, parseMessages);
  }
  const TPostrecord* Find(const std::string& name) const {
    const auto found = table.IsInArray(name);
    return found.found ? &table[found.record - 1] : nullptr;
  }
  // The name of the most-viewed post's poster; empty when there is none.
  std::string HighestPoster() const {
    const int slot = highest.HighestPostSlot;
    return slot < 0 ? std::string() : table[slot].Name;
  }
};

TEST(PageParser, CountsPostsAndFindsTheMostViewedPost) {
  const Parse parse(
      "Question about the new rules (views: 25)\n"
      "alice - 03/12/2004 10:15\n"
      "NEW: Re: Question about the new rules (views: 7)\n"
      "bob - 03/12/2004 11:02\n"
      "Pictures from the meeting *PIC* (views: 40)\n"
      "alice - 03/11/2004 22:40\n");
  ASSERT_EQ(parse.table.PosterCount(), 2);
  EXPECT_EQ(parse.table[0].Name, "alice");
  EXPECT_EQ(parse.table[0].Posts, 2);
  EXPECT_EQ(parse.table[0].Views, 65);
  EXPECT_EQ(parse.table[1].Name, "bob");
  EXPECT_EQ(parse.table[1].Posts, 1);
  EXPECT_EQ(parse.table[1].Views, 7);
  EXPECT_EQ(parse.highest.HighestPostViews, 40);
  EXPECT_EQ(parse.highest.HighestPostHeader, "Pictures from the meeting *PIC* (views: 40)");
  EXPECT_EQ(parse.HighestPoster(), "alice");
  EXPECT_TRUE(parse.messages.empty());
  EXPECT_EQ(parse.progress, (std::vector<int>{0, 20, 40, 60, 80, 100}));
}

// Lines without a post are passed over at once, yet every position is told.
TEST(PageParser, TellsEveryPositionOverALongRunOfLinesWithoutPosts) {
  std::string text = "Forum\n";
  for (int k = 0; k < 298; ++k) text += "no post here\n";
  text += "Topic (views: 3)\nann - 03/12/2004\n";
  const Parse parse(text);
  std::vector<int> everyPosition(101);
  std::iota(everyPosition.begin(), everyPosition.end(), 0);
  EXPECT_EQ(parse.progress, everyPosition);
  ASSERT_EQ(parse.table.PosterCount(), 1);
  EXPECT_EQ(parse.table[0].Name, "ann");
}

// One post per case: the header line and the name line below it.
struct NameCase {
  const char* label;
  std::string text;
  std::string name;
};

TEST(PageParser, TakesTheNameFromTheLineBelow) {
  const std::vector<NameCase> cases = {
      {"a hyphen in a name stays", "H (views: 1)\nJean-Luc - 03/12/2004", "Jean-Luc"},
      {"the name ends at the last blank-dash-blank", "H (views: 1)\nx - y - 03/12/2004", "x - y"},
      {"a name that starts with a dash", "H (views: 1)\n-=Zorro=- - 03/12/2004", "-=Zorro=-"},
      {"leading blanks stay in the name", "H (views: 1)\n  alice - x", "  alice"},
      {"two blanks before the dash leave one", "H (views: 1)\nalice  - x", "alice "},
      {"a dash that ends the line", "H (views: 1)\nbob -", "bob"},
      {"no blank-dash-blank: cut before the character ahead of the first dash",
       "H (views: 1)\nJean-Luc -03/12/2004", "Jea"},
      {"no dash gives the empty name", "H (views: 1)\nalice 03/12/2004", ""},
      {"dash in position 2 gives the empty name", "H (views: 1)\na- x", ""},
      {"view-count line as the last line", "a\nb\nH (views: 1)", ""},
      {"RTF mark in the name line goes with the character after it", "H (views: 1)\n\\par bob - x",
       "bob"},
      {"a multi-byte character before the dash is dropped whole",
       "H (views: 1)\nRen\xC3\xA9\xC3\xA9- x", "Ren\xC3\xA9"},
      {"name lines are not trimmed", "H (views: 1)\n\tbob - x", "\tbob"},
      {"the usual date and time after the name", "H (views: 1)\nx - y - 03/12/2004 10:15",
       "x - y"},
      {"a blank-dash-blank in the date's sixteen bytes is the last",
       "H (views: 1)\nab - cdef - ghijklmno", "ab - cdef"},
      {"dashes in a date of sixteen bytes", "H (views: 1)\nbob - 03-12-2004 10:15", "bob"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Parse parse(c.text);
    ASSERT_EQ(parse.table.PosterCount(), 1);
    EXPECT_EQ(parse.table[0].Name, c.name);
    EXPECT_EQ(parse.table[0].Posts, 1);
  }
}

struct ViewsCase {
  const char* label;
  std::string header;
  int posts;
  std::int64_t views;
  std::vector<std::string> messages;
};

TEST(PageParser, ReadsTheViewCountTwiceAsTheForumSoftwareDoes) {
  const std::vector<ViewsCase> cases = {
      {"plain", "Header (views: 12)", 1, 12, {}},
      {"blanks in front are read by both", "Header (views:    12)", 1, 12, {}},
      {"a blank at the end is counted but refused by the second reading",
       "Header (views: 12 )",
       1,
       12,
       {"error in val in : FillArrayButtonClick "}},
      {"text after the parenthesis",
       "Header (views: 12) NEW",
       0,
       0,
       {"error in UpdateArray: viewstr=12) NE", "error in val in : FillArrayButtonClick "}},
      {"nothing between the marker and the last character",
       "Header (views: )",
       0,
       0,
       {"error in UpdateArray: viewstr=", "error in val in : FillArrayButtonClick "}},
      {"capital V is not a view-count line", "Header (Views: 12)", 0, 0, {}},
      {"RTF mark at the end of the header", "Header (views: 5)\\par", 1, 5, {}},
      {"RTF mark and the blank after it inside the header", "Header \\par (views: 5)", 1, 5, {}},
      {"above 32 bits is refused",
       "Header (views: 2147483648)",
       0,
       0,
       {"error in UpdateArray: viewstr=2147483648", "error in val in : FillArrayButtonClick "}},
      {"negative counts are added as they are", "Header (views: -4)", 1, -4, {}},
      {"one digit", "Header (views: 0)", 1, 0, {}},
      {"eight digits", "Header (views: 12345678)", 1, 12345678, {}},
      {"nine digits", "Header (views: 123456789)", 1, 123456789, {}},
      {"leading zeros", "Header (views: 00000042)", 1, 42, {}},
      {"a byte just past the digits inside the count",
       "Header (views: 1:3)",
       0,
       0,
       {"error in UpdateArray: viewstr=1:3", "error in val in : FillArrayButtonClick "}},
      {"a byte just before the digits inside the count",
       "Header (views: 12/34567)",
       0,
       0,
       {"error in UpdateArray: viewstr=12/34567", "error in val in : FillArrayButtonClick "}},
  };
  for (const ViewsCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Parse parse(c.header + "\nbob - 03/12/2004\nfiller");
    const TPostrecord* bob = parse.Find("bob");
    EXPECT_EQ(bob ? bob->Posts : 0, c.posts);
    EXPECT_EQ(bob ? bob->Views : 0, c.views);
    EXPECT_EQ(parse.messages, c.messages);
  }
}

TEST(PageParser, TwoViewCountLinesInARowEachCount) {
  const Parse parse("First (views: 3)\nSecond - part two (views: 4)\nbob - x");
  // The second header serves as the first one's name line, then counts for bob.
  ASSERT_EQ(parse.table.PosterCount(), 2);
  EXPECT_EQ(parse.table[0].Name, "Second");
  EXPECT_EQ(parse.table[0].Views, 3);
  EXPECT_EQ(parse.table[1].Name, "bob");
  EXPECT_EQ(parse.table[1].Views, 4);
}

TEST(PageParser, MostViewedPostKeepsTheFirstOfEqualCountsAndStaysEmptyAtZero) {
  const Parse ties("A (views: 9)\nann - x\nB (views: 9)\nbob - x");
  EXPECT_EQ(ties.HighestPoster(), "ann");
  EXPECT_EQ(ties.highest.HighestPostHeader, "A (views: 9)");

  const Parse zeros("A (views: 0)\nann - x\nB (views: 0)\nbob - x");
  EXPECT_EQ(zeros.highest.HighestPostViews, 0);
  EXPECT_EQ(zeros.highest.HighestPostHeader, "");
  EXPECT_EQ(zeros.HighestPoster(), "");
  EXPECT_EQ(zeros.highest.HighestPostSlot, -1);
}

TEST(PageParser, RunningTwiceGivesTheSameTable) {
  const std::string text = "A (views: 2)\nann - x\nB (views: 3)\nann - x\nC (views: 1)\nbo - x";
  const TextLines lines(text);
  TPosterTable table;
  FillArrayButtonClick(lines, table, nullptr, nullptr);
  FillArrayButtonClick(lines, table, nullptr, nullptr);
  ASSERT_EQ(table.PosterCount(), 2);
  EXPECT_EQ(table[0].Posts, 2);
  EXPECT_EQ(table[0].Views, 5);
}

TEST(PageParser, SingleLineCannotShowProgress) {
  const Parse parse("just one line");
  EXPECT_EQ(parse.messages, std::vector<std::string>{"Error in updateTrackBar "});
  EXPECT_TRUE(parse.progress.empty());
}

TEST(PageParser, MalformedInputNeverReadsOutOfBounds) {
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131) & 0xFF);
  const std::string longLine(10 * 1024 * 1024, 'x');
  const std::vector<std::string> inputs = {
      binary,
      longLine + " (views: 7)\n" + longLine + " - y\nend",
      "(views: \n-\n(views: )\n",
      "a\r(views: 3)\rbob - x\r",
      std::string("(views: 1\xC3)\n\xC3-\n\\par"),
  };
  for (const std::string& input : inputs) {
    const Parse parse(input);
    EXPECT_LE(parse.table.PosterCount(), static_cast<int>(input.size()));
  }
  const Parse crOnly("a\r(views: 3)\rbob - x\r");
  ASSERT_EQ(crOnly.table.PosterCount(), 1);
  EXPECT_EQ(crOnly.table[0].Name, "bob");
}

TEST(PageParser, CleanViewsMarkerCutsAtTheCountAndTrims) {
  EXPECT_EQ(CleanViewsMarker("Pictures from the meeting *PIC* (views: 40)"),
            "Pictures from the meeting *PIC*");
  EXPECT_EQ(CleanViewsMarker("  no count here \t"), "no count here");
  EXPECT_EQ(CleanViewsMarker("Cut (views"), "Cut");
}

TEST(PageParser, CleanRTFetcRemovesEachMarkOnce) {
  EXPECT_EQ(CleanRTFetc("NEW: Re: Question about the new rules (views: 7)"),
            "Re: Question about the new rules (views: 7)");
  EXPECT_EQ(CleanRTFetc("Party pics *PIC* *LINK* (views: 3)"), "Party pics   (views: 3)");
  EXPECT_EQ(CleanRTFetc("NEW: NEW: twice"), "NEW: twice");
  EXPECT_EQ(CleanRTFetc("\\par *NM* Hello"), "Hello");
  EXPECT_EQ(CleanRTFetc(""), "");
}

// The parse as its rules read, line by line and without shortcuts. The parser
// skips lines by their bytes and copies only what needs cleaning; it must
// count, find and say exactly what this does.
struct ReferenceParse {
  TPosterTable table;
  HighestPost highest;
  std::string highestPoster;
  std::vector<std::string> messages;

  // The name: before the last " - ", else before the character ahead of the first "-".
  static std::string NameOf(const std::string& nameLine) {
    const std::size_t at = nameLine.rfind(" - ");
    if (at != std::string::npos) return nameLine.substr(0, at);
    const std::size_t dash = nameLine.find('-');
    return dash == std::string::npos ? "" : nameLine.substr(0, PrevCharStart(nameLine, dash));
  }

  static std::string WithoutParMark(std::string text) {
    const std::size_t at = text.find("\\par");
    if (at == std::string::npos) return text;
    std::size_t end = at + 4;
    if (end < text.size()) DecodeAt(text, end);
    return text.erase(at, end - at);
  }

  explicit ReferenceParse(const std::string& text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    const auto say = [this](const std::string& m) { messages.push_back(m); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string header = WithoutParMark(std::string(Trim(lines[i])));
      const std::size_t p = header.find("(views: ");
      if (p == std::string::npos) continue;
      const std::size_t last = PrevCharStart(header, header.size());
      const std::string views = p + 8 < last ? header.substr(p + 8, last - p - 8) : "";
      const std::string nameLine =
          WithoutParMark(i + 1 < lines.size() ? std::string(lines[i + 1]) : std::string());
      const std::string name = NameOf(nameLine);
      table.UpdateArray(name, views, say);
      const auto count = ParseInt32(views, true);
      if (!count) {
        say("error in val in : FillArrayButtonClick ");
      } else if (*count > highest.HighestPostViews) {
        highest.HighestPostViews = *count;
        highest.HighestPostHeader = header;
        highestPoster = name;
      }
    }
  }
};

TEST(PageParser, CountsWhatALineByLineReadingCounts) {
  static const std::vector<std::string> kPieces = {
      "Topic",      " ",  "\t",    "(views: ", "(views:", "(Views: ",
      "(",          "\\", "\\par", "\\par ",   "12",      "7)",
      ")",          "-",  " - ",   "\xC3\xA9", "bob",     "Jean-Luc",
      "2147483648", "+5", "-3",    " 12 ",     "x",       "0123456789abcdef"};
  std::mt19937 random(3);
  std::uniform_int_distribution<std::size_t> pick(0, kPieces.size() - 1);
  std::uniform_int_distribution<int> pieces(0, 6);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<int> views(0, 999);
  static const std::vector<std::string> kBreaks = {"\n", "\r\n", "\r"};
  for (int round = 0; round < 500; ++round) {
    std::string text;
    const int lineCount = 2 + round % 40;
    for (int l = 0; l < lineCount; ++l) {
      std::string line;
      if (kind(random) == 0) {
        line = "Re: post (views: " + std::to_string(views(random)) + ")";
      } else if (kind(random) == 0) {
        line = "poster" + std::to_string(views(random) % 7) + " - 03/12/2004";
      } else {
        for (int k = pieces(random); k > 0; --k) line += kPieces[pick(random)];
      }
      text += line + kBreaks[static_cast<std::size_t>(l) % kBreaks.size()];
    }
    SCOPED_TRACE(text);
    const Parse parse(text);
    const ReferenceParse expected(text);
    ASSERT_EQ(parse.table.PosterCount(), expected.table.PosterCount());
    for (int slot = 0; slot < expected.table.PosterCount(); ++slot) {
      EXPECT_EQ(parse.table[slot].Name, expected.table[slot].Name);
      EXPECT_EQ(parse.table[slot].Posts, expected.table[slot].Posts);
      EXPECT_EQ(parse.table[slot].Views, expected.table[slot].Views);
    }
    EXPECT_EQ(parse.highest.HighestPostViews, expected.highest.HighestPostViews);
    EXPECT_EQ(parse.highest.HighestPostHeader, expected.highest.HighestPostHeader);
    EXPECT_EQ(parse.HighestPoster(), expected.highestPoster);
    EXPECT_EQ(parse.messages, expected.messages);
    // By bytes in two parts, split at any line start, as in one; each tells
    // whether the text holds a byte of 0x80 or above, found on its way.
    const TextLines lines(text);
    const Outcome whole = ByBytes(text);
    const bool hasHigh = std::any_of(text.begin(), text.end(),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0x80U) != 0; });
    TPosterTable table;
    bool highBytes = !hasHigh;
    FillArrayFromText(text, table, nullptr, nullptr, &highBytes);
    EXPECT_EQ(highBytes, hasHigh);
    for (std::size_t line = 0; line <= lines.Count(); ++line) {
      ASSERT_TRUE(ByBytes(text, lines.LineStart(line)) == whole) << "split at line " << line;
      highBytes = !hasHigh;
      FillTextInTwoParts(text, table, nullptr, nullptr, lines.LineStart(line), &highBytes);
      ASSERT_EQ(highBytes, hasHigh) << "split at line " << line;
    }
  }
}

TEST(PageParser, AViewsMarkerWhoseBlankEndsTheLineIsNoMarker) {
  // Trimming takes the blank of "(views: " away, so the line holds no count.
  const Parse parse("Topic (views: \t\nann - x\nB (views: 2)\nbo - x\n");
  ASSERT_EQ(parse.table.PosterCount(), 1);
  EXPECT_EQ(parse.table[0].Name, "bo");
  EXPECT_TRUE(parse.messages.empty());
}

// A parse in two parts at once must be the parse in one, wherever the split.
Outcome ParseWith(const TextLines& lines, std::optional<std::size_t> splitAt) {
  return OutcomeOf([&](TPosterTable& table, const ShowMessageFn& say, const ProgressFn& progress) {
    return splitAt ? FillArrayInTwoParts(lines, table, say, progress, *splitAt)
                   : FillArrayButtonClick(lines, table, say, progress);
  });
}

TEST(PageParser, TwoPartsAtOnceParseAsOneWhereverTheSplit) {
  std::mt19937 random(9);
  std::uniform_int_distribution<int> views(0, 99);
  std::uniform_int_distribution<int> who(0, 11);
  for (int round = 0; round < 40; ++round) {
    std::string text = "Forum\n";
    for (int post = 0; post < 12; ++post) {
      const int v = views(random);
      text += v % 9 == 0 ? "Odd (views: x" + std::to_string(v) + ")\n"
                         : "Topic (views: " + std::to_string(v) + ")\n";
      text += "poster" + std::to_string(who(random)) + (v % 7 == 0 ? "\\par" : "") + " - x\n";
    }
    const TextLines lines(text);
    const Outcome whole = ParseWith(lines, std::nullopt);
    for (std::size_t split = 0; split <= lines.Count(); ++split) {
      const Outcome parts = ParseWith(lines, split);
      ASSERT_TRUE(parts == whole) << "split at line " << split << " of\n" << text;
      ASSERT_FALSE(parts.progress.empty());
      EXPECT_EQ(parts.progress.back(), 100);
      EXPECT_TRUE(std::is_sorted(parts.progress.begin(), parts.progress.end()));
    }
  }
}

// More posters than the table once held (5,000), some of them posting again
// later: every one is kept, the two parts joined as one part reads them.
TEST(PageParser, TwoPartsKeepEveryPosterOfABigForum) {
  std::vector<std::pair<std::string, std::vector<int>>> posts;
  for (int p = 0; p < 5100; ++p) posts.push_back({"p" + std::to_string(p), {1}});
  for (int p = 4990; p < 5050; ++p) posts.push_back({"p" + std::to_string(p), {2}});
  std::string text = "Forum\n";
  for (const auto& [name, list] : posts) {
    for (const int v : list)
      text += "A post (views: " + std::to_string(v) + ")\n" + name + " - x\n";
  }
  const TextLines lines(text);
  const Outcome whole = ParseWith(lines, std::nullopt);
  ASSERT_EQ(whole.records.size(), 5100u);
  EXPECT_TRUE(whole.messages.empty());
  EXPECT_EQ(whole.records[5049], std::make_tuple(std::string("p5049"), std::int64_t{2},
                                                 std::int64_t{3}));
  EXPECT_EQ(whole.highestPoster, "p4990");
  for (const std::size_t split : {std::size_t{1}, std::size_t{5000}, std::size_t{9999},
                                  std::size_t{10001}, lines.Count() / 2, lines.Count() - 3}) {
    EXPECT_TRUE(ParseWith(lines, split) == whole) << "split at line " << split;
  }
}

// Past the size where the bytes are read in two parts of their own choosing:
// the same as the lines, with progress that climbs to 100.
TEST(PageParser, ABigTextByBytesParsesAsItsLines) {
  std::string text = "Forum\r\n";
  for (int post = 0; text.size() < kParseInPartsBytes + 4096; ++post) {
    text += "Topic " + std::to_string(post) + (post % 97 == 0 ? " \\par" : "") + " (views: " +
            std::to_string(post % 1000) + ")\r\n";
    text += "poster" + std::to_string(post * 7 % 3001) + " - 03/12/2004\r\n";
    if (post % 500 == 0) text += "Bad (views: x)\r\nnobody - x\r\n";
  }
  const TextLines lines(text);
  const Outcome byLines = ParseWith(lines, std::nullopt);
  const Outcome byBytes = ByBytes(text);
  ASSERT_EQ(byLines.records.size(), 3001u);
  ASSERT_FALSE(byLines.messages.empty());
  EXPECT_TRUE(byBytes == byLines);
  ASSERT_FALSE(byBytes.progress.empty());
  EXPECT_EQ(byBytes.progress.back(), 100);
  EXPECT_TRUE(std::is_sorted(byBytes.progress.begin(), byBytes.progress.end()));
}

// A text written to a file after three other bytes, open for reading.
class TextInFile {
 public:
  explicit TextInFile(const std::string& text)
      : fd_(::open(folder_.File("pages.txt", "\xEF\xBB\xBF" + text).c_str(), O_RDONLY)) {}
  ~TextInFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  TextInFile(const TextInFile&) = delete;
  TextInFile& operator=(const TextInFile&) = delete;
  FileBytes Bytes() const { return {fd_, 3}; }

 private:
  testing::ScratchFolder folder_;
  int fd_;
};

// The parse of a text whose bytes are read from `file` through `window`,
// split at `splitAt` when given; `highBytes` tells what it found.
Outcome ByFile(std::string_view text, const FileBytes& file, FileWindow window,
               std::optional<std::size_t> splitAt, bool* highBytes) {
  return OutcomeOf([&](TPosterTable& table, const ShowMessageFn& say, const ProgressFn& progress) {
    return splitAt
               ? FillTextInTwoParts(text, table, say, progress, *splitAt, highBytes, file, window)
               : FillArrayFromText(text, table, say, progress, highBytes, file, window);
  });
}

bool HasHighBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0x80U) != 0; });
}

// Read from a file through a window, every text parses as its bytes do:
// whatever the window's size (lines and CR LF breaks cut at its end, a line
// pair bigger than the window at first, or bigger than it may ever grow), and
// wherever the two parts split.
TEST(PageParser, AFileReadThroughAWindowParsesAsItsBytes) {
  std::string manyPosts = "Forum\n";
  for (int post = 0; post < 40; ++post) {
    manyPosts += "Topic " + std::to_string(post) + " (views: " + std::to_string(post % 13 * 7) +
                 ")\nposter" + std::to_string(post % 5) + " - 03/12/2004 10:15\n";
  }
  const std::string longName(300, 'n');
  const struct {
    const char* label;
    std::string text;
  } cases[] = {
      {"many posts, the first most-viewed one late", manyPosts},
      {"CR LF and lone CR breaks",
       "Forum\r\nA (views: 3)\r\nann - x\rB (views: 4)\rbob - x\r\n\r\nC (views: 4)\r\ncid - x\r"},
      {"RTF marks in a count line and a name line",
       "T \\par (views: 6)\r\nann\\par  - x\r\nU (views: 8)\nbob\\par - x\n"},
      {"refused counts, said in order",
       "Bad (views: x)\nnobody - x\nGood (views: 2)\nann - x\nWorse (views: 99999999999)\nbob - x\n"},
      {"a count on the last line, with no line below", "A (views: 3)\nann - x\nB (views: 9)"},
      {"a count line ended by the text's last CR", "A (views: 3)\nann - x\nB (views: 9)\r"},
      {"a long name", "A (views: 3)\n" + longName + " - x\nB (views: 4)\nann - x\n"},
      {"bytes of 0x80 and above", "Caf\xC3\xA9 (views: 2)\nRen\xC3\xA9 - x\nA (views: 5)\nann - x\n"},
      {"empty lines only", "\n\n\r\n"},
      {"nothing", ""},
  };
  const FileWindow windows[] = {{1, 1U << 20}, {2, 64}, {7, 7}, {16, 4096}, {64, 64}, {4096, 4096}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const TextInFile file(c.text);
    const Outcome whole = ByBytes(c.text);
    const TextLines lines(c.text);
    for (const FileWindow& window : windows) {
      SCOPED_TRACE("window " + std::to_string(window.first) + " to " + std::to_string(window.most));
      for (std::size_t line = 0; line <= lines.Count() + 1; ++line) {
        // The last round reads in one part.
        const std::optional<std::size_t> split =
            line <= lines.Count() ? std::optional(lines.LineStart(line)) : std::nullopt;
        bool highBytes = !HasHighBytes(c.text);
        const Outcome read = ByFile(c.text, file.Bytes(), window, split, &highBytes);
        ASSERT_TRUE(read == whole) << "split at line " << line;
        EXPECT_EQ(highBytes, HasHighBytes(c.text)) << "split at line " << line;
        EXPECT_TRUE(std::is_sorted(read.progress.begin(), read.progress.end()));
        if (!c.text.empty()) {
          EXPECT_EQ(read.progress.back(), 100);
        }
      }
    }
  }
}

// A text of many pieces, which the two threads take as they come free: the
// same as its lines whichever thread reads which piece, with posters first
// named in every piece, the first of equal most-viewed posts in a later piece
// than others, and refused counts said in the order of the text.
std::string ManyPiecesText() {
  std::string text = "Forum\n";
  for (int post = 0; text.size() < 6 * kReadPieceBytes; ++post) {
    // The first of the most viewed in the second piece, which the second
    // thread mostly takes, and as many views in later pieces.
    const int views = post % 30000 == 29000 ? 5000 : post % 1000;
    text += "Topic " + std::to_string(post) + " (views: " + std::to_string(views) + ")\n";
    text += (post % 100 == 0 ? "late" + std::to_string(post) : "poster" + std::to_string(post % 700)) +
            " - 03/12/2004\n";
    if (post % 20000 == 0) text += "Bad (views: x" + std::to_string(post) + ")\nnobody - x\n";
  }
  return text;
}

TEST(PageParser, ATextReadInManyPiecesParsesAsItsLines) {
  const std::string text = ManyPiecesText();
  const TextLines lines(text);
  const Outcome byLines = ParseWith(lines, std::nullopt);
  ASSERT_GT(byLines.messages.size(), 6u);
  ASSERT_EQ(byLines.highest.HighestPostViews, 5000);
  EXPECT_EQ(byLines.highest.HighestPostHeader, "Topic 29000 (views: 5000)");
  for (int round = 0; round < 3; ++round) {
    for (const std::size_t split : {lines.LineStart(lines.Count() / 2), std::size_t{0},
                                    lines.LineStart(lines.Count() - 1)}) {
      const Outcome byBytes = ByBytes(text, split);
      ASSERT_TRUE(byBytes == byLines) << "round " << round << ", split at " << split;
      EXPECT_TRUE(std::is_sorted(byBytes.progress.begin(), byBytes.progress.end()));
      ASSERT_FALSE(byBytes.progress.empty());
      EXPECT_EQ(byBytes.progress.back(), 100);
    }
  }
  // The same bytes read from a file, through windows of their own in each piece.
  const TextInFile file(text);
  bool highBytes = true;
  const Outcome byFile =
      ByFile(text, file.Bytes(), FileWindow{}, lines.LineStart(lines.Count() / 2), &highBytes);
  EXPECT_TRUE(byFile == byLines);
  EXPECT_FALSE(highBytes);
}

// Every post a log keeps, as one line of text: where its line starts, its
// poster's name, its views and its date as written.
std::vector<std::string> KeptPosts(const PostLog& log, const TPosterTable& table) {
  std::vector<std::string> posts;
  for (const PostEntry& post : log.posts) {
    posts.push_back(std::to_string(post.at) + " " + table[post.slot].Name + " " +
                    std::to_string(post.views) + " " + std::to_string(post.date.first) + "/" +
                    std::to_string(post.date.second) + "/" + std::to_string(post.date.year) + " " +
                    std::to_string(post.date.seconds));
  }
  return posts;
}

// Pages of many pieces whose posts differ in every way a log keeps: dates and
// times, CR LF and LF breaks, indented replies, RTF marks, refused counts.
std::string DatedPiecesText() {
  std::string text = "Forum\r\n";
  for (int post = 0; text.size() < 5 * kReadPieceBytes; ++post) {
    const char* end = post % 3 == 0 ? "\r\n" : "\n";
    text += std::string(static_cast<std::size_t>(post % 4) * 4, ' ') + "Topic " +
            std::to_string(post) + (post % 89 == 0 ? " \\par" : "") +
            " (views: " + std::to_string(post % 977) + ")" + end;
    text +=
        "poster" + std::to_string(post * 7 % 501) + " - " + std::to_string(post % 12 + 1) + "/" +
        std::to_string(post % 28 + 1) + "/" + std::to_string(1990 + post % 30) +
        (post % 5 == 0 ? "" : " " + std::to_string(post % 24) + ":0" + std::to_string(post % 10)) +
        end;
    if (post % 7000 == 0) text += "Bad (views: x)\nnobody - 01/01/2000\n\nA day's heading\n";
  }
  return text;
}

// Read straight from its bytes, in one part or two, from the text or from a
// file through a window, a paste keeps the posts its lines give: the same
// places, posters, views and dates in the same order.
TEST(PageParser, ThePostsKeptByBytesAreThePostsKeptByLines) {
  for (const std::string& text :
       {DatedPiecesText(),
        std::string("Forum\nA (views: 3)\nann - 03/04/0001\nB (views: 4)\rbob - 03/04/9999\r\n"),
        std::string("  T \\par (views: 6)\r\nann\\par  - 12/31/2004 11:59 PM\r\nU (views: 8)")}) {
    SCOPED_TRACE("a text of " + std::to_string(text.size()) + " bytes");
    const TextLines lines(text);
    TPosterTable lineTable;
    PostLog lineLog;
    FillArrayButtonClick(lines, lineTable, nullptr, nullptr, &lineLog);
    const std::vector<std::string> expected = KeptPosts(lineLog, lineTable);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(PostLine(text, lineLog.posts.front()), lines[lines.LineAt(lineLog.posts.front().at)]);

    const TextInFile file(text);
    const std::size_t middle = NextLineStart(text, text.size() / 2);
    struct Way {
      const char* name;
      std::function<void(TPosterTable&, PostLog&)> read;
    };
    const std::vector<Way> ways = {
        {"one part",
         [&](TPosterTable& t, PostLog& l) {
           FillArrayFromText(text, t, nullptr, nullptr, nullptr, std::nullopt, {}, &l);
         }},
        {"two parts",
         [&](TPosterTable& t, PostLog& l) {
           FillTextInTwoParts(text, t, nullptr, nullptr, middle, nullptr, std::nullopt, {}, &l);
         }},
        {"two parts, the first empty",
         [&](TPosterTable& t, PostLog& l) {
           FillTextInTwoParts(text, t, nullptr, nullptr, 0, nullptr, std::nullopt, {}, &l);
         }},
        {"a file through small windows",
         [&](TPosterTable& t, PostLog& l) {
           FillArrayFromText(text, t, nullptr, nullptr, nullptr, file.Bytes(), {16, 64}, &l);
         }},
        {"a file in two parts",
         [&](TPosterTable& t, PostLog& l) {
           FillTextInTwoParts(text, t, nullptr, nullptr, middle, nullptr, file.Bytes(), {}, &l);
         }},
    };
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      TPosterTable table;
      // A log used before is emptied first.
      PostLog log = lineLog;
      way.read(table, log);
      EXPECT_TRUE(KeptPosts(log, table) == expected);
    }
  }
}

// Where a text is cut into pieces, read from the file that holds it: the line
// start the text itself gives, across CR LF and lone CR breaks, a line longer
// than what is read at once, and the text's end; and from the text when the
// file reads short.
TEST(PageParser, ALineStartFoundInTheFileIsTheTextsOwn) {
  const std::string text = "ab\r\ncd\re\n\n" + std::string(5000, 'x') + "\r\n(views: 1)\r";
  const TextInFile file(text);
  const FileBytes beyondItsEnd{file.Bytes().fd, text.size() + 10};
  for (std::size_t at = 0; at <= text.size(); ++at) {
    ASSERT_EQ(NextLineStartIn(text, file.Bytes(), at), NextLineStart(text, at)) << "at " << at;
    ASSERT_EQ(NextLineStartIn(text, beyondItsEnd, at), NextLineStart(text, at)) << "at " << at;
  }
}

// A text of one byte or none has no progress position, and says so each time
// it is told one: as often when read by two threads as by one, whichever
// thread comes first to its one piece.
TEST(PageParser, ATextOfOneByteOrNoneSaysItHasNoPositionAsOftenInTwoParts) {
  for (const std::string text : {"", "x", "\n"}) {
    const Outcome once = ByBytes(text);
    ASSERT_FALSE(once.messages.empty()) << "text of " << text.size();
    for (int round = 0; round < 200; ++round) {
      for (const std::size_t split : {std::size_t{0}, text.size()}) {
        ASSERT_EQ(ByBytes(text, split).messages, once.messages)
            << "text of " << text.size() << ", split at " << split << ", round " << round;
      }
    }
  }
}

// A first part that is empty is told where the second part has come to,
// which may be the end: the position stops at 100.
TEST(PageParser, AProgressPositionPastTheLastIsTheLast) {
  std::vector<int> told;
  const ProgressFn progress = [&told](int position) { told.push_back(position); };
  ProgressTracker tracker(4, progress, nullptr);
  tracker.BeforeLine(0);
  tracker.BeforeLine(7);
  EXPECT_EQ(told, (std::vector<int>{0, 100}));
}

// A file that ends before the text does, or cannot be read at all: the rest
// is read from the text, with the same outcome.
TEST(PageParser, AFileThatReadsShortLeavesTheRestToTheText) {
  std::string text = "Forum\n";
  for (int post = 0; post < 30; ++post) {
    text += "Topic (views: " + std::to_string(post * 37 % 101) + ")\nposter" +
            std::to_string(post % 4) + " - x\n";
  }
  const Outcome whole = ByBytes(text);
  const TextInFile half(text.substr(0, text.size() / 2));
  for (const FileBytes& file : {half.Bytes(), FileBytes{-1, 0}}) {
    for (const std::optional<std::size_t> split : {std::optional<std::size_t>(),
                                                    std::optional(NextLineStart(text, 100))}) {
      bool highBytes = true;
      EXPECT_TRUE(ByFile(text, file, {16, 64}, split, &highBytes) == whole);
      EXPECT_FALSE(highBytes);
    }
  }
  // A text of one byte has one progress position, whose message comes as
  // often as when the text is read.
  const Outcome oneByte = ByFile("x", {-1, 0}, {}, std::nullopt, nullptr);
  EXPECT_FALSE(oneByte.messages.empty());
  EXPECT_TRUE(oneByte == ByBytes("x"));
}

}  // namespace
}  // namespace quorvex
