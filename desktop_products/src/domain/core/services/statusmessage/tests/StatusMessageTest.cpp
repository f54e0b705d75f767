/*
 * Checks status messages from composing to the strip's model: which texts, type and log line a
 * code gives, which signals the backend sends for new, repeated and withdrawn records, and how
 * records raised on a pool thread arrive. Strip wires a service to a backend and spies on its four
 * signals, so tests can count what a follower would see.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtConcurrent>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/services/statusmessage/StatusMessageService.h"
#include "domain/core/services/statusmessage/StatusMessageWindowBackend.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using statusMessage::Code;
using statusMessage::Type;

// Member order matters: the backend takes `source` and the spies take `backend` when constructed,
// so each must come after what it refers to. Destruction runs the other way round.
struct Strip {
  StatusMessageService source;
  StatusMessageWindowBackend backend{source};
  QSignalSpy visible{&backend, &StatusMessageWindowBackend::visibleChanged};
  QSignalSpy title{&backend, &StatusMessageWindowBackend::titleChanged};
  QSignalSpy message{&backend, &StatusMessageWindowBackend::messageChanged};
  QSignalSpy type{&backend, &StatusMessageWindowBackend::typeChanged};
  void clearSpies() {
    for (QSignalSpy* spy : {&visible, &title, &message, &type}) spy->clear();
  }
};

TEST(StatusMessage, composedRecordsAndTheirLogLines) {
  StatusMessageService service;
  struct Case {
    Code code;
    const char* title;
    const char* message;
    Type type;
    LogLevel level;
    const char* line;
  };
  // The last three rows have no message: the empty record, the end marker and a number outside the
  // enumeration. The log line pads the number to four digits, and 42 has no name, hence "0042()".
  const Case cases[] = {
      {Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD, "Area is too large for satellite download",
       "Make the boundary area smaller to enable usage for satellite imagery download.",
       Type::WARNING, LogLevel::WARNING,
       "StatusMessage: Type: WARNING, Code: 0001(BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD)"},
      {Code::BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_DOWNLOAD,
       "Dimensions are too large for satellite download",
       "Reduce the width and/or height of the boundary to enable usage for satellite imagery "
       "download.",
       Type::WARNING, LogLevel::WARNING,
       "StatusMessage: Type: WARNING, Code: 0002(BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_"
       "DOWNLOAD)"},
      {Code::NONE, "", "", Type::INVALID, LogLevel::ERROR,
       "StatusMessage: Type: INVALID, Code: 0000(NONE)"},
      {Code::LAST_CODE_MARKER, "", "", Type::INVALID, LogLevel::ERROR,
       "StatusMessage: Type: INVALID, Code: 0003(LAST_CODE_MARKER)"},
      {static_cast<Code>(42), "", "", Type::INVALID, LogLevel::ERROR,
       "StatusMessage: Type: INVALID, Code: 0042()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const StatusMessageData data = StatusMessageService::composeMessage(c.code);
    EXPECT_EQ(data.title, QString(c.title));
    EXPECT_EQ(data.message, QString(c.message));
    EXPECT_EQ(data.type, c.type);
    EXPECT_EQ(data.code, c.code);
    // A new capture for each row, so exactly one line is expected from the one showMessage.
    LogCapture log(LogLevel::DEBUG);
    service.showMessage(data);
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_EQ(log.lines()[0].level, c.level);
    EXPECT_NE(log.lines()[0].text.find(c.line), std::string::npos) << log.lines()[0].text;
  }
  // No row above yields INFO, so the record is filled by hand. Its untouched code is logged as
  // 0000(NONE).
  StatusMessageData info;
  info.type = Type::INFO;
  LogCapture log(LogLevel::DEBUG);
  service.showMessage(info);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Type: INFO, Code: 0000(NONE)"), 1U);
  service.hideMessage();
}

TEST(StatusMessage, theStripFollowsTheMessages) {
  Strip strip;
  // Nothing shown: hiding changes nothing.
  strip.source.hideMessage();
  // The backend starts with an empty pointer, and an empty pointer arriving equals it, so the
  // handler returns early.
  EXPECT_EQ(strip.visible.count(), 0);

  // The empty record shows an empty strip.
  strip.source.showMessage(StatusMessageService::composeMessage(Code::NONE));
  // The record is empty but its pointer is not, so the strip counts as visible. Title and type
  // equal their initial values and send nothing.
  EXPECT_TRUE(strip.backend.visible());
  EXPECT_EQ(strip.visible.count(), 1);
  EXPECT_EQ(strip.title.count(), 0);
  EXPECT_EQ(strip.backend.type(), Type::INVALID);

  const StatusMessageData tooLarge =
      StatusMessageService::composeMessage(Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD);
  strip.source.showMessage(tooLarge);
  EXPECT_EQ(strip.backend.title(), tooLarge.title);
  EXPECT_EQ(strip.backend.message(), tooLarge.message);
  EXPECT_EQ(strip.backend.type(), Type::WARNING);
  strip.clearSpies();
  // A second copy with equal texts: only visibility is signalled.
  strip.source.showMessage(tooLarge);
  // showMessage emits a fresh copy, so the pointer differs and the handler runs through;
  // setVisible signals even when the value stays true.
  EXPECT_EQ(strip.visible.count(), 1);
  EXPECT_EQ(strip.title.count() + strip.message.count() + strip.type.count(), 0);

  // The same pointer twice: nothing the second time.
  auto record = std::make_shared<StatusMessageData>(tooLarge);
  // setStatusMessage passes on the caller's own pointer, which showMessage cannot do.
  strip.source.setStatusMessage(record);
  strip.clearSpies();
  strip.source.setStatusMessage(record);
  EXPECT_EQ(strip.visible.count(), 0);

  strip.source.hideMessage();
  EXPECT_FALSE(strip.backend.visible());
  EXPECT_TRUE(strip.backend.title().isEmpty());
  EXPECT_TRUE(strip.backend.message().isEmpty());
  EXPECT_EQ(strip.backend.type(), Type::WARNING);  // the type stays
}

TEST(StatusMessage, messagesFromAPoolThreadArriveOnTheMainThread) {
  Strip strip;
  QThreadPool pool;
  // The emitting thread differs from the backend's, so Qt's automatic connection queues each call
  // instead of running it in the pool.
  QtConcurrent::run(&pool, [&strip] {
    strip.source.showMessage(StatusMessageService::composeMessage(
        Code::BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_DOWNLOAD));
    strip.source.hideMessage();
    strip.source.showMessage(
        StatusMessageService::composeMessage(Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD));
  });
  pool.waitForDone();
  // The pool has finished, yet the three calls still wait in this thread's event queue.
  EXPECT_EQ(strip.visible.count(), 0);
  QCoreApplication::processEvents();
  // Show, hide, show: one signal each, delivered in the order raised, so the last message is the
  // one left standing.
  EXPECT_EQ(strip.visible.count(), 3);
  EXPECT_TRUE(strip.backend.visible());
  EXPECT_EQ(strip.backend.title(), "Area is too large for satellite download");
  strip.source.hideMessage();
}

}  // namespace
