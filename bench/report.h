#pragma once
// Samples as a Google Benchmark result.
#include <benchmark/benchmark.h>

#include "bench/samples.h"

namespace bench {

// The result's time is the median sample.
inline void report(benchmark::State& state, const Samples& samples) {
    if (samples.count() == 0) return state.SkipWithError("the content has no such page");
    while (state.KeepRunning()) state.SetIterationTime(samples.quantile(0.5) / 1e3);
    state.counters["samples"] = double(samples.count());
    state.counters["p99_ms"] = samples.quantile(0.99);
    state.counters["worst_ms"] = samples.quantile(1);
    state.SetLabel(samples.worstAt());
}

// For a benchmark that goes through its pages once and ends in report().
inline void sampled(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
