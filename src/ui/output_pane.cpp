#include "ui/output_pane.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QScopedValueRollback>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "core/utf8.h"

namespace quorvex {
namespace {

// Characters, not UTF-16 units: a character outside the basic plane counts once.
std::size_t CharactersIn(QStringView text) {
  std::size_t count = 0;
  for (const QChar c : text) {
    if (!c.isLowSurrogate()) ++count;
  }
  return count;
}

}  // namespace

OutputPane::OutputPane(TextPane& pane, QWidget* parent)
    : QPlainTextEdit(parent), pane_(pane), baseFont_(font()) {
  setUndoRedoEnabled(false);
  // Tab moves on to the next control, as everywhere in the window.
  setTabChangesFocus(true);
  pane_.SetScreen(this);
  pane_.SetObserver([this](TextPane::Change change) { Show(change); });
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int /*removed*/, int added) { CopyEditToPane(position, added); });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &OutputPane::CopySelectionToPane);
  connect(this, &QPlainTextEdit::selectionChanged, this, &OutputPane::CopySelectionToPane);
  for (const auto change : {TextPane::Change::Font, TextPane::Change::WordWrap,
                            TextPane::Change::Text, TextPane::Change::Bounds}) {
    Show(change);
  }
}

OutputPane::~OutputPane() {
  pane_.SetObserver({});
  pane_.SetScreen(nullptr);
}

void OutputPane::Show(TextPane::Change change) {
  switch (change) {
    case TextPane::Change::Text:
      ShowText();
      break;
    case TextPane::Change::Selection:
      ShowSelection();
      break;
    case TextPane::Change::WordWrap:
      setLineWrapMode(pane_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      break;
    case TextPane::Change::Bounds:
      ShowBounds();
      break;
    case TextPane::Change::Font:
      setFont(FontFor(pane_.FontFamily()));
      break;
  }
}

void OutputPane::ShowText() {
  rest_ = QString::fromStdString(pane_.BlockText());
  restAt_ = PartEnd(rest_, 0, kFirstPartChars);
  ++fill_;
  {
    const QScopedValueRollback<bool> scope(syncing_, true);
    setPlainText(restAt_ < rest_.size() ? QStringView(rest_).left(restAt_).toString() : rest_);
  }
  if (restAt_ == rest_.size()) rest_.clear();
  selectionLater_ = false;
  if (rest_.isEmpty()) {
    EndFilling();
  } else {
    // Until every line is in, what the user would type could not be placed.
    if (!filling_) editable_ = !isReadOnly();
    filling_ = true;
    setReadOnly(true);
    QTimer::singleShot(0, this, [this, fill = fill_] { AppendNextPart(fill); });
  }
  ShowSelection();
}

void OutputPane::EndFilling() {
  if (!filling_) return;
  filling_ = false;
  setReadOnly(!editable_);
}

// Where the part of `text` from `from` ends: the first line break past
// `length` characters, or the text's end.
qsizetype OutputPane::PartEnd(const QString& text, qsizetype from, qsizetype length) {
  if (text.size() - from <= length) return text.size();
  const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'), from + length);
  return lineBreak < 0 ? text.size() : lineBreak;
}

void OutputPane::AppendNextPart(unsigned fill) {
  if (fill != fill_ || !filling_) return;
  const qsizetype end = PartEnd(rest_, restAt_, kPartChars);
  {
    const QScopedValueRollback<bool> scope(syncing_, true);
    QTextCursor atEnd(document());
    atEnd.movePosition(QTextCursor::End);
    atEnd.insertText(QStringView(rest_).mid(restAt_, end - restAt_).toString());
  }
  // The text stays whole until its last part is in: cutting each part off its
  // front would move what is left every time.
  restAt_ = end;
  if (restAt_ == rest_.size()) rest_.clear();
  if (!rest_.isEmpty()) {
    QTimer::singleShot(0, this, [this, fill] { AppendNextPart(fill); });
    return;
  }
  EndFilling();
  // A caret the program placed meanwhile beyond the lines then shown.
  if (selectionLater_) ShowSelection();
  selectionLater_ = false;
}

void OutputPane::ShowSelection() {
  const auto shownBlocks = static_cast<std::size_t>(document()->blockCount());
  if (filling_ && std::max(pane_.Caret().line, pane_.Anchor().line) >= shownBlocks) {
    selectionLater_ = true;
  }
  const QScopedValueRollback<bool> scope(syncing_, true);
  QTextCursor cursor(document());
  cursor.setPosition(FromPane(pane_.Anchor()));
  cursor.setPosition(FromPane(pane_.Caret()), QTextCursor::KeepAnchor);
  // A caret the program places below the view brings the lines after it into
  // sight too: a table appended under the report shows whole, or from its
  // first line, not only that line at the foot of the view. Shown at the end
  // first, the view then goes back up as far as the caret needs.
  const int lastShown = cursorForPosition(viewport()->rect().bottomLeft()).blockNumber();
  if (cursor.blockNumber() > lastShown) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    ensureCursorVisible();
  }
  setTextCursor(cursor);
  ensureCursorVisible();
}

