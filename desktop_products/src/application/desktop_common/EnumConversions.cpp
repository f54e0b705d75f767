#include "application/desktop_common/EnumConversions.h"

#include <QMetaEnum>

#include <array>

namespace application {
namespace {

template <typename E>
bool hasEnumerator(int value) {
  return QMetaEnum::fromType<E>().valueToKey(value) != nullptr;
}

// The five group types in value order, FARM (1) first.
template <typename T>
T byGroupType(ProjectGroupType type, const std::array<T, 5>& table, T fallback) {
  const int index = static_cast<int>(type) - 1;
  return index >= 0 && index < 5 ? table[static_cast<std::size_t>(index)] : fallback;
}

constexpr std::array<const char*, 5> kVisualGeometryNames = {"UNSET", "BOUNDARY", "ANNOTATION",
                                                             "BOUNDARY_TOPS", "OBSTACLE"};

}  // namespace

QString projectStateToString(ProjectState state) { return enumeratorName(state); }
ProjectState stringToProjectState(const QString& text) {
  return enumeratorNamed(text, ProjectState::INVALID);
}

QString itemTypeToString(ItemType type) { return enumeratorName(type); }

QString applicationPageToString(ApplicationPage page) { return enumeratorName(page); }
ApplicationPage stringToApplicationPage(const QString& text) {
  return enumeratorNamed(text, ApplicationPage::INVALID);
}

QString mapTypeToString(MapType type) { return enumeratorName(type); }
MapType stringToMapType(const QString& text) { return enumeratorNamed(text, MapType::NONE); }

QString coordinatesFormatToString(CoordinatesFormat format) { return enumeratorName(format); }
CoordinatesFormat stringToCoordinatesFormat(const QString& text) {
  return enumeratorNamed(text, CoordinatesFormat::DECIMAL_DEGREES);
}

QString projectSyncFilterToString(ProjectSyncFilter filter) { return enumeratorName(filter); }
ProjectSyncFilter stringToProjectSyncFilter(const QString& text) {
  return enumeratorNamed(text, ProjectSyncFilter::NO_FILTER);
}

QString projectSortOptionToString(ProjectSortOption option) { return enumeratorName(option); }
ProjectSortOption stringToProjectSortOption(const QString& text) {
  return enumeratorNamed(text, ProjectSortOption::INVALID);
}

QString projectGroupTypeToString(ProjectGroupType type) { return enumeratorName(type); }
ProjectGroupType stringToProjectGroupType(const QString& text) {
  return enumeratorNamed(text, ProjectGroupType::NONE);
}

QString exportTypeToString(ExportType type) { return enumeratorName(type); }

AnnotationDisplayState stringToAnnotationDisplayState(const QString& text) {
  return enumeratorNamed(text, AnnotationDisplayState::INVISIBLE);
}

bool itemTypeValid(int value) { return hasEnumerator<ItemType>(value); }
bool colorModeValid(int value) { return hasEnumerator<ColorMode>(value); }
bool colorMapEqualizationModeValid(int value) {
  return hasEnumerator<ColorMapEqualizationMode>(value);
}
bool colorMapOutOfBoundsModeValid(int value) {
  return hasEnumerator<ColorMapOutOfBoundsMode>(value);
}

std::string visualGeometryTypeToString(geometry::VisualGeometryType type) {
  const int value = static_cast<int>(type);
  return value >= 0 && value < static_cast<int>(kVisualGeometryNames.size())
             ? kVisualGeometryNames[static_cast<std::size_t>(value)]
             : kVisualGeometryNames[0];
}

geometry::VisualGeometryType stringToVisualGeometryType(const std::string& text) {
  for (std::size_t i = 1; i < kVisualGeometryNames.size(); ++i) {
    if (text == kVisualGeometryNames[i]) return static_cast<geometry::VisualGeometryType>(i);
  }
  return geometry::VisualGeometryType::UNSET;
}

notification::Code projectGroupTypeToConfirmDeleteCode(ProjectGroupType type) {
  using notification::Code;
  return byGroupType(type,
                     {Code::CONFIRM_DELETE_PROJECT_FARM, Code::CONFIRM_DELETE_PROJECT_CLIENT,
                      Code::CONFIRM_DELETE_PROJECT_COMPANY, Code::CONFIRM_DELETE_PROJECT_CROP_TYPE,
                      Code::CONFIRM_DELETE_PROJECT_CROP_VARIETY},
                     Code::NONE);
}

notification::Code projectGroupTypeToDeleteFailedCode(ProjectGroupType type) {
  using notification::Code;
  return byGroupType(type,
                     {Code::PROJECT_DELETE_FARM_FAILED, Code::PROJECT_DELETE_CLIENT_FAILED,
                      Code::PROJECT_DELETE_COMPANY_FAILED, Code::PROJECT_DELETE_CROP_TYPE_FAILED,
                      Code::PROJECT_DELETE_CROP_VARIETY_FAILED},
                     Code::NONE);
}

notification::Code projectGroupTypeToSetFailedCode(ProjectGroupType type) {
  // The "set failed" codes follow the group types in order: FARM 53 ... CROP_VARIETY 57.
  const int value = static_cast<int>(type);
  return value >= 1 && value <= 5 ? static_cast<notification::Code>(value + 52)
                                  : notification::Code::NONE;
}

ItemType projectGroupTypeToItemType(ProjectGroupType type) {
  return byGroupType(type,
                     {ItemType::FARM, ItemType::CLIENT, ItemType::COMPANY, ItemType::CROP_TYPE,
                      ItemType::CROP_VARIETY},
                     ItemType::INVALID);
}

}  // namespace application
