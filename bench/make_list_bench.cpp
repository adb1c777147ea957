// The text path and Make List on generated pasted pages, at 1,000 / 50,000 /
// 200,000 posts by 50 or 5,000 posters: reading and finding the lines, the
// parse, the whole pipeline, and the steps a user takes after it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "controls/null_desktop.h"
#include "controls/page_editor.h"
#include "core/page_parser.h"
#include "core/post_log.h"
#include "core/poster_stats.h"
#include "core/text_file.h"
#include "core/simd_level.h"
#include "core/text_lines.h"
#include "program/program.h"
#include "page_generator.h"

namespace {

using PagesKey = std::pair<std::size_t, std::size_t>;

const std::string& Pages(std::size_t posts, std::size_t posters) {
  static std::map<PagesKey, std::string> cache;
  auto [it, added] = cache.try_emplace({posts, posters});
  if (added) it->second = quorvex::bench::GeneratePages(posts, posters, 42);
  return it->second;
}

const std::string& Pages(const benchmark::State& state) {
  return Pages(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
}

// The pages as a file, written once per size, for the benchmarks that read files.
std::string PagesFile(const benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() /
       ("quorvex-bench-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)) + "-" +
        std::to_string(state.range(1)) + ".txt"))
          .string();
  if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary) << Pages(state);
  return path;
}

void SetPosts(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["posters"] = static_cast<double>(state.range(1));
}

// A file read whole and its lines found, as "(1. Or Load)" and the command line do.
void BM_ReadAndIndexFile(benchmark::State& state) {
  const std::string path = PagesFile(state);
  for (auto _ : state) {
    quorvex::ReadResult text = quorvex::ReadTextFile(path);
    const quorvex::TextLines lines(std::move(*text));
    benchmark::DoNotOptimize(lines.Count());
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
  SetPosts(state);
  std::filesystem::remove(path);
}

// Finding the lines of text already in memory.
void BM_IndexLines(benchmark::State& state) {
  const std::string& text = Pages(state);
  for (auto _ : state) {
    const quorvex::TextLines lines{std::string_view(text)};
    benchmark::DoNotOptimize(lines.Count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  SetPosts(state);
}

void BM_Parse(benchmark::State& state) {
  const quorvex::TextLines lines{std::string_view(Pages(state))};
  quorvex::TPosterTable table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::FillArrayButtonClick(lines, table, nullptr, nullptr));
  }
  SetPosts(state);
}

// The window's parse: the editor's lines, every post kept in the log with its
// date, and the dates resolved to days.
void BM_ParseWithLog(benchmark::State& state) {
  const quorvex::TextLines lines{std::string_view(Pages(state))};
  quorvex::TPosterTable table;
  for (auto _ : state) {
    quorvex::PostLog log;
    benchmark::DoNotOptimize(quorvex::FillArrayButtonClick(lines, table, nullptr, nullptr, &log));
    quorvex::ResolveDays(log, quorvex::DateOrderChoice::Detect);
    benchmark::DoNotOptimize(log.posts.data());
  }
  SetPosts(state);
}

// The parse straight over the bytes, with no line index, as the command line
// reads a file (third argument: 0 SSE2, 1 AVX2).
void BM_ParseBytes(benchmark::State& state) {
  const auto asked = state.range(2) == 0 ? quorvex::SimdLevel::Sse2 : quorvex::SimdLevel::Avx2;
  const quorvex::SimdLevel before = quorvex::CurrentSimdLevel();
  if (quorvex::UseSimdLevel(asked) != asked) {
    quorvex::UseSimdLevel(before);
    state.SkipWithError("the processor lacks AVX2");
    return;
  }
  const std::string& text = Pages(state);
  quorvex::TPosterTable table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::FillArrayFromText(text, table, nullptr, nullptr));
  }
  quorvex::UseSimdLevel(before);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  SetPosts(state);
}

// The line index and the parse with the searches at one vector level
// (third argument: 0 SSE2, 1 AVX2), to see what the wider one gives.
void BM_IndexAndParseBySimd(benchmark::State& state) {
  const auto asked = state.range(2) == 0 ? quorvex::SimdLevel::Sse2 : quorvex::SimdLevel::Avx2;
  const quorvex::SimdLevel before = quorvex::CurrentSimdLevel();
  if (quorvex::UseSimdLevel(asked) != asked) {
    quorvex::UseSimdLevel(before);
    state.SkipWithError("the processor lacks AVX2");
    return;
  }
  const std::string& text = Pages(state);
  quorvex::TPosterTable table;
  for (auto _ : state) {
    const quorvex::TextLines lines{std::string_view(text)};
    benchmark::DoNotOptimize(quorvex::FillArrayButtonClick(lines, table, nullptr, nullptr));
  }
  quorvex::UseSimdLevel(before);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  SetPosts(state);
}

