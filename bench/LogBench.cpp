// Cost of log statements.
//
// - Below the threshold a statement is one integer comparison: its operands,
//   made deliberately costly here, are never evaluated (BM_CostlyOperandAlone
//   shows what evaluating them would cost; the counter "evaluations" stays 0).
// - Emitted statements with the application's tags DATE, TIME, LEVEL into a
//   discarding stream and into an std::ostringstream, with the library's
//   default tag (LEVEL) and from several threads, for comparison.

#include <benchmark/benchmark.h>

#include <atomic>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "Common/utils/Log.h"

namespace {

using quarn::log::LogLevel;
using quarn::log::LogTag;
namespace qlog = quarn::log;

std::atomic<long> g_evaluations{0};

// An operand that takes about a microsecond to build.
std::string costlyOperand() {
  g_evaluations.fetch_add(1, std::memory_order_relaxed);
  std::string text;
  for (int i = 0; i < 100; ++i) {
    text += std::to_string(i * i);
    text += ',';
  }
  benchmark::DoNotOptimize(text.data());
  return text;
}

// A stream buffer that accepts and discards everything.
class NullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

NullBuffer g_nullBuffer;
std::ostream g_nullStream(&g_nullBuffer);

// Saves and restores the log configuration around one benchmark.
class LogSetup {
 public:
  LogSetup(LogLevel level, const std::vector<LogTag>& tags, std::ostream* out)
      : m_level(qlog::getLogLevel()), m_tags(qlog::getLogTags()) {
    qlog::setLogLevel(level);
    qlog::setLogTags(tags);
    qlog::setFlushEveryLogMessage(false);
    qlog::setOutputStream(out);
  }
  ~LogSetup() {
    qlog::setOutputStreamToStdCout();
    qlog::setLogLevel(m_level);
    qlog::setLogTags(m_tags);
  }

 private:
  LogLevel m_level;
  std::vector<LogTag> m_tags;
};

const std::vector<LogTag> kApplicationTags = {LogTag::DATE, LogTag::TIME, LogTag::LEVEL};

void BM_LogBelowThreshold(benchmark::State& state) {
  LogSetup setup(LogLevel::NOTICE, kApplicationTags, &g_nullStream);
  g_evaluations = 0;
  int value = 42;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    QUARN_LOG(LogLevel::DEBUG) << "costly: " << costlyOperand() << " " << value;
    benchmark::ClobberMemory();
  }
  state.counters["evaluations"] = static_cast<double>(g_evaluations.load());
}
BENCHMARK(BM_LogBelowThreshold);

void BM_LogBelowThresholdVerbose(benchmark::State& state) {
  LogSetup setup(LogLevel::CRITICAL, kApplicationTags, &g_nullStream);
  g_evaluations = 0;
  for (auto _ : state) {
    QUARN_LOG(LogLevel::VERBOSE) << costlyOperand() << costlyOperand();
    benchmark::ClobberMemory();
  }
  state.counters["evaluations"] = static_cast<double>(g_evaluations.load());
}
BENCHMARK(BM_LogBelowThresholdVerbose);

// What the operand of the statements above would cost if it were evaluated.
void BM_CostlyOperandAlone(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = costlyOperand();
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_CostlyOperandAlone);

void BM_LogEmittedNullStreamApplicationTags(benchmark::State& state) {
  LogSetup setup(LogLevel::INFO, kApplicationTags, &g_nullStream);
  int value = 0;
  for (auto _ : state) {
    QUARN_LOG(LogLevel::INFO) << "processing image " << ++value << " of " << 1000 << " done";
  }
}
BENCHMARK(BM_LogEmittedNullStreamApplicationTags);

void BM_LogEmittedNullStreamDefaultTag(benchmark::State& state) {
  LogSetup setup(LogLevel::INFO, {LogTag::LEVEL}, &g_nullStream);
  int value = 0;
  for (auto _ : state) {
    QUARN_LOG(LogLevel::INFO) << "processing image " << ++value << " of " << 1000 << " done";
  }
}
BENCHMARK(BM_LogEmittedNullStreamDefaultTag);

// NOTICE and above are flushed after every message.
void BM_LogEmittedNullStreamNoticeFlushed(benchmark::State& state) {
  LogSetup setup(LogLevel::INFO, kApplicationTags, &g_nullStream);
  int value = 0;
  for (auto _ : state) {
    QUARN_LOG(LogLevel::NOTICE) << "processing image " << ++value << " of " << 1000 << " done";
  }
}
BENCHMARK(BM_LogEmittedNullStreamNoticeFlushed);

void BM_LogEmittedOstringstreamApplicationTags(benchmark::State& state) {
  std::ostringstream out;
  LogSetup setup(LogLevel::INFO, kApplicationTags, &out);
  int value = 0;
  for (auto _ : state) {
    QUARN_LOG(LogLevel::INFO) << "processing image " << ++value << " of " << 1000 << " done";
    if ((value & 1023) == 0) {
      out.str(std::string());  // keep memory bounded (amortised)
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 60);
}
BENCHMARK(BM_LogEmittedOstringstreamApplicationTags);

// Several threads logging into one stream: the log mutex serialises output.
void BM_LogEmittedNullStreamThreads(benchmark::State& state) {
  static LogSetup* setup = nullptr;
  if (state.thread_index() == 0) {
    setup = new LogSetup(LogLevel::INFO, kApplicationTags, &g_nullStream);
  }
  int value = 0;
  for (auto _ : state) {
    QUARN_LOG(LogLevel::INFO) << "thread " << state.thread_index() << " message " << ++value;
  }
  if (state.thread_index() == 0) {
    delete setup;
    setup = nullptr;
  }
}
BENCHMARK(BM_LogEmittedNullStreamThreads)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace
