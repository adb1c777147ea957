#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// What the program was asked to do: open the window (with a file to load, or
// none) or run a command and print its result.
struct Invocation {
  enum class Mode { Window, Command, Help, Version, UsageError };
  Mode mode = Mode::Window;
  std::string command;  // list, html, popular, vpp, csv, report, activity, hours, changes, threads, pairs, text
  bool byViews = false;
  bool byPoster = false;  // threads --by-poster
  std::optional<std::int32_t> from;  // --from and --to: days since 1970-01-01
  std::optional<std::int32_t> to;
  int dateOrder = 0;    // 0 found from the dates, 1 --month-first, 2 --day-first
  int step = 0;         // activity --by: 0 day, 1 week, 2 month
  int top = 10;       // how many posters each block of the report lists
  std::uint64_t maxInput = 0;  // the most bytes read (--max-input); 0: the default
  std::string file;   // "-" is standard input
  std::vector<std::string> files;  // text: every page, in order (file is the first)
  std::string error;  // for UsageError
};

Invocation ParseInvocation(const std::vector<std::string>& args);

// A size for --max-input: a whole number of bytes, or of KiB, MiB or GiB with
// K, M or G after it (either case); nothing for anything else, for 0 and for
// sizes past what 64 bits hold.
std::optional<std::uint64_t> ParseSize(const std::string& text);

std::string UsageText();

// The line `quorvex --version` prints: the program's name and version.
std::string VersionText();

// Runs a command: Make List on the file, then prints the lines asked for, one
// per line (text: the text of each HTML page). Messages the window would show
// in a box go to `err`, one per line. Returns the exit code: 0, 1 when Make
// List or a file failed, 2 for usage.
int RunCommand(const Invocation& invocation, const std::string& programDir, std::istream& in,
               std::ostream& out, std::ostream& err);

// The folder of the running program, with a trailing separator.
std::string ProgramDirectory(const char* argv0);

}  // namespace quorvex
