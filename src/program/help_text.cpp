/*
 * Supplies the wording of the help panel as a fixed list of text lines. It holds no logic and
 * depends on no other state: the list is built on the first call of HelpText, and later calls hand
 * back the same one.
 */
#include "program/main_window_logic.h"

namespace quorvex {

// Returns a reference to a function-local static, so it stays valid until the program ends and
// callers need no copy. Each element is one line of the panel and an empty string is a blank line.
// The commas decide where lines end: the first two literals have none between them and form a
// single line ending in "software.", while a comma added there would make two. Raw literals,
// R"(...)", are used where a line contains double quotes, which then need no escaping.
const std::vector<std::string>& HelpText() {
  // Long lines are written in pieces that the compiler joins.
  // NOLINTBEGIN(bugprone-suspicious-missing-comma)
  static const std::vector<std::string> lines = {
      "This is a simple program to list posting forum statistics for forums which use WebBBS "
      "5.12  software.",
      "",
      "To use it there are just two steps:",
      "",
      "1. Paste content of (multiple) forum web pages into editor on the left, one after the "
      "other.",
      "",
      R"(2. Click the "Make List" button)",
      "",
      R"(3. Optionally, click "Make HTML Table" button to create code for a table of the date to paste into forum )",
      "post data. Paste this code into your web document (or forum post).",
      "",
      "One by one, go to each page (there are 4 days per forum page and SELECT just the posts "
      "with your ",
      "mouse, then hit CTRL-C to copy it. Now go to the editor on the left in this program and "
      "hit CTRL-V to ",
      "paste the data in. Do this for as many pages as you want.",
      "",
      R"(Now hit the "Make List" button to gather the data.)",
      "",
      R"(If you click the "Make HTML Table" button the program will create HTML code in the little window bottom )",
      "left and copy it to the clipboard. You can then insert this code into a web page or forum "
      "posting window.",
      "",
      "=========================================",
      R"(The "See ALL Data" Screen)",
      "",
      R"(When you hit the button "3. See ALL Data" you bring up a screen that shows all the computed data in a )",
      "single grid. By clicking on the captions at the top of the grid you can sort the data in "
      "six different ways.",
      "",
      R"(It is interesting to note the difference between the "volume" column rankings, and the "popularity" )",
      R"(rankings of the 5th and 6th columns: "Views per Post," and "Posts/Views Factor.")",
      "",
      "Views per post is the poster's average number of views per post. The Posts/Views Factor "
      "is the difference ",
      "between the percentage of posts and the percentage of views. Both of these are a measure "
      "of readership ",
      "popularity. ",
  };
  // NOLINTEND(bugprone-suspicious-missing-comma)
  return lines;
}

}  // namespace quorvex
