#pragma once

// The work behind the snapshot panel, for one project: the size limits and
// estimates of a snapshot of a layer region, and the export itself, an
// offscreen rendering of the region (layer, basemap, boundaries,
// annotations) saved as one JPEG or PNG file. The export runs as a one-task
// UIProcess with the progress bar, cancel and the project's blocked state;
// its outcome comes back as generationFinished.
//
// Threads: everything but the export task runs on the main thread. What the
// task reads of the project (boundaries, annotations, the layer's raster,
// colour map and map image data) is copied on the main thread before the
// task starts, and a zone layer's raster is rendered there first, so the
// task touches no object of the project. Cancel reaches it only through the
// task's atomic flag.

#include <QGeoRectangle>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/export/services/SnapshotSizes.h"
#include "domain/export/utils/ExportHelpers.h"

class AbstractLayerItem;
class BusyStateController;
class FileSizeEstimator;
class MapService;
class NotificationService;
class ProgressService;
class Project;
class UIProcess;

namespace application::exports {

struct SnapshotJob;

class SnapshotGenerator : public QObject {
  Q_OBJECT

 public:
  // One export, as the controller fills it.
  struct GenerationSettings {
    // The file to write; without a file extension, a folder in which the
    // file is named after the layer.
    QUrl destination;
    bool includeBasemap = true;
    QSize size;  // pixels
    ImageFormat imageFormat = ImageFormat::JPEG;
  };

  struct OutputInfo {
    QSize dimensions{-1, -1};  // (-1, -1) when no size is known
    double gsd = 0.0;          // metres per pixel
    double fileSize = 0.0;     // estimated bytes
    double ramUsage = 0.0;     // bytes needed while rendering
  };

  // Bytes of memory still free for an export.
  using MemoryQuery = std::function<std::uint64_t()>;

  // Starts the project's file-size estimator on all its layers and measures
  // how large their JPEG snapshots come out; exports report on `bar`, raise
  // `notices` and are busy through `busyState` (null: nothing shows busy),
  // each of which outlives the generator. Snapshots draw through `map`,
  // which outlives the generator; without one nothing is measured and every
  // export is refused. Without a memory query the system's free memory is
  // asked.
  SnapshotGenerator(Project* project, MapService* map, ProgressService& bar,
                    NotificationService& notices, BusyStateController* busyState,
                    MemoryQuery availableMemory = {});
  // Cancels and waits for a running export, which then reports nothing.
  ~SnapshotGenerator() override;

  // The largest and the smallest output of `region` over the layer, handed
  // to `callback` (not empty) before the call returns. `context` is not used.
  void calculateMaxSize(const QGeoRectangle& region, const QUuid& layerId, QObject* context,
                        const std::function<void(QSize)>& callback);
  void calculateMinSize(const QGeoRectangle& region, const QUuid& layerId, QObject* context,
                        const std::function<void(QSize)>& callback);
  // The file size is what the file will hold: PNG snapshots are written
  // uncompressed, JPEG ones are estimated from a sample of the layer drawn
  // as snapshots draw it (before the sample is measured, from the layer's
  // own pixels).
  OutputInfo calculateOutputInfo(const QGeoRectangle& region, const QUuid& layerId, QSize size,
                                 bool includeBasemap, bool isJpeg) const;
  // Width x height x 8.0 bytes.
  static double calculateRAMUsage(QSizeF size);

  // Starts an export of `region` of `layer`. Input that cannot give a file
  // (an empty region or size, a layer without raster, a destination that is
  // no file path or a layer name that is no file name, more memory than is
  // free) ends the export FAILED with a message saying so; nothing is
  // written then.
  void generate(const QGeoRectangle& region, AbstractLayerItem* layer,
                const GenerationSettings& settings);
  // From generate until the export has finished.
  bool isGenerating() const;

 public slots:
  void onExportFinished();

 signals:
  void generationFinished(application::Result result, QStringList messages);
  // The estimator became ready, or a sample was measured: the estimates
  // should be asked again.
  void fileEstimatorReady();

 private:
  QSize sizeLimit(const QGeoRectangle& region, const QUuid& layerId, bool upper) const;
  // Fills the job's render settings and copies its scene; main thread.
  void prepare(SnapshotJob& job, const QGeoRectangle& region, AbstractLayerItem* layer,
               const GenerationSettings& settings);
  void start(std::shared_ptr<SnapshotJob> job);
  // Renders the layer's box at its smallest and at a large output on a pool
  // thread and keeps what their JPEG files take; again once the layer's
  // overviews, which later snapshots draw from, are there. Nothing for a
  // layer whose raster is missing or still to be rendered.
  void sampleJpegDensity(AbstractLayerItem* layer);
  double estimatedJpegBytes(const QGeoRectangle& region, const QUuid& layerId,
                            const snapshotSizes::OutputFigures& output,
                            bool includeBasemap) const;

  QPointer<Project> m_project;
  MapService* m_map;
  ProgressService& m_bar;
  NotificationService& m_notices;
  BusyStateController* m_busyState;
  std::unique_ptr<FileSizeEstimator> m_fileSizeEstimator;
  std::unique_ptr<UIProcess> m_process;
  MemoryQuery m_availableMemory;
  bool m_preparing = false;  // a zone raster is rendered before the process starts
  QHash<QUuid, snapshotSizes::JpegDensity> m_jpegDensities;
  std::vector<jobs::JobHandle> m_samples;
};

}  // namespace application::exports
