// The offline files of usage events and the country list, each beside the
// bare Qt call that does the same work.
//
// - 10,000 records written as one fragment by dumpEvents, on a pool thread as
//   the service runs it, against QJsonDocument writing the same object to a
//   file; and read back by loadEvents against reading the file and parsing it
//   with QJsonDocument (both sides first copy the file into place). The counter main_thread_io is 1 when any of our file
//   work ran on the calling thread.
// - The country model built and re-sorted for a language, against
//   QLocale::matchingLocales alone, which the model calls for its rows.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QThread>
#include <QUuid>
#include <QtConcurrent>

#include <deque>

#include "Alternate.h"
#include "BenchFolder.h"
#include "Common/utils/Log.h"
#include "domain/localization/services/CountryModel.h"
#include "domain/mixpanel/services/MixpanelEventsStorage.h"

namespace {

using quarn::bench::alternate;
constexpr int kRecords = 10000;

// The result of `task` run on the global pool. Waiting on the future could run
// a task that has not started on the waiting thread, so the wait polls.
template <typename Task>
auto onPool(Task task) {
  auto future = QtConcurrent::run(task);
  while (!future.isFinished()) QThread::yieldCurrentThread();
  return future;
}

// A record as the service builds it: the event's properties, the defaults
// and the session.
std::deque<QJsonObject> records() {
  std::deque<QJsonObject> result;
  const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces);
  for (int i = 0; i < kRecords; ++i) {
    QJsonObject params{{"PROJECT_ID", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                       {"NUMBER_OF_ADDED_ANNOTATIONS", i % 17},
                       {"COMPARISON", QJsonArray{"NORMAL", "SPLIT"}},
                       {"BOUNDARY_DRAWN", i % 2 == 0},
                       {"TOTAL_AREA", 12.5 + i},
                       {"IS_ONLINE", true},
                       {"APPLICATION_NAME", "VelmoraQuillon"},
                       {"SOFTWARE_VERSION", "1.11.0"},
                       {"OPERATING_SYSTEM", "Debian GNU/Linux 12"},
                       {"OS_KERNEL_VERSION", "6.1.0"},
                       {"CPU", "Intel Xeon, cpus=1, threads=15"},
                       {"CPU_ARCHITECTURE", "x86_64"},
                       {"GPU", "Mesa llvmpipe (LLVM 15.0.6, 256 bits) 4.5 Mesa 22.3.6"},
                       {"RAM", 23.4},
                       {"SYSTEM_LANGUAGE", "English"},
                       {"session_id", session}};
    result.push_back({{"event_name", "VelmoraQuillon app PROJECT_CLOSED"}, {"params", params}});
  }
  return result;
}

const quarn::bench::BenchFolder kFolder("usageevents");

QString folder() { return QString::fromStdString(kFolder.path); }

void removeEventFiles() {
  QDir dir(folder());
  for (const QString& name : dir.entryList({"*mxp*"}, QDir::Files)) dir.remove(name);
}

void BM_dumpEvents(benchmark::State& state) {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  const std::deque<QJsonObject> events = records();
  const std::string target = folder().toStdString();
  const Qt::HANDLE mainThread = QThread::currentThreadId();
  bool mainThreadIo = false;
  const QString peerFile = folder() + "/peer.json";
  alternate(
      state, 5,
      [&](int) {
        removeEventFiles();
        application::mixpanel::resetFileRotator();
        onPool([&] {
          mainThreadIo |= QThread::currentThreadId() == mainThread;
          application::mixpanel::dumpEvents(events, {}, target);
          application::mixpanel::resetFileRotator();  // flushed and closed
        });
      },
      [&](int) {
        QJsonArray array;
        for (const QJsonObject& event : events) array.append(event);
        QFile file(peerFile);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(
            QJsonDocument(QJsonObject{{QUuid::createUuid().toString(QUuid::WithoutBraces), array}})
                .toJson(QJsonDocument::Compact));
      });
  state.counters["main_thread_io"] = mainThreadIo ? 1 : 0;
  state.counters["file_bytes"] = static_cast<double>(QFile(folder() + "/mxp.txt").size());
}
BENCHMARK(BM_dumpEvents)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_loadEvents(benchmark::State& state) {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  removeEventFiles();
  application::mixpanel::resetFileRotator();
  application::mixpanel::dumpEvents(records(), {}, folder().toStdString());
  application::mixpanel::resetFileRotator();
  const QString written = folder() + "/mxp.txt";
  const QString kept = folder() + "/events.kept";
  QFile::remove(kept);
  QFile::copy(written, kept);
  const Qt::HANDLE mainThread = QThread::currentThreadId();
  bool mainThreadIo = false;
  std::size_t loaded = 0;
  alternate(
      state, 5,
      [&](int) {
        QFile::remove(written);
        QFile::copy(kept, written);
        const std::deque<QJsonArray> bulks =
            onPool([&] {
              mainThreadIo |= QThread::currentThreadId() == mainThread;
              std::deque<QJsonArray> result = application::mixpanel::loadEvents(folder());
              application::mixpanel::removeLoadedEventsFiles(
                  {application::mixpanel::takeLoadedEventsFile()});
              return result;
            }).result();
        loaded = bulks.empty() ? 0 : bulks.front().size();
      },
      [&](int) {
        QFile::remove(written);  // the same copy as ours, outside the parse
        QFile::copy(kept, written);
        QFile file(written);
        file.open(QIODevice::ReadOnly);
        const QByteArray content = file.readAll().trimmed();
        const QJsonDocument document = QJsonDocument::fromJson('{' + content.chopped(1) + '}');
        benchmark::DoNotOptimize(document.object().size());
      });
  state.counters["main_thread_io"] = mainThreadIo ? 1 : 0;
  state.counters["records"] = static_cast<double>(loaded);
}
BENCHMARK(BM_loadEvents)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_countryModel(benchmark::State& state) {
  alternate(
      state, 20,
      [](int i) {
        CountryModel model("BR", localization::Language::PT_BR, nullptr);
        model.sortByLanguage(i % 2 == 0 ? localization::Language::JA_JP
                                        : localization::Language::DE_DE);
        benchmark::DoNotOptimize(model.rowCount());
      },
      [](int) {
        benchmark::DoNotOptimize(
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)
                .size());
      });
}
BENCHMARK(BM_countryModel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
