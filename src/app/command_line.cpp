/*
 * Turns the program's arguments into an Invocation and runs the printing commands without a
 * window. ParseInvocation chooses the mode from the first word and leaves a command's options to
 * ParseCommand, which returns either a filled Invocation or a usage error. RunCommand hands text
 * to its own routine; for the other commands it builds a Program on a StreamDesktop, and
 * LoadMakeAndPrint loads the file, sets the options, runs Make List and prints. Messages go to the
 * error stream and results to the output stream. The string `doing` is passed down by reference so
 * that an out-of-memory message can name the step under way.
 */
#include "app/command_line.h"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <new>
#include <optional>
#include <system_error>

#include "alldata/grid_csv.h"
#include "app/mapped_file_guard.h"
#include "app/text_command.h"
#include "app/version.h"
#include "controls/null_desktop.h"
#include "controls/page_editor.h"
#include "program/program.h"
#include "reports/rankings_report.h"
#include "reports/thread_csv.h"
#include "reports/time_csv.h"

namespace quorvex {
namespace {

// The command line's desktop: message boxes become lines on standard error,
// gathered and written in large pieces (a bad paste can hold many thousands of
// them); there is no one to answer a dialog.
class StreamDesktop : public NullDesktop {
 public:
  explicit StreamDesktop(std::ostream& err) : err_(err) {}
  // Writes what is still gathered, so a run that ends early with a failed load still shows its
  // messages. When memory runs out, the desktop is destroyed before the handler in RunCommand
  // writes, so the gathered messages come ahead of that last line.
  ~StreamDesktop() override { Flush(); }
  // A copy would hold the same pending text and write it a second time when destroyed.
  StreamDesktop(const StreamDesktop&) = delete;
  StreamDesktop& operator=(const StreamDesktop&) = delete;

  void ShowMessage(const std::string& text) override {
    pending_ += text;
    pending_ += '\n';
    // The size is tested after a whole message is added, so a message is never split between two
    // writes, and the buffer may pass the limit by the length of one message.
    if (pending_.size() >= kFlushSize) Flush();
  }

  void Flush() {
    if (pending_.empty()) return;
    err_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    err_.flush();
    pending_.clear();
  }

 private:
  static constexpr std::size_t kFlushSize = std::size_t{1} << 16;
  std::ostream& err_;
  std::string pending_;
};

// Decides whether the first argument is a command or a file to open, so a file named "list" has to
// be given as "./list". A new word here also needs a branch in LoadMakeAndPrint or
// PrintTimeCommand; in the latter, "changes" is what remains after the other names are tested.
bool IsCommand(const std::string& word) {
  return word == "list" || word == "html" || word == "popular" || word == "vpp" || word == "csv" ||
         word == "report" || word == "activity" || word == "hours" || word == "changes" ||
         word == "threads" || word == "pairs" || word == "text";
}

// The value of an option written "--name VALUE" or "--name=VALUE"; nothing
// when it is missing (the usage error is then set).
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       std::string_view name, std::string& error) {
  const std::string& arg = args[i];
  // The caller has already matched the name with IsOption, so looking for the equals sign is
  // enough to tell the two forms apart. "--by=" yields an empty value rather than a missing one,
  // and the caller then refuses it as a bad value.
  if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
  if (i + 1 == args.size()) {
    error = std::string(name) + " needs a value";
    return std::nullopt;
  }
  // Moves the caller's index onto the value, so that its loop does not take the value for a file
  // name. The next argument is taken whatever it looks like, even when it begins with a dash.
  return args[++i];
}

// The character after the name has to be an equals sign, which keeps options with a common
// beginning apart: "--by" matches "--by" and "--by=week" but not "--by-poster".
bool IsOption(const std::string& arg, std::string_view name) {
  return arg == name ||
         (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

// The report lists 1 to 50 posters per category, as its spin box allows.
constexpr int kMinimumTop = 1;
constexpr int kMaximumTop = 50;

// A count for --top: a whole number from 1 to 50 written in plain digits.
std::optional<int> ParseTop(const std::string& text) {
  // Two digits at most keep the value below 100, so the sum cannot overflow. "05" passes as 5,
  // while "050" is refused for its length.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < kMinimumTop || value > kMaximumTop) return std::nullopt;
  return value;
}

Invocation UsageError(std::string message) {
  Invocation invocation;
  invocation.mode = Invocation::Mode::UsageError;
  invocation.error = std::move(message);
  return invocation;
}

// Expects args[0] to be a command word. Options and files may come in any order, the first error
// ends the parse, and an option given twice keeps its last value. The order of the branches
// matters: an option that belongs to one command is matched together with that command's name, so
// with another command it falls through to the unknown-option errors.
Invocation ParseCommand(const std::vector<std::string>& args) {
  Invocation invocation;
  invocation.mode = Invocation::Mode::Command;
  invocation.command = args[0];
  std::vector<std::string> files;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--by-views" && invocation.command == "list") {
      invocation.byViews = true;
    } else if (invocation.command == "report" && (arg == "--top" || arg.starts_with("--top="))) {
      const bool joined = arg != "--top";
      if (!joined && i + 1 == args.size()) return UsageError("--top needs a number from 1 to 50");
      // 6 is the length of "--top=". With nothing after the equals sign the value is empty, and
      // ParseTop refuses it.
      const std::string value = joined ? arg.substr(6) : args[++i];
      const std::optional<int> top = ParseTop(value);
      if (!top) return UsageError("--top takes a whole number from 1 to 50, not: " + value);
      invocation.top = *top;
    } else if (arg == "--max-input" || arg.starts_with("--max-input=")) {
      const bool joined = arg != "--max-input";
      if (!joined && i + 1 == args.size()) return UsageError("--max-input needs a SIZE");
      // 12 is the length of "--max-input=". This branch stands before the one that turns away the
      // other options of text, since text accepts this one too.
      const std::string value = joined ? arg.substr(12) : args[++i];
      const std::optional<std::uint64_t> size = ParseSize(value);
      if (!size) {
        return UsageError(
            "--max-input takes a size in bytes, K, M or G after it if you like, not: " + value);
      }
      // ParseSize never yields 0, which leaves 0 free to mean that no limit was asked for;
      // LoadMakeAndPrint relies on that.
      invocation.maxInput = *size;
    } else if (invocation.command == "text" && arg.size() > 1 && arg[0] == '-') {
      // The pages' text has no posts to count yet: only --max-input applies.
      return UsageError("unknown option for text: " + arg);
    } else if (IsOption(arg, "--from") || IsOption(arg, "--to")) {
      // One branch serves both ends of the period; this flag picks the name to read, the name
      // shown in an error and the field that receives the day.
      const bool from = IsOption(arg, "--from");
      std::string error;
      const std::optional<std::string> value =
          OptionValue(args, i, from ? "--from" : "--to", error);
      if (!value) return UsageError(error);
      const std::optional<DayNumber> day = ReadIsoDate(*value);
      if (!day) {
        return UsageError(std::string(from ? "--from" : "--to") +
                          " takes a date written YYYY-MM-DD, not: " + *value);
      }
      (from ? invocation.from : invocation.to) = *day;
    } else if (arg == "--day-first" || arg == "--month-first") {
      // LoadMakeAndPrint reads 1 as month first, 2 as day first and any other number as a request
      // to detect the order. If both options are given, the later one counts.
      invocation.dateOrder = arg == "--month-first" ? 1 : 2;
    } else if (invocation.command == "activity" && IsOption(arg, "--by")) {
      std::string error;
      const std::optional<std::string> value = OptionValue(args, i, "--by", error);
      if (!value) return UsageError(error);
      if (*value == "day") {
        // PrintTimeCommand casts this number straight to ActivityStep, so 0, 1 and 2 have to keep
        // agreeing with that type's values for day, week and month.
        invocation.step = 0;
      } else if (*value == "week") {
        invocation.step = 1;
      } else if (*value == "month") {
        invocation.step = 2;
      } else {
        return UsageError("--by takes day, week or month, not: " + *value);
      }
    } else if (arg == "--by-poster" && invocation.command == "threads") {
      invocation.byPoster = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option for " + invocation.command + ": " + arg);
    } else {
      // A lone "-" also arrives here, because the test above asks for more than one character; it
      // stands for standard input. A file whose name begins with a dash needs a path in front,
      // such as "./-pages.txt".
      files.push_back(arg);
    }
  }
  if (invocation.command == "text") {
    if (files.empty()) return UsageError("text needs at least one FILE.html");
    // Copied before the next line moves the vector away; after the move its elements can no longer
    // be relied on.
    invocation.file = files[0];
    invocation.files = std::move(files);
    return invocation;
  }
  if (files.size() != 1) return UsageError(invocation.command + " needs exactly one FILE");
  // Checked only after the loop because the two options may come in either order. Equal days pass
  // and make a period of one day, and a single end has nothing to be compared with.
  if (invocation.from && invocation.to && *invocation.from > *invocation.to) {
    return UsageError("--from " + IsoDate(*invocation.from) + " comes after --to " +
                      IsoDate(*invocation.to));
  }
  invocation.file = files[0];
  return invocation;
}

// Writes small texts gathered in pieces of about kOutputPiece bytes, and a
// large one (a name may be as long as a page) as it is, never copied.
class Output {
 public:
  explicit Output(std::ostream& out) : out_(out) {}
  // Hands the rest of the buffer to the stream but does not flush the stream itself;
  // LoadMakeAndPrint does that once at its end. The stream has to outlive this object.
  ~Output() { Flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void Write(std::string_view text) {
    // Emptying the buffer first keeps the order of the output, also when the text is about to
    // bypass the buffer. With 65000 bytes waiting, a text of 1000 would pass 65536, so the 65000
    // are written and the 1000 start a new piece.
    if (buffer_.size() + text.size() > kOutputPiece) Flush();
    if (text.size() >= kOutputPiece) {
      out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    } else {
      buffer_ += text;
    }
  }
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kOutputPiece = std::size_t{1} << 16;
  std::ostream& out_;
  std::string buffer_;
};

void PrintLines(const std::vector<std::string>& lines, std::ostream& out) {
  Output output(out);
  for (const std::string& line : lines) {
    output.Write(line);
    output.Write("\n");
  }
}

// A list's lines, field by field: a long name is written from one copy.
void PrintList(const TextList& list, std::ostream& out) {
  Output output(out);
  // One string serves every field, so storage grown for a long name can be used again; it is
  // cleared before each field to keep the earlier one out.
  std::string field;
  for (std::size_t row = 0; row < list.Count(); ++row) {
    for (int k = 0; k < list.FieldCount(); ++k) {
      if (k > 0) output.Write(";");
      field.clear();
      list.AppendField(row, k, field);
      output.Write(field);
    }
    output.Write("\n");
  }
}

// Clicks the post list's header section with that caption, as the user would.
void ClickHeader(TextList& list, std::string_view caption) {
  for (int k = 0; k < list.SectionCount(); ++k) {
    // The first section with the caption is clicked and the search ends. If none carries it,
    // nothing is clicked and the list keeps its order, with no message.
    if (list.Section(k).caption == caption) {
      list.HeaderClick(k);
      return;
    }
  }
}

}  // namespace

// Gives the size in bytes, or nothing for an empty text, a unit without a number, a sign, a space,
// a fraction, zero or a size beyond 64 bits. "4G" becomes 4 shifted left by 30, which is
// 4294967296.
std::optional<std::uint64_t> ParseSize(const std::string& text) {
  std::string_view digits = text;
  unsigned shift = 0;
  if (!digits.empty()) {
    switch (digits.back()) {
      case 'K':
      case 'k':
        shift = 10;
        break;
      case 'M':
      case 'm':
        shift = 20;
        break;
      case 'G':
      case 'g':
        shift = 30;
        break;
      default:
        break;
    }
    // The shift also records that a unit letter was found; without one, the last character is left
    // in place to be checked as a digit.
    if (shift > 0) digits.remove_suffix(1);
  }
  // Nineteen digits reach at most 9999999999999999999, which is below the 64-bit maximum of
  // 18446744073709551615, so the loop cannot overflow. Leading zeros count towards the nineteen.
  if (digits.empty() || digits.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // Compares against the maximum shifted down, since testing after the shift would be too late:
  // the high bits would already be lost. With G the largest number that passes is 17179869183.
  if (value == 0 || value > (UINT64_MAX >> shift)) return std::nullopt;
  return value << shift;
}

// Only the first argument chooses the mode. Help and version ignore whatever follows them, and
// "list --help" is refused by ParseCommand as an unknown option. No arguments at all give a
// default Invocation, whose mode is also the one used for a single FILE.
Invocation ParseInvocation(const std::vector<std::string>& args) {
  if (args.empty()) return {};
  const std::string& first = args[0];
  if (first == "--help" || first == "-h" || first == "help") {
    Invocation invocation;
    invocation.mode = Invocation::Mode::Help;
    return invocation;
  }
  if (first == "--version") {
    Invocation invocation;
    invocation.mode = Invocation::Mode::Version;
    return invocation;
  }
  if (IsCommand(first)) return ParseCommand(args);
  // A lone "-" is not treated as an option and goes on to become the file.
  if (first.size() > 1 && first[0] == '-') return UsageError("unknown option: " + first);
  // With several words the first was probably meant as a command, so the error speaks of a command
  // and not of too many files.
  if (args.size() > 1) return UsageError("unknown command: " + first);
  Invocation invocation;
  invocation.file = first;
  return invocation;
}

// The limits in this text are written out by hand: 1 to 50 for --top comes from kMinimumTop and
// kMaximumTop, and the 30 days of changes from kDefaultChangesDays. A change to one of those
// constants has to be repeated here.
std::string UsageText() {
  return "Usage:\n"
         "  quorvex                     open the window\n"
         "  quorvex FILE                open the window with FILE in the page editor\n"
         "  quorvex list [--by-views] FILE\n"
         "                              print the post list after Make List on FILE;\n"
         "                              --by-views prints it as a click on \"Views\" orders it\n"
         "  quorvex html FILE           print the HTML table of the post list\n"
         "  quorvex popular FILE        print the Most Popular 1 list (View % vs. Post %)\n"
         "  quorvex vpp FILE            print the Most Popular 2 list (views per post)\n"
         "  quorvex csv FILE            print every poster of the all-data grid as CSV:\n"
         "                              the grid's values and the six ranks; a name that\n"
         "                              begins with = + - @, a tab or a carriage return\n"
         "                              gets a ' in front, so that no spreadsheet runs it\n"
         "  quorvex report [--top N] FILE\n"
         "                              print the rankings report that opening the\n"
         "                              all-data screen writes: the top N posters (1 to\n"
         "                              50, 10 unless given) in each of six categories\n"
         "  quorvex activity [--by day|week|month] FILE\n"
         "                              print date,posts,posters,views as CSV, a row a day\n"
         "                              (or week, from its Monday, or month) from the first\n"
         "                              to the last date with posts, empty ones included;\n"
         "                              at most 120000 rows: where more, a week a row or\n"
         "                              a month a row (which always fits), as standard\n"
         "                              error then says\n"
         "  quorvex hours FILE          print the posts per weekday (rows from Monday) and\n"
         "                              hour of the forum's clock (columns 0 to 23) as CSV\n"
         "  quorvex changes FILE        print as CSV the posters new in the period (posts\n"
         "                              in it, none in the period of the same length just\n"
         "                              before) and those gone quiet; without --from or\n"
         "                              --to, the paste's last 30 days\n"
         "  quorvex threads [--by-poster] FILE\n"
         "                              print every thread as CSV (title, starter, posts,\n"
         "                              replies, posters, views, the first post's views,\n"
         "                              first and last post, depth, partial); --by-poster\n"
         "                              prints each poster's threads started, replies\n"
         "                              written and received, and who answered them\n"
         "  quorvex pairs FILE          print who answers whom as CSV, most replies first\n"
         "  quorvex text FILE.html...   print the text of saved HTML pages, as a paste:\n"
         "                              each page's text as the browser shows it and a\n"
         "                              line end, in the order given\n"
         "  quorvex --help              show this text\n"
         "  quorvex --version           print the program's name and version\n"
         "\n"
         "Every command also takes --max-input SIZE: read at most SIZE bytes of FILE\n"
         "(K, M or G after the number for KiB, MiB, GiB; 4G, or half the memory where\n"
         "that is less, unless given). A larger FILE is not read: the command says so\n"
         "and exits with 1.\n"
         "\n"
         "Every command but text also takes --from YYYY-MM-DD and --to YYYY-MM-DD:\n"
         "count only the posts of those days (both included; either alone runs from\n"
         "the first or to the last date of the pages). Posts without a date that can\n"
         "be read are then left out, and standard error says how many. The dates of\n"
         "the poster lines are read month first unless some first number passes 12\n"
         "and no second one does; --day-first or --month-first says which.\n"
         "\n"
         "FILE holds pasted forum index pages; - reads them from standard input.\n"
         "FILE.html is a saved HTML page (- reads one from standard input); its text\n"
         "is what the browser's engine gives, with no window needed.\n"
         "Lines are printed one per line. Messages the window would show in a message\n"
         "box go to standard error, one per line. Exit status: 0 done, 1 Make List could\n"
         "not run (no pages, unreadable or too large a file, not enough memory), a\n"
         "page could not be read or the output could not be written (a full disk),\n"
         "2 usage error.\n"
         "\n"
         "Examples:\n"
         "  quorvex pages.txt                               # the window, pages.txt loaded\n"
         "  quorvex list --by-views pages.txt               # the list, most viewed first\n"
         "  cat pages.txt | quorvex html - > table.html     # the HTML table, from a pipe\n"
         "  quorvex popular pages.txt | head -5             # the start of Most Popular 1\n"
         "  quorvex vpp pages.txt                           # posters by views per post\n"
         "  quorvex csv pages.txt > posters.csv             # the all-data grid as CSV\n"
         "  quorvex report --top 20 pages.txt > report.txt  # the top 20 of each ranking\n"
         "  quorvex activity --by week pages.txt            # posts and posters per week\n"
         "  quorvex hours --from 2004-05-01 pages.txt       # when people post, since May\n"
         "  quorvex changes --from 2004-05-01 --to 2004-05-31 pages.txt  # new and quiet\n"
         "  quorvex threads pages.txt > threads.csv         # every thread's figures\n"
         "  quorvex pairs pages.txt | head -5               # the strongest pairs\n"
         "  quorvex text page*.html | quorvex list -        # the list of saved pages\n";
}

std::string VersionText() {
  return std::string("quorvex ") + kProgramVersion + "\n";
}

namespace {

// Both ends of the period are counted, which is why PrintTimeCommand subtracts one less than this:
// with the last post on day 100, the period runs from day 71 to day 100.
constexpr DayNumber kDefaultChangesDays = 30;

// activity, hours and changes: from every post of the paste, in the period asked for.
void PrintTimeCommand(const Invocation& invocation, Program& logic, StreamDesktop& desktop,
                      std::ostream& out) {
  const PostLog& posts = logic.Posts();
  const bool period = invocation.from || invocation.to;
  PostFilter filter;
  // Without --from or --to the filter keeps its default, and undated posts go unmentioned because
  // no period was asked for that would leave them out.
  if (period) {
    filter.period = ResolvePeriod({PeriodKind::FromTo, 0, invocation.from, invocation.to}, posts);
  }
  if (period && posts.undated > 0) desktop.ShowMessage(UndatedPostsMessage(posts.undated));
  // Sends the messages out before the first row is written, so that on a terminal they stand above
  // the CSV.
  desktop.Flush();
  Output output(out);
  const auto write = [&output](std::string_view row) { output.Write(row); };
  if (invocation.command == "activity") {
    const ActivityTable activity =
        Activity(posts, static_cast<ActivityStep>(invocation.step), filter);
    // The table may come back with a wider step than the one asked for. The reader is told before
    // any row appears, and the rows are then written with the table's own step, not the
    // invocation's.
    if (activity.Coarser()) {
      desktop.ShowMessage("quorvex: " + CoarserStepMessage(activity));
      desktop.Flush();
    }
    WriteActivityCsv(activity.rows, activity.step, write);
  } else if (invocation.command == "hours") {
    WriteHoursCsv(PostHours(posts, filter), write);
  } else if (invocation.command == "threads" || invocation.command == "pairs") {
    const TextLines& lines = logic.Editor().Lines();
    // Built from all the posts, without the filter; the period is passed only to the functions
    // that count from the tree.
    const PostTree tree = BuildPostTree(posts, lines);
    if (invocation.command == "pairs") {
      WritePairsCsv(ReplyPairs(logic.PastePosters(), posts, tree, filter.period),
                    logic.PastePosters(), write);
    } else if (invocation.byPoster) {
      WritePosterThreadsCsv(ThreadsByPoster(posts, tree, filter.period), logic.PastePosters(),
                            write);
    } else {
      WriteThreadsCsv(Threads(posts, tree, filter.period), posts, lines, logic.PastePosters(),
                      write);
    }
  } else if (posts.HasDates()) {
    // Without a period, the last 30 days of the paste against the 30 before.
    const Period compared =
        filter.period ? *filter.period : Period{posts.last - (kDefaultChangesDays - 1), posts.last};
    WriteChangesCsv(ComparePeriods(logic.PastePosters(), posts, compared), logic.PastePosters(),
                    write);
  } else {
    // With no dated post there is no last day to count back from, so an empty comparison is
    // written, even when --from or --to was given.
    WriteChangesCsv({}, logic.PastePosters(), write);
  }
}

// Make List on the file, then the command's output.
int LoadMakeAndPrint(const Invocation& invocation, Program& logic, StreamDesktop& desktop,
                     std::istream& in, std::ostream& out, std::string& doing) {
  // Updated before each stage, because RunCommand puts this text into its message if memory runs
  // out during that stage.
  doing = "read " + invocation.file;
  // Without --max-input the window's own limit stays in force.
  if (invocation.maxInput > 0) logic.MainWindow().SetInputLimit(invocation.maxInput);
  // The lines are left without an index: every command's parse walks the
  // bytes, and the posts it keeps know where their lines start. A file's
  // bytes are checked as UTF-8 at Make List, where the parse tells plain
  // ASCII on its way.
  logic.MainWindow().SetLineIndex(LineIndex::WhenAsked);
  logic.MainWindow().SetUtf8Check(Utf8Check::AtMakeList);
  // The file is only read: mapped, it needs no copy and no fresh memory.
  if (invocation.file != "-") {
    // Reading a mapped file that has been shortened in the meantime raises a signal instead of
    // returning an error, so this is arranged, with the file's name, before mapping is chosen.
    // Standard input is read as a stream and needs neither.
    ExitCleanlyIfCutShort(invocation.file);
    logic.MainWindow().SetFileAccess(FileAccess::Map);
  }
  const bool loaded = invocation.file == "-" ? logic.MainWindow().LoadStream(in, invocation.file)
                                             : logic.MainWindow().LoadFile(invocation.file);
  // No flush is needed on this path: the desktop's destructor writes the messages of the failed
  // load.
  if (!loaded) return 1;
  doing = "make the list of " + invocation.file;
  const bool timeCommand = invocation.command == "activity" || invocation.command == "hours" ||
                           invocation.command == "changes" || invocation.command == "threads" ||
                           invocation.command == "pairs";
  const bool period = invocation.from || invocation.to;
  // Posts are kept only where something needs them: the time commands read them after Make List,
  // and a period has to choose among them. This and the two settings below have to be in place
  // before Make List runs.
  logic.SetKeepPosts(timeCommand || period);
  logic.SetDateOrder(invocation.dateOrder == 1   ? DateOrderChoice::MonthFirst
                     : invocation.dateOrder == 2 ? DateOrderChoice::DayFirst
                                                 : DateOrderChoice::Detect);
  // The time commands count every post and take the period themselves.
  if (period && !timeCommand) {
    // Left out for the time commands because changes also needs the posts from before the period,
    // to tell who is new and who has gone quiet.
    logic.SetPeriod({PeriodKind::FromTo, 0, invocation.from, invocation.to});
  }
  const bool made = logic.MakeListButtonClick();
  // Comes before the test of the result, so the messages are out both ahead of the command's
  // output and when Make List could not run.
  desktop.Flush();
  if (!made) return 1;

  doing = "print the " + invocation.command + " of " + invocation.file;
  MainControls& controls = logic.Controls();
  if (invocation.command == "list") {
    if (invocation.byViews) ClickHeader(controls.PostList, "Views");
    PrintList(controls.PostList, out);
  } else if (invocation.command == "html") {
    // Fills the memo that the next line prints, so it has to run first.
    logic.Html().FillMemo2();
    PrintLines(controls.Memo2.Lines(), out);
  } else if (invocation.command == "popular") {
    PrintList(controls.MostPopularList, out);
  } else if (invocation.command == "vpp") {
    PrintList(controls.ViewsPerPostListBox, out);
  } else if (invocation.command == "csv") {
    // The all-data grid as its opening leaves it: most posts first.
    const PosterData& data = logic.Data();
    Output output(out);
    WritePostersCsv(data.Table(), data.Orders().NumPosts,
                    [&output](std::string_view row) { output.Write(row); });
  } else if (timeCommand) {
    PrintTimeCommand(invocation, logic, desktop, out);
  } else if (invocation.command == "report") {
    // What opening the all-data screen writes into its pane.
    Output output(out);
    WriteRankingsReport(logic.Data().Stats(), controls.SelectedPercentLabel.Text(), invocation.top,
                        [&output](std::string line) {
                          output.Write(line);
                          output.Write("\n");
                        });
  }
  // Each Output used above has been destroyed by now and has handed over its last piece, so this
  // flush covers the whole result.
  out.flush();
  return 0;
}

}  // namespace

int RunCommand(const Invocation& invocation, const std::string& programDir, std::istream& in,
               std::ostream& out, std::ostream& err) {
  // Declared outside the try block so that the handler can still read it after the objects inside
  // are gone.
  std::string doing = "start";
  try {
    // Needs no post list, so it runs without a Program; it is given `doing` as well, so the
    // handler below serves it too.
    if (invocation.command == "text") {
      return PrintPagesText(invocation.files, invocation.maxInput, in, out, err, doing);
    }
    // The order of these declarations matters: the Program is given the editor and the desktop, so
    // it is built last and destroyed first. The desktop goes last of all and can still write
    // messages that were gathered until then.
    StreamDesktop desktop(err);
    PageEditor editor;
    Program logic(editor, desktop, programDir);
    logic.FormCreate();
    return LoadMakeAndPrint(invocation, logic, desktop, in, out, doing);
  } catch (const std::bad_alloc&) {
    // What was taken is given back as the objects above go; then there is
    // room to say what could not be done.
    err << "quorvex: not enough memory to " << doing << '\n';
    err.flush();
    return 1;
  }
}

std::string ProgramDirectory(const char* argv0) {
  std::error_code ec;
  // On Linux this link names the running executable, however it was started. Where it cannot be
  // read, the path is worked out from argv0, if there is one.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
  std::string dir = exe.parent_path().string();
  // The result always ends in a slash, so a file name can be appended directly: "/usr/bin/quorvex"
  // gives "/usr/bin/", and a program in the root gives "/" without a second slash. The test for an
  // empty string has to come first, because back() requires at least one character.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace quorvex
