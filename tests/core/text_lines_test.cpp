#include "core/text_lines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_file.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;

TEST(TextLinesTest, SplitLinesEndsLinesAtEveryLineBreak) {
  struct Case {
    const char* name;
    std::string_view text;
    std::vector<std::string_view> expected;
  };
  const std::vector<Case> cases = {
      {"empty text has no lines", "", {}},
      {"one line without a break", "abc", {"abc"}},
      {"final break adds no line", "a\n", {"a"}},
      {"empty line before the final break", "a\n\n", {"a", ""}},
      {"lone CR", "\r", {""}},
      {"lone LF", "\n", {""}},
      {"CR LF is one break", "a\r\nb\r\n", {"a", "b"}},
      {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
      {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"mixed breaks", "one\rtwo\nthree\r\nfour", {"one", "two", "three", "four"}},
      {"blank lines kept", "x\r\n\r\n  \r\ny", {"x", "", "  ", "y"}},
      {"CR at the very end", "a\r", {"a"}},
      {"other controls stay in the line",
       "a\tb\x0B"
       "c",
       {"a\tb\x0B"
        "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitLines(c.text), c.expected);
  }
}

TEST(TextLinesTest, NormalizeLineBreaksKeepsTheSameLines) {
  for (const std::string_view text : {"", "a\r\nb\rc\nd", "x\r", "\r\r\n\n", "no break"}) {
    SCOPED_TRACE(text);
    const std::string normalized = NormalizeLineBreaks(text);
    EXPECT_EQ(normalized.find('\r'), std::string::npos);
    EXPECT_EQ(SplitLines(normalized), SplitLines(text));
  }
  EXPECT_EQ(NormalizeLineBreaks("a\r\nb\rc\n"), "a\nb\nc\n");
}

TEST(TextLinesTest, SplitLinesViewsPointIntoTheText) {
  const std::string text = "first\r\nsecond";
  const std::vector<std::string_view> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].data(), text.data());
  EXPECT_EQ(lines[1].data(), text.data() + 7);
}

TEST(TextLinesTest, JoinLinesCrLfEndsEveryLine) {
  EXPECT_EQ(JoinLinesCrLf({}), "");
  EXPECT_EQ(JoinLinesCrLf({""}), "\r\n");
  EXPECT_EQ(JoinLinesCrLf({"a", "", "b c"}), "a\r\n\r\nb c\r\n");
}

TEST(TextLinesTest, JoinThenSplitGivesTheLinesBack) {
  const std::vector<std::string> lines = {"    3;bob;150;16.67;2.679", "", "  J\xC3\xB6rg ", ";"};
  const std::string joined = JoinLinesCrLf(lines);
  const std::vector<std::string_view> split = SplitLines(joined);
  EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), lines);
}

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("quorvex_text_file_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  static std::string RawBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static void WriteRaw(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // The decoded text of a file, or nothing when it cannot be read.
  static std::optional<std::string> ReadText(const std::string& path) {
    const std::optional<ByteBuffer> text = ReadTextFile(path);
    if (!text) return std::nullopt;
    return std::string(text->View());
  }

  fs::path dir_;
};

TEST_F(TextFileTest, WritesBytesAsGivenAndReadsThemBack) {
  const std::string path = PathOf("pane.txt");
  const std::string text = JoinLinesCrLf({"Top posters", "J\xC3\xB6rg;12", ""});
  ASSERT_TRUE(WriteTextFile(path, text));
  EXPECT_EQ(RawBytes(path), text);
  EXPECT_EQ(ReadText(path), std::optional<std::string>(text));
}

TEST_F(TextFileTest, WriteReplacesALongerFile) {
  const std::string path = PathOf("grid.txt");
  ASSERT_TRUE(WriteTextFile(path, std::string(1000, 'x')));
  ASSERT_TRUE(WriteTextFile(path, "short"));
  EXPECT_EQ(RawBytes(path), "short");
}

TEST_F(TextFileTest, KeepsBinaryBytesOfTheGridFile) {
  const std::string path = PathOf("grid.bin");
  const std::string cells(
      "a\0b\x01"
      "c\r\n",
      7);
  ASSERT_TRUE(WriteTextFile(path, cells));
  EXPECT_EQ(RawBytes(path), cells);
}

TEST_F(TextFileTest, ReadDecodesTheFileText) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::string_view expected;
  };
  const std::vector<Case> cases = {
      {"empty file", "", ""},
      {"byte-order mark dropped", "\xEF\xBB\xBFPosts\r\n", "Posts\r\n"},
      {"windows-1252 page", "M\xFCller - (views: 5)\r\n", "M\xC3\xBCller - (views: 5)\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("pages.txt");
    WriteRaw(path, c.bytes);
    EXPECT_EQ(ReadText(path), std::optional<std::string>(std::string(c.expected)));
  }
}

TEST_F(TextFileTest, ReadsALargeFileWhole) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "    " + std::to_string(i) + ";poster;12\r\n";
  const std::string path = PathOf("big.txt");
  WriteRaw(path, text);
  const std::optional<std::string> read = ReadText(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), text.size());
  EXPECT_TRUE(*read == text);
}

TEST_F(TextFileTest, ReadFailsForMissingFilesAndDirectories) {
  EXPECT_EQ(ReadText(PathOf("missing.txt")), std::nullopt);
  EXPECT_EQ(ReadText(dir_.string()), std::nullopt);
}

TEST_F(TextFileTest, WriteFailsWhereNoFileCanBeMade) {
  EXPECT_FALSE(WriteTextFile(dir_.string(), "x"));
  EXPECT_FALSE(WriteTextFile(PathOf("no_such_folder/out.txt"), "x"));
}

}  // namespace
}  // namespace quorvex
