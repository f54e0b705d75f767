/*
 * Checks the attachment controller against real files: which images it copies, what it lists in
 * the model, and which files are left after a save or a cancel. Each test builds its own model and
 * controller over the fixture's settings, acts, and then compares the model, the Data folder, the
 * log and the notices raised. Source pictures lie in a folder beside the Data folder, so a copy
 * can be told from its original. Questions are answered by calling the stored notice's YES
 * callback.
 */
#include "domain/core/services/attachment/AttachmentController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::log::LogLevel;

// Supplies the two folders, the notice service and the usage recorder that the controllers need,
// with helpers that make pictures and take snapshots of folders.
class AttachmentControllerTest : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    CoreFoldersTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(data()));
    ASSERT_TRUE(QDir().mkpath(sources()));
    // m_receiver is declared after `notices`, so it is destroyed first and the connection ends
    // before the vector does.
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       // Stored by value with its callbacks, so that a test can answer the
                       // question later.
                       if (notice) notices.push_back(*notice);
                     });
  }
  QString sources() const { return root() + "/sources/"; }
  // A small PNG image with a suffix of choice.
  QString image(const QString& name) const {
    const QString path = sources() + name;
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // PNG is named outright, because save() would otherwise choose the format from the suffix and
    // could not write "notes.txt" or "noextension".
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
  }
  // Hidden files count too, so a stray one would show up; folders are not listed.
  QStringList dataFiles() const {
    return QDir(data()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  NotificationService m_notices;  // where the controllers raise their notices
  application::mixpanel::testing::MixpanelEventRecorder
      m_usageEvents;  // where the controllers record their usage
  std::vector<NotificationData> notices;
  QObject m_receiver;
  QString data() const { return folders().dataFolder(); }
  static void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    // The marker tells a file that cannot be opened from an empty one, so a missing copy cannot
    // pass for empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  // Every file and folder below `folder` with its content ("<folder>" for
  // folders), by path relative to it; `skipped` and what lies below it are
  // left out.
  static QMap<QString, QByteArray> tree(const QString& folder, const QString& skipped = {}) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // cleanPath() drops the trailing slash, and the test below adds one back, so skipping
    // "/r/data/" leaves out "/r/data" and "/r/data/x" but not "/r/database". The isEmpty() check
    // matters: with nothing to skip, the prefix would be "/" and match every absolute path.
    const QString skippedPath = QDir::cleanPath(skipped);
    while (it.hasNext()) {
      const QString path = it.next();
      if (!skipped.isEmpty() && (path == skippedPath || path.startsWith(skippedPath + "/"))) {
        continue;
      }
      // Keys are relative to `folder`, and folders get an entry as well, so comparing two
      // snapshots also reveals added or removed empty folders.
      entries.insert(QDir(folder).relativeFilePath(path),
                     it.fileInfo().isDir() ? QByteArray("<folder>") : read(path));
    }
    return entries;
  }
};

// Three attachments over two files must end as three new files, with order, display names, suffix
// case and content kept.
TEST_F(AttachmentControllerTest, reusedAttachmentsGetFilesOfTheirOwn) {
  write(data() + "ann_att_a.png", "first");
  write(data() + "ann_att_b.JPG", "second");
  AttachmentModel model(nullptr);
  // The same file twice: each attachment still gets a copy of its own.
  model.appendExistingAttachment("ann_att_a.png", "photo");
  model.appendExistingAttachment("ann_att_b.JPG", "plan");
  model.appendExistingAttachment("ann_att_a.png", "again");
  AttachmentController controller(&model, settings(), m_notices, m_usageEvents, nullptr);
  quarn::testing::LogCapture log;

  controller.applyReusedAttachments();

  ASSERT_EQ(model.attachments().size(), 3);
  struct Expected {
    QString displayName, suffix;
    QByteArray content;
  };
  // In the order in which the attachments were listed, as a reuse must not reorder them. The
  // ".JPG" shows that the suffix is not turned to lower case.
  const Expected expected[] = {
      {"photo", ".png", "first"}, {"plan", ".JPG", "second"}, {"again", ".png", "first"}};
  QSet<QString> names;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Attachment& attachment = model.attachments()[i];
    EXPECT_EQ(attachment.displayName(), expected[i].displayName);
    EXPECT_TRUE(attachment.fileName().startsWith("ann_att_"))
        << attachment.fileName().toStdString();
    EXPECT_TRUE(attachment.fileName().endsWith(expected[i].suffix))
        << attachment.fileName().toStdString();
    EXPECT_EQ(read(data() + attachment.fileName()), expected[i].content);
    names.insert(attachment.fileName());
  }
  // Three different names prove that "photo" and "again", which shared a file before, no longer
  // do.
  EXPECT_EQ(names.size(), 3);
  EXPECT_FALSE(names.contains("ann_att_a.png"));
  EXPECT_FALSE(names.contains("ann_att_b.JPG"));
  EXPECT_EQ(read(data() + "ann_att_a.png"), "first");
  EXPECT_EQ(read(data() + "ann_att_b.JPG"), "second");
  // Two originals and three copies; the originals are still there with their content.
  EXPECT_EQ(tree(data()).size(), 5);
  // The entries were appended anew, and the selection rests on the last of the three.
  EXPECT_EQ(model.selectedIndex(), 2);
  EXPECT_EQ(log.count(LogLevel::ERROR), 0U);
}

