/*
 * Drives the pipeline state by state on a job's thread and carries its progress, previews and
 * result back to the worker's own thread. A pipeline is set first, then its settings, then the run
 * is started; when the run ends the pipeline is given away, so another run needs a new one. Photo
 * batches reach the pipeline through a pool of one thread and wake the loop when it waits for
 * images. Separate mutexes guard the pipeline, the current state, the streaming counter and the
 * queued previews, and callbacks may give up the pipeline lock while they work.
 */
#include "domain/import/ProcessImagesWorker.h"

#include <QMetaEnum>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "Common/utils/Log.h"
#include "Meridane/flatearth/FlatEarth.h"
#include "Meridane/stitching/include/stitching/Settings.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"
#include "UiToolkit/qthelpers/QImageConversion.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/RunReportTexts.h"
#include "domain/import/helpers/CommandLineOptionsHelper.h"

namespace {

using quarn::log::LogLevel;
using quarn::pipeline::PipelineEvent;
using quarn::pipeline::PipelineState;
using quarn::pipeline::WorkflowType;
using OptionsHelper = import::helpers::CommandLineOptionsHelper;
using Blending = quarn::stitching::Settings::BlendingAlgorithm;
using GpuUse = quarn::stitching::Settings::GpuUse;

constexpr const char* kPrefix = "ProcessImagesWorker: ";
// So many megapixels that no mosaic is limited, and still a finite count of pixels.
constexpr double kUnlimitedMPixels = std::numeric_limits<double>::max() / 1e6;

std::string stateName(PipelineState state) { return quarn::pipeline::pipelineStateToString(state); }

const char* boolText(bool value) { return value ? "true" : "false"; }

// Where the hand-over of a photo-streaming task to its pool thread is marked: a
// task takes it over before it reads anything it holds.
char streamingHandOver;

QImage previewImage(const quarn::image::ImageBase& image) {
  return quarn::qthelpers::convertToQImage(image, 0.0F, 0.0F, false,
                                           quarn::image::RgbConversionType::RGB);
}

}  // namespace

// Gives up the pipeline lock for the length of a callback, so that setSettings, for one, can get
// in meanwhile. It acts only on the thread that runLoop noted as the holder; on other threads,
// such as those of the composition, it does nothing. The lock is taken back on destruction, also
// when an exception passes, so the unique_lock in runLoop still finds it held.
class ProcessImagesWorker::PipelineLockPause {
 public:
  explicit PipelineLockPause(ProcessImagesWorker& worker)
      : m_worker(worker),
        m_paused(worker.m_pipelineLockHolder.load() == std::this_thread::get_id()) {
    if (!m_paused) return;
    // The holder is erased while the mutex is still held and, in the destructor, noted after it is
    // locked again. The other way round, this thread could overwrite the note of the next holder.
    m_worker.m_pipelineLockHolder = std::thread::id();
    m_worker.m_pipelineMutex.unlock();
  }
  ~PipelineLockPause() {
    if (!m_paused) return;
    m_worker.m_pipelineMutex.lock();
    m_worker.m_pipelineLockHolder = std::this_thread::get_id();
  }
  PipelineLockPause(const PipelineLockPause&) = delete;
  PipelineLockPause& operator=(const PipelineLockPause&) = delete;

 private:
  ProcessImagesWorker& m_worker;
  const bool m_paused;
};

// The types are registered because signals that carry them can be queued between threads. The
// single pool thread makes the streaming steps run one after another, in the order they were
// started.
ProcessImagesWorker::ProcessImagesWorker(QObject* parent) : QObject(parent) {
  qRegisterMetaType<ProcessImagesWorker::WorkerItem>("ProcessImagesWorker::WorkerItem");
  qRegisterMetaType<quarn::pipeline::ProcessReport>("quarn::pipeline::ProcessReport");
  qRegisterMetaType<application::Result>("application::Result");
  m_streamingPool.setMaxThreadCount(1);
}

