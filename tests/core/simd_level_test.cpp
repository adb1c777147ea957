// The byte searches give the same answers at every vector level the
// processor runs: a plain loop is the reference.
#include "core/simd_level.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/byte_map.h"
#include "core/byte_search.h"
#include "core/text_lines.h"

namespace quorvex {
namespace {

std::size_t PlainFindEither(std::string_view text, std::size_t pos, char a, char b) {
  for (std::size_t i = pos; i < text.size(); ++i) {
    if (text[i] == a || text[i] == b) return i;
  }
  return text.size();
}

// The lines as a plain reading gives them: CR LF, CR and LF each end one.
std::vector<std::string> PlainLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Texts of every length up to three 64-byte blocks with the bytes searched
// for at every place, a CR LF pair across each step's border among them.
std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (std::size_t length = 0; length <= 192; length += 7) {
    for (std::size_t at = 0; at < length; at += 5) {
      std::string text(length, 'x');
      text[at] = '(';
      if (at + 31 < length) text[at + 31] = '\\';
      if (at + 15 < length) text[at + 15] = '\r';
      if (at + 16 < length) text[at + 16] = '\n';
      if (at + 33 < length) text[at + 33] = '\n';
      texts.push_back(text);
    }
  }
  return texts;
}

class SimdLevelTest : public ::testing::TestWithParam<SimdLevel> {
 protected:
  void SetUp() override {
    if (UseSimdLevel(GetParam()) != GetParam()) GTEST_SKIP() << "the processor lacks AVX2";
  }
  void TearDown() override { UseSimdLevel(MachineSimdLevel()); }
};

TEST_P(SimdLevelTest, FindEitherByteFindsWhatAPlainLoopFinds) {
  for (const std::string& text : Texts()) {
    for (std::size_t pos = 0; pos <= text.size(); pos += 3) {
      ASSERT_EQ(FindEitherByte(text, pos, '(', '\\'), PlainFindEither(text, pos, '(', '\\'))
          << "length " << text.size() << " from " << pos;
    }
  }
}

// Needles of one byte to past a vector's width, at every place of texts that
// hold their first or last byte (or both) at many places besides.
TEST(ByteSearch, FindTextFindsWhatTheStandardSearchFinds) {
  const std::string needles[] = {"p", "pp", "p2", "poster0113", "poster0113 - 0", "p - p",
                                 std::string(17, 'p') + "q", "poster" + std::string(20, '0') + "x"};
  for (const std::string& needle : needles) {
    for (std::size_t length = 0; length <= 80; length += 3) {
      for (std::size_t at = 0; at + needle.size() <= length; at += 5) {
        // Near misses all round: the first byte, the last byte, both but a middle one.
        std::string text;
        for (std::size_t k = 0; text.size() < length; ++k) {
          text += k % 3 == 0 ? needle.front() : k % 3 == 1 ? needle.back() : 'x';
        }
        if (needle.size() > 2) text.replace(at / 2, needle.size(), needle.substr(0, needle.size() - 2) + "x" + needle.back());
        text.resize(length);
        for (const std::string& candidate : {text, std::string(text).replace(at, needle.size(), needle)}) {
          ASSERT_EQ(FindText(candidate, needle), std::string_view(candidate).find(needle))
              << "needle \"" << needle << "\" in \"" << candidate << "\"";
        }
      }
    }
  }
  EXPECT_EQ(FindText("abc", ""), std::string_view::npos);
  EXPECT_EQ(FindText("ab", "abc"), std::string_view::npos);
}

// How many blocks the map sorts at once: one and two, so that the short texts
// cross from chunk to chunk, and as many as it sorts when the parser reads.
constexpr unsigned kChunkShifts[] = {0, 1, ByteMap::kChunkShift};

// The byte map answers as the plain loops do, asked forward as the parser
// asks and backward, across its kept chunks.
TEST_P(SimdLevelTest, TheByteMapFindsWhatAPlainLoopFinds) {
  for (const unsigned shift : kChunkShifts) {
    for (const std::string& text : Texts()) {
      ByteMap map(text, shift);
      for (std::size_t pos = 0; pos <= text.size(); pos += 3) {
        ASSERT_EQ(map.NextMark(pos), PlainFindEither(text, pos, '(', '\\'))
            << "length " << text.size() << " from " << pos << " shift " << shift;
        ASSERT_EQ(map.NextBreak(pos), PlainFindEither(text, pos, '\n', '\r'))
            << "length " << text.size() << " from " << pos << " shift " << shift;
      }
      for (std::size_t pos = text.size() + 1; pos-- > 0;) {
        ASSERT_EQ(map.NextBreak(pos), PlainFindEither(text, pos, '\n', '\r'))
            << "backwards, length " << text.size() << " from " << pos << " shift " << shift;
      }
    }
  }
}

// Asks for every mark in turn, as the parser walks a text.
void WalkEveryMark(ByteMap& map, std::size_t size) {
  std::size_t at = map.NextMark(0);
  while (at < size) at = map.NextMark(at + 1);
}

// Walking every mark tells whether a byte of 0x80 or above is in the text,
// wherever it stands; a map that has not looked cannot say there is none.
TEST_P(SimdLevelTest, TheByteMapTellsPlainAsciiOnlyAfterSeeingEveryByte) {
  for (const unsigned shift : kChunkShifts) {
    for (const std::string& ascii : Texts()) {
      {
        ByteMap map(ascii, shift);
        EXPECT_EQ(map.MayHoldHighBytes(0, ascii.size()), !ascii.empty());
        WalkEveryMark(map, ascii.size());
        EXPECT_FALSE(map.MayHoldHighBytes(0, ascii.size()))
            << "length " << ascii.size() << " shift " << shift;
      }
      for (std::size_t high = 0; high < ascii.size(); high += 13) {
        std::string text = ascii;
        text[high] = '\xE9';
        ByteMap map(text, shift);
        WalkEveryMark(map, text.size());
        EXPECT_TRUE(map.MayHoldHighBytes(0, text.size()))
            << "length " << text.size() << " at " << high << " shift " << shift;
      }
    }
  }
}

TEST_P(SimdLevelTest, TheLineIndexHoldsTheLinesAPlainReadingFinds) {
  for (const std::string& text : Texts()) {
    const TextLines lines{std::string_view(text)};
    const std::vector<std::string> expected = PlainLines(text);
    ASSERT_EQ(lines.Count(), expected.size()) << "length " << text.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(lines[i], expected[i]) << "length " << text.size() << " line " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SimdLevelTest,
                         ::testing::Values(SimdLevel::Sse2, SimdLevel::Avx2),
                         [](const ::testing::TestParamInfo<SimdLevel>& level) {
                           return level.param == SimdLevel::Sse2 ? "Sse2" : "Avx2";
                         });

}  // namespace
}  // namespace quorvex
