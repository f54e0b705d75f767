#pragma once

// Processing values the user interface does not show (DSM filtering,
// densification, occlusion handling) and two import presets, with the hidden
// command-line options that override them. The processing worker reads the
// DSM, densification and occlusion values each time it applies a run's
// settings, so an option given at start-up reaches every run.
//
// A process-wide singleton made on first use and never destroyed. It is
// made, changed (by the option handlers, during start-up) and read on the
// main thread only, so it takes no lock.

#include <QCommandLineOption>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <functional>
#include <optional>

#include "domain/import/ProcessingSettings.h"

namespace import::helpers {

class CommandLineOptionsHelper {
 public:
  using OptionHandler = std::function<void(const QStringList& values)>;
  using Options = QVector<QPair<QCommandLineOption, OptionHandler>>;

  struct DensificationSettings {
    std::optional<int> imageScale;  // the highest-resolution image used for matching
    int pointDensity = 2;           // cell size in pixels that needs a point
  };
  struct DsmSettings {
    double scaleFactor = 1.0;
    std::int64_t medianFilterRadius = 2;
    std::int64_t measurementCount = 7;
  };

  static CommandLineOptionsHelper& instance();

  // Every option is hidden from the help text and takes one value. A handler
  // uses the first value it is given and does nothing without one. The
  // numeric values keep what they hold, with a WARNING naming the option,
  // when the text is not a whole number in their range (a radius of at least
  // 0, an image scale or point density of at least 1); the two flags count a
  // text that is not a whole number as 0.
  Options getCommandLineOptions();

  DensificationSettings densificationSettings() const { return m_densification; }
  DsmSettings dsmSettings() const { return m_dsm; }
  bool enableOcclusionCheckForDsm() const { return m_enableOcclusionCheckForDsm; }
  bool fillOcclusionHoles() const { return m_fillOcclusionHoles; }
  // Held for the application shell; the path should start with file://.
  QString importFolderPath() const { return m_importFolderPath; }
  ProcessingSettings::WorkFlowType workflowType() const { return m_workflowType; }

 private:
  CommandLineOptionsHelper() = default;

  DensificationSettings m_densification;
  DsmSettings m_dsm;
  bool m_enableOcclusionCheckForDsm = false;
  bool m_fillOcclusionHoles = true;
  QString m_importFolderPath;
  ProcessingSettings::WorkFlowType m_workflowType = ProcessingSettings::WorkFlowType::FAST;
};

}  // namespace import::helpers
