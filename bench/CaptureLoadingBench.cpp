// Capture loading and fusion benchmarks.
#include <benchmark/benchmark.h>