// The main window's logic with the generated pages in its editor.
struct Session {
  explicit Session(const std::string& pages) : logic(editor, desktop, "/tmp/") {
    logic.FormCreate();
    editor.SetText(pages);
  }
  quorvex::PageEditor editor;
  quorvex::NullDesktop desktop;
  quorvex::Program logic;
};

// The whole pipeline as the user's click runs it: parse, statistics, post
// lists, popularity lists, top 50%.
void BM_MakeList(benchmark::State& state) {
  Session session(Pages(state));
  for (auto _ : state) benchmark::DoNotOptimize(session.logic.MakeListButtonClick());
  SetPosts(state);
}

// The statistics step after the parse: every share, factor, order and rank
// of the posters of the pages.
void BM_Statistics(benchmark::State& state) {
  const quorvex::TextLines lines{std::string_view(Pages(state))};
  for (auto _ : state) {
    state.PauseTiming();
    quorvex::PosterStats stats;
    quorvex::FillArrayButtonClick(lines, stats.PosterTable, nullptr, nullptr);
    state.ResumeTiming();
    quorvex::ComputeStatistics(stats);
    benchmark::DoNotOptimize(stats.Orders.Posts.data());
  }
  SetPosts(state);
}

// Every order of the posters, from records whose values are made.
void BM_Orders(benchmark::State& state) {
  const quorvex::TextLines lines{std::string_view(Pages(state))};
  quorvex::PosterStats stats;
  quorvex::FillArrayButtonClick(lines, stats.PosterTable, nullptr, nullptr);
  quorvex::ComputeStatistics(stats);
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::ComputeOrders(stats.PosterTable).Posts.data());
  }
  SetPosts(state);
}

// What Make List shows once the statistics are made: the post lists, the
// popularity lists, the top 50% and the grid's size.
void BM_ShowStatistics(benchmark::State& state) {
  Session session(Pages(state));
  session.logic.SetKeepPosts(true);
  session.logic.MakeListButtonClick();
  for (auto _ : state) session.logic.RecountPeriod();
  SetPosts(state);
}

void BM_ViewsOrderAndHtml(benchmark::State& state) {
  Session session(Pages(state));
  session.logic.MakeListButtonClick();
  for (auto _ : state) {
    session.logic.PostList().ApplyViewsOrdering();
    session.logic.Html().FillMemo2();
  }
  SetPosts(state);
}

// Opening the all-data screen after Make List: seven orders, six rankings.
void BM_OpenAllData(benchmark::State& state) {
  Session session(Pages(state));
  session.logic.MakeListButtonClick();
  for (auto _ : state) session.logic.AllData().SeeAllDataButtonClick();
  SetPosts(state);
}

// Typing one character in the middle of a big paste, and taking it back.
void BM_TypeInTheMiddle(benchmark::State& state) {
  quorvex::PageEditor editor;
  editor.SetText(Pages(state));
  const std::size_t middle = editor.Lines().LineStart(editor.Lines().Count() / 2);
  for (auto _ : state) {
    editor.MoveCaret(middle, false);
    editor.InsertText("x");
    editor.Undo();
  }
  SetPosts(state);
}

// One line of 10 MB between ordinary pages: loading it and Make List cost what
// 10 MB of pages cost.
void BM_LongLineMakeList(benchmark::State& state) {
  std::string pages = Pages(1000, 50);
  pages += std::string(std::size_t{10} << 20, 'x') + " (views: 12)\nlong - x\n";
  Session session(pages);
  for (auto _ : state) benchmark::DoNotOptimize(session.logic.MakeListButtonClick());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pages.size()));
}

void PostsAndPosters(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{1000, 50000, 200000}, {50, 5000}})->ArgNames({"posts", "posters"});
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_ReadAndIndexFile)->Apply(PostsAndPosters);
BENCHMARK(BM_IndexLines)->Apply(PostsAndPosters);
BENCHMARK(BM_Parse)->Apply(PostsAndPosters);
BENCHMARK(BM_ParseWithLog)->Args({1000000, 5000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexAndParseBySimd)->Args({2000000, 5000, 0})->Args({2000000, 5000, 1});
BENCHMARK(BM_ParseBytes)
    ->Args({200000, 5000, 1})
    ->Args({2000000, 50, 1})
    ->Args({2000000, 5000, 0})
    ->Args({2000000, 5000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeList)->Apply(PostsAndPosters);
BENCHMARK(BM_Statistics)->Apply(PostsAndPosters);
BENCHMARK(BM_Orders)->Apply(PostsAndPosters);
BENCHMARK(BM_ShowStatistics)->Apply(PostsAndPosters);
BENCHMARK(BM_ViewsOrderAndHtml)->Apply(PostsAndPosters);
BENCHMARK(BM_OpenAllData)->Apply(PostsAndPosters);
BENCHMARK(BM_TypeInTheMiddle)->Apply(PostsAndPosters);
BENCHMARK(BM_LongLineMakeList)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
