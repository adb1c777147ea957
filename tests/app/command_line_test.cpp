/*
 * Runs the command line in-process and compares exit status, standard output and standard error
 * with exact texts. RunArgs does the work for the command tests: it parses the arguments, feeds a
 * string as standard input and collects both outputs. Tests of option rules call ParseInvocation
 * alone and look at the mode, the parsed fields and the error text. The input comes from data
 * files, scratch files or short pages written out here, so the expected numbers can be worked out
 * by hand. The last test needs a child process, because the program ends in the middle of a read.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/mapped_file_guard.h"
#include "core/text_file.h"

#include "alldata/grid_csv.h"
#include "lists/html_export.h"
#include "support/hostile_names.h"
#include "support/logic_fixture.h"
#include "support/scratch_folder.h"

namespace quorvex {
namespace {

// The code is 0 for a command that ran, 1 for input that could not be used and 2 for wrong usage.
struct CommandRun {
  int code = 0;
  std::string out, err;
};

// Both streams live in memory, so a test sees exactly the bytes written. Passing "-" as the file
// makes the command read stdinText.
CommandRun RunArgs(const std::vector<std::string>& args, const std::string& stdinText = {}) {
  const Invocation invocation = ParseInvocation(args);
  std::istringstream in(stdinText);
  std::ostringstream out, err;
  CommandRun run;
  if (invocation.mode == Invocation::Mode::UsageError) {
    // Nothing is run here, and out and err stay empty. A test that wants the parser's wording
    // reads Invocation::error itself.
    run.code = 2;
    return run;
  }
  run.code = RunCommand(invocation, "/nonexistent/", in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The build must define QUORVEX_TEST_DATA_DIR as a string literal, with or without a closing
// slash.
std::string Fixture(const std::string& name) {
  return std::string(QUORVEX_TEST_DATA_DIR) + "/" + name;
}

TEST(CommandLine, ListPrintsThePostListInEitherOrder) {
  // The fields are posts, name, views, share of posts and share of views: Alice has 12 of 18
  // posts, 66.67 %, and 3400 of 5600 views, 60.71 %. Carol and bob tie at 3 posts, and the later
  // name comes first.
  const CommandRun posts = RunArgs({"list", Fixture("three-posters.txt")});
  EXPECT_EQ(posts.code, 0);
  EXPECT_EQ(
      posts.out,
      "   12;Alice;3400;66.67;60.71\n    3;Carol;2050;16.67;36.61\n    3;bob;150;16.67;2.679\n");
  EXPECT_EQ(posts.err, "");
  const CommandRun views = RunArgs({"list", "--by-views", Fixture("three-posters.txt")});
  EXPECT_EQ(views.out,
            "    3400;Alice;   12;66.67;60.71\n    2050;Carol;    3;16.67;36.61\n"
            "     150;bob;    3;16.67;2.679\n");
}

TEST(CommandLine, PopularVppAndHtml) {
  // The figure is the views percent less the posts percent: Carol has 36.607 - 16.667 = 19.94,
  // Alice 60.714 - 66.667 = -5.9524.
  EXPECT_EQ(RunArgs({"popular", Fixture("three-posters.txt")}).out,
            "POSITIVE  ;HAD HIGHER View % vs. Post %\n19.94;Carol\n"
            "NEGATIVE  ;HAD HIGHER Post % vs. View %\nNeg -5.9524;Alice\nNeg -13.988;bob\n");
  // Views per post lose their fraction and are filled with zeros to eight digits: 2050 / 3 =
  // 683.33 becomes 00000683.
  EXPECT_EQ(RunArgs({"vpp", Fixture("three-posters.txt")}).out,
            "00000683;Carol;1\n00000283;Alice;2\n00000050;bob;3\n");
  const CommandRun html = RunArgs({"html", Fixture("three-posters.txt")});
  // The length stands in for the whole page, so a change of the markup has to change this number
  // too. The last 9 characters are the closing tag and its line end.
  EXPECT_EQ(html.out.size(), 736u);
  EXPECT_EQ(html.out.substr(html.out.size() - 9), "</table>\n");
}

TEST(CommandLine, ParserMessagesGoToStandardErrorInOrder) {
  const CommandRun run =
      RunArgs({"list", "-"}, "Header (views: 12) NEW\nbob - x\nA (views: 3 )\nann - x\n");
  // Refused counts do not fail the command. bob's post is left out of the totals as well, which is
  // why ann's single post makes 100 percent of both.
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err,
            "error in UpdateArray: viewstr=12) NE\n"
            "error in val in : FillArrayButtonClick \n"
            "error in val in : FillArrayButtonClick \n");
  EXPECT_EQ(run.out, "    1;ann;3;100;100\n");
}

TEST(CommandLine, StandardInputIsReadLikeAFile) {
  // Windows-1252 bytes and lone CR line ends, as older saved pages have them.
  const CommandRun run = RunArgs({"list", "-"}, "Header (views: 4)\rJ\xF6rg - x\rend\r");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "    1;J\xC3\xB6rg;4;100;100\n");
}

// A file's bytes are checked as UTF-8 only at Make List, where the parse
// tells plain ASCII; standard input is checked as it is read. Whatever the
// encoding and size (a file of a megabyte or more is mapped and read in two
// parts), every command prints and says the same for both, each message once.
TEST(CommandLine, AFileSaysWhatStandardInputSaysWhateverItsEncoding) {
  // Posts with a refused count among them, some names and titles not ASCII.
  const auto pages = [](int posts, const std::string& title, const std::string& name) {
    std::string text;
    for (int i = 0; i < posts; ++i) {
      // Among 200 posts, numbers 5, 102 and 199 get the unreadable count, so the messages are
      // compared as well as the lists. The good counts stay below 1000.
      text += (i % 97 == 5 ? "Bad (views: x" : title + " (views: ") + std::to_string(i % 1000) + ")\r\n";
      // Even posts carry the given name and odd ones "poster", each with a number, so text that is
      // not ASCII is mixed with plain text throughout.
      text += (i % 2 == 0 ? name : "poster") + std::to_string(i % 300) + " - 05/10/2004 23:54\r\n";
    }
    return text;
  };
  struct Case {
    const char* label;
    std::string bytes;
  };
  // A post takes up nearly fifty bytes, so 30000 of them pass a megabyte and 200 stay far below
  // it. The last case puts its only odd byte at the end, where a check of the beginning alone
  // would miss it.
  const std::vector<Case> cases = {
      {"plain ASCII", pages(200, "Topic", "ann")},
      {"UTF-8", pages(200, "Caf\xC3\xA9", "Ren\xC3\xA9")},
      {"UTF-8 with a byte-order mark before the most-viewed post",
       std::string("\xEF\xBB\xBF") + "First (views: 5000)\nbob - x\n" + pages(200, "Topic", "ann")},
      {"Windows-1252", pages(200, "Caf\xE9", "J\xF6rg")},
      {"big, plain ASCII", pages(30000, "Topic", "ann")},
      {"big, UTF-8 with a byte-order mark",
       std::string("\xEF\xBB\xBF") + "First (views: 5000)\nbob - x\n" + pages(30000, "Caf\xC3\xA9", "Ren\xC3\xA9")},
      {"big, Windows-1252", pages(30000, "Caf\xE9", "J\xF6rg")},
      {"big, ASCII but for one name at the very end",
       pages(30000, "Topic", "ann") + "Last (views: 1)\r\nJ\xF6rg - x"},
  };
  const testing::ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case writes pages.txt anew. The scratch folder has to outlive the loop, since the runs
    // below open the file by its path.
    const std::string file = folder.File("pages.txt", c.bytes);
    for (const char* command : {"list", "csv", "report", "html"}) {
      SCOPED_TRACE(command);
      const CommandRun fromFile = RunArgs({command, file});
      const CommandRun fromInput = RunArgs({command, "-"}, c.bytes);
      EXPECT_EQ(fromFile.code, 0);
      EXPECT_EQ(fromFile.code, fromInput.code);
      EXPECT_EQ(fromFile.out, fromInput.out);
      EXPECT_EQ(fromFile.err, fromInput.err);
    }
  }
  // The converted names, and the most-viewed post's header without the mark.
  const std::string file = folder.File("pages.txt", cases[3].bytes);
  // Post 0 carries the name with the number 0, so "J\xF6rg" must appear as "J\xC3\xB6rg0". The
  // index 3 picks the small Windows-1252 case, so the order of the table matters here.
  EXPECT_NE(RunArgs({"list", file}).out.find("J\xC3\xB6rg0;"), std::string::npos);
  // 5000 views beat the other posts, which have at most 999, so this header is the one reported. A
  // mark left in the text would stand between "Header: " and "First".
  const CommandRun bom = RunArgs({"report", folder.File("bom.txt", cases[2].bytes)});
  EXPECT_NE(bom.out.find("Header: First (views: 5000)\n"), std::string::npos);
}

TEST(CommandLine, GuardAndUnreadableFileExitWithOne) {
  // Two lines are too few to be forum pages. The message goes to standard error, and standard
  // output stays empty, so a pipe receives nothing.
  const CommandRun guard = RunArgs({"list", "-"}, "only\ntwo lines\n");
  EXPECT_EQ(guard.code, 1);
  EXPECT_EQ(guard.err, "First you must paste in some forum pages!\n");
  EXPECT_EQ(guard.out, "");
  const CommandRun missing = RunArgs({"vpp", "/no/such/pages.txt"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "Could not load file /no/such/pages.txt\n");
}

TEST(CommandLine, EmptyAndBinaryInputNeverCrash) {
  // Empty input is stopped in the same way as the two lines above, with status 1.
  EXPECT_EQ(RunArgs({"list", "-"}, "").code, 1);
  std::string binary;
  // 7919 is odd, so any 256 bytes in a row hold each byte value once, zero bytes and line ends
  // among them. The largest product, 69999 * 7919, still fits in a 32-bit int.
  for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) % 256);
  const CommandRun run = RunArgs({"html", "-"}, binary);
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("</table>"), std::string::npos);
}

TEST(CommandLine, InvocationTable) {
  struct Case {
    std::vector<std::string> args;
    Invocation::Mode mode;
    std::string command, file;
    bool byViews;
  };
  using M = Invocation::Mode;
  // An option may stand before or after the file. A lone word that is no command is a file for the
  // window, and no arguments at all open the window without one. Only text takes several files,
  // and its file field holds the first.
  const std::vector<Case> cases = {
      {{}, M::Window, "", "", false},
      {{"pages.txt"}, M::Window, "", "pages.txt", false},
      {{"--help"}, M::Help, "", "", false},
      {{"--version"}, M::Version, "", "", false},
      {{"list", "f"}, M::Command, "list", "f", false},
      {{"list", "--by-views", "f"}, M::Command, "list", "f", true},
      {{"list", "f", "--by-views"}, M::Command, "list", "f", true},
      {{"html", "-"}, M::Command, "html", "-", false},
      {{"list"}, M::UsageError, "", "", false},
      {{"list", "a", "b"}, M::UsageError, "", "", false},
      {{"vpp", "--by-views", "f"}, M::UsageError, "", "", false},
      {{"--frobnicate"}, M::UsageError, "", "", false},
      {{"report", "f"}, M::Command, "report", "f", false},
      {{"report", "--by-views", "f"}, M::UsageError, "", "", false},
      {{"text", "a.html", "-", "b.html"}, M::Command, "text", "a.html", false},
      {{"text"}, M::UsageError, "", "", false},
      {{"text", "--from", "2004-05-01", "a.html"}, M::UsageError, "", "", false},
      {{"text", "--by-views", "a.html"}, M::UsageError, "", "", false},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const std::string& a : c.args) label += a + " ";
    SCOPED_TRACE(label);
    const Invocation inv = ParseInvocation(c.args);
    EXPECT_EQ(inv.mode, c.mode);
    // For help, version and usage errors only the mode is checked; the other columns are fillers
    // in those rows.
    if (c.mode == M::Command || c.mode == M::Window) {
      EXPECT_EQ(inv.command, c.command);
      EXPECT_EQ(inv.file, c.file);
      EXPECT_EQ(inv.byViews, c.byViews);
    }
  }
}

TEST(CommandLine, TextPrintsEachPagesTextAndALineEndInTheOrderGiven) {
  const testing::ScratchFolder folder;
  const std::string first =
      folder.File("first.html", "<html><body><p>One &amp; <b>two</b></p><p>three</p></body></html>");
  const std::string second = folder.File("second.html", "<ul><li>a<li>b</ul>");
  // The option follows the files here, and "-" may stand among them. 1K counts as 1024 bytes.
  const Invocation inv = ParseInvocation({"text", second, "-", first, "--max-input", "1K"});
  ASSERT_EQ(inv.mode, Invocation::Mode::Command) << inv.error;
  EXPECT_EQ(inv.files, (std::vector<std::string>{second, "-", first}));
  EXPECT_EQ(inv.maxInput, 1024u);
  // Standard input in Windows-1252, as older saved pages are.
  const CommandRun run = RunArgs({"text", second, "-", first}, "<p>J\xF6rg<br>x</p>");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  // Each page's text is followed by one line end. List items and <br> start a new line, while
  // paragraphs are parted by an empty line, as between "two" and "three".
  EXPECT_EQ(run.out, "a\nb\nJ\xC3\xB6rg\nx\nOne & two\n\nthree\n");
}

TEST(CommandLine, TextPrintsNothingWhenAPageCannotBeRead) {
  const testing::ScratchFolder folder;
  const std::string page = folder.File("page.html", "<p>shown only with the others</p>");
  // The first page can be read, yet it must not be printed: the command has to read the whole list
  // before it writes anything.
  const CommandRun missing = RunArgs({"text", page, "/no/such/page.html", page});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "Could not load file /no/such/page.html\n");
  // A folder can be named like a file but not read as one, and it gets the same message as a
  // missing page.
  const CommandRun folderRun = RunArgs({"text", folder.Path().string()});
  EXPECT_EQ(folderRun.code, 1);
  EXPECT_EQ(folderRun.err, "Could not load file " + folder.Path().string() + "\n");
  // The page holds more than 10 bytes. Here the message names the limit, so the user can tell a
  // size refusal from a missing file.
  const CommandRun tooLarge = RunArgs({"text", "--max-input", "10", page});
  EXPECT_EQ(tooLarge.code, 1);
  EXPECT_EQ(tooLarge.out, "");
  EXPECT_EQ(tooLarge.err,
            "Could not load file " + page + ": it holds more than 10 bytes, the input limit\n");
}

TEST(CommandLine, TextOfEmptyAndBinaryPages) {
  // Unlike list, text accepts empty input: the empty text is printed with its line end.
  EXPECT_EQ(RunArgs({"text", "-"}, "").out, "\n");
  std::string binary;
  for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) % 256);
  const CommandRun run = RunArgs({"text", "-"}, binary);
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(run.out.ends_with("\n"));
}

TEST(CommandLine, ReportTopTakesAWholeNumberFromOneToFifty) {
  const struct {
    std::vector<std::string> args;
    int top;  // 0: a usage error
  } cases[] = {
      {{"report", "f"}, 10},
      {{"report", "--top", "1", "f"}, 1},
      {{"report", "f", "--top", "50"}, 50},
      {{"report", "--top=21", "f"}, 21},
      {{"report", "--top", "0", "f"}, 0},
      {{"report", "--top", "51", "f"}, 0},
      {{"report", "--top", "-3", "f"}, 0},
      {{"report", "--top", "7.5", "f"}, 0},
      {{"report", "--top", "", "f"}, 0},
      {{"report", "--top=", "f"}, 0},
      {{"report", "--top", "010", "f"}, 0},
      {{"report", "f", "--top"}, 0},
      {{"report", "--top", "5"}, 0},  // the count but no FILE
      {{"list", "--top", "5", "f"}, 0},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const std::string& a : c.args) label += a + " ";
    SCOPED_TRACE(label);
    const Invocation inv = ParseInvocation(c.args);
    // 0 can mark a usage error because it is not an accepted count. Where --top is not given, the
    // parser fills in 10.
    if (c.top == 0) {
      EXPECT_EQ(inv.mode, Invocation::Mode::UsageError);
      EXPECT_FALSE(inv.error.empty());
    } else {
      ASSERT_EQ(inv.mode, Invocation::Mode::Command);
      EXPECT_EQ(inv.top, c.top);
      EXPECT_EQ(inv.file, "f");
    }
  }
}

TEST(CommandLine, MaxInputTakesASizeOnEveryCommand) {
  const struct {
    std::vector<std::string> args;
    std::uint64_t size;  // 0: a usage error
  } cases[] = {
      {{"list", "f"}, 0},  // not given: the default, no error
      {{"list", "--max-input", "1000", "f"}, 1000},
      {{"html", "--max-input=64K", "f"}, 64 * 1024},
      {{"csv", "f", "--max-input", "2m"}, 2 * 1024 * 1024},
      {{"report", "--top", "3", "--max-input", "8G", "f"}, std::uint64_t{8} << 30},
      {{"vpp", "--max-input", "17179869183G", "f"}, std::uint64_t{17179869183} << 30},
  };
  // A maxInput of 0 means that the option was not given. The largest size here, 17179869183G, is
  // 2^64 - 2^30 bytes and just fits in 64 bits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const Invocation inv = ParseInvocation(c.args);
    ASSERT_EQ(inv.mode, Invocation::Mode::Command) << inv.error;
    EXPECT_EQ(inv.maxInput, c.size);
    EXPECT_EQ(inv.file, "f");
  }
  // One G more than the largest size makes 2^64 bytes and overflows, and the twenty nines are too
  // large even without a letter. Zero is refused, since it would read as "not given". A sign, a
  // fraction, an unknown letter, a letter alone and a leading space are refused too.
  for (const char* bad :
       {"0", "", "-1", "1.5G", "10T", "K", "17179869184G", "99999999999999999999", " 5"}) {
    SCOPED_TRACE(bad);
    const Invocation inv = ParseInvocation({"list", "--max-input", bad, "f"});
    EXPECT_EQ(inv.mode, Invocation::Mode::UsageError);
    EXPECT_EQ(
        inv.error,
        std::string("--max-input takes a size in bytes, K, M or G after it if you like, not: ") +
            bad);
  }
  EXPECT_EQ(ParseInvocation({"list", "f", "--max-input"}).error, "--max-input needs a SIZE");
}

TEST(CommandLine, InputPastTheLimitIsNotReadAndTheCommandSaysSo) {
  std::string pages = testing::ReadFixture("three-posters.txt");
  // One byte less than the pages hold. Together with the run at the exact size below, this fixes
  // that the limit itself is still allowed.
  const std::string limit = std::to_string(pages.size() - 1);
  const CommandRun over = RunArgs({"list", "--max-input", limit, "-"}, pages);
  EXPECT_EQ(over.code, 1);
  EXPECT_EQ(over.out, "");
  EXPECT_EQ(over.err,
            "Could not load file -: it holds more than " + limit + " bytes, the input limit\n");
  // /dev/zero has no end, so the command can finish only if it stops reading once the limit is
  // passed. The limit is shown as 1 KiB here, a whole unit, and not as 1024 bytes.
  const CommandRun file = RunArgs({"csv", "--max-input", "1K", "/dev/zero"});
  EXPECT_EQ(file.code, 1);
  EXPECT_EQ(file.err, "Could not load file /dev/zero: it holds more than 1 KiB, the input limit\n");
  const CommandRun exact =
      RunArgs({"list", "--max-input", std::to_string(pages.size()), "-"}, pages);
  EXPECT_EQ(exact.code, 0);
  EXPECT_EQ(exact.out, testing::ReadFixture("expected/three-posters.list"));
}

TEST(CommandLine, ReportPrintsTheReportOfTheOpenedScreen) {
  const CommandRun run = RunArgs({"report", "--top", "2", Fixture("three-posters.txt")});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  // The totals are those of the three posters, 12 + 3 + 3 posts and 3400 + 2050 + 150 views,
  // although only two posters are listed.
  const std::string start =
      "Report by Quorvex\nTop 2 Rankings in 6 Categories \n\n"
      "There were a total of 18 posts, and 5600 views.\n";
  EXPECT_EQ(run.out.substr(0, start.size()), start);
  // The heading spells the count as a word. The factors are shorter than in the popular list, 19.9
  // for 19.94 and -5.95 for -5.9524.
  const std::string lastBlock =
      "\n***** TOP TWO POSTERS BY POSTS/VIEWS FACTOR *****\n\n"
      "          Carol                    19.9\n"
      "          Alice                    -5.95\n\n\n";
  // The subtraction below is unsigned, so an output shorter than the block would wrap round. The
  // assertion ends the test before that.
  ASSERT_GE(run.out.size(), lastBlock.size());
  EXPECT_EQ(run.out.substr(run.out.size() - lastBlock.size()), lastBlock);
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Searches again one character after each match, so overlapping matches count too. An empty part
  // would match at each position, size + 1 times.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Each hostile name is one poster of its own counts in every command's output.
TEST(CommandLine, EveryCommandShowsEachNameOnceWithItsCounts) {
  // One input serves the seven outputs. A poster with 3 posts has 30 views, which is why "0" is
  // put after the post count below and why views per post is 10 for each name.
  const std::string pages = testing::HostilePages();
  const std::string list = RunArgs({"list", "-"}, pages).out;
  const std::string views = RunArgs({"list", "--by-views", "-"}, pages).out;
  const std::string popular = RunArgs({"popular", "-"}, pages).out;
  const std::string vpp = RunArgs({"vpp", "-"}, pages).out;
  const std::string html = RunArgs({"html", "-"}, pages).out;
  const std::string csv = RunArgs({"csv", "-"}, pages).out;
  // --top must not be lower than the number of hostile names, or a poster would be missing from
  // some category.
  const std::string report = RunArgs({"report", "--top", "11", "-"}, pages).out;
  for (const testing::HostileName& h : testing::HostileNames()) {
    SCOPED_TRACE(h.what);
    const std::string posts = std::to_string(h.posts);
    // Posts are padded to five characters, "    3" for 3. A count of more than five digits would
    // make the unsigned subtraction wrap.
    const std::string padded = std::string(5 - posts.size(), ' ') + posts;
    // Matching the counts on both sides of the name shows that it was neither split into two
    // posters nor joined with another.
    EXPECT_EQ(Occurrences(list, padded + ";" + h.name + ";" + posts + "0;"), 1u);
    EXPECT_EQ(Occurrences(views, ";" + h.name + ";" + padded + ";"), 1u);
    EXPECT_EQ(Occurrences(popular, ";" + h.name + "\n"), 1u);
    EXPECT_EQ(Occurrences(vpp, "00000010;" + h.name + ";"), 1u);
    // The expected cell is built with the program's own HtmlEscape, and the CSV field below with
    // CsvNameField. So this checks that the commands apply them, not the escaping rules
    // themselves.
    EXPECT_EQ(Occurrences(html, "<td>&nbsp;" + HtmlEscape(h.name) + " &nbsp; </td><td>&nbsp;" +
                                    posts + "0 &nbsp; </td>"),
              1u);
    EXPECT_EQ(Occurrences(csv, "\n" + CsvNameField(h.name) + "," + posts + "," + posts + "0,"), 1u);
    // Once in each of the six categories. Nothing closes the name in this search, so a name that
    // begins another one would be counted with it.
    EXPECT_EQ(Occurrences(report, "          " + h.name), 6u);
  }
}

TEST(CommandLine, UsageNamesEveryCommand) {
  const std::string usage = UsageText();
  for (const char* word :
       {"quorvex list [--by-views] FILE", "quorvex html FILE", "quorvex popular FILE",
        "quorvex vpp FILE", "quorvex FILE", "quorvex csv FILE", "quorvex report [--top N] FILE",
        "quorvex --help", "quorvex --version", "quorvex activity [--by day|week|month] FILE",
        "quorvex hours FILE", "quorvex changes FILE", "--from YYYY-MM-DD", "--to YYYY-MM-DD",
        "--day-first", "--month-first", "quorvex threads [--by-poster] FILE",
        "quorvex pairs FILE", "quorvex text FILE.html..."}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
}

// The words of an example's command line up to its first shell operator (a
// pipe or a redirection), from the word "quorvex" on, without the program.
std::vector<std::string> ExampleArguments(const std::string& line) {
  // Without a " #" find returns npos and the whole line is kept. Words are split at spaces alone,
  // so an example with a quoted argument would be taken apart.
  std::istringstream words(line.substr(0, line.find(" #")));
  std::vector<std::string> args;
  bool seenProgram = false;
  for (std::string word; words >> word;) {
    // An operator before the program's name does not stop the loop, so in "cat f | quorvex list -"
    // the first command is passed over and the arguments are "list" and "-".
    if (seenProgram && (word == "|" || word == ">" || word == "<")) break;
    if (seenProgram) args.push_back(word);
    // Set after the push above, so the program's own name does not become an argument.
    if (word == "quorvex") seenProgram = true;
  }
  return args;
}

// The lines of the usage text's "Examples:" block.
std::vector<std::string> ExampleLines() {
  const std::string usage = UsageText();
  const std::size_t start = usage.find("\nExamples:\n");
  std::vector<std::string> lines;
  // Without the heading the list is empty, and the count of examples in the test below fails.
  if (start == std::string::npos) return lines;
  // 11 is the length of the heading with its two line ends.
  std::istringstream block(usage.substr(start + 11));
  // Reads to the end of the usage text, so the examples must be its last block: any other text
  // after them would be parsed as an example.
  for (std::string line; std::getline(block, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST(CommandLine, UsageShowsOneWorkingExampleOfEveryMode) {
  const struct {
    Invocation::Mode mode;
    std::string command;
  } modes[] = {
      {Invocation::Mode::Window, ""},         {Invocation::Mode::Command, "list"},
      {Invocation::Mode::Command, "html"},    {Invocation::Mode::Command, "popular"},
      {Invocation::Mode::Command, "vpp"},     {Invocation::Mode::Command, "csv"},
      {Invocation::Mode::Command, "report"},  {Invocation::Mode::Command, "activity"},
      {Invocation::Mode::Command, "hours"},   {Invocation::Mode::Command, "changes"},
      {Invocation::Mode::Command, "threads"}, {Invocation::Mode::Command, "pairs"},
      {Invocation::Mode::Command, "text"},
  };
  const std::vector<std::string> lines = ExampleLines();
  // As many lines as modes, with each mode shown exactly once, leaves no room for an example that
  // is not in the table. A new command needs a row here and a line in the usage text.
  ASSERT_EQ(lines.size(), std::size(modes));
  for (const auto& expected : modes) {
    SCOPED_TRACE(expected.command.empty() ? "the window" : expected.command);
    int shown = 0;
    for (const std::string& line : lines) {
      // The examples are only parsed and not run, so the files they name need not exist.
      const Invocation inv = ParseInvocation(ExampleArguments(line));
      ASSERT_NE(inv.mode, Invocation::Mode::UsageError) << line << ": " << inv.error;
      // The mode alone is not enough, since the commands share one mode. For the window the
      // command is empty on both sides.
      if (inv.mode == expected.mode && inv.command == expected.command) ++shown;
    }
    EXPECT_EQ(shown, 1);
  }
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

// Two weeks of March 2004: 1–7 and 8–14, and one post without a date.
const std::string kTwoWeeks =
    "Forum\n"
    "A (views: 10)\nann - 03/01/2004 09:00\n"
    "B (views: 20)\nbob - 03/07/2004 21:30\n"
    "C (views: 5)\nann - 03/08/2004 10:00 PM\n"
    "D (views: 7)\ncid - 03/14/2004 23:59\n"
    "E (views: 1)\ncid - sometime\n";

TEST(CommandLine, APeriodCountsOnlyItsPostsAndSaysHowManyHadNoDate) {
  // Without a period the undated post counts too: cid has 2 posts and 7 + 1 = 8 of 43 views, 18.6
  // %. There is then no message about dates.
  const CommandRun all = RunArgs({"list", "-"}, kTwoWeeks);
  EXPECT_EQ(all.out, "    2;cid;8;40;18.6\n    2;ann;15;40;34.88\n    1;bob;20;20;46.51\n");
  EXPECT_EQ(all.err, "");
  // Uses both spellings of an option, with a space and with an equals sign. Both end days belong
  // to the period: the post of 14 March at 23:59 is counted.
  const CommandRun second =
      RunArgs({"list", "--from", "2004-03-08", "--to=2004-03-14", "-"}, kTwoWeeks);
  EXPECT_EQ(second.code, 0);
  EXPECT_EQ(second.out, "    1;cid;7;50;58.33\n    1;ann;5;50;41.67\n");
  EXPECT_EQ(second.err, "1 post has no date that could be read, so the period leaves it out.\n");
  // Only the end is given, so the start is taken from the earliest dated post, 1 March.
  const CommandRun report = RunArgs({"report", "--to", "2004-03-07", "-"}, kTwoWeeks);
  EXPECT_EQ(report.out.substr(0, report.out.find("\n\n")),
            "Report by Quorvex\nTop 10 Rankings in 6 Categories \n"
            "Posts from 2004-03-01 to 2004-03-07");
  // Here the end is missing and is taken from the last dated post, which makes a period of a
  // single day.
  const CommandRun html = RunArgs({"html", "--from", "2004-03-14", "-"}, kTwoWeeks);
  EXPECT_NE(html.out.find("<caption>Posts from 2004-03-14 to 2004-03-14</caption>"),
            std::string::npos);
  // The last post is older than the start, so the end is moved up to the start and the message
  // names one day. It is searched for, not compared whole, because standard error may also hold
  // the message about the undated post.
  const CommandRun none = RunArgs({"csv", "--from", "2005-01-01", "-"}, kTwoWeeks);
  EXPECT_NE(none.err.find("No post was written in the period 2005-01-01 to 2005-01-01.\n"),
            std::string::npos);
}

TEST(CommandLine, ActivityHoursAndChangesPrintTheirCsv) {
  // Weeks run from Monday, and 1 March 2004 is one. The first week has ann's 10 and bob's 20
  // views, the second 5 + 7 = 12. The undated post is in neither.
  EXPECT_EQ(RunArgs({"activity", "--by", "week", "-"}, kTwoWeeks).out,
            "date,posts,posters,views\n2004-03-01,2,2,30\n2004-03-08,2,2,12\n");
  // Four dated posts by three posters: ann wrote two of them but is counted once.
  EXPECT_EQ(RunArgs({"activity", "--by=month", "-"}, kTwoWeeks).out,
            "date,posts,posters,views\n2004-03,4,3,42\n");
  // Without --by the rows are days. The period begins on the 6th, but the first row is the 7th,
  // the day of the first post in it.
  const std::string days =
      RunArgs({"activity", "--from", "2004-03-06", "--to", "2004-03-08", "-"}, kTwoWeeks).out;
  EXPECT_EQ(days, "date,posts,posters,views\n2004-03-07,1,1,20\n2004-03-08,1,1,5\n");
  const std::string hours = RunArgs({"hours", "-"}, kTwoWeeks).out;
  std::istringstream rows(hours);
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  // A heading and seven weekdays, Monday first. The assertion comes before the lines are read by
  // index.
  ASSERT_EQ(lines.size(), 8U);
  EXPECT_EQ(lines[0].substr(0, 14), "weekday,0,1,2,");
  // ann on Monday at 09:00 and at 22:00; bob on Sunday at 21:00, cid at 23:00.
  EXPECT_EQ(lines[1], "Monday,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1,0");
  EXPECT_EQ(lines[7], "Sunday,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,1");
  // cid wrote nothing dated before the period and is new; bob wrote only before it and is quiet.
  // ann has a post on either side and gets no row.
  EXPECT_EQ(RunArgs({"changes", "--from", "2004-03-08", "--to", "2004-03-14", "-"}, kTwoWeeks).out,
            "change,name,posts in period,posts before,first post,last post\n"
            "new,cid,1,0,2004-03-14,2004-03-14\n"
            "quiet,bob,0,1,2004-03-07,2004-03-07\n");
}

// A paste of two posts eight thousand years apart: a row a day or a week
// would be millions of rows; the command counts months and says so, and a
// period of fewer days is counted per day.
TEST(CommandLine, ActivityOfPagesThatSpanCenturiesIsCountedPerMonth) {
  const std::string pages =
      "Forum\nOld (views: 3)\nann - 03/04/0001\nNew (views: 4)\nbob - 03/04/9999\nend\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
    std::size_t rows;
    std::string first, last;
  };
  // Months from 0001-03 to 9999-03 make 9998 * 12 + 1 = 119977 rows, just within the limit, empty
  // months included. The case from the year 9000 covers some 365000 days and still counts days,
  // because its only post makes a single row.
  const std::vector<Case> cases = {
      {{"activity", "-"},
       "quorvex: From 0001-03-04 to 9999-03-04 a row a day makes 3651695 rows, more than "
       "120000: the activity is counted per month instead.\n",
       119977, "0001-03,1,1,3", "9999-03,1,1,4"},
      {{"activity", "--by", "week", "-"},
       "quorvex: From 0001-03-04 to 9999-03-04 a row a week makes 521672 rows, more than "
       "120000: the activity is counted per month instead.\n",
       119977, "0001-03,1,1,3", "9999-03,1,1,4"},
      {{"activity", "--by", "month", "-"}, "", 119977, "0001-03,1,1,3", "9999-03,1,1,4"},
      {{"activity", "--from", "9000-01-01", "-"}, "", 1, "9999-03-04,1,1,4", "9999-03-04,1,1,4"},
      {{"activity", "--to", "0300-12-31", "-"}, "", 1, "0001-03-04,1,1,3", "0001-03-04,1,1,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const CommandRun run = RunArgs(c.args, pages);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, c.err);
    std::vector<std::string> lines;
    std::istringstream rows(run.out);
    for (std::string line; std::getline(rows, line);) lines.push_back(line);
    // One line more than the rows, for the heading. Checking the number first keeps the reads by
    // index within the output.
    ASSERT_EQ(lines.size(), c.rows + 1);
    EXPECT_EQ(lines[0], "date,posts,posters,views");
    EXPECT_EQ(lines[1], c.first);
    EXPECT_EQ(lines.back(), c.last);
  }
}

TEST(CommandLine, DatesOptionsAreCheckedAndTheOrderCanBeTold) {
  // The type is written out because nested braces give the loop no type to deduce. The cases are a
  // day that does not exist, another date format, an end before the start, a missing value, an
  // unknown unit, and --by on a command that does not take it.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"list", "--from", "2004-02-30", "f"},
           {"list", "--to", "03/01/2004", "f"},
           {"list", "--from", "2004-03-02", "--to", "2004-03-01", "f"},
           {"list", "f", "--from"},
           {"activity", "--by", "year", "f"},
           {"list", "--by", "week", "f"}}) {
    EXPECT_EQ(ParseInvocation(args).mode, Invocation::Mode::UsageError) << args[1];
  }
  // Both dates can be read in two ways. By default the month comes first, which gives 3 April and
  // 3 May, two rows. With --day-first they are 4 and 5 March and share one.
  const std::string dayFirst =
      "F\nA (views: 1)\nann - 04/03/2004\nB (views: 1)\nbob - 05/03/2004\n";
  EXPECT_EQ(RunArgs({"activity", "--by", "month", "-"}, dayFirst).out,
            "date,posts,posters,views\n2004-04,1,1,1\n2004-05,1,1,1\n");
  EXPECT_EQ(RunArgs({"activity", "--by", "month", "--day-first", "-"}, dayFirst).out,
            "date,posts,posters,views\n2004-03,2,2,2\n");
}

}  // namespace
}  // namespace quorvex

namespace quorvex {
namespace {

// Two threads, one with a reply to the reply; and an answer to oneself.
const std::string kTwoThreads =
    "Forum\n"
    "NEW: First *PIC* (views: 10)\nann - 03/01/2004 09:00\n"
    "    NEW: Re: First (views: 4)\nbob - 03/01/2004 10:00\n"
    "        NEW: Re: First (views: 2)\nann - 03/02/2004 10:00\n"
    "NEW: =Second, with a comma (views: 7)\ncid - 03/03/2004 11:00\n"
    "    NEW: Re: Second (views: 1)\ncid - 03/03/2004 12:00\n"
    "    NEW: Re: Second (views: 3)\nbob - 03/04/2004 12:00\n";

TEST(CommandLine, ThreadsAndPairsPrintTheirCsv) {
  // "NEW:" and "*PIC*" are dropped from the title. Depth counts levels of reply: 2 where a reply
  // was answered, 1 where both replies answer the first post. A title that begins with an equals
  // sign gets an apostrophe before it, so that a spreadsheet shows it as text, and its comma makes
  // the quotes necessary.
  EXPECT_EQ(RunArgs({"threads", "-"}, kTwoThreads).out,
            "title,starter,posts,replies,posters,views,first post views,first post,last post,"
            "depth,partial\n"
            "First,ann,3,2,2,16,10,2004-03-01,2004-03-02,2,no\n"
            "\"'=Second, with a comma\",cid,3,2,2,11,7,2004-03-03,2004-03-04,1,no\n");
  // cid's answer to cid counts as a reply written but not as one received, so cid has one of each
  // although two replies stand below cid's post. The last column is replies written out of posts:
  // 1 of 2 for ann, 2 of 2 for bob.
  EXPECT_EQ(RunArgs({"threads", "--by-poster", "-"}, kTwoThreads).out,
            "name,posts,threads started,replies written,replies received,answered by,reply %\n"
            "ann,2,1,1,1,1,50\n"
            "bob,2,0,2,1,1,100\n"
            "cid,2,1,1,1,1,50\n");
  // cid's answer to cid is no pair.
  EXPECT_EQ(RunArgs({"pairs", "-"}, kTwoThreads).out,
            "replier,replied_to,replies\nann,bob,1\nbob,ann,1\nbob,cid,1\n");
  // Only bob's reply lies in the period. The post it answers is a day older, yet the pair still
  // names cid, so replies have to be matched to their posts before the period is applied.
  EXPECT_EQ(RunArgs({"pairs", "--from", "2004-03-04", "-"}, kTwoThreads).out,
            "replier,replied_to,replies\nbob,cid,1\n");
  EXPECT_EQ(ParseInvocation({"pairs", "--by-poster", "f"}).mode, Invocation::Mode::UsageError);
}

// A mapped file that another program cuts short while it is read ends the
// command with a message and status 1, not a crash.
TEST(MappedFileGuardDeathTest, AFileCutShortWhileReadEndsWithAMessage) {
  const std::string path = ::testing::TempDir() + "quorvex-cut-short.txt";
  // The temporary stream is closed at the end of this statement, so the four megabytes are in the
  // file before the child process maps it.
  std::ofstream(path, std::ios::binary) << std::string(4 * 1024 * 1024, 'x');
  const auto readAfterCut = [&path] {
    // Must come before the mapping is read, since the bad read arrives as a signal and not as an
    // error that the reading code could return.
    ExitCleanlyIfCutShort(path);
    ReadResult mapped = ReadFileBytes(path, DefaultInputLimit(), FileAccess::Map);
    // Each way out has a status of its own: 2 if the file could not be read at all, 3 or 4 if the
    // loop came to its end. Only the guard gives the expected 1.
    if (!mapped) std::_Exit(2);
    // The mapping keeps its old length while the file now has none, so on POSIX systems the next
    // touch of a page raises SIGBUS.
    std::filesystem::resize_file(path, 0);
    // The sum goes into the exit status, so the compiler cannot drop the reads as unused.
    unsigned sum = 0;
    for (const char c : mapped->View()) sum += static_cast<unsigned char>(c);
    std::_Exit(sum == 0 ? 3 : 4);
  };
  // EXPECT_EXIT runs the lambda in a child process, so the test program survives its end. The text
  // is a pattern that is looked for in the child's standard error.
  EXPECT_EXIT(readAfterCut(), ::testing::ExitedWithCode(1),
              "quorvex: " + path + " was cut short while it was read");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace quorvex
