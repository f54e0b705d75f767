#include "domain/mixpanel/helpers/MixpanelEventsHelper.h"

#include <QDateTime>
#include <QMap>
#include <QMultiMap>
#include <QStringList>
#include <mutex>

#include <memory>

#include "Common/utils/Log.h"
#include "domain/mixpanel/services/MixpanelEventSink.h"

namespace application::mixpanel {
namespace {

using Properties = QMap<MixpanelProperty, QVariant>;
using Table = QMap<MixpanelEventType, std::shared_ptr<Properties>>;

// Not the unit helpers': they read the localization, which sends usage
// events itself.
constexpr double kSquareMetresPerHectare = 10000.0;

std::mutex g_mutex;
Table g_events;
Table g_automatic;

// Held while an event is handed over, so that no receiver is called once
// removed; recursive, as a receiver may finish events itself.
std::recursive_mutex g_sinkMutex;
MixpanelEventSink* g_sink = nullptr;

// Under the mutex: the automatic properties of `type`, then those of NONE.
void applyAutomatic(MixpanelEventType type, Properties& properties) {
  for (const MixpanelEventType source : {type, MixpanelEventType::NONE}) {
    const auto entry = g_automatic.constFind(source);
    if (entry == g_automatic.cend()) continue;
    for (auto it = (*entry)->cbegin(); it != (*entry)->cend(); ++it) {
      properties.insert(it.key(), it.value());
    }
  }
}

QStringList asTexts(const QVariant& value) {
  if (value.userType() == QMetaType::QStringList) return value.toStringList();
  if (value.userType() == QMetaType::QVariantList) {
    QStringList texts;
    for (const QVariant& entry : value.toList()) texts.append(entry.toString());
    return texts;
  }
  if (value.userType() == QMetaType::QString) return {value.toString()};
  return {};
}

bool occurs(const QVariant& stored, const QString& text) {
  for (const QString& entry : asTexts(stored)) {
    if (entry.contains(text, Qt::CaseInsensitive)) return true;
  }
  return false;
}

void combine(QVariant& stored, const QVariant& value, ValueSetMethod method) {
  switch (method) {
    case ValueSetMethod::SET:
      stored = value;
      return;
    case ValueSetMethod::ADD: {
      bool storedIsNumber = false;
      bool valueIsNumber = false;
      const double sum = stored.toDouble(&storedIsNumber) + value.toDouble(&valueIsNumber);
      if (storedIsNumber && valueIsNumber) stored = sum;
      return;
    }
    case ValueSetMethod::APPEND_UNIQUE:
      if (occurs(stored, value.toString())) return;
      [[fallthrough]];
    case ValueSetMethod::APPEND: {
      QStringList texts = asTexts(stored);
      texts.append(value.toString());
      stored = texts;
      return;
    }
  }
}

}  // namespace

void initMixpanelEvent(MixpanelEventType type, std::initializer_list<PropertyValue> properties) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  std::shared_ptr<Properties>& event = g_events[type];
  if (!event) {
    event = std::make_shared<Properties>();
    for (const PropertyValue& property : properties) event->insert(property.first, property.second);
  }
  applyAutomatic(type, *event);
}

void updateMixpanelEvent(MixpanelEventType type, MixpanelProperty property, const QVariant& value,
                         ValueSetMethod method) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  const auto event = g_events.constFind(type);
  if (event == g_events.cend() || !(*event)->contains(property)) return;
  applyAutomatic(type, **event);
  combine((**event)[property], value, method);
}

void updateMixpanelEvent(MixpanelEventType type,
                         std::initializer_list<PropertyValue> const& properties) {
  for (const PropertyValue& property : properties) {
    updateMixpanelEvent(type, property.first, property.second, ValueSetMethod::SET);
  }
}

void updateMixpanelEvent(std::initializer_list<MixpanelEventType> const& types,
                         std::initializer_list<PropertyValue> const& properties) {
  for (const MixpanelEventType type : types) updateMixpanelEvent(type, properties);
}

void updateMixpanelEvent(MixpanelEventType type, MixpanelProperty property) {
  updateMixpanelEvent(type, property, true, ValueSetMethod::SET);
}

void finishMixpanelEvent(MixpanelEventType type) {
  QMultiMap<QString, QVariant> properties;
  {
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto event = g_events.find(type);
    if (event == g_events.end()) return;
    applyAutomatic(type, **event);
    for (auto it = (*event)->cbegin(); it != (*event)->cend(); ++it) {
      properties.insert(toString(it.key()), it.value());
    }
    g_events.erase(event);
  }
  const std::lock_guard<std::recursive_mutex> lock(g_sinkMutex);
  if (!g_sink) {
    QUARN_LOG(quarn::log::LogLevel::DEBUG)
        << "Mixpanel: No receiver for the finished event " << toString(type).toStdString();
    return;
  }
  g_sink->addEvent(QVariant::fromValue(type).toString(), properties);
}

