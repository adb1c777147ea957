/*
 * Cuts fields out of delimited lines, and pads or strips number texts. The padding functions share
 * one count of missing fill characters, and a text already wide enough comes back unchanged.
 * DeZero brings a decimal text to its shortest form with a digit on both sides of the point, and
 * MakeRealSortstring builds on it.
 */
#include "text_fields.h"

#include <cstddef>

#include "utf8.h"

namespace quorvex {
namespace {

// How many fill characters bring the text up to the width (never a cut).
std::size_t FillCount(std::string_view text, int width) {
  // A negative width would turn into a huge unsigned number in the cast below; the comparison
  // before the subtraction guards against the same wrap.
  if (width <= 0) return 0;
  const auto wanted = static_cast<std::size_t>(width);
  const std::size_t have = CharCount(text);
  return have < wanted ? wanted - have : 0;
}

std::string PadLeft(std::string_view text, int width, char fill) {
  std::string out(FillCount(text, width), fill);
  out += text;
  return out;
}

std::string PadRight(std::string_view text, int width, char fill) {
  std::string out(text);
  out.append(FillCount(text, width), fill);
  return out;
}

// Removes the first '-' wherever it stands; tells whether there was one.
bool TakeSign(std::string& text) {
  const std::size_t minus = text.find('-');
  if (minus == std::string::npos) return false;
  text.erase(minus, 1);
  return true;
}

// Zeros become spaces here and in the next function, and the Trim in DeZero then removes them.
void BlankZerosAtStart(std::string& text) {
  for (std::size_t i = 0; i < text.size() && text[i] == '0'; ++i) text[i] = ' ';
}

void BlankZerosAtEnd(std::string& text) {
  for (std::size_t i = text.size(); i > 0 && text[i - 1] == '0'; --i) text[i - 1] = ' ';
}

}  // namespace

// Fields count from 1: in "a;b;c" field 2 is "b", and field 4 is empty. The result is a view into
// `line`, so it must not outlive that text.
std::string_view Fieldn(int n, std::string_view line) {
  if (n < 1) return {};
  std::size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t delimiter = line.find(kFieldDelimiter, start);
    if (delimiter == std::string_view::npos) return {};
    start = delimiter + 1;
  }
  const std::size_t end = line.find(kFieldDelimiter, start);
  return line.substr(start, end == std::string_view::npos ? line.npos : end - start);
}

std::string leftSpacepad(std::string_view text, int width) { return PadLeft(text, width, ' '); }

std::string RightSpacepad(std::string_view text, int width) { return PadRight(text, width, ' '); }

std::string AddSpacesTo(std::string_view text, int width) { return RightSpacepad(text, width); }

std::string leftZeropad(std::string_view text, int width) { return PadLeft(text, width, '0'); }

std::string LeftDecimalPad(std::string_view text, int position) {
  std::string out(text);
  std::size_t point = out.find('.');
  if (point == std::string::npos) {
    point = out.size();
    out += ".0";
  }
  // The point's 1-based position in characters equals the width the part up to it must reach.
  const std::string_view upToPoint = std::string_view(out).substr(0, point + 1);
  // Counted before the insert, which would invalidate the view into `out`. "3.14" at position 4
  // has "3." up to the point, so two zeros make "003.14".
  const std::size_t zeros = FillCount(upToPoint, position);
  out.insert(0, zeros, '0');
  return out;
}

std::string ReplaceLeadingZeros(std::string_view text, char c) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size() && out[i] == '0'; ++i) out[i] = c;
  return out;
}

// "-007.50" loses its sign, becomes "7.5" once the zeros are gone, and ends as "-7.5". The sign
// comes off first because it would hide the leading zeros.
std::string DeZero(std::string_view text) {
  std::string work(text);
  const bool negative = TakeSign(work);
  // A text without a point is read as a whole number, so that trailing zeros
  // of its integer part survive: '700' gives '700.0', '' gives '0.0'.
  if (work.find('.') == std::string::npos) work += '.';
  BlankZerosAtStart(work);
  BlankZerosAtEnd(work);
  std::string out(Trim(work));
  // Stripping can leave a bare point: "0.50" becomes ".5" and then "0.5", while "0" becomes "."
  // and then "0.0".
  if (out.empty() || out.front() == '.') out.insert(0, 1, '0');
  if (out.back() == '.') out += '0';
  if (negative) out.insert(0, 1, '-');
  return out;
}

std::string MakeRealSortstring(std::string_view text) {
  std::string work(text);
  // Taken off before the split, so that DeZero does not put the same sign back and the last step
  // alone sets it.
  const bool negative = TakeSign(work);
  const std::size_t point = work.find('.');
  const std::string_view whole = std::string_view(work).substr(0, point);
  const std::string_view fraction =
      point == std::string::npos ? std::string_view() : std::string_view(work).substr(point + 1);
  std::string joined = leftZeropad(whole, 6);
  joined += '.';
  joined += fraction;
  std::string out = DeZero(joined);
  // The first character is reserved for the sign: "3.5" gives " 3.5" and "-3.5" gives "-3.5".
  out.insert(0, 1, negative ? '-' : ' ');
  return out;
}

}  // namespace quorvex
