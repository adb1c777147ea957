/*
 * Turns a typed text into the address the browser panel opens, and names its host only when a
 * strict parse and that lenient one agree.
 */
#include "ui/web_address.h"

namespace quorvex {

QUrl OpenedAddress(const QString& text) {
  return QUrl::fromUserInput(text.trimmed());
}

std::optional<std::string> HostAsOpened(std::string_view address) {
  const QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
  const QUrl strict(text, QUrl::StrictMode);
  const QUrl opened = OpenedAddress(text);
  if (!strict.isValid() || !opened.isValid()) return std::nullopt;
  if (!strict.userInfo().isEmpty() || !opened.userInfo().isEmpty()) return std::nullopt;
  const QString scheme = opened.scheme();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
  // "example.com" fails here: opened, it gains the scheme http, while the strict parse finds none.
  if (strict.scheme() != scheme || strict.host() != opened.host()) return std::nullopt;
  return opened.host().toStdString();
}

}  // namespace quorvex
