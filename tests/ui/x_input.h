#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quorvex::testing {

// Key presses and clicks sent to a window through the X server, from a
// connection of their own, as a user's keyboard and mouse give them: they
// wait in the server and the program's X queue until the program takes them
// in, whatever its thread is busy with meanwhile.
class XInput {
 public:
  // Connects to the display that DISPLAY names; Connected() says whether it could.
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  bool Connected() const;
  // A lower-case letter or a digit pressed and released in `window`.
  bool Type(std::uint32_t window, char character);
  // The key of X key symbol `symbol` (0xff09 Tab, 0xffbe F1, ...) pressed and
  // released in `window`, with the modifiers' X mask as its state.
  bool Press(std::uint32_t window, std::uint32_t symbol, std::uint16_t modifiers = 0);
  // The left button pressed and released at (x, y) of `window`.
  void Click(std::uint32_t window, int x, int y);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace quorvex::testing