ProcessImagesWorker::~ProcessImagesWorker() {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Destroying worker...";
  // A run whose end has not been handled yet, still running or not, ends
  // here: its job's end never comes, this object is its context.
  if (m_finishHandler) {
    if (isProcessing()) {
      QUARN_LOG(LogLevel::DEBUG)
          << kPrefix << "Requesting cancellation and waiting for processing thread to finish...";
      requestCancel();
    }
    // The work uses this object, so it must have ended before any member goes. Only then is the
    // end reported as CANCELLED, through the same finish() that an ordinary end takes.
    m_run.waitForFinished();
    m_run.reset();
    const auto handler = std::move(m_finishHandler);
    m_finishHandler = nullptr;
    handler(application::Result::CANCELLED);
  }
  stopStreaming();
  // Waited for last, because the handler above may just have started this job through finish().
  m_pipelineRelease.waitForFinished();
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Worker destroyed.";
}

// A camera text that is not valid does not stop the run: it is logged and dropped, and the
// pipeline is made without it. Settings start at their defaults here; setSettings fills them in
// later.
void ProcessImagesWorker::createPipeline(const quarn::config::Config& config,
                                         const QString& cameraParametersXml) {
  if (refuseWhileRunning("createPipeline")) return;
  std::string xml = cameraParametersXml.toStdString();
  if (!xml.empty() && !quarn::pipeline::isValidCameraXML(xml)) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix
                                 << "the camera parameters file is not a camera database "
                                    "document; using the built-in camera database";
    xml.clear();
  }
  setPipeline(
      std::make_unique<quarn::pipeline::Pipeline>(quarn::pipeline::Settings(), config, xml));
}

void ProcessImagesWorker::setPipeline(std::unique_ptr<quarn::pipeline::Pipeline> pipeline) {
  if (refuseWhileRunning("setPipeline")) return;
  // Streaming steps hold a raw pointer to the present pipeline, so they must be over before the
  // assignment destroys it.
  stopStreaming();
  m_pipeline = std::move(pipeline);
  connectPipeline();
}

bool ProcessImagesWorker::refuseWhileRunning(const char* operation) const {
  // The run's thread and the streaming thread use the pipeline until the run
  // has ended.
  if (!m_finishHandler) return false;
  QUARN_LOG(LogLevel::ERROR) << kPrefix << operation
                             << " while a run is going on; keeping the run's pipeline";
  return true;
}

// These three callbacks stay for the pipeline's life. The progress callback is set by runLoop
// instead, as it refers to the feedback of one run.
void ProcessImagesWorker::connectPipeline() {
  if (!m_pipeline) return;
  m_pipeline->setProcessedCallback(
      [this](const std::string& path, const quarn::image::ImageBase* image,
             const quarn::GpsCoordinates& position) { onImageProcessed(path, image, position); });
  m_pipeline->setProjectionCallback(
      [this](const std::string& path, Eigen::Matrix3d homography, quarn::coordinates::LatLng centre,
             bool visible) { onProjection(path, homography, centre, visible); });
  m_pipeline->setTilesCallback(
      [this](const std::string& name, std::unique_ptr<quarn::geoimage::GeolocatedImage> tile) {
        onTile(name, std::move(tile));
      });
}

