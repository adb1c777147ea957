/*
 * Checks when a missing display server is reported, and how the environment feeds that decision.
 * The first test passes hand-built values to MissingDisplayReason, so the machine it runs on does
 * not matter. The second changes the real process environment and reads it back through
 * CurrentDisplayEnvironment.
 */
#include "app/display_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quorvex {
namespace {

TEST(DisplayCheck, WindowNeedsADisplayServerUnlessThePlatformDrawsWithoutOne) {
  const std::string none = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  const struct {
    const char* name;
    DisplayEnvironment environment;
    // No value means a window can open; otherwise the whole message must match. One platform that
    // needs no display is enough, so "xcb;offscreen" passes, while in "xcb:offscreen" the part
    // after the colon is only an option of xcb.
    std::optional<std::string> reason;
  } cases[] = {
      {"nothing set", {"", "", ""}, none},
      {"an X server", {":0", "", ""}, std::nullopt},
      {"a Wayland compositor", {"", "wayland-0", ""}, std::nullopt},
      {"both", {":1", "wayland-1", "xcb"}, std::nullopt},
      {"offscreen", {"", "", "offscreen"}, std::nullopt},
      {"vnc with options", {"", "", "vnc:size=800x600"}, std::nullopt},
      {"the framebuffer", {"", "", "linuxfb"}, std::nullopt},
      {"eglfs", {"", "", "eglfs"}, std::nullopt},
      {"minimal", {"", "", "minimal"}, std::nullopt},
      {"offscreen after xcb in the list", {"", "", "xcb;offscreen"}, std::nullopt},
      {"xcb alone", {"", "", "xcb"}, none + ", and QT_QPA_PLATFORM=xcb needs one"},
      {"wayland then xcb",
       {"", "", "wayland;xcb"},
       none + ", and QT_QPA_PLATFORM=wayland;xcb needs one"},
      {"a name that only begins like offscreen",
       {"", "", "offscreenx"},
       none + ", and QT_QPA_PLATFORM=offscreenx needs one"},
      {"an option that names a platform",
       {"", "", "xcb:offscreen"},
       none + ", and QT_QPA_PLATFORM=xcb:offscreen needs one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MissingDisplayReason(c.environment), c.reason);
  }
}

TEST(DisplayCheck, CurrentEnvironmentReadsTheThreeVariables) {
  const struct {
    const char* name;
    std::string DisplayEnvironment::*field;
  } variables[] = {
      {"DISPLAY", &DisplayEnvironment::display},
      {"WAYLAND_DISPLAY", &DisplayEnvironment::waylandDisplay},
      {"QT_QPA_PLATFORM", &DisplayEnvironment::qpaPlatform},
  };
  for (const auto& variable : variables) {
    SCOPED_TRACE(variable.name);
    const char* before = std::getenv(variable.name);
    // Keeps a variable that was unset apart from one set to an empty string, which `saved` alone
    // could not do.
    const bool wasSet = before != nullptr;
    // Copied because the setenv and unsetenv calls below may invalidate the pointer from getenv.
    const std::string saved = wasSet ? before : "";
    ASSERT_EQ(setenv(variable.name, "value of this test", 1), 0);
    EXPECT_EQ(CurrentDisplayEnvironment().*variable.field, "value of this test");
    ASSERT_EQ(unsetenv(variable.name), 0);
    EXPECT_EQ(CurrentDisplayEnvironment().*variable.field, "");
    if (wasSet) setenv(variable.name, saved.c_str(), 1);
  }
}

}  // namespace
}  // namespace quorvex
