#pragma once

// One processing run of the image pipeline, away from the user interface.
// The worker owns the run's pipeline, copies the run settings into it,
// executes its states on a thread of the global pool, turns its callbacks
// into the signals of the live map preview, drives the global progress bar
// and hands the outcome, the output paths and the process report back on the
// main thread.
//
// Threads and locks:
// - The public operations are called on the main thread.
// - The run loop holds the pipeline lock while a state executes and while it
//   applies the transition, and records its thread as the holder;
//   main-thread calls that reach the pipeline (setSettings) take it too.
//   The progress and processed-image callbacks, when the holder's thread
//   makes them, release it for their work and take it back, so that such a
//   call goes in at the state's next report instead of waiting for the
//   whole state. Callbacks on any other thread leave it alone (only its
//   holder may release a mutex). The projection and tile callbacks leave it
//   alone on every thread: graph building calls the projection callback
//   under its own projection lock, and taking the pipeline lock back there
//   would invert the order in which the run takes the two. The composition
//   hands tiles over from inside its own tile writing, which may do the same,
//   and a tile's work (one conversion and a queued hand-over) is short.
// - The state lock guards the worker's copy of the executing state; it is
//   held only briefly, with nothing taken under it but the progress
//   service's own lock.
// - While the bar's cancel question is open, the run waits at its next
//   check point (a progress report, the end of a state) for the answer, so
//   that it does not end under the question.
// - Photo-streaming batches are read on a pool thread of the worker's own,
//   one at a time in the order they came.
// - The pipeline's threads hand previews and geometry updates over through
//   a queue under its own lock; imageProcessed and updateItemGeometry are
//   emitted from it on the main thread, in the order they were made, as are
//   processReportAvailable and processingImagesFinished.
// - Once a run's end is handled, its pipeline is freed on a thread of the
//   global pool: freeing the images and the scene holds a thread for a tenth
//   of a second. The worker's destructor waits for it, so that no pipeline
//   outlives the worker and the libraries it was made with.

#include <QGeoCoordinate>
#include <QImage>
#include <QList>
#include <QMatrix4x4>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Meridane/pipeline/states/Pipeline.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/progress/ProgressConfig.h"
#include "domain/core/services/job/BackgroundJob.h"

class ProcessImagesWorker : public QObject {
  Q_OBJECT

 public:
  // One preview for the map.
  struct WorkerItem {
    std::string imageId;        // the image path, or the tile's name
    QMatrix4x4 transform;       // image pixels to map pixels; identity for bare previews
    QGeoCoordinate coordinate;  // the image's GPS position, or the centre of the tile
    bool visible = false;       // whether the map shows the item now
  };

  // The run settings the processing backend fills.
  struct Settings {
    QString orthoImagePath;
    QString elevationImagePath;
    QString tilesFolderPath;              // the run's temporary folder
    bool radiometryApplicable = false;    // enableRadiometry is applied only when set
    bool rigAlignmentApplicable = false;  // enableAlgorithmicRigRelativesCorrection likewise
    bool enableAlgorithmicRigRelativesCorrection = false;
    bool enableRadiometry = false;
    int weatherCondition =
        2;  // a quarn::stitching::WeatherCondition: sunny 0, overcast 1, unknown 2
    quarn::pipeline::WorkflowType workflowType = quarn::pipeline::WorkflowType::STANDARD;
    double orthoMinGsd = 0.0;          // metres; 0: no limit
    double orthoMaxSizeMPixels = 0.0;  // 0: no limit
    bool enableGPU = false;
    bool enableFullBlending = false;
    bool enablePanSharpening = false;
  };

  // Zoom level of the preview transforms.
  static constexpr double kPreviewZoom = 19.0;
  // How long a WAIT_FOR_IMAGES step that repeats waits at most for the next
  // photo-streaming batch before it runs again.
  static constexpr std::chrono::milliseconds kWaitForImagesPause{100};

  explicit ProcessImagesWorker(QObject* parent = nullptr);
  // Cancels a running run, waits for it and reports it CANCELLED.
  ~ProcessImagesWorker() override;

  // A new pipeline from default settings; `cameraParametersXml` is the text
  // of the user's camera parameters file. Empty text, or text that is not a
  // camera database document (with a WARNING), gives the built-in database.
  // Throws what the pipeline's constructor throws for an unusable
  // configuration.
  // Both are refused, with an ERROR, while a run is going on.
  void createPipeline(const quarn::config::Config& config, const QString& cameraParametersXml);
  void setPipeline(std::unique_ptr<quarn::pipeline::Pipeline> pipeline);
  // Copies the run settings and the hidden processing values into the
  // pipeline. Throws std::invalid_argument, with nothing changed or logged,
  // for settings no run can use (a weather condition out of range).
  void setSettings(const Settings& settings);
  // Setting the flag takes effect at once; clearing it takes effect after
  // the photo-streaming batches given before, so that none is left out.
  void setWaitForImages(bool wait);
  // Queues the local files of the URLs as one batch; other URLs are skipped
  // with a WARNING.
  void processPhotoStreamingImages(const QList<QUrl>& urls);
  void setEstimatedTime(double seconds);
  // Starts the run, shown on the bar of `config`; needs a pipeline, and no
  // run going on.
  void start(const helpers::progress::Config& config);