void ProcessImagesWorker::setSettings(const Settings& settings) {
  if (!m_pipeline) return;
  const OptionsHelper& hidden = OptionsHelper::instance();
  std::lock_guard<std::mutex> lock(m_pipelineMutex);
  // Works on a copy of the pipeline's own settings, so fields not named here keep their values.
  // When check() throws, the pipeline and m_workflowType are still as they were.
  quarn::pipeline::Settings applied = m_pipeline->getSettings();

  quarn::pipeline::StitchingSettings& stitching = applied.stitching;
  stitching.tilesDir = settings.tilesFolderPath.toStdString();
  stitching.orthomosaicPath = settings.orthoImagePath.toStdString();
  stitching.dsmPath = settings.elevationImagePath.toStdString();
  stitching.minGsd = settings.orthoMinGsd;
  // The stitching settings name no limit by the largest size they accept.
  stitching.maxSizeMpx =
      settings.orthoMaxSizeMPixels > 0.0 ? settings.orthoMaxSizeMPixels : kUnlimitedMPixels;
  stitching.useGpu = settings.enableGPU ? GpuUse::AUTOMATIC : GpuUse::NO;
  stitching.blendingAlgorithm = settings.enableFullBlending ? Blending::FULL : Blending::FAST;
  // The first overview level is written with the orthomosaic, so the layer
  // can show the whole map before the overviews are generated.
  stitching.precreateOvr1 = true;
  stitching.fillOcclusionHoles = hidden.fillOcclusionHoles();
  stitching.enableOcclusion = hidden.enableOcclusionCheckForDsm();
  stitching.panSharpening = settings.enablePanSharpening;
  const OptionsHelper::DensificationSettings densification = hidden.densificationSettings();
  applied.densification.imageScale = densification.imageScale;
  applied.densification.pointDensity = densification.pointDensity;
  const OptionsHelper::DsmSettings dsm = hidden.dsmSettings();
  applied.dsm.pclResolutionScaleFactor = dsm.scaleFactor;
  applied.dsm.smoothingMedianRadius = static_cast<std::uint64_t>(dsm.medianFilterRadius);
  applied.dsm.interpolationMeasurementCount = static_cast<std::uint64_t>(dsm.measurementCount);
  applied.workflow = settings.workflowType;

  const bool radiometryBefore = applied.radiometricCorrection.enabled;
  const bool rigAlignmentBefore = applied.computeRigRelatives;
  quarn::pipeline::RadiometricCorrectionSettings& radiometry = applied.radiometricCorrection;
  // When radiometry does not apply, the pipeline's value stays untouched, which is not the same as
  // switching it off. When it applies but is disabled, the old weather condition stays too. The
  // cast needs the setting's numbers to be those of the WeatherCondition enum.
  if (settings.radiometryApplicable) {
    radiometry.enabled = settings.enableRadiometry;
    if (settings.enableRadiometry) {
      radiometry.weatherCondition =
          static_cast<quarn::stitching::WeatherCondition>(settings.weatherCondition);
    }
  }
  if (settings.rigAlignmentApplicable) {
    applied.computeRigRelatives = settings.enableAlgorithmicRigRelativesCorrection;
  }
  // Settings no run can use are refused before anything is logged or kept.
  applied.check();

  if (settings.radiometryApplicable) {
    QUARN_LOG(LogLevel::INFO) << kPrefix << "Radiometry Correction changed from "
                              << radiometryBefore << " to " << radiometry.enabled;
  }
  if (settings.rigAlignmentApplicable) {
    QUARN_LOG(LogLevel::INFO) << kPrefix << "Rig Alignment changed from " << rigAlignmentBefore
                              << " to " << applied.computeRigRelatives;
  }
  std::ostringstream summary;
  summary << "Pipeline settings set: "
          << "\n  Workflow type: " << quarn::pipeline::workflowToStr(applied.workflow)
          << "\n  Radiometric Correction: " << boolText(radiometry.enabled)
          << "\n  Weather Condition: " << quarn::stitching::toString(radiometry.weatherCondition)
          << "\n  Rig Alignment: " << boolText(applied.computeRigRelatives)
          << "\n  Min GSD: " << stitching.minGsd << "\n  Max Size Mpx: " << stitching.maxSizeMpx
          << "\n  Enable GPU: " << boolText(stitching.useGpu != GpuUse::NO)
          << "\n  Pan Sharpening: " << boolText(stitching.panSharpening)
          << "\n  Blending algorithm: " << quarn::stitching::toString(stitching.blendingAlgorithm);
  QUARN_LOG(LogLevel::NOTICE) << kPrefix << summary.str();
  m_pipeline->setSettings(applied);
  // The weights are those of the workflow the run will use, once the
  // pipeline has taken it.
  m_workflowType = settings.workflowType;
}

