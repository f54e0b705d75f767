/*
 * Drives recorders through start, update and finish and checks what reaches the receiver: names,
 * combined values, automatic properties and delivery from several threads. A test that records
 * builds its own Received, which owns a recorder and collects what that one sends, so no test
 * depends on another or on the application's service. An event is expected at the receiver only
 * once it is finished, so the checks read events() after that call.
 */
#include "domain/mixpanel/helpers/MixpanelEventsHelper.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <mutex>

#include <thread>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using namespace application::mixpanel;
using P = MixpanelProperty;
using T = MixpanelEventType;
using Properties = QMultiMap<QString, QVariant>;
using application::mixpanel::testing::MixpanelEventRecorder;

// The events a test's own recorder sends, collected from any thread.
class Received {
 public:
  // A lambda connected without a context object runs in the emitting thread, so several threads
  // may append at once and the lock is needed. The lambda holds `this`, so the object must stay
  // where it was built.
  Received() {
    m_connection = QObject::connect(&m_recorder, &MixpanelEventRecorder::eventReceived,
                                    [this](const QString& name, const Properties& properties) {
                                      const std::lock_guard<std::mutex> lock(m_mutex);
                                      m_events.append({name, properties});
                                    });
  }
  // Disconnects before the members go, so that nothing the recorder emits late reaches a
  // half-destroyed object.
  ~Received() { QObject::disconnect(m_connection); }
  // Returns a copy made under the lock, so a test can walk through it without holding the mutex.
  QVector<QPair<QString, Properties>> events() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }
  MixpanelEventRecorder& recorder() { return m_recorder; }

 private:
  mutable std::mutex m_mutex;
  QVector<QPair<QString, Properties>> m_events;
  // Declared after the mutex and the list the lambda uses, and so destroyed before them.
  MixpanelEventRecorder m_recorder;
  QMetaObject::Connection m_connection;
};

// The names alone would still match after a renumbering, so two numbers are pinned as well. The
// last check covers the conversion through QVariant, which needs the enum to be known to Qt's
// meta-object system.
TEST(MixpanelEvents, keysAreTheDeclaredNames) {
  EXPECT_EQ(toString(T::SESSION_STARTED), "SESSION_STARTED");
  EXPECT_EQ(toString(T::IMPORT_GEOTIFF), "IMPORT_GEOTIFF");
  EXPECT_EQ(static_cast<int>(T::IMPORT_GEOTIFF), 20);
  EXPECT_EQ(toString(P::APPLICATION_UPDATE_DATE), "APPLICATION_UPDATE_DATE");
  EXPECT_EQ(toString(P::SESSION_DURATION), "SESSION_DURATION");
  EXPECT_EQ(static_cast<int>(P::AVERAGE_RATE), 260);
  EXPECT_EQ(QVariant::fromValue(T::PROJECT_CLOSED).toString(), "PROJECT_CLOSED");
}

// Each recorder keeps its own events: one started on another recorder is not
// under construction here, and its finish reaches only its own receiver.
TEST(MixpanelEvents, recordersKeepTheirOwnEvents) {
  Received first;
  Received second;
  first.recorder().initMixpanelEvent(T::SESSION_STARTED, {{P::NUMBER_OF_EMPTY_PROJECTS, 1}});
  // The event was started on `first` only, so this 5 must be lost; had the recorders shared their
  // events, the value checked below would be 5, not 1.
  second.recorder().updateMixpanelEvent(T::SESSION_STARTED, P::NUMBER_OF_EMPTY_PROJECTS, 5,
                                        ValueSetMethod::SET);
  second.recorder().finishMixpanelEvent(T::SESSION_STARTED);
  EXPECT_TRUE(second.events().isEmpty());
  first.recorder().finishMixpanelEvent(T::SESSION_STARTED);
  ASSERT_EQ(first.events().size(), 1);
  EXPECT_EQ(first.events()[0].second.value("NUMBER_OF_EMPTY_PROJECTS"), 1);
  EXPECT_TRUE(second.events().isEmpty());
}

