#include "program/program.h"

#include "core/poster_stats.h"

namespace quorvex {
namespace {

// Fewer lines than this cannot hold a post and its poster line.
constexpr std::size_t kMinimumEditorLines = 3;

}  // namespace

Program::Program(PageEditor& editor, Desktop& desktop, std::string programDir)
    : editor_(editor),
      desktop_(desktop),
      programDir_(std::move(programDir)),
      mainWindow_(editor_, desktop_, programDir_, data_, controls_, testBrowser_),
      postList_(data_, controls_),
      percent_(data_, controls_, desktop_),
      popularity_(data_, controls_),
      html_(data_, controls_, desktop_, testBrowser_),
      allData_(data_, desktop_),
      reports_(data_, editor_, desktop_, programDir_, controls_, allData_),
      web_(allData_.Controls().GridMemo, desktop_) {}

void Program::FormCreate() {
  data_.Publish(std::make_shared<PosterStats>());
  editor_.Clear();
  TextList& postList = controls_.PostList;
  postList.SetSections(PostListLayoutSections());
  html_.SetTestFilePath(desktop_.TestFileLocation(programDir_));
  postList_.SaveHeaderLayout();
  postList.SetHeaderClickHandler(
      [this](const HeaderSection& section) { postList_.PostListHeaderSectionClick(section); });
  controls_.MostPopularList.SetSections({{"Interest", 180}, {"Name", 240}});
  controls_.ViewsPerPostListBox.SetSections({{"Views per Post", 180}, {"Name", 200}, {"Rank", 60}});
  allData_.FormCreate();
  reports_.FormCreate();
  reports_.SetGridAdopt([this](std::shared_ptr<PosterStats> stats) {
    // A grid holds no post, so no date: the time views have nothing to show.
    posts_ = std::make_shared<PostLog>();
    pasteStats_ = stats;
    pasteComputed_ = true;
    postsVersion_.reset();
    AdoptStatistics(std::move(stats));
    allData_.ShowLoadedStatistics();
  });
  web_.FormCreate();
}

void Program::ClearAllButtonClick() {
  mainWindow_.ClearAllButtonClick();
  controls_.MostPopularList.Clear();
  controls_.ViewsPerPostListBox.Clear();
  controls_.SelectedPercentLabel.SetText(std::string(kSelectedPercentCaption));
  allData_.ClearAll();
  posts_ = std::make_shared<PostLog>();
  pasteStats_ = std::make_shared<PosterStats>();
  pasteComputed_ = false;
  postsVersion_.reset();
}

bool Program::MakeListButtonClick() {
  if (!BeginMakeList()) return false;
  Gauge& progressBar = controls_.ProgressBar;
  ParsePages([this](const std::string& message) { desktop_.ShowMessage(message); },
             [&progressBar](int position) { progressBar.SetValue(position); });
  FinishMakeList();
  return true;
}

bool Program::BeginMakeList() {
  if (!editor_.Lines().HasLines(kMinimumEditorLines)) {
    desktop_.ShowMessage("First you must paste in some forum pages!");
    return false;
  }
  Gauge& progressBar = controls_.ProgressBar;
  progressBar.SetValue(0);
  progressBar.SetVisible(true);
  return true;
}

void Program::ParsePages(const ShowMessageFn& showMessage, const ProgressFn& progress) {
  auto paste = std::make_shared<PosterStats>();
  auto posts = std::make_shared<PostLog>();
  // A text whose lines were never asked for is read straight from its bytes:
  // building its line index would cost more, in time and in memory (eight
  // bytes a line, many times the text for a paste of short lines). The posts
  // kept know where their lines start, so none of their readers needs the index.
  if (!editor_.Lines().Indexed()) {
    paste->Highest =
        ParseBytes(paste->PosterTable, showMessage, progress, keepPosts_ ? posts.get() : nullptr);
  } else {
    mainWindow_.CheckLoadedText(false);
    paste->Highest = FillArrayButtonClick(editor_.Lines(), paste->PosterTable, showMessage,
                                          progress, keepPosts_ ? posts.get() : nullptr);
  }
  ResolveDays(*posts, dateOrder_);
  // Every derived value and every order, once, where the parse ran: of the
  // whole paste, or of the posts in the period.
  parsedPasteComputed_ = false;
  if (const std::optional<quorvex::Period> period = ResolvePeriod(period_, *posts)) {
    parsed_ = PeriodStatistics(paste->PosterTable, *posts, editor_.Lines(), *period);
  } else {
    ComputeStatistics(*paste);
    parsedPasteComputed_ = true;
    parsed_ = paste;
  }
  parsedPosts_ = std::move(posts);
  parsedPaste_ = std::move(paste);
}

// Bytes not checked as UTF-8 yet are checked only when the parse met a byte
// of 0x80 or above. Where the check changes the text (a byte-order mark
// dropped, Windows-1252 converted), it is read again, and only that reading
// speaks; otherwise the first reading's messages are said.
HighestPost Program::ParseBytes(TPosterTable& table, const ShowMessageFn& showMessage,
                                const ProgressFn& progress, PostLog* log) {
  // A text that is a file's bytes still is read from the file.
  if (!mainWindow_.TextUnchecked()) {
    return FillArrayFromText(editor_.Lines().Text(), table, showMessage, progress, nullptr,
                             editor_.Lines().FileSource(), {}, log);
  }
  std::vector<std::string> said;
  bool highBytes = true;
  const HighestPost highest = FillArrayFromText(
      editor_.Lines().Text(), table, [&said](const std::string& m) { said.push_back(m); }, progress,
      &highBytes, editor_.Lines().FileSource(), {}, log);
  if (mainWindow_.CheckLoadedText(!highBytes)) {
    return FillArrayFromText(editor_.Lines().Text(), table, showMessage, progress, nullptr,
                             std::nullopt, {}, log);
  }
  if (showMessage) {
    for (const std::string& message : said) showMessage(message);
  }
  return highest;
}

bool Program::CanRecountPeriod() const {
  return keepPosts_ && postsVersion_ == editor_.TextVersion();
}

void Program::RecountPeriod() {
  std::shared_ptr<PosterStats> made;
  if (const std::optional<quorvex::Period> period = ResolvePeriod(period_, *posts_)) {
    made = PeriodStatistics(pasteStats_->PosterTable, *posts_, editor_.Lines(), *period);
  } else {
    // All dates: the paste's own statistics, worked out once.
    if (!pasteComputed_) ComputeStatistics(*pasteStats_);
    pasteComputed_ = true;
    made = pasteStats_;
  }
  AdoptMadeStatistics(std::move(made));
}

void Program::FinishMakeList() {
  std::shared_ptr<PosterStats> parsed = std::move(parsed_);
  parsed_.reset();
  if (!parsed) parsed = std::make_shared<PosterStats>();
  // Taken over here, on the window's thread, which the views read from.
  if (parsedPosts_) posts_ = std::move(parsedPosts_);
  if (parsedPaste_) {
    pasteStats_ = std::move(parsedPaste_);
    pasteComputed_ = parsedPasteComputed_;
    postsVersion_ = editor_.TextVersion();
  }
  parsedPosts_.reset();
  parsedPaste_.reset();
  controls_.ProgressBar.SetVisible(false);
  AdoptMadeStatistics(std::move(parsed));
}

// The statistics of a Make List, or of a new period of its posts, become the
// program's; says when the period left posts out or held none.
void Program::AdoptMadeStatistics(std::shared_ptr<PosterStats> made) {
  const bool noPost = made->PosterTable.PosterCount() == 0;
  const std::string period = made->Period;
  AdoptStatistics(std::move(made));
  if (!period.empty() && posts_->undated > 0) {
    desktop_.ShowMessage(UndatedPostsMessage(posts_->undated));
  }
  if (!noPost) return;
  if (period.empty()) {
    desktop_.ShowMessage(std::string(kNoPostFound));
  } else {
    desktop_.ShowMessage("No post was written in the period " + period + ".");
  }
}

void Program::AdoptStatistics(std::shared_ptr<PosterStats> stats) {
  data_.Publish(std::move(stats));
  postList_.BuildPostLists();
  popularity_.SeeMostPopular1Click();
  popularity_.MostPopular2SeeViewsperPost1Click();
  controls_.Lists.BringToFront(StackedList::PostList);
  allData_.SetGridRowCount();
  percent_.ShowTop501Click();
  allData_.SetIndicatorRanges();
}

}  // namespace quorvex
