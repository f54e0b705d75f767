/*
 * Checks the notices an export leaves with the user: which ones each outcome raises, and that a
 * finished export offers to open its folder. The fixture connects a lambda to the real
 * NotificationService and records what it announces in m_shown, so the tests look at what was
 * shown and not at return values. Tests that run several cases clear m_shown before each one,
 * because the fixture lives for the whole test. The folder test also runs the stored button
 * callback, which sends the open request through QDesktopServices to a handler it installs.
 */
#include "domain/export/utils/ExportNotices.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using application::Result;
using notification::Code;

struct Shown {
  Code code;
  notification::Type type;
  QString message;
  NotificationDataPtr notice;
};

// Takes the desktop's "open" requests of file URLs, as a file manager would.
class FolderOpener : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

class ExportNoticesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       // A null notice is skipped, so each recorded entry has a notice that can be
                       // read.
                       if (notice) {
                         m_shown.push_back({notice->code, notice->type, notice->message, notice});
                       }
                     });
  }

  // Declared before m_receiver and so destroyed after it: the connection, whose lambda writes to
  // m_shown, is gone before the service goes.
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
    // Compares number and order as well as codes; for SUCCESS and CANCELLED the list must stay
    // empty although a message was passed.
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
      // ASSERT, because front() on an empty vector is undefined.
      ASSERT_EQ(m_shown.size(), 1U);
      EXPECT_EQ(m_shown.front().type, notification::Type::WARNING);
    }
  }
}

// A finished export names its folder and offers to open it; without an
// application that opens folders a second notice says so, naming the folder
// again.
TEST_F(ExportNoticesTest, aFinishedExportNamesItsFolderAndOffersToOpenIt) {
  QTemporaryDir export_;
  // The space, ampersand and angle brackets show that the name is escaped in the message yet
  // reaches the URL unescaped.
  const QString folder = QDir(export_.path()).filePath("Harbour & <Co>");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = QDir(folder).filePath("snapshot.png");
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::WriteOnly));
  written.close();
  const QString shownFolder = QStringLiteral("<b>%1</b>").arg(folder.toHtmlEscaped());

  for (bool withOpener : {true, false}) {
    // Given the folder or a file in it, the notice must name and open the same folder.
    for (const QString& path : {folder, file}) {
      SCOPED_TRACE(path.toStdString() + (withOpener ? " with an opener" : " without one"));
      FolderOpener opener;
      if (withOpener) QDesktopServices::setUrlHandler("file", &opener, "open");
      m_shown.clear();
      exportNotices::showExportedTo(m_notices, path);
      ASSERT_EQ(m_shown.size(), 1U);
      const NotificationDataPtr finished = m_shown.front().notice;
      EXPECT_EQ(finished->type, notification::Type::MESSAGE);
      EXPECT_EQ(finished->title, "Export finished");
      EXPECT_TRUE(finished->message.contains(shownFolder)) << finished->message.toStdString();
      ASSERT_EQ(finished->callbacks.count(notification::YES), 1U);
      bool offered = false;
      for (const auto& button : finished->buttons) offered |= button.second == "Open folder";
      EXPECT_TRUE(offered);

      finished->callbacks.at(notification::YES)();
      if (withOpener) {
        // The trailing slash belongs to the expected URL, and the size check below shows that a
        // successful opening adds no second notice.
        EXPECT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(folder + "/")});
        EXPECT_EQ(m_shown.size(), 1U);
      } else {
        ASSERT_EQ(m_shown.size(), 2U);
        EXPECT_EQ(m_shown.back().notice->title, "Cannot open the folder");
        EXPECT_TRUE(m_shown.back().message.contains(shownFolder));
      }
      // URL handlers are registered for the whole process, so the rounds without an opener must
      // not find this one still in place.
      QDesktopServices::unsetUrlHandler("file");
    }
  }
}

}  // namespace

#include "ExportNoticesTest.moc"
