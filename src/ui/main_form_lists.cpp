// The main window's four stacked lists and their pop-up menus.
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QString>

#include "ui/accessible.h"
#include "ui/find_field.h"
#include "ui/main_form.h"
#include "ui/text_list_view.h"

namespace quorvex {
namespace {

// The stacked lists share one place on the window.
const QRect kListPlace(568, 48, 441, 601);
// The post list's find bar takes this much of the list's bottom while it shows.
constexpr int kFindBarHeight = 27;

// The point comes in the viewport's coordinates, as scroll areas report it, so it is mapped from
// the viewport and not from the view. popup() returns at once and the choice arrives later through
// the action.
void OpenMenuAt(QMenu& menu, TextListView& view, const QPoint& at) {
  menu.popup(view.viewport()->mapToGlobal(at));
}

}  // namespace

// Makes one list as a child of the page, which owns it, and enters it in the layout. All the lists
// start with the same geometry and stretch, so they keep covering each other at every window size;
// ShowFrontList decides which one is seen.
TextListView* TForm1::AddListView(const char* name, TextList& list, const char* readableName,
                                  const char* description) {
  auto* view = new TextListView(list, page_);
  view->setObjectName(QString::fromLatin1(name));
  Describe(*view, readableName, description);
  // The place in a window of the default size. If the window grows by 200 by 100, the left edge
  // goes from 568 to 668, the width from 441 to 541 and the height from 601 to 701.
  view->setGeometry(kListPlace);
  // The lists take the right half of the extra width and all the extra height.
  layout_.Add(view, {0.5, 0, 0.5, 1});
  return view;
}

// Each pop-up menu is built after its list, because it takes the list as its parent and connects
// to it. The post list is created last and so lies above the other two until ShowFrontList hides
// all but the front one.
void TForm1::BuildLists() {
  MainControls& controls = logic_.Controls();
  viewsPerPostList_ =
      AddListView("ViewsPerPostListBox", controls.ViewsPerPostListBox, "Views per post",
                  "Posters by their views per post, with their rank; double-click to close");
  mostPopularList_ =
      AddListView("MostPopularList", controls.MostPopularList, "View share against post share",
                  "Posters whose share of views is higher, then lower, than their share of posts; "
                  "double-click to close");
  for (TextListView* popularity : {viewsPerPostList_, mostPopularList_}) {
    popularity->setSelectionMode(QAbstractItemView::SingleSelection);
    popularity->setToolTip(QStringLiteral("Double-click list to Close it"));
  }
  // Both lists close through the logic, not by hiding the widget here, so the model's idea of the
  // front list stays the one that counts.
  connect(mostPopularList_, &TextListView::listDoubleClicked, this,
          [this] { Run([this] { logic_.Popularity().MostPopularListDblClick(); }); });
  connect(viewsPerPostList_, &TextListView::listDoubleClicked, this,
          [this] { Run([this] { logic_.Popularity().ViewsPerPostListBoxDblClick(); }); });
  BuildVppPopup();

  postList_ = AddListView("PostList", controls.PostList, "Post list",
                          "One poster a line: posts, name, views, percent of posts and of "
                          "views; right-click for the percentages menu");
  // Several rows can be selected here, unlike in the two popularity lists, because the menu has
  // commands that work on a set of selected posters.
  postList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  postList_->setToolTip(QStringLiteral("Right-click list to see percentages menu"));
  BuildPostListPopup();
}

// Fills the menu with actions that call straight into the logic's objects. The menu belongs to the
// list and is built once, then shown again at each right-click.
void TForm1::BuildPostListPopup() {
  auto* menu = new QMenu(postList_);
  menu->setObjectName(QStringLiteral("PostlistPopup"));
  // Qt menus do not show their actions' tooltips unless told to; without this the hint on the
  // first item would never appear.
  menu->setToolTipsVisible(true);
  // The handlers below capture the logic's object through this reference, not the local name, so
  // they can run long after this method has returned.
  PercentSelection& percent = logic_.Percent();
  QAction* find = AddMenuItem(*menu, "Findpercentageforselectedposters1",
                              "Find percentage for selected posters",
                              [&percent] { percent.Findpercentageforselectedposters1Click(); });
  find->setToolTip(QStringLiteral("Use Ctrl-click or Shft-click to select posters"));
  AddMenuItem(*menu, "ShowTop501", "Show Top 50%", [&percent] { percent.ShowTop501Click(); });
  AddMenuItem(*menu, "ShowTopANYPercent1", "Show Top ANY Percent",
              [&percent] { percent.ShowTopANYPercent1Click(); });
  AddMenuItem(*menu, "Showbottom501", "Show bottom 50%",
              [&percent] { percent.Showbottom501Click(); });
  AddMenuItem(*menu, "ShowbottomANYPercent1", "Show bottom ANY Percent",
              [&percent] { percent.ShowbottomANYPercent1Click(); });
  // A dividing line made as an ordinary item: disabled, it cannot be chosen, and its handler is
  // empty.
  AddMenuItem(*menu, "N1", "-------------------------------", [] {})->setEnabled(false);
  AddMenuItem(*menu, "Copynamesofselectedposterstoclipboard1",
              "Copy names of selected posters to clipboard",
              [&percent] { percent.Copynamesofselectedposterstoclipboard1Click(); });
  AddMenuItem(*menu, "RestoreOriginalList1", "Restore Original List",
              [this] { logic_.PostList().RestoreOriginalList1Click(); });
  AddMenuItem(*menu, "SeeMostPopular1", "Most Popular 1 - See View % vs. Post %",
              [this] { logic_.Popularity().SeeMostPopular1Click(); });
  AddMenuItem(*menu, "MostPopular2SeeViewsperPost1", "Most Popular 2 - See Views per Post",
              [this] { logic_.Popularity().MostPopular2SeeViewsperPost1Click(); });
  AddMenuItem(*menu, "Showheadersforselectedposter1", "Show headers for selected poster",
              [this] { logic_.Reports().Showheadersforselectedposter1Click(); });

  // With this policy a right-click is reported by the signal connected below, which carries the
  // point where the menu opens.
  postList_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(postList_, &QWidget::customContextMenuRequested, menu,
          [this, menu](const QPoint& at) { OpenMenuAt(*menu, *postList_, at); });
}

void TForm1::BuildVppPopup() {
  auto* menu = new QMenu(viewsPerPostList_);
  menu->setObjectName(QStringLiteral("VPPPopup"));
  AddMenuItem(*menu, "CopytoOutputWindow1", "Copy to Output Window",
              [this] { logic_.Popularity().CopytoOutputWindow1Click(); });
  AddMenuItem(*menu, "Close1", "Close", [this] { logic_.Popularity().Close1Click(); });
  viewsPerPostList_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(viewsPerPostList_, &QWidget::customContextMenuRequested, menu,
          [this, menu](const QPoint& at) { OpenMenuAt(*menu, *viewsPerPostList_, at); });
}

// Shows the list in front of the stack and hides the others.
void TForm1::ShowFrontList() {
  // The front list is read from the model each time, so the widgets hold no second record of it
  // that could differ.
  const StackedList front = logic_.Controls().Lists.Front();
  const std::pair<StackedList, TextListView*> stack[] = {
      {StackedList::PostList, postList_},
      {StackedList::MostPopularList, mostPopularList_},
      {StackedList::ViewsPerPostListBox, viewsPerPostList_}};
  for (const auto& [list, view] : stack) view->setVisible(list == front);
  // The find bar takes its room from the post list's bottom, so it may not stay over another list.
  // The null test allows a call before BuildPostListFind has made the bar.
  if (front != StackedList::PostList && postListFindBar_ != nullptr) ShowPostListFind(false);
}

// Builds the bar and connects it to postList_, so BuildLists has to come first. The field's
// requests and typing in the list itself share one search, which the logic carries out.
void TForm1::BuildPostListFind() {
  postListFindBar_ = new QWidget(page_);
  postListFindBar_->setObjectName(QStringLiteral("PostListFindBar"));
  postListFind_ = new FindField(postListFindBar_);
  postListFind_->setObjectName(QStringLiteral("PostListFind"));
  postListFind_->SetInClosableBar(true);
  postListFind_->setPlaceholderText(QStringLiteral("Find a poster: any part of the name"));
  postListFind_->setToolTip(
      QStringLiteral("Enter: the next poster; Shift+Enter: the previous one; Esc: close"));
  Describe(*postListFind_, "Find a poster in the post list",
           "Selects the next poster whose name holds what is typed");
  auto* close = new QPushButton(QStringLiteral("Close"), postListFindBar_);
  close->setObjectName(QStringLiteral("ClosePostListFindButton"));
  auto* row = new QHBoxLayout(postListFindBar_);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(postListFind_, 1);
  row->addWidget(close);
  // Hidden explicitly, so that showing the page does not bring the bar up with it.
  postListFindBar_->hide();

  // The logic searches and the list scrolls: after a match the row is read back from the model's
  // ItemIndex. The handlers below copy this function, since the local one is gone when they run.
  const auto find = [this](const QString& part, SearchFrom from) {
    const bool found = logic_.PostList().FindPoster(part.toStdString(), from);
    if (found) postList_->ShowCurrentRow(logic_.Controls().PostList.ItemIndex());
    return found;
  };
  connect(postListFind_, &FindField::findRequested, this,
          [this, find](const QString& part, SearchFrom from) {
            Run([this, find, &part, from] { postListFind_->ShowFound(find(part, from)); });
          });
  // Typing in the list works without the bar. It searches from SearchFrom::Here, and the result is
  // not reported, as no field is there to show it.
  connect(postList_, &TextListView::typedAhead, this, [this, find](const QString& part) {
    Run([find, &part] { find(part, SearchFrom::Here); });
  });
  // Both ways of closing the bar end here. The focus goes back to the list explicitly; otherwise
  // Qt would choose a place for it once the focused field is hidden.
  const auto hide = [this] {
    ShowPostListFind(false);
    postList_->setFocus(Qt::OtherFocusReason);
  };
  connect(postListFind_, &FindField::closeRequested, this, hide);
  connect(close, &QPushButton::clicked, this, hide);
}

void TForm1::ShowPostListFind(bool shown) {
  // isVisibleTo(page_) asks for the bar's own state even while the page is hidden, when
  // isVisible() would say false for a bar that is open. No change means no new layout.
  if (postListFindBar_->isVisibleTo(page_) == shown) return;
  postListFindBar_->setVisible(shown);
  ApplyLayout();
}

// Shortens the list from its present geometry, so it must follow a fresh layout: run twice in a
// row, it would take the 27 pixels twice.
void TForm1::PlacePostListFind() {
  if (postListFindBar_ == nullptr || !postListFindBar_->isVisibleTo(page_)) return;
  // The list as just laid out gives up its bottom to the bar.
  const QRect list = postList_->geometry();
  // At the default size the list spans 48 to 649. It is cut from 601 to 574 high and ends at 622;
  // the bar starts at 48 + 601 - 27 + 4 = 626 and, 23 high, ends at 649, where the list used to
  // end.
  postList_->setGeometry(list.adjusted(0, 0, 0, -kFindBarHeight));
  constexpr int kBarGap = 4;
  postListFindBar_->setGeometry(list.left(), list.y() + list.height() - kFindBarHeight + kBarGap,
                                list.width(), kFindBarHeight - kBarGap);
}

}  // namespace quorvex
