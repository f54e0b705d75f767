#pragma once

// A scoped reporter through which a piece of work reports its own fraction
// done (0 to 1); the increases are mapped onto the work's share of the bar
// its configuration names (none: it reports nowhere). An owner (GLOBAL) starts and ends the bar; a
// step (PARTIAL) only adds its share, and whatever it has not reported when it is destroyed. Not a
// QObject and not locked: one thread drives one updater at a time.

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/progress/ProgressBarFlag.h"
#include "domain/core/helpers/progress/ProgressConfig.h"

namespace helpers::progress {

class ProgressUpdater {
 public:
  static std::shared_ptr<ProgressUpdater> create(Config config);
  ~ProgressUpdater();
  ProgressUpdater(const ProgressUpdater&) = delete;
  ProgressUpdater& operator=(const ProgressUpdater&) = delete;

  // GLOBAL: starts the bar with `flags` and shows `message`; PARTIAL: nothing.
  void startGlobalProgress(const QString& message, ProgressBarFlags flags);
  // Adds the increase over the fraction reported before, times the share.
  // Lower, equal and non-finite fractions add nothing.
  void setProgress(float localFraction);
  // Runs `callback` on the service's thread when the user cancels, as long as
  // `context` exists. An empty callback connects nothing.
  void setProgressCancelledCallback(QObject* context, std::function<void()> callback);
  // Disconnects the cancel callback; GLOBAL: completes the bar on SUCCESS and
  // stops it on FAILED and INCOMPLETE (the work ended without its result, so
  // the bar must go); CANCELLED leaves it to the cancel that caused it.
  void stopGlobalProgress(application::Result result);

  const Config& config() const { return m_config; }
  float localProgress() const { return m_localProgress; }

 private:
  explicit ProgressUpdater(Config config);
  void disconnectCallback();

  Config m_config;
  float m_localProgress = 0.0F;
  QMetaObject::Connection m_cancelled;
};

// Adds the whole share of `config` to its bar at once (if it has one): for
// work that ends, or is found done, without reporting its steps.
void fillShare(const Config& config);

}  // namespace helpers::progress
