/*
 * Drives the whole main window for GUI tests: pages go in through a fake clipboard, real mouse
 * events press its buttons, lists and headers, and results are read back from the item models. The
 * helpers reach widgets and menu actions by object name through Find, so a renamed object fails at
 * run time, not at compile time. The form, its fake desktop and its temporary folder live for one
 * test, so no state passes between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_desktop.h"
#include "support/logic_fixture.h"
#include "ui/main_form.h"
#include "ui/text_list_view.h"

namespace quorvex::testing {

// Alice 12 posts and 3400 views, bob 3 posts and 150 views, Carol 3 posts and
// 2050 views.
inline std::string ThreePostersText() {
  // Eleven posts of 280 views and one of 320 make 3080 + 320 = 3400.
  std::vector<int> alice(11, 280);
  alice.push_back(320);
  return PagesText({{"Alice", alice}, {"bob", {50, 50, 50}}, {"Carol", {2000, 25, 25}}});
}

// The main window in a writable program folder, its dialogs answered by a fake.
class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() : form(desktop, ProgramDir()) { form.show(); }

  std::string ProgramDir() const { return folder.path().toStdString() + "/"; }

  // Throws instead of returning null, so a wrong name or widget type ends the test with a message
  // rather than a crash.
  template <class Widget>
  Widget& Find(const char* name) {
    auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) throw std::runtime_error(std::string("no widget ") + name);
    return *widget;
  }

  QAction& Action(const char* name) { return Find<QAction>(name); }
  void Click(const char* button) { QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton); }
  void Choose(const char* menuItem) { Action(menuItem).trigger(); }

  // The clipboard must be filled before the first click, which reads it.
  void PasteAndMakeList(const std::string& text) {
    desktop.clipboard = text;
    Click("PasteForumPagesButton");
    Click("MakeListButton");
  }

  TextListView& List(const char* name) { return Find<TextListView>(name); }

  // Column `column` of every row the list shows.
  QStringList Column(const char* list, int column) {
    const QAbstractItemModel& model = *List(list).model();
    QStringList cells;
    for (int r = 0; r < model.rowCount(); ++r) cells << model.index(r, column).data().toString();
    return cells;
  }

  QStringList Captions(const char* list) {
    const QAbstractItemModel& model = *List(list).model();
    QStringList captions;
    for (int k = 0; k < model.columnCount(); ++k) {
      captions << model.headerData(k, Qt::Horizontal).toString();
    }
    return captions;
  }

  // A row counts only when all its columns are selected; rows come back in ascending order.
  std::vector<int> SelectedRows(const char* list) {
    TextListView& view = List(list);
    std::vector<int> rows;
    for (int r = 0; r < view.model()->rowCount(); ++r) {
      if (view.selectionModel()->isRowSelected(r, QModelIndex())) rows.push_back(r);
    }
    return rows;
  }

  // Clicks the header section that shows `caption`.
  void ClickHeader(const char* list, const char* caption) {
    const QStringList captions = Captions(list);
    const int section = static_cast<int>(captions.indexOf(QString::fromLatin1(caption)));
    // A failed assertion leaves only this helper, so the calling test runs on without the click.
    ASSERT_GE(section, 0) << caption;
    QHeaderView* header = List(list).header();
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  void ClickRow(const char* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    TextListView& view = List(list);
    // Aims at the name column; a held Ctrl adds the row to the selection.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers,
                      view.visualRect(view.model()->index(row, 1)).center());
  }

  void DoubleClick(const char* list) {
    TextListView& view = List(list);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                       view.visualRect(view.model()->index(0, 1)).center());
  }

  QString LabelText() { return Find<QLabel>("SelectedPercentLabel").text(); }

  // Declaration order matters: the form is built from the folder's path and the desktop, and is
  // destroyed before them.
  QTemporaryDir folder;
  FakeDesktop desktop;
  TForm1 form;
};

}  // namespace quorvex::testing