// Each bad attachment must stay listed under its display name with an empty file name, log one
// line, and leave the disk as it was. A good one at the end shows that the failures before it do
// not stop the run.
TEST_F(AttachmentControllerTest, namesOutsideTheDataFolderAndMissingFilesAreRefused) {
  // "../beside" names the sentinel beside the Data folder; the absolute path
  // a file outside the storage folder.
  const QString beside = QDir::cleanPath(data() + "..") + "/beside";
  write(beside, "sentinel");
  const QString outside = root() + "/outside.png";
  write(outside, "outside");
  write(data() + "ann_att_ok.png", "ok");
  // A folder whose name looks like an attachment's, with a file inside: neither may be copied.
  ASSERT_TRUE(QDir().mkpath(data() + "ann_att_folder.png"));
  write(data() + "ann_att_folder.png/inner.png", "inner");
  struct Case {
    QString fileName, logged;
  };
  // The first four names are refused as data file names before a copy is tried. The last two are
  // acceptable names, but no regular file stands behind them, so they fail in the copy step.
  const Case cases[] = {
      {"../beside", "Refusing data file name \"../beside\""},
      {outside, "Refusing data file name \"" + outside + "\""},
      {"qrc:/images/a.png", "Refusing data file name \"qrc:/images/a.png\""},
      {"", "Refusing data file name \"\""},
      {"ann_att_missing.png",
       "Append Attachment: Failed to copy " + data() + "ann_att_missing.png"},
      // A folder is no attachment file.
      {"ann_att_folder.png", "Append Attachment: Failed to copy " + data() + "ann_att_folder.png"},
  };
  AttachmentModel model(nullptr);
  for (const Case& c : cases) model.appendExistingAttachment(c.fileName, "name " + c.fileName);
  model.appendExistingAttachment("ann_att_ok.png", "ok");
  // Two snapshots before the call: everything outside the Data folder, and the Data folder itself.
  const QMap<QString, QByteArray> around = tree(root(), data());
  const QMap<QString, QByteArray> inData = tree(data());
  AttachmentController controller(&model, settings(), m_notices, m_usageEvents, nullptr);
  quarn::testing::LogCapture log;

  controller.applyReusedAttachments();

  const int count = static_cast<int>(std::size(cases));
  // The six bad entries and the good one, so 7 in all.
  ASSERT_EQ(model.attachments().size(), count + 1);
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(cases[i].fileName.toStdString());
    EXPECT_EQ(model.attachments()[i].displayName(), "name " + cases[i].fileName);
    EXPECT_TRUE(model.attachments()[i].fileName().isEmpty());
    EXPECT_EQ(log.count(LogLevel::ERROR, cases[i].logged.toStdString()), 1U);
  }
  // Taken together, the two kinds of line also add up to six: no case logs both, and the good
  // attachment logs neither.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Refusing data file name") +
                log.count(LogLevel::ERROR, "Append Attachment: Failed to copy"),
            static_cast<std::size_t>(count));
  // The good attachment was listed last, at index 6.
  const QString copy = model.attachments()[count].fileName();
  EXPECT_EQ(read(data() + copy), "ok");
  EXPECT_EQ(tree(root(), data()), around);
  QMap<QString, QByteArray> expectedInData = inData;
  // The one expected difference in the Data folder is the good attachment's copy.
  expectedInData.insert(copy, "ok");
  EXPECT_EQ(tree(data()), expectedInData);
}

