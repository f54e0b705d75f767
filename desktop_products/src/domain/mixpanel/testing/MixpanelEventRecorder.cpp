#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

#include "domain/mixpanel/helpers/MixpanelEventsHelper.h"

namespace application::mixpanel::testing {

MixpanelEventRecorder::MixpanelEventRecorder() {
  qRegisterMetaType<QMultiMap<QString, QVariant>>("QMultiMap<QString,QVariant>");
  installMixpanelEventSink(this);
}

MixpanelEventRecorder::~MixpanelEventRecorder() { removeMixpanelEventSink(this); }

void MixpanelEventRecorder::addEvent(const QString& eventName,
                                     const QMultiMap<QString, QVariant>& eventProperties) {
  emit eventReceived(eventName, eventProperties);
}

}  // namespace application::mixpanel::testing
