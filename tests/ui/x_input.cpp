/*
 * Sends made-up key and button events to a window over an X connection of its own. The constructor
 * opens the connection and copies the server's keyboard mapping once; Press looks a symbol up in
 * that copy to get a keycode, and Type goes through Press. Press and Click each queue a press and
 * a release with Send, then flush both together. A keyboard mapping changed later goes unnoticed,
 * as nothing reads it again.
 */
#include "x_input.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace quorvex::testing {

struct XInput::Connection {
  xcb_connection_t* x = nullptr;
  xcb_window_t root = 0;
  xcb_keycode_t firstKeycode = 0;
  int symbolsPerKey = 0;
  // Flat table: symbolsPerKey entries for each keycode, from firstKeycode on. Empty until the
  // mapping has been read.
  std::vector<xcb_keysym_t> symbols;

  ~Connection() {
    if (x != nullptr) xcb_disconnect(x);
  }

  // The key that gives `symbol` unshifted.
  xcb_keycode_t KeyFor(xcb_keysym_t symbol) const {
    if (symbolsPerKey <= 0) return 0;
    const auto per = static_cast<std::size_t>(symbolsPerKey);
    // Looks only at the first entry of each key. With firstKeycode 8 and 7 symbols per key, a
    // match at index 210 is k = 30, keycode 38.
    for (std::size_t k = 0; k * per < symbols.size(); ++k) {
      if (symbols[k * per] == symbol) return static_cast<xcb_keycode_t>(firstKeycode + k);
    }
    // No real key has this code: X keycodes start at 8.
    return 0;
  }

  void Send(xcb_window_t window, const void* event) {
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected.
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, static_cast<const char*>(event));
  }
};

XInput::XInput() : connection_(std::make_unique<Connection>()) {
  Connection& c = *connection_;
  c.x = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even when it fails, and that object must still be disconnected.
  if (xcb_connection_has_error(c.x) != 0) {
    xcb_disconnect(c.x);
    c.x = nullptr;
    return;
  }
  const xcb_setup_t* setup = xcb_get_setup(c.x);
  c.root = xcb_setup_roots_iterator(setup).data->root;
  c.firstKeycode = setup->min_keycode;
  const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      c.x, xcb_get_keyboard_mapping(c.x, setup->min_keycode, count), nullptr);
  // The connection stays open, but with no symbols Connected() is false and KeyFor finds nothing.
  if (mapping == nullptr) return;
  c.symbolsPerKey = mapping->keysyms_per_keycode;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
  // The symbols lie inside the reply, so they are copied before it is freed.
  c.symbols.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(mapping));
  std::free(mapping);
}

XInput::~XInput() = default;

bool XInput::Connected() const {
  return connection_->x != nullptr && !connection_->symbols.empty();
}

bool XInput::Type(std::uint32_t window, char character) {
  // Latin letters and digits are their own key symbols.
  return Press(window, static_cast<std::uint32_t>(character));
}

bool XInput::Press(std::uint32_t window, std::uint32_t symbol, std::uint16_t modifiers) {
  Connection& c = *connection_;
  const xcb_keycode_t key = c.KeyFor(symbol);
  // Also the way out without a connection: the table is then empty, so c.x is never used.
  if (key == 0) return false;
  for (const auto type : {std::uint8_t{XCB_KEY_PRESS}, std::uint8_t{XCB_KEY_RELEASE}}) {
    xcb_key_press_event_t event{};
    event.response_type = type;
    event.detail = key;
    event.time = XCB_CURRENT_TIME;
    event.root = c.root;
    event.event = window;
    event.child = XCB_NONE;
    event.state = modifiers;
    event.same_screen = 1;
    c.Send(window, &event);
  }
  xcb_flush(c.x);
  return true;
}

void XInput::Click(std::uint32_t window, int x, int y) {
  Connection& c = *connection_;
  for (const auto type : {std::uint8_t{XCB_BUTTON_PRESS}, std::uint8_t{XCB_BUTTON_RELEASE}}) {
    xcb_button_press_event_t event{};
    event.response_type = type;
    event.detail = 1;
    event.time = XCB_CURRENT_TIME;
    event.root = c.root;
    event.event = window;
    event.child = XCB_NONE;
    event.event_x = static_cast<std::int16_t>(x);
    event.event_y = static_cast<std::int16_t>(y);
    // The release carries the button it lets go.
    event.state = type == XCB_BUTTON_RELEASE ? std::uint16_t{XCB_BUTTON_MASK_1} : std::uint16_t{0};
    event.same_screen = 1;
    c.Send(window, &event);
  }
  xcb_flush(c.x);
}

}  // namespace quorvex::testing
