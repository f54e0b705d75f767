/*
 * Exercises a list model of attachments: how its rows, its selection and its file lookups stay in
 * step. Rows are read by index but renamed and removed by id, so the tests take ids from
 * attachments() first. The plain tests need no files, while the fixture test creates real ones and
 * hands the model its Data folder only after a first row exists. Refused operations show up as
 * captured error lines rather than as return values.
 */
#include "domain/core/models/AttachmentModel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::log::LogLevel;

class AttachmentModelTest : public application::testing::CoreFoldersTest {
 protected:
  QString touchData(const QString& name) const {
    // Folder and name are joined without a separator, so dataFolder() has to end in a slash.
    const QString path = folders().dataFolder() + name;
    // Opening a file for writing does not create missing directories, so the folder has to come
    // first.
    QDir().mkpath(folders().dataFolder());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  QVariant role(const AttachmentModel& model, int row, int role) const {
    return model.data(model.index(row), role);
  }
};

// Only the text after the last dot counts, in lower case: "a.JPG" is read as jpg and is an image,
// while "a.png.txt" is read as txt and is unsupported.
TEST(Attachment, typeFollowsTheLowerCasedSuffix) {
  struct Case {
    const char* fileName;
    Attachment::Type expected;
  };
  const Case cases[] = {
      {"a.png", Attachment::IMAGE},          {"a.JPG", Attachment::IMAGE},
      {"a.tiff", Attachment::IMAGE},         {"a.svg", Attachment::IMAGE},
      {"a.heic", Attachment::UNSUPPORTED},   {"noSuffix", Attachment::UNSUPPORTED},
      {"a.png.txt", Attachment::UNSUPPORTED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(Attachment::getType(c.fileName), c.expected);
    EXPECT_EQ(Attachment(c.fileName, "x").type(), c.expected);
  }
  // Equal arguments still give different ids, so an id can single out one row even when file names
  // repeat.
  EXPECT_NE(Attachment("a.png", "x").id(), Attachment("a.png", "x").id());
}

TEST(AttachmentModel, removingTheSelectedRowMovesTheSelection) {
  struct Case {
    int count, removed, selectedBefore, selectedAfter;
  };
  const Case cases[] = {{3, 0, 0, 1}, {2, 0, 0, -1}, {1, 0, 0, -1},
                        {3, 2, 2, 1}, {3, 1, 1, 0},  {3, 0, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " rows, removing " << c.removed);
    AttachmentModel model(nullptr);
    for (int i = 0; i < c.count; ++i) model.appendExistingAttachment(QString("f%1.png").arg(i), "");
    // Each append selects its own row, so the starting selection can only be set once all rows are
    // in.
    model.setSelectedIndex(c.selectedBefore);
    // Copied before the removal, because the third row then moves up from index 2 to index 1.
    const QString third = c.count == 3 ? model.attachments()[2].fileName() : QString();
    model.removeAttachment(model.attachments()[c.removed].id());
    EXPECT_EQ(model.rowCount(), c.count - 1);
    EXPECT_EQ(model.selectedIndex(), c.selectedAfter);
    if (c.count == 3 && c.removed == 0 && c.selectedBefore == 0) {
      EXPECT_EQ(model.attachments()[1].fileName(), third);
    }
  }
}

// The default name counts from one: the unnamed row at index 2 becomes "Attachment 3".
TEST(AttachmentModel, appendsSelectTheNewRowAndNameItWhenUnnamed) {
  AttachmentModel model(nullptr);
  model.appendExistingAttachment("a.png", "first");
  model.appendExistingAttachment("a.png", "second");
  EXPECT_TRUE(model.appendExistingAttachment("b.pdf", ""));
  EXPECT_EQ(model.selectedIndex(), 2);
  EXPECT_EQ(model.displayName(2), "Attachment 3");
  // The file names form a set, so three rows with "a.png" twice yield two names.
  EXPECT_EQ(model.attachmentFileNames(), (QSet<QString>{"a.png", "b.pdf"}));
  EXPECT_EQ(model.attachmentFileName(model.attachments()[2].id()), "b.pdf");
  // Unknown ids and rows outside the list give an empty string or false instead of failing.
  EXPECT_EQ(model.attachmentFileName(QUuid::createUuid()), "");
  EXPECT_EQ(model.displayName(3), "");
  EXPECT_EQ(model.filePath(-1), "");
  EXPECT_FALSE(model.canShowAttachment(5));
  // The list is flat, so a valid index used as parent has no children.
  EXPECT_EQ(model.rowCount(model.index(0)), 0);
  model.clear();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.selectedIndex(), -1);
}

TEST(AttachmentModel, renamingAndRemovingUnknownOrUnchangedAttachments) {
  AttachmentModel model(nullptr);
  model.appendExistingAttachment("a.png", "name");
  // The spy is attached after the append, so it counts renames alone.
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  const QUuid id = model.attachments()[0].id();
  model.renameAttachment(id, "name");
  EXPECT_EQ(changed.count(), 0);
  model.renameAttachment(id, "new");
  ASSERT_EQ(changed.count(), 1);
  // Argument 2 of dataChanged is the list of roles; a rename announces the display name and
  // nothing else.
  EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{AttachmentModel::DisplayName});
  EXPECT_EQ(model.displayName(0), "new");