void installMixpanelEventSink(MixpanelEventSink* sink) {
  const std::lock_guard<std::recursive_mutex> lock(g_sinkMutex);
  g_sink = sink;
}

void removeMixpanelEventSink(MixpanelEventSink* sink) {
  const std::lock_guard<std::recursive_mutex> lock(g_sinkMutex);
  if (g_sink == sink) g_sink = nullptr;
}

void addAutoGeneratedMixpanelProperty(MixpanelEventType type, PropertyValue property) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  std::shared_ptr<Properties>& entry = g_automatic[type];
  if (!entry) entry = std::make_shared<Properties>();
  entry->insert(property.first, property.second);
}

void removeAutoGeneratedMixpanelProperty(MixpanelEventType type, MixpanelProperty property) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  const auto entry = g_automatic.constFind(type);
  if (entry != g_automatic.cend()) (*entry)->remove(property);
}

void autoReplacePredifinedProperties(MixpanelEventType type) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  const auto event = g_events.constFind(type);
  if (event != g_events.cend()) applyAutomatic(type, **event);
}

void checkUnfinishedMixpanelEvents() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  for (auto it = g_events.cbegin(); it != g_events.cend(); ++it) {
    QUARN_LOG(quarn::log::LogLevel::INFO)
        << "Mixpanel: Detected unfinished event of type: " << toString(it.key()).toStdString();
  }
}

void initCreationMixpanelEvent() {
  using P = MixpanelProperty;
  initMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                    {{P::PROJECT_ID, QString()},
                     {P::PROJECT_LIFETIME, 0},
                     {P::PROJECT_LOADING_DURATION, 0},
                     {P::PREXISTING_LAYER_TYPES, QVariantList()},
                     {P::TOTAL_NUMBER_OF_DATA_UNITS, 0},
                     {P::NUMBER_OF_CREATED_DATA_UNITS, 0},
                     {P::NUMBER_OF_BUILTIN_INDICES_GENERATED, 0},
                     {P::NAMES_OF_BUILTIN_INDICES_GENERATED, QStringList()},
                     {P::NUMBER_OF_CUSTOM_INDICES_GENERATED, 0},
                     {P::COMPARISON, QVariant()},
                     {P::BOUNDARY_IMPORTED, false},
                     {P::BOUNDARY_DRAWN, false},
                     {P::BOUNDARY_REUSED, false},
                     {P::BOUNDARY_VISIBLE, false},
                     {P::ADDED_ANNOTATION, false},
                     {P::NUMBER_OF_ADDED_ANNOTATIONS, 0},
                     {P::IMPORTED_ANNOTATION, false},
                     {P::NUMBER_OF_IMPORTED_ANNOTATIONS, 0},
                     {P::NUMBER_OF_IMPORTED_GEOTAGGED_IMAGES, 0},
                     {P::TOTAL_NUMBER_OF_ANNOTATIONS, 0},
                     {P::ANNOTATIONS_HAVE_ATTACHMENT, false},
                     {P::AVERAGE_ATTACHMENT_COUNT, 0},
                     {P::INDEX_DEFAULT_COLOR_MODE_CHANGED, false},
                     {P::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED, false},
                     {P::INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, false},
                     {P::INDEX_COLOR_MAP_MIN_MAX_CHANGED, false},
                     {P::DSM_DEFAULT_COLOR_MODE_CHANGED, false},
                     {P::DSM_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED, false},
                     {P::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, false},
                     {P::DSM_COLOR_MAP_MIN_MAX_CHANGED, false},
                     {P::TOTAL_NUMBER_OF_POINT_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_LINE_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_POLYGON_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_MULTIPOLYGON_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_ADDED_POINT_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_ADDED_LINE_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_ADDED_POLYGON_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_ADDED_MULTIPOLYGON_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_IMPORTED_POINT_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_IMPORTED_LINE_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_IMPORTED_POLYGON_ANNOTATIONS, 0},
                     {P::TOTAL_NUMBER_OF_IMPORTED_MULTIPOLYGON_ANNOTATIONS, 0},
                     {P::LANGUAGE_USED, QString()},
                     {P::USNG, false}});
}

void sendPrescriptionSavedEvent(const QString& projectId, double areaM2, double amount) {
  using P = MixpanelProperty;
  initMixpanelEvent(MixpanelEventType::PRESCRIPTION_SAVED,
                    {{P::PROJECT_ID, projectId},
                     {P::TOTAL_AREA, areaM2 / kSquareMetresPerHectare},
                     {P::TOTAL_AMOUNT, amount}});
  finishMixpanelEvent(MixpanelEventType::PRESCRIPTION_SAVED);
}

}  // namespace application::mixpanel
