#include "app/display_check.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace quorvex {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The toolkit's platforms that draw on something other than an X server or a
// Wayland compositor: memory, a VNC client, or the framebuffer itself.
bool DrawsWithoutDisplayServer(std::string_view platform) {
  constexpr std::array<std::string_view, 7> kPlatforms = {
      "offscreen", "minimal", "minimalegl", "vnc", "eglfs", "linuxfb", "vkkhrdisplay"};
  for (const std::string_view known : kPlatforms) {
    if (platform == known) return true;
  }
  return false;
}

// QT_QPA_PLATFORM lists platforms to try in turn, separated by ';', each
// with options after a ':' ("vnc:size=800x600").
bool AnyPlatformDrawsWithoutDisplayServer(std::string_view platforms) {
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    const std::string_view entry = platforms.substr(0, end);
    if (DrawsWithoutDisplayServer(entry.substr(0, entry.find(':')))) return true;
    if (end == std::string_view::npos) break;
    platforms.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

DisplayEnvironment CurrentDisplayEnvironment() {
  return {Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("QT_QPA_PLATFORM")};
}

std::optional<std::string> MissingDisplayReason(const DisplayEnvironment& environment) {
  if (!environment.display.empty() || !environment.waylandDisplay.empty()) return std::nullopt;
  if (AnyPlatformDrawsWithoutDisplayServer(environment.qpaPlatform)) return std::nullopt;
  if (environment.qpaPlatform.empty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  return "neither DISPLAY nor WAYLAND_DISPLAY is set, and QT_QPA_PLATFORM=" +
         environment.qpaPlatform + " needs one";
}

}  // namespace quorvex
