#pragma once

// Writes the raster layers the user picked (orthomosaics, DSMs, index maps)
// as GeoTIFF files into the project's folder inside the folder the user
// chose: the raw values ("<name><dataFileSuffix>.tif"), an 8-bit RGBA
// rendering as the map shows the layer ("<name>.rgb.tif"), or both,
// optionally downscaled and with embedded overviews, and a PNG legend per
// DSM or index layer when asked ("<name>.legend.png").
//
// Before anything is written the backend makes the export folder, checks the
// free space and asks before replacing files. The conversions then run as
// tasks of a UIProcess on the global thread pool, behind the progress bar
// with cancel. Each file is written under a temporary name beside its target
// and put in place only when the process has ended without a cancel: a
// cancel or a failure leaves the earlier files as they were and no partial
// file. Two layers of one name get " (2)", " (3)", ... in their file names.
// A target inside the storage's Data folder, or one that resolves to a
// layer's data file, is refused: the sources are never written.
//
// Everything the tasks need of the layers (names, paths, colour maps, the
// legend images) is copied on the main thread in startExport; the tasks
// touch no layer item. Only one layer export runs at a time, process-wide:
// startExport refuses while another one runs. Destroying the backend cancels
// a running export, waits for its tasks and removes their temporaries.
//
// Main thread, except the task bodies.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVector>

#include <memory>
#include <vector>

#include "Common/imageio/include/imageio/Overviews.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/export/utils/ExportHelpers.h"

class AbstractLayerItem;
class AbstractProject;
class BusyStateController;
class ImageLayerItem;
class NotificationService;
class ProgressService;
class UIProcess;
class UIProcessTask;

namespace application::mixpanel {
class MixpanelRecorder;
}

class ExportLayersBackend : public QObject {
  Q_OBJECT

 public:
  struct Settings {
    application::exports::LayerExportType exportType = application::exports::LayerExportType::DATA;
    application::exports::OverviewsType overviewsType = application::exports::OverviewsType::NONE;
    // The writers divide width and height by scaleFactor(scaleType).
    application::exports::ImageScale scaleType = application::exports::ImageScale::SCALE_100;
    // The folder the user chose; the export folder once that exists.
    QUrl destinationUrl;
    qint64 estimatedFileSize = 0;  // bytes
    bool exportImageLegendAsPNG = false;
    // Between the layer name and ".tif" in data file names.
    QString dataFileSuffix;
    bool legendWithUserSetIndicator = false;

    // INTERNAL (embedded overviews) unless overviewsType is NONE.
    quarn::imageio::OverviewsMode overviewsMode() const;
  };

  // Which of a layer's two GeoTIFF files.
  enum class ImageFileExportType { RAW = 0, RGB = 1 };

  // `project` (not owned, not null) outlives the backend. The export
  // reports on `bar`, raises `notices`, records its usage event on
  // `usageEvents` and is busy through `busyState` (null: nothing shows
  // busy); each outlives the backend.
  ExportLayersBackend(AbstractProject* project, ProgressService& bar, NotificationService& notices,
                      application::mixpanel::MixpanelRecorder& usageEvents,
                      BusyStateController* busyState, QObject* parent = nullptr);
  ~ExportLayersBackend() override;

  // Starts the export and returns at once; the outcome comes as notices.
  void startExport(const QVector<AbstractLayerItem*>& layers, Settings&& settings);

  // Whether `item` gets a PNG legend: legends are asked and it is a DSM or
  // an index map.
  bool needsToExportImageLegendAsPNG(const ImageLayerItem* item) const;
  // The GeoTIFF path of the layer named `name` in the export folder; empty
  // when the name cannot be a file name.
  QString buildExportPathForImageLayer(const QString& name, ImageFileExportType type) const;

  // True from the start of an export's process until its end, whichever
  // backend runs it.
  static bool isExportRunning();

 private slots:
  void onExportFinished();

 private:
  struct Job;
  struct Output;

  void startMixpanelEvent(const QVector<ImageLayerItem*>& images);
  // Copies what the tasks need of each image layer; false after refusing.
  bool snapshotLayers(const QVector<ImageLayerItem*>& images);
  void createExportFolder();
  bool buildExportPaths();
  void startExportAfterStorageCheck();
  void startExportAfterOverwriteCheck();
  void exportLayers();
  bool exportRawImage(UIProcessTask& task, const Job& job, Output& output) const;
  bool exportRGBImage(UIProcessTask& task, const Job& job, Output& output) const;
  bool exportLegend(UIProcessTask& task, const Job& job, Output& output) const;
  // The end of a task: a written file is synced and counted, a failure
  // leaves its message (none after a cancel).
  bool recordWritten(UIProcessTask& task, Output& output, bool written) const;

  // Ends the export before its process: the notice, the analytics event
  // finished as FAILED.
  void refuse(const QString& message);
  // The user declined a question: the analytics event finished as CANCELLED.
  void stopWithoutExport();
  void finishMixpanelEvent(application::Result result);
  // Puts the written files in place; the messages of the ones that failed.
  QVector<QString> commitOutputs(int& committed);

  AbstractProject* m_project;
  application::mixpanel::MixpanelRecorder& m_usageEvents;  // outlives the tasks
  ProgressService& m_bar;
  NotificationService& m_notices;
  BusyStateController* m_busyState;
  Settings m_settings;
  QString m_exportFolder;
  std::vector<std::unique_ptr<Job>> m_jobs;
  std::vector<std::unique_ptr<Output>> m_outputs;
  std::unique_ptr<UIProcess> m_process;
  bool m_eventOpen = false;  // this export's ITEMS_EXPORTED event is pending
};
