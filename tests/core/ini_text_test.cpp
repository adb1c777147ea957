/*
 * Checks SetIniValue, which takes the text of an INI file and returns it with one key set, or
 * nothing when the name or value cannot be written plainly. The first test compares whole files
 * byte for byte, so a lost comment, a changed line break or a moved line fails it. The second goes
 * through values and names that are refused, and some unusual ones that are accepted.
 */
#include "core/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvex {
namespace {

// Each case sets Window/Geometry=NEW; every byte but the key's line stays.
TEST(IniTextTest, OnlyTheKeysLineChangesAndEveryOtherByteStays) {
  // A key not yet there goes after the last entry of its section, before any blank line and the
  // comments that lead to the next section. Without entries it goes after the comments directly
  // under the header. A missing section goes to the end of the file with one blank line before it,
  // unless one is there already.
  const struct {
    const char* name;
    // A line counts as the key only in a section of exactly that name: "[window]" is another
    // section, while "[ Window ]" is the same one. A line ending in an odd number of backslashes
    // goes on in the next, so "Geometry=inside the note" belongs to Note, but "Other=b\\\\", two
    // backslashes in the file, ends there. If the section comes twice, the last one holding the
    // key is changed.
    const char* before;
    // New lines take the kind of break the file uses, CR, LF or CR LF, and CR LF when it has none.
    // A file without a final break still has none afterwards, even when the key or section is
    // added at its end.
    const char* after;
  } cases[] = {
      {"an empty file gets the section", "", "[Window]\r\nGeometry=NEW\r\n"},
      {"the key is replaced in place, comments kept",
       "; my settings\n[Window]\n; where it stands\nGeometry=OLD\n; after\nOther=1\n",
       "; my settings\n[Window]\n; where it stands\nGeometry=NEW\n; after\nOther=1\n"},
      {"spacing around the key is QSettings' own",
       "[Window]\n  Geometry \t=  @ByteArray(\\x1\\0)  \nx=2\n", "[Window]\nGeometry=NEW\nx=2\n"},
      {"the key is added after the section's last key",
       "[Window]\nState=1\n\n; the next one\n[Search]\nForumSite1=a.example\n",
       "[Window]\nState=1\nGeometry=NEW\n\n; the next one\n[Search]\nForumSite1=a.example\n"},
      {"a section without keys gets the key after the comments under its header",
       "[Window]\n; where it stands\n;   and how large\n\n; the next one\n[Search]\n",
       "[Window]\n; where it stands\n;   and how large\nGeometry=NEW\n\n; the next one\n"
       "[Search]\n"},
      {"a section without keys and a blank line under its header",
       "[Window]\n\n; the next one\n[Search]\n",
       "[Window]\nGeometry=NEW\n\n; the next one\n[Search]\n"},
      {"a missing section goes at the end after a blank line",
       "; mine\n[Search]\nEngineAddress=https://www.google.com\n",
       "; mine\n[Search]\nEngineAddress=https://www.google.com\n\n[Window]\nGeometry=NEW\n"},
      {"no second blank line after one already there", "[Search]\nA=1\n\n",
       "[Search]\nA=1\n\n[Window]\nGeometry=NEW\n"},
      {"CR LF lines stay CR LF", "; c\r\n[Window]\r\nOther=1\r\n",
       "; c\r\n[Window]\r\nOther=1\r\nGeometry=NEW\r\n"},
      {"CR LF, replaced", "[Window]\r\nGeometry=OLD\r\n; c\r\n",
       "[Window]\r\nGeometry=NEW\r\n; c\r\n"},
      {"old Mac CR lines", "[Window]\rGeometry=OLD\r; c\r", "[Window]\rGeometry=NEW\r; c\r"},
      {"no final line break, replaced", "[Window]\nGeometry=OLD", "[Window]\nGeometry=NEW"},
      {"no final line break, key added", "; c\n[Window]\nOther=1",
       "; c\n[Window]\nOther=1\nGeometry=NEW"},
      {"no final line break, section added", "[Search]\nA=1",
       "[Search]\nA=1\n\n[Window]\nGeometry=NEW"},
      {"one line and no line break at all", "; just a note",
       "; just a note\r\n\r\n[Window]\r\nGeometry=NEW"},
      {"duplicated sections: the line QSettings reads, the last",
       "[Window]\nGeometry=FIRST\n[Search]\nA=1\n[Window]\nGeometry=SECOND\n; end\n",
       "[Window]\nGeometry=FIRST\n[Search]\nA=1\n[Window]\nGeometry=NEW\n; end\n"},
      {"duplicated sections: a key in the first only",
       "[Window]\nGeometry=OLD\n[Window]\nOther=1\n",
       "[Window]\nGeometry=NEW\n[Window]\nOther=1\n"},
      {"duplicated sections without the key: added to the last",
       "[Window]\nA=1\n[Search]\nB=2\n[Window]\nC=3\n; tail\n",
       "[Window]\nA=1\n[Search]\nB=2\n[Window]\nC=3\nGeometry=NEW\n; tail\n"},
      {"a commented-out key and other sections' keys are not the key",
       "[Search]\nGeometry=search\n[Window]\n;Geometry=off\n[window]\nGeometry=lower\n",
       "[Search]\nGeometry=search\n[Window]\n;Geometry=off\nGeometry=NEW\n[window]\n"
       "Geometry=lower\n"},
      {"a byte-order mark before the first header", "\xEF\xBB\xBF[Window]\nGeometry=OLD\n",
       "\xEF\xBB\xBF[Window]\nGeometry=NEW\n"},
      {"a header with blanks and unknown keys",
       "  [ Window ]  \nUnknown Key=with spaces ; and a comment\n",
       "  [ Window ]  \nUnknown Key=with spaces ; and a comment\nGeometry=NEW\n"},
      {"a value that goes on in the next line is one entry",
       "[Window]\nNote=a\\\nGeometry=inside the note\nOther=b\\\\\n",
       "[Window]\nNote=a\\\nGeometry=inside the note\nOther=b\\\\\nGeometry=NEW\n"},
      {"the key after a value that goes on",
       "[Window]\nGeometry=OLD\\\n  and more\\\nstill\n; c\nNote=x\\\ny",
       "[Window]\nGeometry=NEW\n; c\nNote=x\\\ny"},
      {"bytes that are not UTF-8 are kept", "; caf\xE9\n[Window]\nGeometry=OLD\n\xFF=\xFE\n",
       "; caf\xE9\n[Window]\nGeometry=NEW\n\xFF=\xFE\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected text is wrapped in an optional, so a refusal, which returns nullopt, fails the
    // case just as a wrong text does.
    EXPECT_EQ(SetIniValue(c.before, "Window", "Geometry", "NEW"),
              std::optional<std::string>(c.after));
  }
}

TEST(IniTextTest, AValueQSettingsWouldReadOtherwiseIsNotWritten) {
  // Line breaks would end the entry; the others are separators, quotes, escapes, control
  // characters and blanks at either end. Nothing is escaped or quoted to make them fit: the whole
  // call is refused.
  for (const char* value :
       {"a\nb", "a\rb", "a;b", "a,b", "\"a\"", "a\\b", " a", "a ", "a\tb", "a\x7F"}) {
    EXPECT_EQ(SetIniValue("[Window]\n", "Window", "Geometry", value), std::nullopt) << value;
  }
  // '/', '+' and '=' may stand in a value, as only the first '=' of the line parts it from the
  // key.
  EXPECT_EQ(SetIniValue("", "Window", "Geometry", "AdnQywADAAD/+A=="),
            std::optional<std::string>("[Window]\r\nGeometry=AdnQywADAAD/+A==\r\n"));
  // An empty value is no refusal: the key is written with nothing after its '='.
  EXPECT_EQ(SetIniValue("", "Window", "Geometry", ""),
            std::optional<std::string>("[Window]\r\nGeometry=\r\n"));
  // Names are checked as well: a ']' would close the header early, and a '=' would end the key at
  // "Geo".
  EXPECT_EQ(SetIniValue("", "Win]dow", "Geometry", "x"), std::nullopt);
  EXPECT_EQ(SetIniValue("", "Window", "Geo=metry", "x"), std::nullopt);
}

}  // namespace
}  // namespace quorvex