// Starting to wait takes effect at once, but the end of waiting is queued behind the batches. With
// batches A and B still pending, the pool runs A, B and then this step, so the pipeline is not
// told to stop waiting before it has both.
void ProcessImagesWorker::setWaitForImages(bool wait) {
  if (!m_pipeline) return;
  if (wait) {
    m_pipeline->setWaitForImages(true);
    return;
  }
  quarn::pipeline::Pipeline* const pipeline = m_pipeline.get();
  startStreamingStep([pipeline] { pipeline->setWaitForImages(false); });
}

void ProcessImagesWorker::processPhotoStreamingImages(const QList<QUrl>& urls) {
  if (!m_pipeline) return;
  std::vector<std::string> paths;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) {
      QUARN_LOG(LogLevel::WARNING) << kPrefix << "skipping " << url.toString().toStdString()
                                   << ", which is not a local file";
      continue;
    }
    paths.push_back(url.toLocalFile().toStdString());
  }
  if (paths.empty()) return;
  // The raw pointer stays good for the step: the pipeline is replaced or given away only after
  // stopStreaming has waited for the pool.
  quarn::pipeline::Pipeline* const pipeline = m_pipeline.get();
  startStreamingStep([pipeline, paths = std::move(paths)] {
    pipeline->addImagePaths(paths, [](float) { return true; });
  });
}

// Runs a step on the streaming thread and counts it afterwards. A step that ended in the caught
// exception counts as well, so the waiting loop wakes and looks at the pipeline again.
void ProcessImagesWorker::startStreamingStep(std::function<void()> step) {
  std::function<void()> task = [this, step = std::move(step)] {
    velmora::sys::takeOver(&streamingHandOver);
    // Nothing may escape a pool thread; the run goes on with what it has.
    try {
      step();
    } catch (const std::exception& error) {
      QUARN_LOG(LogLevel::ERROR) << kPrefix << "photo streaming step failed: " << error.what();
    }
    streamingStepDone();
  };
  // Marked once the task is made, so that all it holds is written before.
  velmora::sys::handOver(&streamingHandOver);
  m_streamingPool.start(std::move(task));
}

void ProcessImagesWorker::streamingStepDone() {
  {
    // Counting and notifying under the mutex keeps a wake-up from being lost: waitForNextBatch
    // either sees the new count in its check or is already asleep when the notice comes.
    std::lock_guard<std::mutex> lock(m_streamingMutex);
    ++m_streamingSteps;
    m_streamingChanged.notify_all();
  }
  velmora::sys::handOver(&m_streamingPool);
}

// Drops the steps that have not begun and waits for the one that is running; dropped batches do
// not reach the pipeline. Afterwards no step uses the pipeline, which setPipeline and finish()
// rely on.
void ProcessImagesWorker::stopStreaming() {
  m_streamingPool.clear();
  m_streamingPool.waitForDone();
  velmora::sys::takeOver(&m_streamingPool);
}

void ProcessImagesWorker::setEstimatedTime(double seconds) { m_estimatedTime = seconds; }

// The cancel is set under the streaming mutex for the sake of waitForNextBatch. Set between its
// check and its sleep, the cancel would go unnoticed until the pause runs out.
void ProcessImagesWorker::requestCancel() {
  std::lock_guard<std::mutex> lock(m_streamingMutex);
  m_run.cancel();
  m_streamingChanged.notify_all();
}

// Turns a cancel confirmed by the bar into a cancel of the job. Without a bar it does nothing, and
// the job's own cancel still counts.
void ProcessImagesWorker::holdWhileCancelAsked(jobs::JobFeedback& feedback) {
  if (m_bar && m_bar->holdWhileCancelAsked([&feedback] { return feedback.isCancelled(); }))
    feedback.cancel();
}

