#include "domain/storage/ValueConversions.h"

#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/Uuid.h"

namespace helpers {
namespace {

// The kinds that layers and stored items number alike.
bool isSharedLayerKind(int value) { return value == 0 || value == 1 || value == 2 || value == 12; }

}  // namespace

QString toString(const QUuid& id) { return application::Uuid(id).toString(); }

std::string toStdString(const QUuid& id) { return application::Uuid(id).toStdString(); }

QString toString(application::ColorMode mode) { return application::enumeratorName(mode); }

QString toString(application::AnnotationDisplayState state) {
  return application::enumeratorName(state);
}

application::ColorMode toEnumValue(const QString& name) {
  return application::enumeratorNamed(name, application::ColorMode::INVALID);
}

application::ItemType toItemType(application::LayerType type) {
  const int value = static_cast<int>(type);
  return static_cast<application::ItemType>(isSharedLayerKind(value) ? value : -1);
}

application::LayerType toLayerType(application::ItemType type) {
  const int value = static_cast<int>(type);
  return static_cast<application::LayerType>(isSharedLayerKind(value) ? value : -1);
}

}  // namespace helpers
