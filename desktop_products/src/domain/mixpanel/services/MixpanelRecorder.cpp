/*
 * Reduces the short forms of an update to the one that takes a single property and a method, using
 * SET, so a new value replaces the old. Lists are applied pair by pair with no lock held here
 * across them.
 */
#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace application::mixpanel {

void MixpanelRecorder::updateMixpanelEvent(MixpanelEventType type,
                                           std::initializer_list<PropertyValue> const& properties) {
  for (const PropertyValue& property : properties) {
    updateMixpanelEvent(type, property.first, property.second, ValueSetMethod::SET);
  }
}

void MixpanelRecorder::updateMixpanelEvent(std::initializer_list<MixpanelEventType> const& types,
                                           std::initializer_list<PropertyValue> const& properties) {
  for (const MixpanelEventType type : types) updateMixpanelEvent(type, properties);
}

void MixpanelRecorder::updateMixpanelEvent(MixpanelEventType type, MixpanelProperty property) {
  updateMixpanelEvent(type, property, true, ValueSetMethod::SET);
}

}  // namespace application::mixpanel