  // An unknown id leaves the rows alone and logs one error for each call.
  quarn::testing::LogCapture log;
  model.renameAttachment(QUuid::createUuid(), "x");
  model.removeAttachment(QUuid::createUuid());
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "AttachmentModel: failed to rename an invalid attachment. file path: "),
            1U);
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "AttachmentModel: failed to remove an invalid attachment. file path: "),
            1U);
  EXPECT_EQ(model.rowCount(), 1);
}

TEST_F(AttachmentModelTest, filesAreLookedUpInTheDataFolderByBareNameOnly) {
  const QString shown = touchData("ann_att_a.png");
  touchData("ann_att_b.pdf");
  // A file beside the Data folder that a record's text must not reach.
  QFile sentinel(storage() + "/sentinel.png");
  ASSERT_TRUE(sentinel.open(QIODevice::WriteOnly));

  AttachmentModel model(nullptr);
  model.appendExistingAttachment("ann_att_a.png", "");
  // No file is known before the Data folder is handed in.
  EXPECT_TRUE(role(model, 0, AttachmentModel::FileUrl).toUrl().isEmpty());
  EXPECT_FALSE(role(model, 0, AttachmentModel::FileExists).toBool());
  QSignalSpy refreshed(&model, &AttachmentModel::dataChanged);
  model.setDataFolder(folders().dataFolder());
  // One row existed when the folder arrived, and it is refreshed by a single signal so that views
  // ask for its URL again.
  EXPECT_EQ(refreshed.count(), 1);
  model.appendExistingAttachment("ann_att_b.pdf", "");
  model.appendExistingAttachment("ann_att_gone.png", "");
  model.appendExistingAttachment("qrc:/images/x.png", "");
  quarn::testing::LogCapture log;
  // A relative path that climbs out and an absolute path are both logged, yet each still adds a
  // row (4 and 5) that finds no file.
  model.appendExistingAttachment("../sentinel.png", "");
  model.appendExistingAttachment(storage() + "/sentinel.png", "");
  EXPECT_EQ(log.count(LogLevel::ERROR, "is not a bare file name"), 2U);

  EXPECT_EQ(role(model, 0, AttachmentModel::FileUrl).toUrl(), QUrl::fromLocalFile(shown));
  EXPECT_EQ(model.filePath(0), QUrl::fromLocalFile(shown).toString());
  struct Case {
    int row;
    bool exists, canShow;
  };
  // Showing needs both an existing file and an image type: row 1 exists but is a pdf, row 2 is a
  // png whose file is absent.
  const Case cases[] = {{0, true, true},   {1, true, false},  {2, false, false},
                        {3, false, false}, {4, false, false}, {5, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(role(model, c.row, AttachmentModel::FileExists).toBool(), c.exists);
    EXPECT_EQ(model.canShowAttachment(c.row), c.canShow);
  }
  // The qrc text keeps its own form in the URL and is not placed under the Data folder.
  const QUrl qrc = role(model, 3, AttachmentModel::FileUrl).toUrl();
  EXPECT_FALSE(qrc.toString().contains(folders().dataFolder()))
      << qrc.toString().toStdString();
  EXPECT_TRUE(qrc.toString().contains("qrc:/images/x.png"));
  EXPECT_TRUE(role(model, 4, AttachmentModel::FileUrl).toUrl().isEmpty());
  EXPECT_EQ(role(model, 0, AttachmentModel::Type).toInt(), Attachment::IMAGE);
  EXPECT_EQ(model.roleNames().value(AttachmentModel::FileExists), "attachmentFileExists");
  // Qt::UserRole is 256, so the model's own roles start just above the range Qt reserves.
  EXPECT_EQ(AttachmentModel::Id, 257);
}

}  // namespace