void ProcessImagesWorker::start(const helpers::progress::Config& config) {
  if (!m_pipeline || m_finishHandler) {
    QUARN_LOG(LogLevel::ERROR) << kPrefix << "cannot start without a pipeline or while running";
    return;
  }
  m_bar = config.bar;
  m_runFeedback = nullptr;  // the last run's goes with its handle below
  const QString message = tr("Importing images…");
  {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_messageState = m_currentState;  // its text is the one shown at the start
  }
  // A set handler is the mark of a run that has not been wound up. It outlasts the work itself:
  // isProcessing() can already be false while the handler still keeps a new start or another
  // pipeline out until the end is delivered.
  m_finishHandler = [this](application::Result result) { finish(result); };

  // The run shows on the config's bar, as its own or a step of it, and the
  // bar's cancel reaches it through its feedback. The work may use this
  // worker: the destructor waits for it. A run that throws ends as a failed
  // one.
  m_run = jobs::runJob(
      this,
      [this, message](jobs::JobFeedback& feedback) {
        feedback.setMessage(message);
        const application::Result result = runLoop(feedback);
        // A returned FAILED is an ordinary value to the job, so the failure has to be marked on
        // its feedback as well.
        if (result == application::Result::FAILED) feedback.markFailed();
        return result;
      },
      [this](jobs::JobResult<application::Result> outcome) {
        // The handler is moved out before the call because it may destroy this worker, and with it
        // the member. The emptied member also keeps the destructor from ending the same run a
        // second time.
        const auto handler = std::move(m_finishHandler);
        m_finishHandler = nullptr;
        handler(outcome.valueOr(application::Result::FAILED));  // may destroy this worker
      },
      jobs::barOptions(config, message));
  if (m_bar) m_bar->setTimeEstimation(static_cast<float>(m_estimatedTime));
}

bool ProcessImagesWorker::isProcessing() const { return m_run.isWorking(); }

bool ProcessImagesWorker::runCancelled() const {
  // Read once, so that the null test and the call see the same pointer. Before a run's loop has
  // begun the answer is false.
  const jobs::JobFeedback* run = m_runFeedback;
  return run != nullptr && run->isCancelled();
}

PipelineState ProcessImagesWorker::currentState() const {
  std::lock_guard<std::mutex> lock(m_stateMutex);
  return m_currentState;
}

