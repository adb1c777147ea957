/*
 * Stores each change to the panel, then tells the observer its kind. The state is written first
 * because the observer runs inside Notify and may read it back through the getters.
 */
#include "web/browser2_panel.h"

namespace quorvex {

void Browser2Panel::BringToFrontAndShow() {
  visible_ = true;
  Notify(Change::Visibility);
}

void Browser2Panel::Hide() {
  visible_ = false;
  Notify(Change::Visibility);
}

void Browser2Panel::SetAddressList(std::vector<std::string> addresses) {
  addressList_ = std::move(addresses);
  Notify(Change::AddressBox);
}

void Browser2Panel::SetAddressText(std::string text) {
  addressText_ = std::move(text);
  Notify(Change::AddressBox);
}

void Browser2Panel::Open(std::string address) {
  opened_ = std::move(address);
  // Counted so that opening the same address again still shows as a new request.
  ++openCount_;
  Notify(Change::Open);
}

void Browser2Panel::GoBack() {
  ++backCount_;
  Notify(Change::Back);
}

void Browser2Panel::GoForward() {
  ++forwardCount_;
  Notify(Change::Forward);
}

void Browser2Panel::SetWidths(int normal, int wide) {
  normalWidth_ = normal;
  wideWidth_ = wide;
  Notify(Change::Width);
}

void Browser2Panel::SetExpanded(bool expanded) {
  expanded_ = expanded;
  Notify(Change::Width);
}

}  // namespace quorvex
