#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/byte_buffer.h"
#include "core/text_file.h"
#include "core/text_lines.h"

namespace quorvex {
namespace {

std::vector<std::string_view> AllLines(const TextLines& lines) {
  std::vector<std::string_view> all;
  for (std::size_t i = 0; i < lines.Count(); ++i) all.push_back(lines[i]);
  return all;
}

// Random text over the bytes that matter to line breaks, so that CR LF pairs
// are split and joined by edits, with lines now and then longer than one
// sixteen-byte search block.
std::string RandomText(std::mt19937& random, std::size_t maxLength) {
  static constexpr std::string_view kBytes = "ab\r\n\n\r x\xC3\xA9";
  std::uniform_int_distribution<std::size_t> length(0, maxLength);
  std::uniform_int_distribution<std::size_t> pick(0, kBytes.size() - 1);
  std::uniform_int_distribution<int> longRun(0, 9);
  std::string text;
  const std::size_t n = length(random);
  while (text.size() < n) {
    if (longRun(random) == 0) text.append(20, 'y');
    text += kBytes[pick(random)];
  }
  return text;
}

TEST(TextLinesTest, FindsTheSameLinesAsSplitLines) {
  for (const std::string_view text :
       {"", "abc", "a\n", "a\n\n", "\r", "\n", "a\r\nb\r\n", "a\n\rb", "a\r\r\nb",
        "one\rtwo\nthree\r\nfour", "0123456789abcdef\r\n0123456789abcdef\rx"}) {
    SCOPED_TRACE(text);
    const TextLines lines(text);
    EXPECT_EQ(AllLines(lines), SplitLines(text));
    EXPECT_EQ(lines.Text(), text);
  }
}

TEST(TextLinesTest, LineAtNamesTheLineHoldingAnOffset) {
  const TextLines lines(std::string_view("ab\r\ncd\n\nef\n"));
  // a b CR LF c d LF LF e f LF: offsets 0..10, and 11 is the end.
  const std::vector<std::size_t> expected = {0, 0, 0, 0, 1, 1, 1, 2, 3, 3, 3, 4};
  for (std::size_t offset = 0; offset < expected.size(); ++offset) {
    EXPECT_EQ(lines.LineAt(offset), expected[offset]) << "offset " << offset;
  }
  EXPECT_EQ(TextLines(std::string_view("ab")).LineAt(2), 0u);
  EXPECT_EQ(TextLines(std::string_view("")).LineAt(0), 0u);
}

// Every edit must leave the same lines a fresh index of the new text finds.
TEST(TextLinesTest, EditsKeepTheIndexAsAFreshPassWouldFindIt) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::string text = RandomText(random, 80);
    TextLines lines{std::string_view(text)};
    for (int edit = 0; edit < 20; ++edit) {
      std::uniform_int_distribution<std::size_t> at(0, text.size());
      const std::size_t pos = at(random);
      std::uniform_int_distribution<std::size_t> span(0, text.size() - pos);
      const std::size_t count = span(random);
      const std::string with = RandomText(random, 6);
      text.replace(pos, count, with);
      lines.Replace(pos, count, with);
      ASSERT_EQ(lines.Text(), text);
      ASSERT_EQ(AllLines(lines), SplitLines(text))
          << "round " << round << " edit " << edit << " at " << pos << " removing " << count;
      ASSERT_EQ(lines.LineStart(lines.Count()), text.size());
    }
  }
}

TEST(TextLinesTest, CrLfTextWritesEveryLineWithCrLf) {
  EXPECT_EQ(CrLfText(TextLines(std::string_view("a\nb\r\rc\r\n"))), "a\r\nb\r\n\r\nc\r\n");
  EXPECT_EQ(CrLfText(TextLines(std::string_view(""))), "");
}

TEST(ByteBufferTest, GrowsMovesTheStartAndReplacesInPlace) {
  ByteBuffer buffer(std::string_view("\xEF\xBB\xBFhello"));
  buffer.DropFront(3);
  EXPECT_EQ(buffer.View(), "hello");
  buffer.Append(std::string(100000, 'x'));
  EXPECT_EQ(buffer.size(), 100005u);
  EXPECT_EQ(buffer.View().substr(0, 6), "hellox");
  buffer.Replace(1, 100003, "ipp");
  EXPECT_EQ(buffer.View(), "hippx");
  // The replacement may come from the buffer itself.
  buffer.Replace(0, 0, buffer.View().substr(1, 3));
  EXPECT_EQ(buffer.View(), "ipphippx");
  buffer.Replace(50, 5, "!");  // past the end: appended
  EXPECT_EQ(buffer.View(), "ipphippx!");
  const ByteBuffer moved = std::move(buffer);
  EXPECT_EQ(moved.View(), "ipphippx!");
  EXPECT_TRUE(buffer.empty());  // NOLINT(bugprone-use-after-move): a moved-from buffer is empty
  buffer.DropFront(10);
  EXPECT_EQ(buffer.View(), "");
}

// A big buffer grows by having its pages moved into a bigger block: the text
// keeps every byte in order through each growth, small to big and big to
// bigger, with its start moved past a byte-order mark and edits between.
TEST(ByteBufferTest, ABigTextKeepsItsBytesThroughEveryGrowth) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> length(1, std::size_t{3} << 20);
  ByteBuffer buffer(std::string_view("\xEF\xBB\xBF"));
  buffer.DropFront(3);
  std::string expected;
  while (expected.size() < (std::size_t{40} << 20)) {
    std::string piece(length(random), '\0');
    for (char& c : piece) c = static_cast<char>(byte(random));
    // Half the pieces are written into room asked for, as a read does.
    if (expected.size() % 2 == 0) {
      buffer.Append(piece);
    } else {
      std::memcpy(buffer.AppendSpace(piece.size()), piece.data(), piece.size());
      buffer.Commit(piece.size());
    }
    expected += piece;
    ASSERT_EQ(buffer.size(), expected.size());
  }
  EXPECT_TRUE(buffer.View() == expected);
  buffer.Replace(10, 5, "edit");
  expected.replace(10, 5, "edit");
  buffer.Append(std::string(std::size_t{30} << 20, 'z'));
  expected.append(std::size_t{30} << 20, 'z');
  EXPECT_TRUE(buffer.View() == expected);
}

TEST(TextFileReadTest, ReadsAPipeWholeUntilItsWriterCloses) {
  int ends[2] = {-1, -1};
  ASSERT_EQ(::pipe(ends), 0);
  std::string sent;
  for (int i = 0; i < 50000; ++i) sent += "Line " + std::to_string(i) + " (views: 3)\r\n";
  std::thread writer([&] {
    std::size_t done = 0;
    while (done < sent.size()) {
      const ssize_t wrote =
          ::write(ends[1], sent.data() + done, std::min<std::size_t>(4096, sent.size() - done));
      if (wrote <= 0) break;
      done += static_cast<std::size_t>(wrote);
    }
    ::close(ends[1]);
  });
  const ReadResult read = ReadFileBytes("/dev/fd/" + std::to_string(ends[0]));
  writer.join();
  ::close(ends[0]);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), sent.size());
  EXPECT_TRUE(read->View() == sent);
}

TEST(TextFileReadTest, ReadsAStreamWholeInPieces) {
  std::string sent(300000, 'p');
  sent.insert(0, "\xEF\xBB\xBF");
  std::istringstream in(sent);
  const ReadResult read = ReadTextStream(in);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->View(), std::string_view(sent).substr(3));
}

}  // namespace
}  // namespace quorvex
