#pragma once

// The start page's choices kept across runs, in section "ProjectInfo" of the
// application's settings store: the grouping type, the sort option and the
// order of the group names of each group type. Nothing is cached. The
// dashboard makes one on the store of its application settings and hands it
// to its backend; main thread only.

#include <QString>
#include <QStringList>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/settings/ApplicationSettings.h"

class DashboardSettings : private ApplicationSettings {
 public:
  // Values and texts are stored keys: keep them.
  enum class DashboardKey {
    CLIENT_ORDER = 0,
    COMPANY_ORDER = 1,
    CROP_TYPE_ORDER = 2,
    CROP_VARIETY_ORDER = 3,
    FARM_ORDER = 4,
    GROUP_FILTER = 5,
    SORT_OPTION = 6
  };

  // On the store of `store` (its settings suffix); `store` may go first.
  explicit DashboardSettings(const ApplicationSettings& store);

  // Empty text out of range.
  static QString toString(DashboardKey key);

  // An empty list (and nothing written) for NONE and unknown types.
  QStringList getProjectGroupOrder(application::ProjectGroupType type);
  void setProjectGroupOrder(application::ProjectGroupType type, const QStringList& names);
  // NONE when missing or unparsable.
  application::ProjectGroupType getProjectGroupFilter();
  void setProjectGroupFilter(application::ProjectGroupType type);
  // INVALID when missing or unparsable (names compare case-sensitively).
  application::ProjectSortOption getProjectSortOption();
  void setProjectSortOption(application::ProjectSortOption option);

 private:
  QVariant readKey(DashboardKey key);
  void writeKey(DashboardKey key, const QVariant& value);
};
