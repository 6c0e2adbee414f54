// The XML reader on one element with many attributes: the time per attribute
// stays flat as the count grows when the repeat check is linear.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/XmlDocument.h"

namespace {

std::string ManyAttributes(int count) {
    std::string text = "<r><e";
    for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    return text + "/></r>";
}

void BM_ParseManyAttributes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = ManyAttributes(count);
    for (auto _ : state) {
        platform::XmlParseResult result = platform::XmlDocument::Parse(text);
        if (!result.ok()) {
            state.SkipWithError("the document did not parse");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["time_per_attribute"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ParseManyAttributes)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
