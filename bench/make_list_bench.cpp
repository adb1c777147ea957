// Make List and the commands after it on generated pasted pages.
#include <benchmark/benchmark.h>

#include <string>

#include "controls/null_desktop.h"
#include "controls/page_editor.h"
#include "core/page_parser.h"
#include "core/text_lines.h"
#include "mainwindow/main_window_logic.h"
#include "page_generator.h"

namespace {

const std::string& Pages(std::size_t posts) {
  static std::string cached;
  static std::size_t cachedPosts = 0;
  if (cachedPosts != posts) {
    cached = quorvex::bench::GeneratePages(posts, 5000, 42);
    cachedPosts = posts;
  }
  return cached;
}

void BM_SplitLines(benchmark::State& state) {
  const std::string& text = Pages(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(quorvex::SplitLines(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_Parse(benchmark::State& state) {
  const std::string& text = Pages(static_cast<std::size_t>(state.range(0)));
  const auto lines = quorvex::SplitLines(text);
  quorvex::TPosterTable table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::FillArrayButtonClick(lines, table, nullptr, nullptr));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The main window's logic with the generated pages in its editor.
struct Session {
  explicit Session(std::size_t posts) : logic(editor, desktop, "/tmp/") {
    logic.FormCreate();
    editor.SetText(Pages(posts));
  }
  quorvex::PlainPageEditor editor;
  quorvex::NullDesktop desktop;
  quorvex::MainWindowLogic logic;
};

// The whole pipeline as the user's click runs it: read the editor, parse,
// statistics, post lists, popularity lists, top 50%.
void BM_MakeList(benchmark::State& state) {
  Session session(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(session.logic.MakeListButtonClick());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ViewsOrderAndHtml(benchmark::State& state) {
  Session session(static_cast<std::size_t>(state.range(0)));
  session.logic.MakeListButtonClick();
  for (auto _ : state) {
    session.logic.PostList().ApplyViewsOrdering();
    session.logic.Html().FillMemo2();
  }
}

}  // namespace

BENCHMARK(BM_SplitLines)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeList)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewsOrderAndHtml)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
