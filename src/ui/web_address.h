#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex {

// The address the search browser panel opens for a text: a path, a host name
// or a whole address, as a browser's address bar takes it.
QUrl OpenedAddress(const QString& text);

// How the browser reads the host of a settings address (in lower case): Qt's
// parser in strict mode must take the address whole, and the address the
// panel opens for it must name the same host, with no user name or password.
// Nothing when it would not open the address as written. The settings check
// (SetWebSetting) takes an address only where this agrees with its own reading.
std::optional<std::string> HostAsOpened(std::string_view address);

}  // namespace quorvex
