#pragma once

#include <optional>
#include <string>

namespace quorvex {

// What the environment says about where a window could be shown.
struct DisplayEnvironment {
  std::string display;         // DISPLAY: an X server
  std::string waylandDisplay;  // WAYLAND_DISPLAY: a Wayland compositor
  std::string qpaPlatform;     // QT_QPA_PLATFORM: the toolkit's platform list, e.g. "wayland;xcb"
};

DisplayEnvironment CurrentDisplayEnvironment();

// Why the window cannot be shown in `environment` ("neither DISPLAY nor
// WAYLAND_DISPLAY is set"), or nothing when it can be. A platform that draws
// without a display server (offscreen, vnc, eglfs, ...) needs neither.
std::optional<std::string> MissingDisplayReason(const DisplayEnvironment& environment);

}  // namespace quorvex