TEST(MixpanelEvents, valuesCombineByMethod) {
  struct Case {
    const char* name;
    QVariant start;
    // Applied in this order to the one property, between the start and the finish of the event.
    std::vector<std::pair<QVariant, ValueSetMethod>> updates;
    QVariant expected;
  };
  // In the last row the variant list holding 1 gets "a" twice and ends as the text list "1", "a",
  // "a": APPEND turns the entries into texts and keeps duplicates. APPEND_UNIQUE adds "Normal" but
  // not "NORMAL", and leaves the single text "Split" a text, as "split" matches it.
  const Case cases[] = {
      {"ADD of 1 to int 0 gives 1.0", 0, {{1, ValueSetMethod::ADD}}, 1.0},
      {"ADD of a text changes nothing", 2, {{"two", ValueSetMethod::ADD}}, 2},
      {"ADD to a text changes nothing", "x", {{1, ValueSetMethod::ADD}}, "x"},
      {"SET replaces", 5, {{"five", ValueSetMethod::SET}}, "five"},
      {"APPEND_UNIQUE ignores case",
       QStringList{"split", "double"},
       {{"Normal", ValueSetMethod::APPEND_UNIQUE}, {"NORMAL", ValueSetMethod::APPEND_UNIQUE}},
       QStringList{"split", "double", "Normal"}},
      {"APPEND_UNIQUE to an unset value",
       QVariant(),
       {{"a", ValueSetMethod::APPEND_UNIQUE}},
       QStringList{"a"}},
      {"APPEND_UNIQUE to a single text",
       "Split",
       {{"split", ValueSetMethod::APPEND_UNIQUE}},
       "Split"},
      {"APPEND keeps both",
       QVariantList{1},
       {{"a", ValueSetMethod::APPEND}, {"a", ValueSetMethod::APPEND}},
       QStringList{"1", "a", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh recorder for each row, so that index 0 below is this row's event.
    Received received;
    MixpanelRecorder& recorder = received.recorder();
    recorder.initMixpanelEvent(T::ZONATION_CALCULATED, {{P::ZONATION_CLASSES, c.start}});
    for (const auto& update : c.updates) {
      recorder.updateMixpanelEvent(T::ZONATION_CALCULATED, P::ZONATION_CLASSES, update.first,
                                   update.second);
    }
    recorder.finishMixpanelEvent(T::ZONATION_CALCULATED);
    ASSERT_EQ(received.events().size(), 1);
    const QVariant value = received.events()[0].second.value("ZONATION_CLASSES");
    EXPECT_EQ(value, c.expected);
    // QVariant compares int 1 and double 1.0 as equal, so the type is checked apart: ADD to an int
    // must give a double, and an ADD that changes nothing must leave the int.
    EXPECT_EQ(value.userType(), c.expected.userType());
  }
}

TEST(MixpanelEvents, onlyDeclaredPropertiesOfStartedEventsChange) {
  Received received;
  MixpanelRecorder& recorder = received.recorder();
  recorder.updateMixpanelEvent(T::LAYER_TRIMED, P::PROJECT_ID, "ignored", ValueSetMethod::SET);
  recorder.finishMixpanelEvent(T::LAYER_TRIMED);  // never started: nothing
  EXPECT_TRUE(received.events().isEmpty());

  initCreationMixpanelEvent(recorder);
  // Added between the two starts: if the second start reset the event, the count would be back at
  // its initial value and the check for 2.0 would fail.
  recorder.updateMixpanelEvent(T::PROJECT_CLOSED, P::NUMBER_OF_ADDED_ANNOTATIONS, 2,
                               ValueSetMethod::ADD);
  initCreationMixpanelEvent(recorder);  // a second start keeps what was collected
  // The form without a value sets the property to true.
  recorder.updateMixpanelEvent(T::PROJECT_CLOSED, P::USNG);
  // PROJECT_CLOSED does not declare this property, so the update must not add it.
  recorder.updateMixpanelEvent(T::PROJECT_CLOSED, P::SESSION_DURATION, 9, ValueSetMethod::SET);
  recorder.finishMixpanelEvent(T::PROJECT_CLOSED);
  ASSERT_EQ(received.events().size(), 1);
  const Properties properties = received.events()[0].second;
  EXPECT_EQ(received.events()[0].first, "PROJECT_CLOSED");
  // A multimap counts repeated keys too, so 44 also shows that the second start and the updates
  // inserted no duplicates.
  EXPECT_EQ(properties.size(), 44);
  EXPECT_EQ(properties.value("NUMBER_OF_ADDED_ANNOTATIONS"), 2.0);
  EXPECT_EQ(properties.value("USNG"), true);
  EXPECT_FALSE(properties.contains("SESSION_DURATION"));
}

// PROJECT_ID gets three competing values: one for the type, one for NONE and one set by hand. NONE
// wins while it is registered; once it is removed, the type's own value applies, even to an event
// that does not declare the property.
TEST(MixpanelEvents, automaticPropertiesOfNoneWin) {
  Received received;
  MixpanelRecorder& recorder = received.recorder();
  recorder.addAutoGeneratedMixpanelProperty(T::IMPORT_GEOTIFF, {P::PROJECT_ID, "of the type"});
  recorder.addAutoGeneratedMixpanelProperty(T::NONE, {P::PROJECT_ID, "p-1"});
  recorder.initMixpanelEvent(T::IMPORT_GEOTIFF,
                             {{P::PROJECT_ID, QString()}, {P::ACTION, "import"}});
  recorder.updateMixpanelEvent(T::IMPORT_GEOTIFF, P::PROJECT_ID, "set by hand",
                               ValueSetMethod::SET);
  recorder.finishMixpanelEvent(T::IMPORT_GEOTIFF);
  recorder.initMixpanelEvent(T::ZONATION_CALCULATED, {{P::ZONATION_CLASSES, 3}});
  recorder.finishMixpanelEvent(T::ZONATION_CALCULATED);
  // Removes the entry of NONE only; the one registered for IMPORT_GEOTIFF stays and shows up in
  // the third event.
  recorder.removeAutoGeneratedMixpanelProperty(T::NONE, P::PROJECT_ID);
  recorder.removeAutoGeneratedMixpanelProperty(T::SHARE_TO_CLOUD,
                                               P::PROJECT_ID);  // no entry: nothing
  recorder.initMixpanelEvent(T::IMPORT_GEOTIFF, {{P::ACTION, "again"}});
  recorder.finishMixpanelEvent(T::IMPORT_GEOTIFF);

  const auto events = received.events();
  ASSERT_EQ(events.size(), 3);
  EXPECT_EQ(events[0].second.value("PROJECT_ID"), "p-1");
  EXPECT_EQ(events[1].second.value("PROJECT_ID"), "p-1");  // undeclared, added automatically
  EXPECT_EQ(events[2].second.value("PROJECT_ID"), "of the type");
}

// 25000 square metres divided by 10000 give 2.5 hectares; the amount passes unchanged.
TEST(MixpanelEvents, prescriptionAreaGoesInHectares) {
  Received received;
  sendPrescriptionSavedEvent(received.recorder(), "p-2", 25000, 12.5);
  ASSERT_EQ(received.events().size(), 1);
  const Properties properties = received.events()[0].second;
  EXPECT_EQ(received.events()[0].first, "PRESCRIPTION_SAVED");
  EXPECT_DOUBLE_EQ(properties.value("TOTAL_AREA").toDouble(), 2.5);
  EXPECT_EQ(properties.value("TOTAL_AMOUNT"), 12.5);
  EXPECT_EQ(properties.value("PROJECT_ID"), "p-2");
}

TEST(MixpanelEvents, unfinishedEventsAreLogged) {
  Received received;
  initCreationMixpanelEvent(received.recorder());
  // Captures from here on, after the start, so the one expected line comes from the check itself.
  const quarn::testing::LogCapture log(quarn::log::LogLevel::INFO);
  received.recorder().checkUnfinishedMixpanelEvents();
  EXPECT_EQ(log.texts(quarn::log::LogLevel::INFO),
            std::vector<std::string>{
                "INFO: Mixpanel: Detected unfinished event of type: PROJECT_CLOSED\n"});
}

// Each thread works on a type of its own, so 16 threads with 200 rounds must deliver 3200 events,
// 200 of each type.
TEST(MixpanelEvents, threadsStartingAndFinishingAtOnceDeliverEachEventOnce) {
  Received received;
  MixpanelRecorder& recorder = received.recorder();
  constexpr int kThreads = 16;
  constexpr int kRounds = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Types 1..16 are all declared; type 19 is not, so it is skipped.
    const auto type = static_cast<T>(t < 18 ? t + 1 : t + 2);
    threads.emplace_back([type, &recorder] {
      for (int round = 0; round < kRounds; ++round) {
        // Starts at 0 and adds 1, so each event must carry 1.0. If a finish left the old event
        // behind, the next start would keep its value and the sum would reach 2.0.
        recorder.initMixpanelEvent(type, {{P::SESSION_DURATION, 0}});
        recorder.updateMixpanelEvent(type, P::SESSION_DURATION, 1, ValueSetMethod::ADD);
        // NONE is never started and IS_ONLINE is not declared at the start, so this adds
        // concurrent lookups without touching the checked value.
        recorder.updateMixpanelEvent({type, T::NONE}, {{P::IS_ONLINE, round}});
        recorder.finishMixpanelEvent(type);
      }
    });
  }
  // Joined before the events are read, so that every finish has returned by then.
  for (std::thread& thread : threads) thread.join();
  const auto events = received.events();
  ASSERT_EQ(events.size(), kThreads * kRounds);
  QMap<QString, int> perType;
  for (const auto& event : events) {
    ++perType[event.first];
    EXPECT_EQ(event.second.value("SESSION_DURATION"), 1.0);
  }
  EXPECT_EQ(perType.size(), kThreads);
  for (const int count : perType) EXPECT_EQ(count, kRounds);
}

}  // namespace
