/*
 * Keeps each choice as one value in the PROJECT_INFO section of the settings store. The public
 * getters and setters turn a group type into its key, or an enumerator into its text, and all of
 * them go through readKey and writeKey, so section and key text are chosen in one place. Each read
 * asks the store again.
 */
#include "domain/dashboard/DashboardSettings.h"

#include <array>
#include <memory>
#include <optional>

#include "application/desktop_common/EnumConversions.h"

using application::ProjectGroupType;
using DashboardKey = DashboardSettings::DashboardKey;

namespace {

// Indexed by the value of DashboardKey: GROUP_FILTER is 5 and gives "ProjectGroupFilter". A new
// key needs its text at the matching position and a larger array size.
const std::array<const char*, 7> kKeyTexts = {
    "ProjectClientOrder", "ProjectCompanyOrder", "ProjectCropTypeOrder", "ProjectCropVarietyOrder",
    "ProjectFarmOrder",   "ProjectGroupFilter",  "ProjectSortOption"};

// Without a default label, compilers can warn about a new group type left out here. NONE and
// values outside the enumeration end at nullopt, which the callers take as nothing to read or
// write.
std::optional<DashboardKey> orderKey(ProjectGroupType type) {
  switch (type) {
    case ProjectGroupType::FARM: return DashboardKey::FARM_ORDER;
    case ProjectGroupType::CLIENT: return DashboardKey::CLIENT_ORDER;
    case ProjectGroupType::COMPANY: return DashboardKey::COMPANY_ORDER;
    case ProjectGroupType::CROP_TYPE: return DashboardKey::CROP_TYPE_ORDER;
    case ProjectGroupType::CROP_VARIETY: return DashboardKey::CROP_VARIETY_ORDER;
    case ProjectGroupType::NONE: break;
  }
  return std::nullopt;
}

}  // namespace

DashboardSettings::DashboardSettings(const ApplicationSettings& store)
    : ApplicationSettings(store.editionName()) {
  // The base is built from the edition name alone, so the suffix has to be carried over for both
  // objects to use the same settings.
  setSettingsSuffix(store.settingsSuffix());
}

QString DashboardSettings::toString(DashboardKey key) {
  const auto index = static_cast<std::size_t>(key);
  // The cast to an unsigned type lets one comparison refuse both ends: 7 is too large, and -1
  // wraps to a huge index.
  return index < kKeyTexts.size() ? QString(kKeyTexts[index]) : QString();
}

QVariant DashboardSettings::readKey(DashboardKey key) {
  // The base's toString must be named in full, because the toString of this class hides it.
  return read(ApplicationSettings::toString(Section::PROJECT_INFO), toString(key), QVariant(),
              QString());
}

void DashboardSettings::writeKey(DashboardKey key, const QVariant& value) {
  write(ApplicationSettings::toString(Section::PROJECT_INFO), toString(key), value, QString());
}

QStringList DashboardSettings::getProjectGroupOrder(ProjectGroupType type) {
  const std::optional<DashboardKey> key = orderKey(type);
  return key ? readKey(*key).toStringList() : QStringList();
}

void DashboardSettings::setProjectGroupOrder(ProjectGroupType type, const QStringList& names) {
  if (const std::optional<DashboardKey> key = orderKey(type)) writeKey(*key, names);
}

ProjectGroupType DashboardSettings::getProjectGroupFilter() {
  // Stored as text, so a saved filter does not depend on the enumerator's number.
  return application::stringToProjectGroupType(readKey(DashboardKey::GROUP_FILTER).toString());
}

void DashboardSettings::setProjectGroupFilter(ProjectGroupType type) {
  writeKey(DashboardKey::GROUP_FILTER, application::projectGroupTypeToString(type));
}

application::ProjectSortOption DashboardSettings::getProjectSortOption() {
  return application::stringToProjectSortOption(readKey(DashboardKey::SORT_OPTION).toString());
}

void DashboardSettings::setProjectSortOption(application::ProjectSortOption option) {
  writeKey(DashboardKey::SORT_OPTION, application::projectSortOptionToString(option));
}