  bool isProcessing() const;
  // Why the last run failed, in words the user can act on; empty when its
  // report does not tell, or the run did not fail.
  QString failureCause() const { return m_failureCause; }
  QString orthoImagePath() const { return m_orthoImagePath; }
  QString elevationModelImagePath() const { return m_elevationModelImagePath; }
  // The progress bar's text for the state.
  QString progressMessage(quarn::pipeline::PipelineState state) const;
  // The whole run's fraction, 0 to 1, for the state and the state's own
  // fraction (clamped to 0..1; not a number counts as 0), weighted by the
  // workflow of the last settings.
  float globalProgress(quarn::pipeline::PipelineState state, float stateFraction) const;

 signals:
  void imageProcessed(ProcessImagesWorker::WorkerItem item, QImage qImage);
  void updateItemGeometry(ProcessImagesWorker::WorkerItem item);
  void processReportAvailable(quarn::pipeline::ProcessReport processReport);
  void processingImagesFinished(application::Result result);

 private:
  // True, with an ERROR naming the operation, while a run is going on.
  bool refuseWhileRunning(const char* operation) const;
  void connectPipeline();
  // Runs the step on the photo-streaming thread, after those given before,
  // and counts it done.
  void startStreamingStep(std::function<void()> step);
  // Counts a photo-streaming step done and wakes a run waiting for it.
  void streamingStepDone();
  // Waits for the streaming batch being read and drops those not started.
  void stopStreaming();
  // Cancels the run's job and wakes a run waiting for a batch.
  void requestCancel();
  // A check point: while the bar asks whether to cancel, the run waits for
  // the answer; a cancel answer cancels it. Holds no lock of the worker's.
  void holdWhileCancelAsked(jobs::JobFeedback& feedback);
  // The run's job: its feedback carries the progress, the state's text and
  // the cancel, from the bar or the destructor.
  application::Result runLoop(jobs::JobFeedback& feedback);
  // A cancel from the bar ends the wait at its pause, one from the
  // destructor at once.
  void waitForNextBatch(const jobs::JobFeedback& feedback, std::uint64_t batchesSeen,
                        std::chrono::steady_clock::time_point since);
  bool reportProgress(jobs::JobFeedback& feedback, float fraction);
  void finish(application::Result result);
  quarn::pipeline::PipelineState currentState() const;
  // For the preview callbacks on the pipeline's threads.
  bool runCancelled() const;

  void onImageProcessed(const std::string& path, const quarn::image::ImageBase* image,
                        const quarn::GpsCoordinates& position);
  void onProjection(const std::string& path, const Eigen::Matrix3d& homography,
                    const quarn::coordinates::LatLng& centre, bool visible);
  void onTile(const std::string& name, std::unique_ptr<quarn::geoimage::GeolocatedImage> tile);

  // A preview, or with a null image a geometry update, for the main thread.
  struct PendingPreview {
    WorkerItem item;
    QImage image;
  };
  // Any thread: queues the preview and, for the first of a batch, asks the
  // main thread to deliver them.
  void queuePreview(PendingPreview preview);
  // Main thread: emits what the queue holds, in order. Queued by name, as
  // the progress service's delivery is.
  Q_INVOKABLE void deliverPreviews();

  // The bar of the run, whose cancel question holds it at its check points.
  ProgressService* m_bar = nullptr;
  std::unique_ptr<quarn::pipeline::Pipeline> m_pipeline;
  QString m_orthoImagePath;
  QString m_failureCause;
  QString m_elevationModelImagePath;

  mutable std::mutex m_stateMutex;
  quarn::pipeline::PipelineState m_currentState = quarn::pipeline::PipelineState::START;
  // The state whose text the progress bar shows.
  quarn::pipeline::PipelineState m_messageState = quarn::pipeline::PipelineState::START;

  std::mutex m_pipelineMutex;
  // The run loop's thread while it holds m_pipelineMutex, else no thread.
  std::atomic<std::thread::id> m_pipelineLockHolder{};
  // Releases m_pipelineMutex for its scope when made on the holder's thread.
  class PipelineLockPause;

  jobs::JobHandle m_run;  // of the running or last run
  // The feedback of m_run's work, set as it begins and valid while m_run
  // holds the job.
  std::atomic<const jobs::JobFeedback*> m_runFeedback{nullptr};
  // The freeing of the last ended run's pipeline.
  jobs::JobHandle m_pipelineRelease;
  std::function<void(application::Result)> m_finishHandler;
  // Read by the progress callback on the pipeline's threads.
  std::atomic<quarn::pipeline::WorkflowType> m_workflowType{
      quarn::pipeline::WorkflowType::STANDARD};
  double m_estimatedTime = 0.0;

  // Photo streaming: one thread, so batches are read in arrival order.
  QThreadPool m_streamingPool;
  std::mutex m_streamingMutex;
  std::condition_variable m_streamingChanged;
  std::uint64_t m_streamingSteps = 0;  // batches and flag changes done; under m_streamingMutex

  std::mutex m_previewMutex;
  std::vector<PendingPreview> m_pendingPreviews;  // under m_previewMutex
};

Q_DECLARE_METATYPE(ProcessImagesWorker::WorkerItem)
Q_DECLARE_METATYPE(quarn::pipeline::ProcessReport)
