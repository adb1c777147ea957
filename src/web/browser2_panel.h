#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quorvex {

// The all-data screen's browser panel as the logic drives it: shown or
// hidden, the address box's text and list, the requests to its browser (open
// an address, go back, go forward) and its two widths. The window draws it
// and carries the requests out; the program handles no browser events.
class Browser2Panel {
 public:
  enum class Change { Visibility, AddressBox, Open, Back, Forward, Width };
  using Observer = std::function<void(Change)>;

  bool Visible() const { return visible_; }
  // Showing the panel always brings it to the front.
  void BringToFrontAndShow();
  void Hide();

  const std::vector<std::string>& AddressList() const { return addressList_; }
  void SetAddressList(std::vector<std::string> addresses);
  const std::string& AddressText() const { return addressText_; }
  void SetAddressText(std::string text);
  // The user typed in the address box or picked from its list; the box shows it already.
  void AddressTextFromView(std::string text) { addressText_ = std::move(text); }

  // Asks the browser to open an address as typed, to go back or forward.
  void Open(std::string address);
  const std::string& OpenedAddress() const { return opened_; }
  int OpenCount() const { return openCount_; }
  void GoBack();
  void GoForward();
  int BackCount() const { return backCount_; }
  int ForwardCount() const { return forwardCount_; }

  // The width as laid out and the wide width; the panel and its browser take
  // one of them, the height never changes.
  void SetWidths(int normal, int wide);
  int NormalWidth() const { return normalWidth_; }
  int WideWidth() const { return wideWidth_; }
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool expanded);
  int Width() const { return expanded_ ? wideWidth_ : normalWidth_; }

  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  void Notify(Change change) {
    if (observer_) observer_(change);
  }

  bool visible_ = false;
  std::vector<std::string> addressList_;
  std::string addressText_;
  std::string opened_;
  int openCount_ = 0;
  int backCount_ = 0;
  int forwardCount_ = 0;
  int normalWidth_ = 0;
  int wideWidth_ = 0;
  bool expanded_ = false;
  Observer observer_;
};

}  // namespace quorvex
