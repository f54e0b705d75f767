#pragma once

// A test's own recorder of usage events, handed to the code under test in
// place of the application's: it keeps the events under construction as the
// application's does and re-emits each finished one as eventReceived on the
// thread that finished it.

#include <QMultiMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include "domain/mixpanel/services/MixpanelEventTable.h"

namespace application::mixpanel::testing {

class MixpanelEventRecorder : public MixpanelEventTable {
  Q_OBJECT

 public:
  MixpanelEventRecorder();
  MixpanelEventRecorder(const MixpanelEventRecorder&) = delete;
  MixpanelEventRecorder& operator=(const MixpanelEventRecorder&) = delete;

  void addEvent(const QString& eventName,
                const QMultiMap<QString, QVariant>& eventProperties) override;

 signals:
  void eventReceived(QString eventName, QMultiMap<QString, QVariant> eventProperties);
};

}  // namespace application::mixpanel::testing
