#pragma once

// Where a recorder's finished usage events go: the application's
// MixpanelService, or a test's own recorder.

#include <QMultiMap>
#include <QString>
#include <QVariant>

class MixpanelEventSink {
 public:
  virtual ~MixpanelEventSink() = default;
  // May be called on any thread.
  virtual void addEvent(const QString& eventName,
                        const QMultiMap<QString, QVariant>& eventProperties) = 0;
};
