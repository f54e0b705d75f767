/*
 * Checks the dashboard's cards (ProjectItem) and the list model that holds them. The first tests
 * use a card alone; the others hand cards to a model with setItems, then sort, edit, select or
 * delete them by row or by id and compare the order, the return values and the signals. The
 * placeholder, a row without a card behind it, recurs throughout: it sits after the last card and
 * goes with the null id. The last test needs real files, which it puts in a temporary folder.
 */
#include "domain/dashboard/ProjectItemModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QUrl>

#include "Velmora/sys/testing/TemporaryFolder.h"
#include "domain/dashboard/tests/DashboardFixtures.h"
#include "testing/QtPrinters.h"

using application::ProjectGroupType;
using application::ProjectSortOption;
using application::ProjectVersion;
using dashboard::testing::card;
using dashboard::testing::ownFolders;

namespace {

QStringList titles(const ProjectItemModel& model) {
  QStringList result;
  for (const ProjectItem* item : model.items()) result << item->title();
  return result;
}

}  // namespace

TEST(ProjectItem, supportedVersionsAreOneToTwenty) {
  // Tests both sides of each bound: 1 and 20 are in, 0 and 21 are out.
  for (auto [version, supported] : {std::pair{0, false}, {1, true}, {20, true}, {21, false}}) {
    std::unique_ptr<ProjectItem> item(card("a", "1", {}, static_cast<ProjectVersion>(version)));
    EXPECT_EQ(item->isSupportedVersion(), supported) << version;
  }
}

TEST(ProjectItem, groupValuesChangeOnlyWhenDifferent) {
  std::unique_ptr<ProjectItem> item(card("a", "1"));
  QSignalSpy farm(item.get(), &ProjectItem::farmChanged);

  // The NONE group takes no value, whatever the text.
  EXPECT_FALSE(item->setGroup(ProjectGroupType::NONE, "x"));
  EXPECT_FALSE(item->setGroup(ProjectGroupType::FARM, ""));  // null and empty are equal
  // A refused edit must not leave an empty entry behind, so groups() is still empty and farm()
  // still null.
  EXPECT_TRUE(item->groups().isEmpty());
  EXPECT_TRUE(item->farm().isNull());

  EXPECT_TRUE(item->setGroup(ProjectGroupType::FARM, "North"));
  EXPECT_TRUE(item->setGroup(ProjectGroupType::FARM, ""));
  EXPECT_EQ(farm.count(), 2);
  EXPECT_TRUE(item->farm().isEmpty());
  EXPECT_FALSE(item->farm().isNull());  // the cleared entry stays
  EXPECT_FALSE(item->setTitle("a"));
}

TEST(ProjectItem, onlyTheNullIdIsInvalid) {
  // An empty but non-null id counts as valid. Code that tests ids with isEmpty() instead of
  // isNull() would treat this card as the placeholder.
  std::unique_ptr<ProjectItem> empty(card("a", QString("")));
  ProjectItem placeholder(nullptr);
  EXPECT_TRUE(empty->isValid());
  EXPECT_FALSE(placeholder.isValid());
}

TEST(ProjectItemModel, placeholderRowIsCountedOnlyWhenShown) {
  ProjectItemModel shown(ownFolders(), nullptr);
  shown.setHasInvalidItem(true);
  ProjectItemModel hidden(ownFolders(), nullptr);

  EXPECT_EQ(shown.rowCount(), 1);
  EXPECT_TRUE(shown.data(shown.index(0), ProjectItemModel::IsInvalid).toBool());
  // The placeholder makes rowCount() 1 here but does not count as a card, so a row count cannot
  // tell whether the model holds projects.
  EXPECT_FALSE(shown.hasNonInvalidItems());
  EXPECT_EQ(hidden.rowCount(), 0);
  // Row n addresses the placeholder whether or not it is shown.
  EXPECT_TRUE(hidden.data(0, ProjectItemModel::IsInvalid).toBool());
}

TEST(ProjectItemModel, sortsByNameCaseBlindAndByInstant) {
  ProjectItemModel model(ownFolders(), nullptr);
  const QDateTime utc(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC);
  // 11:00 at an offset of one hour is the same instant as 10:00 UTC. A sort that compared the
  // clock times would separate apple from Banana.
  const QDateTime sameInstant = utc.toOffsetFromUtc(3600);
  model.setItems({card("cherry", "c", utc.addSecs(60)), card("apple", "a", sameInstant),
                  card("Banana", "b", utc)});

  // A case-sensitive comparison would put Banana first, as capital letters have lower codes than
  // small ones.
  model.sortItems(ProjectSortOption::NAME);
  EXPECT_EQ(titles(model), QStringList({"apple", "Banana", "cherry"}));
  model.sortItems(ProjectSortOption::NAME_REVERSE);
  EXPECT_EQ(titles(model), QStringList({"cherry", "Banana", "apple"}));
  // apple and Banana share an instant: the sort keeps their order.
  model.sortItems(ProjectSortOption::DATE);
  EXPECT_EQ(titles(model), QStringList({"cherry", "Banana", "apple"}));
  model.sortItems(ProjectSortOption::DATE_REVERSE);
  // Reversing the whole list would give apple, Banana, cherry. The equal pair keeps its order
  // instead, so DATE_REVERSE has to be a stable sort with the comparison turned round.
  EXPECT_EQ(titles(model), QStringList({"Banana", "apple", "cherry"}));
}

