/*
 * Shows the web logic's panel model as Qt widgets and passes what the user does back to that
 * logic. Typed text goes straight into the model, while Enter, Go, the arrows and the two bottom
 * buttons run a handler of the logic through the handler guard. The answer comes back through the
 * observer set in the constructor: Show receives a change and reads the model again to carry it
 * out. The page view, or the note that replaces it, is made at the first address opened and then
 * kept.
 */
#include "ui/browser2_widget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QString>
#include <QTextOption>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>
#include <utility>

#include "ui/accessible.h"
#include "ui/handler_guard.h"
#include "ui/web_address.h"
#include "ui/web_view.h"

namespace quorvex {
namespace {

// The address row along the top, the buttons at the bottom right; the web view between.
constexpr int kRowHeight = 26;
// The page gets what the two rows leave: a panel 454 high gives 454 - 26 - 28 = 400 to the view.
constexpr int kButtonRowHeight = 28;
constexpr int kUrlBoxWidth = 529;
constexpr int kGoLeft = 534;
constexpr int kBackLeft = 688;
constexpr int kForwardLeft = 728;
constexpr int kArrowSize = 25;
constexpr int kExpandLeft = 640;
// Counted from the left edge like the other places, so Close is whole only in a panel at least 704
// + 56 = 760 wide.
constexpr int kCloseLeft = 704;
constexpr int kButtonWidth = 56;
constexpr int kButtonHeight = 22;

}  // namespace

// The rows are built before the observer is set and the model is drawn, because Show and
// PlaceChildren use the address box and the bottom buttons without a null check.
Browser2Widget::Browser2Widget(WebLogic& logic, Desktop& desktop, QWidget* parent,
                               bool engineCanStart)
    : QFrame(parent), logic_(logic), desktop_(desktop), engineCanStart_(engineCanStart) {
  Name(*this, "Browser2Panel");
  Describe(*this, "Web browser", "The web search's results and the pages opened from them");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  BuildAddressRow();
  BuildButtons();
  Browser2Panel& panel = logic_.Panel();
  panel.SetObserver([this](Browser2Panel::Change change) { Show(change); });
  // The observer hears only of later changes, so the address and the visibility the model already
  // has are drawn here once.
  ShowAddressBox();
  Show(Browser2Panel::Change::Visibility);
}

Browser2Widget::~Browser2Widget() {
  // The observer holds a pointer to this widget, and the logic is only referenced here, so it must
  // let go of the observer before the widget is gone.
  logic_.Panel().SetObserver({});
}

void Browser2Widget::BuildAddressRow() {
  urlEditBox_ = new QComboBox(this);
  Name(*urlEditBox_, "UrlEditBox");
  Describe(*urlEditBox_, "Address", "The address to open; Enter or Go opens it");
  urlEditBox_->setEditable(true);
  // A typed address is opened, not added to the list.
  urlEditBox_->setInsertPolicy(QComboBox::NoInsert);
  urlEditBox_->setGeometry(0, 0, kUrlBoxWidth, kRowHeight - 2);
  // The handlers for Enter and Go take no text, so the model is kept in step with every edit and
  // already holds the address when they run.
  connect(urlEditBox_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { logic_.Panel().AddressTextFromView(text.toStdString()); });
  // The line edit exists only once the box is editable, so this has to come after setEditable.
  connect(urlEditBox_->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { RunHandler(desktop_, [this] { logic_.UrlEditBoxKeyDown(); }); });

  go_ = AddButton("UrlGoButton", "Go", [this] { logic_.UrlGoButtonClick(); });
  go_->setToolTip(QStringLiteral("Go to the web page indicated"));
  go_->setGeometry(kGoLeft, 1, 35, kRowHeight - 4);

  back_ = new QToolButton(this);
  Name(*back_, "LeftArrow1");
  Describe(*back_, "Back", "The page before this one");
  back_->setArrowType(Qt::LeftArrow);
  back_->setToolTip(QStringLiteral("Back"));
  back_->setGeometry(kBackLeft, 0, kArrowSize, kArrowSize);
  connect(back_, &QToolButton::clicked, this,
          [this] { RunHandler(desktop_, [this] { logic_.LeftArrow1Click(); }); });
  forward_ = new QToolButton(this);
  Name(*forward_, "RightArrow1");
  Describe(*forward_, "Forward", "The page after this one");
  forward_->setArrowType(Qt::RightArrow);
  forward_->setToolTip(QStringLiteral("Forward"));
  forward_->setGeometry(kForwardLeft, 0, kArrowSize, kArrowSize);
  connect(forward_, &QToolButton::clicked, this,
          [this] { RunHandler(desktop_, [this] { logic_.RightArrow1Click(); }); });
}

// No places are given here: both buttons hang from the bottom edge, so PlaceChildren sets them
// whenever the height is known or changes.
void Browser2Widget::BuildButtons() {
  expand_ =
      AddButton("ExpandBrowserButton", "Expand", [this] { logic_.ExpandBrowserButtonClick(); });
  expand_->setToolTip(QStringLiteral("Widens the browser, or brings it back"));
  close_ = AddButton("Browser2CloseButton", "Close", [this] { logic_.Browser2CloseButtonClick(); });
}

QPushButton* Browser2Widget::AddButton(const char* name, const char* caption,
                                       std::function<void()> handler) {
  // The namespace is needed: the plain name would find this three-argument member and not the
  // shared function.
  return quorvex::AddButton(*this, desktop_, name, caption, std::move(handler));
}

void Browser2Widget::Show(Browser2Panel::Change change) {
  Browser2Panel& panel = logic_.Panel();
  switch (change) {
    case Browser2Panel::Change::Visibility:
      setVisible(panel.Visible());
      // Raised each time it is shown, so that it lies above the sibling widgets it overlaps.
      if (panel.Visible()) raise();
      break;
    case Browser2Panel::Change::AddressBox:
      ShowAddressBox();
      break;
    case Browser2Panel::Change::Open:
      OpenAddress();
      break;
    case Browser2Panel::Change::Back:
      // Before the first page there is no view and no history, so the request is passed over.
      if (webView_ != nullptr) webView_->back();
      break;
    case Browser2Panel::Change::Forward:
      if (webView_ != nullptr) webView_->forward();
      break;
    case Browser2Panel::Change::Width:
      ShowWidth();
      break;
  }
}

void Browser2Widget::ShowAddressBox() {
  const Browser2Panel& panel = logic_.Panel();
  // Without the blocker, clear() would report an empty text, which would go back into the model
  // and wipe the address before it is read below.
  const QSignalBlocker quiet(urlEditBox_);
  urlEditBox_->clear();
  for (const std::string& address : panel.AddressList()) {
    urlEditBox_->addItem(QString::fromStdString(address));
  }
  // Set after the list is filled, since the first item added to an empty box becomes its current
  // text.
  urlEditBox_->setEditText(QString::fromStdString(panel.AddressText()));
  // A long search address shows its start (the engine and the query), as an
  // address bar does.
  if (QLineEdit* line = urlEditBox_->lineEdit()) line->setCursorPosition(0);
}

void Browser2Widget::ShowWidth() {
  const int width = logic_.Panel().Width();
  // A width of zero or less leaves the panel as it is. The resize event then places the children
  // again.
  if (width > 0) resize(width, height());
}

// The address as a browser's address bar reads it: a path, a host name or a
// whole address.
void Browser2Widget::OpenAddress() {
  const QUrl address = OpenedAddress(QString::fromStdString(logic_.Panel().OpenedAddress()));
  // Without an engine the address goes into a read-only note, made once and refilled at each
  // opening. No web view is made on this path, so Back and Forward do nothing.
  if (!engineCanStart_) {
    if (noEngine_ == nullptr) {
      noEngine_ = new QPlainTextEdit(this);
      noEngine_->setObjectName(QStringLiteral("NoBrowserEngineNote"));
      Describe(*noEngine_, "Search address", "The address to open in a browser of your own");
      noEngine_->setReadOnly(true);
      // An address has no blank to wrap at: it breaks wherever the line is full.
      noEngine_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      noEngine_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      // The children are otherwise placed only on a resize, and a child added to a visible parent
      // stays hidden until it is shown.
      PlaceChildren();
      noEngine_->show();
    }
    noEngine_->setPlainText(
        QStringLiteral("The web engine does not run as root with its sandbox on. The address, "
                       "to open in a browser of your own:\n\n") +
        address.toString());
    return;
  }
  EnsureWebView().load(address);
}

// The same view serves every address, which keeps the history that Back and Forward walk through.
QWebEngineView& Browser2Widget::EnsureWebView() {
  if (webView_ == nullptr) {
    webView_ = MakeWebView(this, "WebBrowser2");
    PlaceChildren();
    webView_->show();
  }
  return *webView_;
}

void Browser2Widget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  PlaceChildren();
}

// The browser takes the panel's width; the buttons keep their places.
void Browser2Widget::PlaceChildren() {
  const QRect view(0, kRowHeight, width(), height() - kRowHeight - kButtonRowHeight);
  if (webView_ != nullptr) webView_->setGeometry(view);
  if (noEngine_ != nullptr) noEngine_->setGeometry(view);
  // The 3 centres a button 22 high in the row of 28: in a panel 454 high it runs from 429 to 451.
  const int buttonTop = height() - kButtonRowHeight + 3;
  expand_->setGeometry(kExpandLeft, buttonTop, kButtonWidth, kButtonHeight);
  close_->setGeometry(kCloseLeft, buttonTop, kButtonWidth, kButtonHeight);
}

}  // namespace quorvex