// Executes one state per turn. The pipeline lock is held for the state alone and let go between
// turns, which gives other threads their chance at it. Exceptions from a state are caught and lead
// to ERROR, so they too end the loop in the normal way.
application::Result ProcessImagesWorker::runLoop(jobs::JobFeedback& feedback) {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Processing thread started.";
  m_runFeedback = &feedback;
  {
    // The pipeline reports only while a state executes, in this run.
    std::lock_guard<std::mutex> lock(m_pipelineMutex);
    m_pipeline->setProgressCallback(
        [this, &feedback](float fraction) { return reportProgress(feedback, fraction); });
  }
  PipelineState next = PipelineState::START;
  for (;;) {
    // The count is read before the state executes. If it is 2 here and a batch is added during the
    // state, it becomes 3, and waitForNextBatch returns at once instead of sleeping over the new
    // images.
    std::uint64_t batchesSeen = 0;
    {
      std::lock_guard<std::mutex> lock(m_streamingMutex);
      batchesSeen = m_streamingSteps;
    }
    const auto began = std::chrono::steady_clock::now();
    PipelineState executed = PipelineState::START;
    bool repeatedWait = false;
    {
      std::unique_lock<std::mutex> lock(m_pipelineMutex);
      m_pipelineLockHolder = std::this_thread::get_id();
      executed = m_pipeline->state();
      try {
        const PipelineEvent event = m_pipeline->executeState();
        if (m_pipeline->applyTransition(event)) {
          next = m_pipeline->state();
        } else if (event == PipelineEvent::FAILURE) {
          // Executing the state again would fail again, for ever.
          QUARN_LOG(LogLevel::ERROR) << kPrefix << "state " << stateName(executed)
                                     << " ended with the event FAILURE, which leads nowhere; "
                                        "ending the run";
          next = PipelineState::ERROR;
        } else {
          next = executed;
        }
        // Only a wait that led back to itself earns a pause. A wait that moved on to another state
        // continues at once, as does any other state that has to be executed again.
        repeatedWait = executed == PipelineState::WAIT_FOR_IMAGES && next == executed;
      } catch (const std::exception& error) {
        QUARN_LOG(LogLevel::ERROR) << kPrefix << "Pipeline execute failed: " << error.what();
        next = PipelineState::ERROR;
      } catch (...) {
        QUARN_LOG(LogLevel::ERROR) << kPrefix << "Pipeline execute failed: unknown exception";
        next = PipelineState::ERROR;
      }
      // Erased while the lock is still held. A stale note would make a later PipelineLockPause on
      // this thread unlock a mutex it does not hold.
      m_pipelineLockHolder = std::thread::id();
    }
    {
      std::lock_guard<std::mutex> lock(m_stateMutex);
      if (next != m_currentState) {
        QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Pipeline state changed to " << stateName(next);
        m_currentState = next;
      }
    }
    // Comes after the pipeline lock is released, as it may hold this thread for a while, and
    // before the test for the end: a cancel taken during the last state still makes the run a
    // cancelled one.
    holdWhileCancelAsked(feedback);
    if (next == PipelineState::END || next == PipelineState::ERROR || feedback.isCancelled()) break;
    if (repeatedWait) waitForNextBatch(feedback, batchesSeen, began);
  }
  const bool cancelled = feedback.isCancelled();
  QUARN_LOG(LogLevel::DEBUG) << kPrefix
                             << "Pipeline execution finished with state = " << stateName(next)
                             << ", cancel = " << boolText(cancelled);
  // A cancel outranks the state reached, even END. Without one, END alone is not enough for
  // success: a run that names no stitched image has failed.
  if (cancelled) return application::Result::CANCELLED;
  std::lock_guard<std::mutex> lock(m_pipelineMutex);
  if (next != PipelineState::END || m_pipeline->getStitchedImagePath().empty()) {
    return application::Result::FAILED;
  }
  return application::Result::SUCCESS;
}

// Sleeps until a step is counted, a cancel comes or the pause is over. The pause is measured from
// the start of the state, so a state that took longer than the pause is followed by no sleep at
// all.
void ProcessImagesWorker::waitForNextBatch(const jobs::JobFeedback& feedback,
                                           std::uint64_t batchesSeen,
                                           std::chrono::steady_clock::time_point since) {
  std::unique_lock<std::mutex> lock(m_streamingMutex);
  m_streamingChanged.wait_until(lock, since + kWaitForImagesPause, [&] {
    return m_streamingSteps != batchesSeen || feedback.isCancelled();
  });
}

// The pipeline's progress callback; false tells it that the run is cancelled. The pause is
// declared first and so ends last: the state lock is free again before the pipeline lock is taken
// back. Since onProjection takes the state lock with the pipeline lock held, the opposite order
// could deadlock.
bool ProcessImagesWorker::reportProgress(jobs::JobFeedback& feedback, float fraction) {
  const PipelineLockPause pause(*this);
  holdWhileCancelAsked(feedback);
  {
    // The state lock also makes the reports take turns: the composition
    // reports from several threads.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    feedback.setProgress(globalProgress(m_currentState, std::min(fraction, 1.0F)));
    // The composition asks many times a second; the text changes with the state only.
    if (m_currentState != m_messageState) {
      m_messageState = m_currentState;
      feedback.setMessage(progressMessage(m_currentState));
    }
  }
  return !feedback.isCancelled();
}

