/*
 * Drives the all-data grid as a user would and reads back what it shows. Open comes first: it
 * makes the list from the pages and presses the button. Text and colours are then read from the
 * grid's model, while clicks go as mouse events to the viewports.
 */
#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <string>

#include "main_form_fixture.h"
#include "ui/text_grid_view.h"

namespace quorvex::testing {

// The all-data screen of the real window, opened on the three posters.
class AllDataPanelTest : public MainFormTest {
 protected:
  void Open(const std::string& pages = ThreePostersText()) {
    PasteAndMakeList(pages);
    Click("SeeAllDataButton");
  }

  TextGridView& Grid() { return Find<TextGridView>("StringGrid1"); }
  const QAbstractItemModel& GridModel() { return *Grid().model(); }
  // Helpers take the column first, but index() takes the row first.
  QString Text(int column, int modelRow) {
    return GridModel().index(modelRow, column).data().toString();
  }
  QColor Background(int column, int modelRow) {
    return GridModel().index(modelRow, column).data(Qt::BackgroundRole).value<QColor>();
  }
  QStringList Column(int column) {
    QStringList cells;
    for (int row = 0; row < GridModel().rowCount(); ++row) cells << Text(column, row);
    return cells;
  }
  QString Label(const char* name) { return Find<QLabel>(name).text(); }

  void ClickCaption(int section) {
    QHeaderView* header = Grid().horizontalHeader();
    // Aims at the middle of the caption: a section at 40 that is 100 wide is clicked at x = 90.
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }
  QPoint CellCentre(int column, int modelRow) {
    // visualRect gives viewport coordinates, so clicks must go to the viewport, not the grid.
    return Grid().visualRect(GridModel().index(modelRow, column)).center();
  }
  void ClickCell(int column, int modelRow) {
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, CellCentre(column, modelRow));
  }
  void DoubleClickCell(int column, int modelRow) {
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, CellCentre(column, modelRow));
  }
  // Is -1 while no cell is current.
  int CurrentModelRow() { return Grid().currentIndex().row(); }
  Gauge& Bar(quorvex::Bar bar) { return form.Logic().AllData().Controls().BarOf(bar); }
};

}  // namespace quorvex::testing
