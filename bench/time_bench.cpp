// The figures of time and threads on generated pages of 200,000 and 1,000,000
// posts by 5,000 posters: the conversation tree, the threads' and pairs'
// figures, the activity per day and the statistics of a period.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/activity.h"
#include "core/page_parser.h"
#include "core/post_period.h"
#include "core/post_tree.h"
#include "core/text_lines.h"
#include "page_generator.h"

namespace {

// Times the analysis calls alone. Each benchmark fetches its pages through Pages before its loop
// starts, so generating and parsing them stays out of the figures. The post count given to Arg
// arrives as state.range(0) and selects the cached pages, which the benchmarks share read-only.
constexpr std::size_t kPosters = 5000;

// The pages read once per size, with every post kept.
struct ReadPages {
  quorvex::TextLines lines;
  quorvex::TPosterTable table;
  quorvex::PostLog log;

  explicit ReadPages(std::size_t posts)
      : lines(quorvex::bench::GeneratePages(posts, kPosters, 42)) {
    quorvex::FillArrayButtonClick(lines, table, nullptr, nullptr, &log);
    // Has to follow the fill, which puts the posts into the log.
    quorvex::ResolveDays(log, quorvex::DateOrderChoice::Detect);
  }
};

const ReadPages& Pages(const benchmark::State& state) {
  // The library may call a benchmark function several times while it settles the iteration count;
  // the static map keeps each size from being parsed again.
  static std::map<std::size_t, std::unique_ptr<ReadPages>> cache;
  const auto posts = static_cast<std::size_t>(state.range(0));
  // A new size gets a null entry here, filled in place through the reference.
  std::unique_ptr<ReadPages>& pages = cache[posts];
  if (!pages) pages = std::make_unique<ReadPages>(posts);
  return *pages;
}

void BM_BuildPostTree(benchmark::State& state) {
  const ReadPages& pages = Pages(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::BuildPostTree(pages.log, pages.lines));
  }
}
BENCHMARK(BM_BuildPostTree)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_Threads(benchmark::State& state) {
  const ReadPages& pages = Pages(state);
  // Built outside the loop, so its cost counts only in BM_BuildPostTree.
  const quorvex::PostTree tree = quorvex::BuildPostTree(pages.log, pages.lines);
  for (auto _ : state) {
    // One iteration makes all three calls, so the reported time is their sum.
    benchmark::DoNotOptimize(quorvex::Threads(pages.log, tree, std::nullopt));
    benchmark::DoNotOptimize(quorvex::ThreadsByPoster(pages.log, tree, std::nullopt));
    benchmark::DoNotOptimize(quorvex::ReplyPairs(pages.table, pages.log, tree, std::nullopt));
  }
}
BENCHMARK(BM_Threads)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ActivityPerDay(benchmark::State& state) {
  const ReadPages& pages = Pages(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::Activity(pages.log, quorvex::ActivityStep::Day, {}));
  }
}
BENCHMARK(BM_ActivityPerDay)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PeriodStatistics(benchmark::State& state) {
  const ReadPages& pages = Pages(state);
  // With a last day of 12548 this runs from 12184, 365 days counting both ends.
  const quorvex::Period year{pages.log.last - 364, pages.log.last};
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorvex::PeriodStatistics(pages.table, pages.log, pages.lines, year));
  }
}
BENCHMARK(BM_PeriodStatistics)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