TEST(ProjectItemModel, equalKeysNeverSwapAcrossSorts) {
  ProjectItemModel model(ownFolders(), nullptr);
  QVector<ProjectItem*> cards;
  // The number of cards matters: common std::sort implementations use insertion sort on short
  // ranges, which keeps equal elements in place, so a handful of cards could pass even with an
  // unstable sort.
  for (int i = 0; i < 40; ++i) cards << card("same", QString::number(i));
  model.setItems(cards);
  QStringList ids;
  for (const ProjectItem* item : model.items()) ids << item->id();

  for (int i = 0; i < 3; ++i) model.sortItems(ProjectSortOption::NAME);

  QStringList after;
  for (const ProjectItem* item : model.items()) after << item->id();
  EXPECT_EQ(after, ids);
}

TEST(ProjectItemModel, sortWithOneCardOrInvalidOptionEmitsNothing) {
  ProjectItemModel model(ownFolders(), nullptr);
  model.setItems({card("a", "1")});
  QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
  model.sortItems(ProjectSortOption::NAME);
  // The spy is already listening, so this refill must not send layoutChanged either.
  model.setItems({card("a", "1"), card("b", "2")});
  model.sortItems(ProjectSortOption::INVALID);
  EXPECT_EQ(layout.count(), 0);
}

TEST(ProjectItemModel, titleEditEmitsItsRoleThenMarksTheCardModified) {
  ProjectItemModel model(ownFolders(), nullptr);
  model.setItems({card("a", "1")});
  ProjectItem* item = model.items().first();
  const QDateTime before = item->dateModified();
  QStringList events;
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                     events << QString("data %1 %2").arg(roles.value(0)).arg(roles.size());
                     // The model's own handler ran first.
                     events << (item->dateModified() != before ? "dated" : "undated");
                   });

  // Writing the title the card already has is refused, and the modification date stays as it was.
  EXPECT_FALSE(model.setData("1", "a", ProjectItemModel::Title));
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(item->dateModified(), before);

  EXPECT_TRUE(model.setData("1", "renamed", ProjectItemModel::Title));
  // 257 is the Title role, and it is the one role in the signal. The single pair of entries also
  // shows that updating the date sends no dataChanged of its own.
  EXPECT_EQ(events, QStringList({"data 257 1", "dated"}));
}

TEST(ProjectItemModel, refusedEdits) {
  ProjectItemModel model(ownFolders(), nullptr);
  model.setHasInvalidItem(true);
  model.setItems({card("a", "1")});
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

  // Row 0 is an ordinary card, so it is the role that gets these writes refused.
  for (int r : {ProjectItemModel::Id, ProjectItemModel::SnapshotFilePath,
                ProjectItemModel::FieldSize, ProjectItemModel::IsInvalid}) {
    EXPECT_FALSE(model.setData(model.index(0), "x", r)) << r;
  }
  EXPECT_FALSE(model.setData(model.index(1), "x", ProjectItemModel::Title));  // the placeholder
  // With one card at row 0 and the placeholder at row 1, row 2 is past the end.
  EXPECT_FALSE(model.setData(model.index(2), "x", ProjectItemModel::Title));
  // The null id stands for the placeholder, which is as closed to edits by id as it is by row.
  EXPECT_FALSE(model.setData(QString(), "x", ProjectItemModel::Title));
  EXPECT_FALSE(model.setData("nobody", "x", ProjectItemModel::Title));
  EXPECT_EQ(changed.count(), 0);
}

TEST(ProjectItemModel, groupEditEmitsDataThenGroupChange) {
  ProjectItemModel model(ownFolders(), nullptr);
  model.setItems({dashboard::testing::cardInFarm("a", "1", "North")});
  QStringList events;
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                     events << QString("data %1").arg(roles.value(0));
                   });
  QObject::connect(&model, &ProjectItemModel::itemGroupChanged,
                   [&](int r, const QString& from, const QString& to) {
                     events << QString("group %1 %2 %3").arg(r).arg(from, to);
                   });

  EXPECT_FALSE(model.setItemGroupValue("1", ProjectGroupType::FARM, "North"));
  EXPECT_TRUE(model.setItemGroupValue("1", ProjectGroupType::FARM, "South"));
  // 261 is the role of the farm group. dataChanged comes first, so the card already holds South
  // when itemGroupChanged reports the old and the new value.
  EXPECT_EQ(events, QStringList({"data 261", "group 261 North South"}));
  EXPECT_EQ(model.getItemGroupValue("1", ProjectGroupType::FARM), "South");
  EXPECT_TRUE(model.getItemGroupValue("1", ProjectGroupType::NONE).isNull());
}

