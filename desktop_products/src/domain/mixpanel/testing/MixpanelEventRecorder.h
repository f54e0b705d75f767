#pragma once

// A test's own receiver of finished usage events: installed while it lives,
// it re-emits each event as eventReceived on the thread that finished it.

#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include "domain/mixpanel/services/MixpanelEventSink.h"

namespace application::mixpanel::testing {

class MixpanelEventRecorder : public QObject, public MixpanelEventSink {
  Q_OBJECT

 public:
  MixpanelEventRecorder();
  ~MixpanelEventRecorder() override;
  MixpanelEventRecorder(const MixpanelEventRecorder&) = delete;
  MixpanelEventRecorder& operator=(const MixpanelEventRecorder&) = delete;

  void addEvent(const QString& eventName,
                const QMultiMap<QString, QVariant>& eventProperties) override;

 signals:
  void eventReceived(QString eventName, QMultiMap<QString, QVariant> eventProperties);
};

}  // namespace application::mixpanel::testing
