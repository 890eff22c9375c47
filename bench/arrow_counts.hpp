#pragma once
// The swarm sizes the frame benchmarks run at, so that growth in the number of arrows is read in
// one run: the game's usual counts, the workload's three, and one past the largest swarm.
#include <benchmark/benchmark.h>

namespace bench {

inline void arrow_counts(benchmark::internal::Benchmark* b) {
  for (const int arrows : {100, 300, 1000, 2000, 4409, 10000}) b->Arg(arrows);
}

}  // namespace bench
