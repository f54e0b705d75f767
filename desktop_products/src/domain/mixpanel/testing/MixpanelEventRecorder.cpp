/*
 * Hands each finished usage event on as a Qt signal; the constructor registers the map type by
 * name so queued connections can carry it.
 */
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace application::mixpanel::testing {

MixpanelEventRecorder::MixpanelEventRecorder() {
  qRegisterMetaType<QMultiMap<QString, QVariant>>("QMultiMap<QString,QVariant>");
}

void MixpanelEventRecorder::addEvent(const QString& eventName,
                                     const QMultiMap<QString, QVariant>& eventProperties) {
  emit eventReceived(eventName, eventProperties);
}

}  // namespace application::mixpanel::testing