TEST(ProjectItemModel, deleteClearsSelectionAndReleasesTheCardLater) {
  ProjectItemModel model(ownFolders(), nullptr);
  model.setItems({card("a", "1"), card("b", "2")});
  model.setSelectedId("2");
  QSignalSpy deleted(&model, &ProjectItemModel::itemDeleted);
  QSignalSpy hasCards(&model, &ProjectItemModel::hasNonInvalidItemsChanged);

  model.deleteItem(QString());
  model.deleteItem("nobody");
  EXPECT_EQ(model.selectedId(), "2");
  EXPECT_EQ(deleted.count() + hasCards.count(), 0);

  // A QPointer turns null when its object is destroyed, so the test can watch the card go without
  // touching freed memory.
  QPointer<ProjectItem> first = model.items().first();
  model.deleteItem("1");
  EXPECT_EQ(deleted.count(), 1);
  // Sent although card 2 is still there, so a receiver has to ask hasNonInvalidItems() for the
  // state.
  EXPECT_EQ(hasCards.count(), 1);
  // Card 1 was deleted and card 2 was selected, yet the selection is cleared: a delete drops it
  // whichever card goes.
  EXPECT_EQ(model.selectedIndex(), -1);
  EXPECT_FALSE(first.isNull());  // released with deleteLater
  // No event loop runs in the test, so the posted deletion has to be delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
}

TEST(ProjectItemModel, lookupsAndSelection) {
  ProjectItemModel model(ownFolders(), nullptr);
  model.setItems({card("Field", "1")});

  EXPECT_FALSE(model.data(model.index(0), ProjectItemModel::ModificationDate).isValid());
  EXPECT_FALSE(model.data(model.index(0), 300).isValid());
  const QVariant image = model.data(model.index(0), ProjectItemModel::SnapshotFilePath);
  EXPECT_EQ(image.type(), QVariant::String);  // no image, no snapshot: an empty text
  EXPECT_TRUE(image.toString().isEmpty());

  // The null id selects the placeholder's row, 1, right after the one card, even though that row
  // is not shown. It has no card, so selectedItem() is null, while an unknown id gives -1.
  model.setSelectedId(QString());
  EXPECT_EQ(model.selectedIndex(), 1);
  EXPECT_EQ(model.selectedItem(), nullptr);
  model.setSelectedId("nobody");
  EXPECT_EQ(model.selectedIndex(), -1);
  model.setSelectedId("1");
  EXPECT_EQ(model.selectedItem()->title(), "Field");

  // No group type has the value 6, so it maps to no role.
  EXPECT_EQ(ProjectItemModel::projectGroupTypeToProjectItemModelRole(
                static_cast<ProjectGroupType>(6)),
            -1);
  // Names are compared exactly: neither case nor a leading space is evened out.
  EXPECT_TRUE(model.checkNameExists("Field"));
  EXPECT_FALSE(model.checkNameExists("field"));
  EXPECT_FALSE(model.checkNameExists(" Field"));
}

TEST(ProjectItemModel, roleNamesLeaveUnboundRolesUnnamed) {
  ProjectItemModel model(ownFolders(), nullptr);
  const QHash<int, QByteArray> names = model.roleNames();
  // The roles run from 257 to 272, which makes 16; the five below have no name, which leaves 11.
  EXPECT_EQ(names.size(), 11);
  for (int r : {ProjectItemModel::Farm, ProjectItemModel::Client, ProjectItemModel::Company,
                ProjectItemModel::CropVariety, ProjectItemModel::ModificationDate})
    EXPECT_FALSE(names.contains(r));
  EXPECT_EQ(names.value(264), "cropType");
}

TEST(ProjectItemModel, theSnapshotIsTheOneInTheDataFolderOfTheFoldersHandedIn) {
  const velmora::sys::testing::TemporaryFolder root;
  application::testing::MemorySettings settings;
  settings.setStorageFolder(QString::fromStdString(root.path()));
  const application::paths::Folders folders(settings);
  const QString id = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // QFile::open does not create missing folders, so the data folder must exist first.
  ASSERT_TRUE(QDir().mkpath(folders.dataFolder()));
  QFile snapshot(folders.snapshotFilePath(id));
  // The file stays empty: the model looks for its presence and does not decode it to answer this
  // role.
  ASSERT_TRUE(snapshot.open(QIODevice::WriteOnly));
  snapshot.close();

  ProjectItemModel model(folders, nullptr);
  model.setItems({card("Field", id), card("Other", "7c9e6679-7425-40de-944b-e07fc1f90ae7")});
  EXPECT_EQ(model.data(model.index(0), ProjectItemModel::SnapshotFilePath).toUrl(),
            QUrl::fromLocalFile(snapshot.fileName()));
  // The second card has no file under its id and gets an empty text, not a URL to a missing file.
  EXPECT_TRUE(model.data(model.index(1), ProjectItemModel::SnapshotFilePath).toString().isEmpty());
}
