/*
 * Checks ExportResult, the value an export reports: how it is built from a result code or a
 * ResultWrapper, how it compares with a code, and that it survives a trip through QVariant.
 */
#include "domain/export/utils/ExportResult.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace {

using application::Result;
using application::ResultWrapper;

TEST(ExportResult, fromACodeOrAWrapper) {
  struct Case {
    ExportResult made;
    Result result;
    QVector<QString> messages;
  };
  // A wrapper made from text alone counts as FAILED and its text becomes the single message; a
  // wrapper made from a code brings no message.
  const Case cases[] = {
      {ExportResult(Result::SUCCESS), Result::SUCCESS, {}},
      {ExportResult(Result::INCOMPLETE), Result::INCOMPLETE, {}},
      // One that never set its outcome did not succeed.
      {ExportResult(), Result::FAILED, {}},
      {ExportResult(ResultWrapper(Result::CANCELLED)), Result::CANCELLED, {}},
      {ExportResult(ResultWrapper(QStringLiteral("disk full"))), Result::FAILED, {"disk full"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    EXPECT_EQ(c.made.result, c.result);
    EXPECT_EQ(c.made.messages, c.messages);
    EXPECT_TRUE(c.made.files.isEmpty());
    EXPECT_EQ(c.made.pagesCount, 0);
  }
}

TEST(ExportResult, comparesTheOutcomeOnlyAndTravelsInAVariant) {
  ExportResult report(Result::SUCCESS);
  report.files = {"/out/report.pdf", "/out/legend.png"};
  report.pagesCount = 3;
  report.messages = {"ignored by the comparison"};
  // Files, pages and messages are filled in above and must not affect either operator.
  EXPECT_TRUE(report == Result::SUCCESS);
  EXPECT_FALSE(report != Result::SUCCESS);
  EXPECT_TRUE(report != Result::FAILED);

  // The round trip must keep the payload as well as the outcome.
  const ExportResult copy = QVariant::fromValue(report).value<ExportResult>();
  EXPECT_EQ(copy.files, report.files);
  EXPECT_EQ(copy.pagesCount, 3);
}

}  // namespace