// Covers a controller made without a model and one whose model is deleted later. Both must do
// nothing.
TEST_F(AttachmentControllerTest, withoutAModelNothingHappens) {
  AttachmentController none(nullptr, settings(), m_notices, m_usageEvents, nullptr);
  none.applyReusedAttachments();

  auto model = std::make_unique<AttachmentModel>(nullptr);
  AttachmentController gone(model.get(), settings(), m_notices, m_usageEvents, nullptr);
  // The controller's guarded pointer turns null here, so the call below meets a deleted model and
  // not a dangling one.
  model.reset();
  gone.applyReusedAttachments();
  EXPECT_TRUE(tree(data()).isEmpty());
}

// Two photos are added and the edit is then cancelled: the copies must go and the user's own files
// must stay.
TEST_F(AttachmentControllerTest, addedImagesAreCopiedAndCancelRemovesTheCopies) {
  AttachmentModel model(nullptr);
  AttachmentController controller(&model, settings(), m_notices, m_usageEvents, nullptr);
  // The file holds PNG data under a JPG name; the reader still recognises it, so it counts as a
  // readable image.
  const QString photo = image("photo.JPG");
  const QString other = image("field.scan.png");
  ASSERT_TRUE(controller.addAttachment(QUrl::fromLocalFile(photo)));
  ASSERT_TRUE(controller.addAttachment(QUrl::fromLocalFile(other)));
  ASSERT_EQ(model.attachments().size(), 2);
  // Kept by value, so it does not depend on the model's list staying as it is.
  const Attachment first = model.attachments()[0];
  EXPECT_EQ(first.displayName(), QString("photo"));
  // The display name ends at the first dot: "field.scan.png" is listed as "field".
  EXPECT_EQ(model.attachments()[1].displayName(), QString("field"));
  EXPECT_TRUE(first.fileName().startsWith("ann_att_"));
  EXPECT_TRUE(first.fileName().endsWith(".JPG"));
  EXPECT_EQ(read(data() + first.fileName()), read(photo));
  EXPECT_EQ(dataFiles().size(), 2);
  EXPECT_TRUE(notices.empty());
  // The stored folder comes from the file's absolute path and so has no trailing slash, hence
  // cleanPath() on the expected side.
  EXPECT_EQ(controller.lastImportPath(),
            QUrl::fromLocalFile(QDir::cleanPath(sources())).toString());

  // No reuse took place, so only the two names recorded while adding are deleted.
  controller.cancelAttachmentsModifications();
  EXPECT_TRUE(dataFiles().isEmpty());
  EXPECT_TRUE(QFile::exists(photo));
  EXPECT_TRUE(QFile::exists(other));
}

