#include "domain/export/utils/ExportNotices.h"

#include <gtest/gtest.h>

#include <QObject>

#include <vector>

#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using application::Result;
using notification::Code;

struct Shown {
  Code code;
  notification::Type type;
  QString message;
};

class ExportNoticesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) m_shown.push_back({notice->code, notice->type, notice->message});
                     });
  }

  NotificationService m_notices;
  QObject m_receiver;
  std::vector<Shown> m_shown;
};

TEST_F(ExportNoticesTest, eachOutcomeShowsItsNotices) {
  struct Case {
    Result result;
    QVector<QString> messages;
    std::vector<Code> codes;
  };
  const Case cases[] = {
      {Result::FAILED, {}, {Code::EXPORT_FAILED}},
      {Result::FAILED,
       {"Could not write a.tif.", "Could not write b.tif."},
       {Code::EXPORT_FAILED_WITH_MESSAGE, Code::EXPORT_FAILED_WITH_MESSAGE}},
      // A partial success warns once, whatever failed.
      {Result::INCOMPLETE, {"Could not write b.tif."}, {Code::EXPORT_INCOMPLETE}},
      {Result::INCOMPLETE, {}, {Code::EXPORT_INCOMPLETE}},
      {Result::SUCCESS, {"ignored"}, {}},
      {Result::CANCELLED, {"ignored"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    m_shown.clear();
    exportNotices::showFinishNotices(m_notices, c.result, c.messages);
    std::vector<Code> codes;
    for (const Shown& shown : m_shown) codes.push_back(shown.code);
    EXPECT_EQ(codes, c.codes);
    if (c.result == Result::FAILED) {
      for (std::size_t i = 0; i < m_shown.size(); ++i) {
        EXPECT_EQ(m_shown[i].type, notification::Type::ERROR);
        // Each message in its own notice, in order.
        if (!c.messages.isEmpty()) {
          EXPECT_TRUE(m_shown[i].message.contains(c.messages[int(i)]))
              << m_shown[i].message.toStdString();
        }
      }
    }
    if (c.result == Result::INCOMPLETE) {
      ASSERT_EQ(m_shown.size(), 1U);
      EXPECT_EQ(m_shown.front().type, notification::Type::WARNING);
    }
  }
}

}  // namespace
