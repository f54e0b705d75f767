#pragma once

// Text forms of the application's enumerations, as stored in settings, dashboard
// preferences, geometry attributes and log lines, and the mappings of project
// group types. Nothing here fails: a value without an enumerator writes the
// empty text, and a text that names no enumerator reads as the fallback named
// per function. Names are compared whole and case-sensitively. All functions
// are free of state and safe on any thread.

#include <QByteArray>
#include <QMetaEnum>
#include <QString>

#include <string>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/services/notification/NotificationEnums.h"

namespace application {

// The enumerator name of `value` in its meta-enumeration; empty when no
// enumerator has the value.
template <typename E>
QString enumeratorName(E value) {
  return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

// The enumerator whose name is the whole of `text` (in the local 8-bit
// encoding), or `fallback`. QMetaEnum::keyToValue would also accept
// scope-qualified names such as "application::NONE", so the names are compared
// one by one.
template <typename E>
E enumeratorNamed(const QString& text, E fallback) {
  const QByteArray key = text.toLocal8Bit();
  const QMetaEnum meta = QMetaEnum::fromType<E>();
  for (int i = 0; i < meta.keyCount(); ++i) {
    if (key == meta.key(i)) return static_cast<E>(meta.value(i));
  }
  return fallback;
}

QString projectStateToString(ProjectState state);
ProjectState stringToProjectState(const QString& text);  // INVALID when unknown

QString itemTypeToString(ItemType type);

QString applicationPageToString(ApplicationPage page);
ApplicationPage stringToApplicationPage(const QString& text);  // INVALID when unknown

QString mapTypeToString(MapType type);
MapType stringToMapType(const QString& text);  // NONE when unknown

QString coordinatesFormatToString(CoordinatesFormat format);
CoordinatesFormat stringToCoordinatesFormat(const QString& text);  // DECIMAL_DEGREES when unknown

QString projectSyncFilterToString(ProjectSyncFilter filter);
ProjectSyncFilter stringToProjectSyncFilter(const QString& text);  // NO_FILTER when unknown

QString projectSortOptionToString(ProjectSortOption option);
ProjectSortOption stringToProjectSortOption(const QString& text);  // INVALID when unknown

QString projectGroupTypeToString(ProjectGroupType type);
ProjectGroupType stringToProjectGroupType(const QString& text);  // NONE when unknown

QString exportTypeToString(ExportType type);

AnnotationDisplayState stringToAnnotationDisplayState(const QString& text);  // INVISIBLE when unknown

// True when some enumerator has `value`, the INVALID ones included.
bool itemTypeValid(int value);
bool colorModeValid(int value);
bool colorMapEqualizationModeValid(int value);
bool colorMapOutOfBoundsModeValid(int value);

// "UNSET" for a value outside the enumeration.
std::string visualGeometryTypeToString(geometry::VisualGeometryType type);
// UNSET for every text but "BOUNDARY", "ANNOTATION", "BOUNDARY_TOPS" and "OBSTACLE".
geometry::VisualGeometryType stringToVisualGeometryType(const std::string& text);

// The notices and item kind of a project group type; NONE (or INVALID for the
// item type) for NONE and every value outside the enumeration.
notification::Code projectGroupTypeToConfirmDeleteCode(ProjectGroupType type);
notification::Code projectGroupTypeToDeleteFailedCode(ProjectGroupType type);
notification::Code projectGroupTypeToSetFailedCode(ProjectGroupType type);
ItemType projectGroupTypeToItemType(ProjectGroupType type);

}  // namespace application