// Runs each kind of refusal through one controller; none may list an entry or leave a file in the
// Data folder.
TEST_F(AttachmentControllerTest, unsupportedInvalidAndUncopyableFilesAreNotListed) {
  AttachmentModel model(nullptr);
  AttachmentController controller(&model, settings(), m_notices, m_usageEvents, nullptr);
  struct Case {
    const char* what;
    QUrl url;
    const char* line;
    // Whether a notice is expected: a refusal by type is only logged, a later failure is also
    // shown to the user.
    bool notice;
  };
  // Real pictures under names that are not an image's: the name alone decides the type, so they
  // are refused without a look at the content.
  const QString text = image("notes.txt");
  const QString plain = image("noextension");
  const QString notAnImage = sources() + "tides.jpg";
  // The reverse: an image's name on plain text passes the type check and is stopped by the header
  // check.
  write(notAnImage, "high water 06:12");
  const Case cases[] = {
      {"a text file", QUrl::fromLocalFile(text), "Unsupported attachment type for '", false},
      {"a photo's name on text", QUrl::fromLocalFile(notAnImage), "is not a readable image.", true},
      {"no suffix", QUrl::fromLocalFile(plain), "Unsupported attachment type for '", false},
      {"a missing file", QUrl::fromLocalFile(sources() + "gone.png"),
       "Append Attachment: Failed to copy ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for each case, so the count below belongs to that case alone.
    notices.clear();
    quarn::testing::LogCapture log;
    EXPECT_FALSE(controller.addAttachment(c.url));
    EXPECT_EQ(log.count(LogLevel::ERROR, c.line), 1u);
    ASSERT_EQ(notices.size(), c.notice ? 1u : 0u);
    if (c.notice) {
      EXPECT_EQ(notices[0].code, notification::Code::ADD_ANNOTATION_ATTACHMENT_FAILED);
      EXPECT_EQ(notices[0].type, notification::Type::ERROR);
    }
  }
  // The last case leaves its notice behind; its placeholder must have been replaced by the path.
  EXPECT_FALSE(notices.at(0).message.contains("%1"));
  EXPECT_EQ(model.attachments().size(), 0);
  EXPECT_TRUE(dataFiles().isEmpty());
}

// Entry "a" is removed in a cancelled edit and "b" in a saved one. Both leave the model, but only
// the file of "b" may be deleted.
TEST_F(AttachmentControllerTest, removalsDeleteTheirFilesOnlyWhenFinalized) {
  write(data() + "ann_att_a.png", "a");
  write(data() + "ann_att_b.png", "b");
  AttachmentModel model(nullptr);
  model.appendExistingAttachment("ann_att_a.png", "a");
  model.appendExistingAttachment("ann_att_b.png", "b");
  const QUuid a = model.attachments()[0].id();
  {
    AttachmentController cancelled(&model, settings(), m_notices, m_usageEvents, nullptr);
    cancelled.confirmRemove(a);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].code, notification::Code::CONFIRM_DELETE_ATTACHMENT);
    EXPECT_EQ(notices[0].type, notification::Type::QUESTION);
    // Asking alone changes nothing; the entry goes only with the YES below.
    EXPECT_EQ(model.attachments().size(), 2);
    notices[0].callbacks.at(notification::YES)();
    EXPECT_EQ(model.attachments().size(), 1);
    EXPECT_EQ(cancelled.attachmentsFilesForDeletion(), QSet<QString>{"ann_att_a.png"});
    // A cancel deletes files added in the edit, and this edit added none, so the marked file
    // stays.
    cancelled.cancelAttachmentsModifications();
    EXPECT_TRUE(QFile::exists(data() + "ann_att_a.png"));
  }
  // A new controller starts with an empty set of marked files, so finalizing it cannot reach the
  // file marked by the first one.
  AttachmentController saved(&model, settings(), m_notices, m_usageEvents, nullptr);
  // With "a" gone, "b" has moved up to index 0.
  const QUuid b = model.attachments()[0].id();
  saved.confirmRemove(b);
  // The first question is still in the list, so the new one is at its end.
  notices.back().callbacks.at(notification::YES)();
  saved.finalizeAttachmentsDeletions();
  EXPECT_FALSE(QFile::exists(data() + "ann_att_b.png"));
  EXPECT_TRUE(QFile::exists(data() + "ann_att_a.png"));
}

// Goes through the small operations: renaming, the remembered folder and the two plain notices.
TEST_F(AttachmentControllerTest, renamesAndTheLastFolder) {
  AttachmentModel model(nullptr);
  model.appendExistingAttachment("ann_att_a.png", "a");
  AttachmentController controller(&model, settings(), m_notices, m_usageEvents, nullptr);
  controller.rename(model.attachments()[0].id(), "  North   gate  ");
  EXPECT_EQ(model.attachments()[0].displayName(), QString("North gate"));

  // Nothing has been imported yet, so the Pictures folder is the answer.
  EXPECT_EQ(controller.lastImportPath(),
            QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                .toString());
  QSignalSpy changed(&controller, &AttachmentController::lastImportPathChanged);
  // Three calls, one signal: the first stores the folder of "p.png", the second names that same
  // folder, and the third is empty and ignored.
  controller.setLastImportPath(image("p.png"));
  controller.setLastImportPath(QDir::cleanPath(sources()));
  controller.setLastImportPath("");
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(controller.lastImportPath(),
            QUrl::fromLocalFile(QDir::cleanPath(sources())).toString());
  EXPECT_EQ(settings().getLastAttachmentImportPath(), QDir::cleanPath(sources()));

  // The file need not exist, as only the suffix of the path is used, in lower case.
  controller.notifyUnsupportedAttachmentType("/x/scan.TIF");
  controller.notifyMissingData();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].code, notification::Code::UNSUPPORTED_ATTACHMENT_TYPE);
  EXPECT_TRUE(notices[0].message.contains("tif"));
  EXPECT_EQ(notices[1].code, notification::Code::UNAVAILABLE_DATA_ITEM);
}

}  // namespace
