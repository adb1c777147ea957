#pragma once

#include <QFont>
#include <QPlainTextEdit>

#include "controls/text_pane.h"

class QMouseEvent;

namespace quorvex {

// An output pane: draws a TextPane and lets the user edit it. The program's
// changes arrive as the pane's notifications (the whole text set at once);
// the user's edits and caret moves go back into the pane as they happen, and
// the pane asks this view where its lines break on the screen. The pane's
// font family "Courier" means the system's fixed-pitch font.
class OutputPane : public QPlainTextEdit, private PaneScreen {
  Q_OBJECT

 public:
  OutputPane(TextPane& pane, QWidget* parent = nullptr);
  ~OutputPane() override;

  std::size_t ScreenLineLength(std::size_t line, std::size_t column) const override;

 signals:
  // A click that did not drag a selection, and a double click.
  void paneClicked();
  void paneDoubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Show(TextPane::Change change);
  // The whole text, in parts: a text of many lines shows its first screens at
  // once and takes the rest in from the event loop, part by part, so the
  // window stays alive and the pane shows at once whatever its length.
  void ShowText();
  static qsizetype PartEnd(const QString& text, qsizetype from, qsizetype length);
  void AppendNextPart(unsigned fill);
  void EndFilling();
  void ShowSelection();
  void ShowBounds();
  void CopyEditToPane(int position, int added);
  void CopySelectionToPane();
  PanePosition ToPane(int position) const;
  int FromPane(PanePosition at) const;
  QFont FontFor(const std::string& family) const;

  TextPane& pane_;
  QFont baseFont_;
  bool syncing_ = false;  // the pane's change is being shown; ignore the echo
  int pressPosition_ = -1;
  bool afterDoubleClick_ = false;
  // Characters shown at once: more lines than the tallest screen shows.
  static constexpr qsizetype kFirstPartChars = qsizetype{1} << 16;
  // Characters of each later part: some ten thousand lines, a few hundredths
  // of a second to take in.
  static constexpr qsizetype kPartChars = qsizetype{1} << 19;
  QString rest_;                 // the text, while parts of it are still to be taken in
  qsizetype restAt_ = 0;         // where the part to take in next starts
  unsigned fill_ = 0;            // which text the parts to come belong to
  bool filling_ = false;         // parts are still to come; the pane is read-only meanwhile
  bool editable_ = true;         // whether the pane takes edits once it is filled
  bool selectionLater_ = false;  // a caret or selection to show once it is filled
};

}  // namespace quorvex
