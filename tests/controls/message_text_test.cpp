/*
 * Runs ShortenForScreen over a table of texts and limits, checking that a text within its limits
 * comes back unchanged and that an overlong word, line or text loses its tail to an ellipsis;
 * lengths count characters, so the two bytes of "ë" are one.
 */
#include "controls/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex {
namespace {

const std::string E(kEllipsis);

TEST(ShortenForScreen, CutsLongLinesLongWordsAndManyLinesAndKeepsWhatFits) {
  const struct {
    const char* what;
    std::string text;
    // Holds the longest line, the longest word and the number of lines, in that order: {6, 5, 1}
    // cuts the seven characters of "ab de f" after six, while {100, 12, 2} cuts the second-last
    // field's word after the twelve of "viewstr=7777".
    MessageLimits limits;
    std::string shown;
  } cases[] = {
      {"fits", "Error in number, try again!", {40, 10, 3}, "Error in number, try again!"},
      {"exactly the limits", "abcde", {5, 5, 1}, "abcde"},
      {"a line one character over", "ab de f", {6, 5, 1}, "ab de " + E},
      {"a word one character over", "abcdef", {9, 5, 1}, "abcde" + E},
      {"words of the limit wrap", "abcde abcde abcde", {30, 5, 1}, "abcde abcde abcde"},
      {"a quoted input line", "error in UpdateArray: viewstr=" + std::string(2'000'000, '7'),
       {100, 12, 2}, "error in UpdateArray: viewstr=7777" + E},
      {"a tab ends a word", "abc\tdef", {9, 3, 1}, "abc\tdef"},
      {"characters, not bytes", "Zo\xC3\xAB\xC3\xAB\xC3\xAB", {9, 4, 1}, "Zo\xC3\xAB\xC3\xAB" + E},
      {"each line on its own", "short\n" + std::string(9, 'x') + "\nend", {5, 5, 9},
       "short\nxxxxx" + E + "\nend"},
      {"lines beyond the last", "1\n2\n3\n4", {5, 5, 2}, "1\n2\n" + E},
      {"a final line break adds nothing", "1\n2\n", {5, 5, 2}, "1\n2\n"},
      {"empty", "", {5, 5, 2}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortenForScreen(c.text, c.limits), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace quorvex