// Winds up a run whose work has ended, so the pipeline is read here without its lock. Streaming
// must stop first, as its steps still point to the pipeline. The paths, report and failure cause
// are taken before the pipeline is given away; a cancelled run yields none of them.
void ProcessImagesWorker::finish(application::Result result) {
  QUARN_LOG(LogLevel::DEBUG) << kPrefix << "Pipeline thread finished, result is "
                             << QMetaEnum::fromType<application::Result>().valueToKey(
                                    static_cast<int>(result));
  stopStreaming();
  // The callback refers to the feedback of the run that has just ended.
  m_pipeline->setProgressCallback({});
  if (result == application::Result::SUCCESS) {
    m_orthoImagePath = QString::fromStdString(m_pipeline->getStitchedImagePath());
    m_elevationModelImagePath = QString::fromStdString(m_pipeline->getElevationImagePath());
    emit processReportAvailable(m_pipeline->getProcessReport());
  } else if (result == application::Result::FAILED) {
    m_failureCause = import::runFailureCause(m_pipeline->getProcessReport());
  }
  // Freeing the run's images, scene and graph takes a tenth of a second: as a job, not on the
  // main thread. Nothing calls the pipeline any more. A release dropped before it began (by
  // the next one) frees its pipeline with its capture, on the pool thread that finds it so.
  std::shared_ptr<quarn::pipeline::Pipeline> spent(m_pipeline.release());
  m_pipelineRelease = jobs::runJob(
      this, [spent = std::move(spent)]() mutable { spent.reset(); },
      [](jobs::JobResult<jobs::NoValue>) {});
  // Emitted last, as a receiver may start tearing the run down; no member is used after it.
  emit processingImagesFinished(result);
}

// The first four states share the text that start() shows, so the message first changes at bundle
// adjustment.
QString ProcessImagesWorker::progressMessage(PipelineState state) const {
  switch (state) {
    case PipelineState::START:
    case PipelineState::SETUP:
    case PipelineState::BUILD_GRAPH:
    case PipelineState::WAIT_FOR_IMAGES:
      return tr("Importing images…");
    case PipelineState::BUNDLE_ADJUSTMENT:
      return tr("Bundle adjustment…");
    case PipelineState::ACCURATE_CALIBRATION:
      return tr("Accurate calibration…");
    case PipelineState::DENSIFICATION:
    case PipelineState::DSM:
      return tr("Creating DSM…");
    case PipelineState::STITCH:
      return tr("Stitching images…");
    case PipelineState::END:
    case PipelineState::ERROR:
      break;
  }
  return QString();
}

// Maps the fraction of a state onto its group's share of the bar. Half-way through
// BUNDLE_ADJUSTMENT the standard workflow shows 0.45 + 0.5 * 0.15 = 0.525, the others 0.5 * 0.59 =
// 0.295. Outside the standard workflow the import states stay at 0. A NaN fraction counts as 0,
// since clamp would let it through.
float ProcessImagesWorker::globalProgress(PipelineState state, float stateFraction) const {
  const float p = std::isnan(stateFraction) ? 0.0F : std::clamp(stateFraction, 0.0F, 1.0F);
  const bool standard = m_workflowType == WorkflowType::STANDARD;
  switch (state) {
    case PipelineState::START:
    case PipelineState::SETUP:
    case PipelineState::BUILD_GRAPH:
    case PipelineState::WAIT_FOR_IMAGES:
      return standard ? p * 0.45F : 0.0F;
    case PipelineState::BUNDLE_ADJUSTMENT:
    case PipelineState::ACCURATE_CALIBRATION:
      return standard ? 0.45F + p * 0.15F : p * 0.59F;
    case PipelineState::DENSIFICATION:
    case PipelineState::DSM:
    case PipelineState::STITCH:
      return standard ? 0.6F + p * 0.4F : 0.59F + p * 0.41F;
    case PipelineState::END:
    case PipelineState::ERROR:
      break;
  }
  return 0.0F;
}

