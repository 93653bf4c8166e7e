// Time to expand the display text of a memo with several macros. Every
// memo with a macro is expanded about once a second, so "per_1000_memos"
// is the share of one core that a thousand such memos take.
#include <benchmark/benchmark.h>

#include "settings/settings.h"
#include "tests/support/fake_clock.h"
#include "timekeeping/macros.h"

namespace {

const char kMemo[] =
    "表題：会議の準備\r\n"
    "作成：{{%y/%m/%d %v %H:%M}}\r\n"
    "今日は {{%Y年%#m月%#d日 (%a) %p%#I時%M分}}\r\n"
    "締切 {{2002/12/28}}、発表 {{18:30}}\r\n"
    "アラーム：{{ALM}}\r\n"
    "内容：資料を印刷して、会議室の予約を確認する。\r\n"
    "\\\\\\ ここから先はコメント {{%c}}";

void BM_ExpandText(benchmark::State& state) {
    const CSettings settings;
    CFakeClock clock(CDateTime::FromParts(2002, 12, 25, 9, 5, 7), 1);
    const CDateTime alarm = CDateTime::FromParts(2002, 12, 25, 12, 0);
    const bool showComment = state.range(0) != 0;
    std::string result;
    for (auto _ : state) {
        ExpandText(kMemo, showComment, alarm, clock, settings, result);
        benchmark::DoNotOptimize(result);
    }
    state.counters["per_1000_memos"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExpandText)->Arg(0)->Arg(1)->ArgName("showComment");

void BM_ContainsMacro(benchmark::State& state) {
    const CSettings settings;
    for (auto _ : state) benchmark::DoNotOptimize(ContainsMacro(kMemo, false, settings));
}
BENCHMARK(BM_ContainsMacro);

}  // namespace

BENCHMARK_MAIN();