void OutputPane::ShowBounds() {
  const PaneRect bounds = pane_.Bounds();
  // A pane the window has not laid out keeps its place.
  if (bounds.width <= 0 || bounds.height <= 0) return;
  setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

// The blocks from the one that holds `position` to the one that ends the
// inserted text now stand where the pane had as many blocks fewer or more
// as the document's block count has changed.
void OutputPane::CopyEditToPane(int position, int added) {
  if (syncing_) return;
  const QTextDocument& doc = *document();
  const QTextBlock first = doc.findBlock(position);
  QTextBlock last = doc.findBlock(position + added);
  if (!last.isValid()) last = doc.lastBlock();
  if (!first.isValid()) return;
  std::vector<std::string> blocks;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    blocks.push_back(block.text().toStdString());
    if (block == last) break;
  }
  const auto firstNumber = static_cast<std::size_t>(first.blockNumber());
  const long long grown =
      static_cast<long long>(doc.blockCount()) - static_cast<long long>(pane_.BlockCount());
  const long long removed = static_cast<long long>(blocks.size()) - grown;
  pane_.EditFromView(firstNumber, removed > 0 ? static_cast<std::size_t>(removed) : 0,
                     std::move(blocks));
}

void OutputPane::CopySelectionToPane() {
  if (syncing_) return;
  const QTextCursor cursor = textCursor();
  pane_.SelectFromView(ToPane(cursor.anchor()), ToPane(cursor.position()));
}

PanePosition OutputPane::ToPane(int position) const {
  const QTextBlock block = document()->findBlock(position);
  if (!block.isValid()) return {};
  const QString text = block.text();
  const auto column = static_cast<qsizetype>(position - block.position());
  return {static_cast<std::size_t>(block.blockNumber()),
          static_cast<std::size_t>(QStringView(text).left(column).toUtf8().size())};
}

int OutputPane::FromPane(PanePosition at) const {
  const QTextBlock block = document()->findBlockByNumber(static_cast<int>(at.line));
  if (!block.isValid()) return 0;
  const std::string& line = pane_.Block(at.line);
  const std::size_t column = std::min(at.column, line.size());
  return block.position() +
         static_cast<int>(QString::fromUtf8(line.data(), static_cast<qsizetype>(column)).size());
}

std::size_t OutputPane::ScreenLineLength(std::size_t line, std::size_t column) const {
  const QTextBlock block = document()->findBlockByNumber(static_cast<int>(line));
  if (!block.isValid()) return 0;
  const QString text = block.text();
  if (auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout())) {
    layout->ensureBlockLayout(block);
  }
  const QTextLayout* lines = block.layout();
  if (lines == nullptr || lines->lineCount() == 0) return CharactersIn(text);
  const std::string& bytes = pane_.Block(line);
  const auto at = static_cast<int>(
      QString::fromUtf8(bytes.data(), static_cast<qsizetype>(std::min(column, bytes.size())))
          .size());
  QTextLine screenLine = lines->lineForTextPosition(at);
  if (!screenLine.isValid()) screenLine = lines->lineAt(lines->lineCount() - 1);
  return CharactersIn(QStringView(text).mid(screenLine.textStart(), screenLine.textLength()));
}

void OutputPane::mousePressEvent(QMouseEvent* event) {
  QPlainTextEdit::mousePressEvent(event);
  pressPosition_ = cursorForPosition(event->position().toPoint()).position();
}

void OutputPane::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // A click is a press and release at one place, which leaves no selection
  // (a press inside the selection does not start a drag then); the release
  // that ends a double click is no click of its own.
  const bool click = event->button() == Qt::LeftButton && !afterDoubleClick_ &&
                     !textCursor().hasSelection() &&
                     cursorForPosition(event->position().toPoint()).position() == pressPosition_;
  afterDoubleClick_ = false;
  if (click) emit paneClicked();
}

void OutputPane::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  if (event->button() != Qt::LeftButton) return;
  afterDoubleClick_ = true;
  emit paneDoubleClicked();
}

QFont OutputPane::FontFor(const std::string& family) const {
  if (family.empty()) return baseFont_;
  if (family == "Courier") {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    return fixed;
  }
  QFont chosen(QString::fromStdString(family));
  chosen.setPointSizeF(baseFont_.pointSizeF());
  return chosen;
}

}  // namespace quorvex