void ProcessImagesWorker::onImageProcessed(const std::string& path,
                                           const quarn::image::ImageBase* image,
                                           const quarn::GpsCoordinates& position) {
  if (runCancelled() || image == nullptr) return;
  const PipelineLockPause pause(*this);
  WorkerItem item;
  item.imageId = path;
  item.coordinate = QGeoCoordinate(position.latitude, position.longitude);
  // Only the position is known yet, not the shape on the map. The image stays hidden until
  // onProjection sends the transform and visibility under the same path.
  item.visible = false;
  QImage preview = previewImage(*image);
  if (!preview.isNull()) queuePreview({std::move(item), std::move(preview)});
}

void ProcessImagesWorker::onProjection(const std::string& path, const Eigen::Matrix3d& homography,
                                       const quarn::coordinates::LatLng& centre, bool visible) {
  if (runCancelled() || currentState() == PipelineState::ERROR) return;
  WorkerItem item;
  item.imageId = path;
  item.transform = helpers::coordinates::computeMatrix(homography, kPreviewZoom);
  item.coordinate = QGeoCoordinate(centre.lat, centre.lng);
  item.visible = visible;
  // The null image marks a change of geometry only. The other two callbacks drop null previews, so
  // deliverPreviews can tell the two kinds apart by this alone.
  queuePreview({std::move(item), QImage()});
}

void ProcessImagesWorker::onTile(const std::string& name,
                                 std::unique_ptr<quarn::geoimage::GeolocatedImage> tile) {
  if (runCancelled() || !tile || tile->getImagePtr() == nullptr) return;
  Eigen::Matrix3d homography;
  quarn::coordinates::LatLng centre;
  try {
    // A tile that cannot be placed on the map loses its preview, not the run. Placing comes before
    // the conversion, so no image is converted for nothing.
    if (!quarn::flatearth::computeHomographyToFlatMap(*tile, homography, centre)) return;
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "no preview of the tile " << name << ": "
                                 << error.what();
    return;
  }
  WorkerItem item;
  item.imageId = name;
  item.transform = helpers::coordinates::computeMatrix(homography, kPreviewZoom);
  item.coordinate = QGeoCoordinate(centre.lat, centre.lng);
  // Unlike a photo, a tile arrives with its image and its place together and can be shown at once.
  // Its name serves as the id.
  item.visible = true;
  QImage preview = previewImage(*tile->getImagePtr());
  if (preview.isNull()) return;
  queuePreview({std::move(item), std::move(preview)});
}

void ProcessImagesWorker::queuePreview(PendingPreview preview) {
  bool first = false;
  {
    std::lock_guard<std::mutex> lock(m_previewMutex);
    // Only the preview that finds the queue empty asks for a delivery. Three previews queued
    // before the worker's thread gets round to it cost one call, which delivers all three in the
    // order they came.
    first = m_pendingPreviews.empty();
    m_pendingPreviews.push_back(std::move(preview));
  }
  // A delivery already asked for takes this one too.
  if (first) QMetaObject::invokeMethod(this, "deliverPreviews", Qt::QueuedConnection);
}

void ProcessImagesWorker::deliverPreviews() {
  std::vector<PendingPreview> previews;
  {
    std::lock_guard<std::mutex> lock(m_previewMutex);
    // Swapping empties the queue under a short lock, so the next preview asks for a delivery of
    // its own. The signals go out without the lock, and slow receivers do not hold up the threads
    // that queue previews.
    previews.swap(m_pendingPreviews);
  }
  for (const PendingPreview& preview : previews) {
    if (preview.image.isNull())
      emit updateItemGeometry(preview.item);
    else
      emit imageProcessed(preview.item, preview.image);
  }
}
