/*
 * Checks SharedProjectModel through the calls a Qt view would make: row count, role names and data
 * by index and role. Each test fills a fresh model with setSharedProjects and reads it back, so no
 * state passes between tests. The helper row builds records holding just an id and a name; fields
 * a test cares about are set on top.
 */
#include "domain/sharetocloud/api/SharedProjectModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "application/desktop_common/helpers/DateTimeHelpers.h"

namespace {

using cloud::entities::ShareableProjectData;

ShareableProjectData row(int id, const char* name = "") {
  ShareableProjectData data;
  data.id = id;
  data.name = QString::fromLatin1(name);
  return data;
}

TEST(SharedProjectModel, RowsComeHighestIdFirst) {
  SharedProjectModel model;
  QSignalSpy counted(&model, &SharedProjectModel::rowCountChanged);
  // The ids go in as 3, 12, 7 and must come out as 12, 7, 3, so neither the given order nor an
  // ascending one would pass.
  model.setSharedProjects({row(3, "c"), row(12, "a"), row(7, "b")});
  ASSERT_EQ(model.rowCount(), 3);
  // Three rows set in one call give one signal, not one per row.
  EXPECT_EQ(counted.count(), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(model.data(model.index(i), SharedProjectModel::Id).toInt(),
              (QList<int>{12, 7, 3})[i]);
  }
  // Row 0 holds id 12, so its name must be "a": names move together with their ids.
  EXPECT_EQ(model.data(model.index(0), SharedProjectModel::ProjectName).toString(), "a");
  // Handing the held rows back keeps them.
  model.setSharedProjects(model.sharedProjects());
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.property("rowCount").toInt(), 3);
}

TEST(SharedProjectModel, RolesGiveTheRecordsFields) {
  ShareableProjectData data = row(5, "Dunes");
  data.desktopId = QStringLiteral("p-1");
  data.privateLink = QStringLiteral("https://x/p");
  data.publicLink = QStringLiteral("https://x/r");
  data.editableLink = QStringLiteral("https://x/w");
  data.orthoLayerName = QStringLiteral("Ortho");
  data.dsmLayerName = QStringLiteral("Surface");
  data.uploadTime = QDateTime(QDate(2021, 5, 4), QTime(9, 30, 12, 345), Qt::UTC);
  SharedProjectModel model;
  model.setSharedProjects({data});
  const QHash<int, QByteArray> names = model.roleNames();
  const struct {
    const char* name;
    QVariant value;
  } cases[] = {
      {"id", 5},
      {"projectName", QStringLiteral("Dunes")},
      {"pojectId", QStringLiteral("p-1")},
      {"link", QStringLiteral("https://x/p")},
      {"publicLink", QStringLiteral("https://x/r")},
      {"editableLink", QStringLiteral("https://x/w")},
      {"orthoLayerName", QStringLiteral("Ortho")},
      {"dsmLayerName", QStringLiteral("Surface")},
      {"indexLayerName", QString()},
      {"uploadDate", helpers::datetime::formatDateTime(data.uploadTime, false)},
  };
  ASSERT_EQ(names.size(), 10);
  for (const auto& c : cases) {
    // Looks the role up by its name; an unknown name gives -1, which the next check rejects before
    // data is asked.
    const int role = names.key(c.name, -1);
    ASSERT_GE(role, Qt::UserRole + 1) << c.name;
    EXPECT_LE(role, Qt::UserRole + 10) << c.name;
    EXPECT_EQ(model.data(model.index(0), role), c.value) << c.name;
  }
}

TEST(SharedProjectModel, OutsideRowsAndRolesAreInvalid) {
  SharedProjectModel model;
  model.setSharedProjects({row(1)});
  EXPECT_FALSE(model.data(model.index(1), SharedProjectModel::Id).isValid());
  EXPECT_FALSE(model.data(QModelIndex(), SharedProjectModel::Id).isValid());
  // Qt::UserRole and Qt::UserRole + 11 lie just outside the ten roles, +1 to +10.
  EXPECT_FALSE(model.data(model.index(0), Qt::UserRole).isValid());
  EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 11).isValid());
  EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
}

}  // namespace
