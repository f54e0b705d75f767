/*
 * Builds cards and folders for the model tests without a store, with defaults for whatever a test
 * does not care about.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/dashboard/ProjectItem.h"

namespace dashboard::testing {

// Folders over settings of the test's own, for the models that show the
// cards' snapshots.
inline application::paths::Folders ownFolders() {
  // Static, so the settings outlive the call and can back the returned folders. All callers in one
  // program share them.
  static application::testing::MemorySettings settings;
  return application::paths::Folders(settings);
}

inline ProjectItem* card(const QString& title, const QString& id,
                         const QDateTime& modified = QDateTime(QDate(2026, 5, 1), QTime(12, 0),
                                                               Qt::UTC),
                         application::ProjectVersion version = application::ProjectVersion::V20) {
  // The description follows from the title: "p1" gives "about p1". The card comes back as a raw
  // pointer, which tests hand to a model's setItems().
  return new ProjectItem(title, id, modified, "about " + title, QString(), 1.5, 2, false,
                         application::ProjectType::STORAGE_DOCUMENT, version);
}

inline ProjectItem* cardInFarm(const QString& title, const QString& id, const QString& farm) {
  ProjectItem* item = card(title, id);
  item->setGroup(application::ProjectGroupType::FARM, farm);
  return item;
}

}  // namespace dashboard::testing
