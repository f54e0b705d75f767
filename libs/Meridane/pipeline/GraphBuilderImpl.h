#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/coordinates/Coordinates.h"
#include "Common/coordinates/GpsCoordinates.h"
#include "Common/image/Band.h"
#include "Common/image/Metadata.h"
#include "Common/utils/TwoDTree.h"
#include "Meridane/cameradb/src/Cameradb/Cameradb.h"
#include "Meridane/cameralens/CameraParameters.h"
#include "Meridane/features/src/extract/FeatureExtraction.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/pipeline/DatasetReport.h"
#include "Meridane/pipeline/GraphBuilderInterface.h"
#include "Meridane/pipeline/GraphBuilderReturn.h"
#include "Meridane/rig/Rig.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"
#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/ReflectanceTargetDetection.h"
#include "Velmora/radiometry/optical/SensorInfo.h"

namespace quarn::pipeline {

// The state of a graph builder: the files added and not yet processed, the
// captures made of them, the per-band-camera tables of the result bundle, the
// reflectance target candidates and the rig definitions of the cameras seen.
// GraphBuilder is its facade; tests and benchmarks use it directly.
//
// Locks, always taken in this order, none while a later one is held:
// - the intake lock serialises the operations that change the set of pending
//   files (adding, removing, clearing, and a processing run taking them);
// - the builder lock guards the queues, counters, tables, candidates and
//   callbacks; the intake takes it only while it changes them, so a progress
//   callback runs without it and may ask for a dataset report;
// - the rig definition lock guards the rig definitions by camera model;
// - the rig manager's own lock.
// Progress callbacks run on the intake's thread with the intake lock held:
// an intake they start throws std::logic_error.
class GraphBuilderImpl {
 public:
  using PixelRanges = decltype(PixelSettings::pixelRanges);

  // One scanned image file.
  struct ScanningMetadata {
    std::string imagePath;  // as given
    // Shared by the band files of one shot; made up from time and position
    // for single-band files that have none.
    std::string captureId;
    std::string captureTime;         // "YYYY:MM:DD HH:MM:SS" as the camera wrote it
    GpsCoordinates gps;              // NaN latitude and longitude without a position
    std::string serialNumber;        // the camera's, or the name of the merged rig
    std::vector<image::Band> bands;  // without GARBAGE bands
    cameralens::CameraType lensType = cameralens::CameraType::PERSPECTIVE;
    cameralens::CameraParameters<double> lensParameters;  // NaN where the database gives none
    std::int64_t rows = 0;
    std::int64_t cols = 0;
    DatasetReport::CameraDescription cameraDescription;
    cameradb::CameraParameterSource parameterSource =
        cameradb::CameraParameterSource::NOT_AVAILABLE;
    Eigen::Matrix3d rigRelativeRotation = Eigen::Matrix3d::Identity();
    // The same for two files that hold the same picture, as far as the
    // metadata tell; their contents decide.
    std::string duplicateKey;
    std::uint64_t fileSize = 0;  // bytes
    double linearScale = 1.0;    // raw value * scale + offset lies in [0, 1]
    double linearOffset = 0.0;
    velmora::ioimage::PixelType pixelType = velmora::ioimage::PixelType::UInt8;
    PixelRanges pixelRanges;  // one entry, for pixelType
    std::vector<double> bandWeights;
    bool usesDjiCalibration = false;  // lens from DJI's calibration of a dewarped image
    velmora::radiometry::optical::SensorInfo sensorInfo;  // of the kept bands
    bool isAlderwickPlus = false;                         // needs a thermal calibration file
  };

  struct CameraSource {
    cameradb::CameraParameterSource parameterSource =
        cameradb::CameraParameterSource::NOT_AVAILABLE;
    DatasetReport::CameraDescription cameraDescription;
  };

  // One capture event: the band files of one shot, one per rig camera, in
  // the order of the rig's cameras (by wavelength).
  struct CaptureItem {
    std::vector<std::string> imagePaths;
    std::uint64_t captureIndex = 0;  // consecutive over all scans; 0 until accepted
    Eigen::Vector3d localPosition = Eigen::Vector3d::Zero();  // projected x, y (m), altitude
    std::vector<std::uint64_t> edgeSuggestions;               // capture indices
    std::string captureTime;
    GpsCoordinates gps;                       // mean over the files
    std::vector<CameraSource> cameraSources;  // per file
    std::vector<image::Band> bands;           // of all files, file after file
    std::uint64_t rigId = 0;
    bool hasRigRelativeRotation = false;
    bool useRtkAccuracy = true;
    bool usesDjiCalibration = false;
    std::vector<velmora::ioimage::LinearTransformation> linearTransformations;  // per file
    std::vector<PixelSettings> pixelSettings;                                   // per file
    std::vector<velmora::radiometry::optical::SensorInfo> sensorInfos;          // per file
  };

  struct CaptureItemQueues {
    std::deque<CaptureItem> validCaptures;
    std::deque<CaptureItem> invalidCaptures;
  };

  // What the capture position tree holds per capture.
  struct CapturePosition {
    std::uint64_t captureIndex = 0;
    double x = 0.0;
    double y = 0.0;
  };
  using CapturePositionTree = utils::TwoDTree<CapturePosition, 32>;

  using CandidateGroups = velmora::radiometry::optical::ReflectanceTargetCandidateGroups;
  // The radiometry library's camera id of a rig camera, back to the rig camera.
  using CameraIdMap = std::unordered_map<std::uint64_t, geocamera::RigCameraId>;
  // Finds targets in the candidates still unexamined; the panel finder by default.
  using TargetDetector = std::function<void(CandidateGroups&, const std::function<void(float)>&,
                                            const std::function<bool()>&)>;

  // Throws std::invalid_argument for a thread count or threshold period of 0.
  GraphBuilderImpl(std::uint64_t maxMemoryKb, std::uint64_t numThreads,
                   const features::FeatureExtractionParameters& featureExtractionParameters,
                   std::uint64_t thresholdPeriod, const cameradb::CameraXmlStrings& cameraXml);
  GraphBuilderImpl(const GraphBuilderImpl&) = delete;
  GraphBuilderImpl& operator=(const GraphBuilderImpl&) = delete;

  // "UTM" and "local" choose the projection made around the first captures;
  // a WKT text or an "EPSG:" code of a projected system is taken as the
  // system of the results; "" changes nothing.
  void setProjectedCoordinateSystem(const std::string& text);

  // --- intake
  // Scans the files, queues the readable ones as pending and refreshes the
  // per-band-camera tables and the reflectance targets of all pending files.
  // Unreadable files are logged and left out. `progress` (may be empty) gets
  // 0.7 of the range for the scan and the rest for the target search, and 1.0
  // at the end; false stops the part under way. When anything but a file
  // fails, the error leaves with nothing of this call queued or changed.
  void addImagePaths(const std::vector<std::string>& paths,
                     const std::function<bool(float)>& progress);
  // The part of addImagePaths after the scan, for records made elsewhere.
  void addScanningMetadata(std::deque<ScanningMetadata> records,
                           const std::function<bool(float)>& progress);
  // Takes pending files out; processed ones stay.
  void removeImagePaths(const std::vector<std::string>& paths);
  // Forgets pending files and queued captures; counters and tables stay.
  void clearImagePaths();
  bool hasSomethingToProcess() const;
  // The first steps of a processing run: the pending files become queued
  // captures with positions and edge suggestions, and the graph centre is set
  // when the graph is still empty.
  void preparePendingCaptures();
  const std::deque<CaptureItem>& getParsedPathsQueue() const { return m_parsedPathsQueue; }
  // Building the camera graph is not part of this build: with files pending or
  // captures queued this throws ComponentUnavailableError and changes nothing;
  // otherwise the callback hears NOTHING_TO_PROCESS.
  void processAll(const GraphBuilderInterface::ChunkCallback& callback);

  // --- read-outs; those without the builder lock belong to the thread that
  // processes, or to the time between runs
  const geocamera::GeolocatedCamera* getImage(std::uint64_t id) const;
  const geocamera::GeolocatedCamera* bruteFindImage(const std::string& uuid) const;
  std::uint64_t numImagesProcessed() const;
  std::uint64_t getMaxNumCaptures() const;
  float getProcessedRatio() const;  // not a number before any capture was accepted
  std::uint64_t getMaxMemoryMb() const { return m_maxMemoryKb >> 10; }
  std::uint64_t getNumAlignedRigs() const;
  bool shouldReadCameraFromDB() const { return m_readReferenceCameraFromDb; }
  void setReadReferenceCameraFromDB(bool fromDatabase) {
    m_readReferenceCameraFromDb = fromDatabase;
  }
  void setProcessedCallback(const GraphBuilderInterface::ProcessedCallback& callback);
  void setProjectionCallback(const GraphBuilderInterface::ProjectionCallback& callback);
  GraphBuilderReturn& getResults() { return m_results; }
  const GraphBuilderReturn& getResults() const { return m_results; }
  // Node `id` must exist.
  graph::NodePayload threadsafeNodeData(std::uint64_t id) const;
  // (horizontal distance to `point`, node id) of every node, in node order.
  std::vector<std::pair<double, std::uint64_t>> threadsafeDistancesIndexes(
      const Eigen::Vector3d& point) const;

  // --- dataset report
  // Of all pending files, as if they were processed now; the builder's own
  // rigs are not touched.
  DatasetReport getDatasetReport() const;
  DatasetReport getDatasetReport(const CaptureItemQueues& queues) const;
  DatasetReport getProcessedDatasetReport() const { return getDatasetReport(m_captureItemQueues); }

  // --- radiometry
  // Paths of the images in which a target was seen, usable or not.
  std::vector<std::string> reflectanceTargetFilePaths() const;
  // The correction types of the pending files' rig cameras for that weather.
  void recomputeRadiometricCorrectionTypes(stitching::WeatherCondition weather);
  // Sets every stored correction type to the named one. Throws the
  // radiometry library's error for an unknown name, with nothing changed.
  void overrideRadiometricCorrectionTypes(const std::string& correctionTypeName);
  void setTargetDetector(TargetDetector detector);

  // --- steps of the scan, public for tests
  // One record per readable file, in path order; progress (may be empty) gets
  // i / N before file i + 1 and may stop the scan (then no capture id is made up).
  std::deque<ScanningMetadata> imagePathsIntoScanningMetadata(
      const std::vector<std::string>& paths, const std::function<bool(float)>& progress);
  void storeRigInfos(const image::Metadata& metadata);
  // Gives single-band records without a capture id one made of time and position.
  static void addMissingCaptureID(std::deque<ScanningMetadata>& records);
  // Copies of the records without later copies of the same file: a record whose
  // key and contents equal an earlier one's is dropped.
  static std::deque<ScanningMetadata> removeDuplicatedFiles(
      const std::deque<ScanningMetadata>& records);
  static void mergeSameUUIDRigs(std::deque<ScanningMetadata>& records);
  static void mergeSingleBandRigs(std::deque<ScanningMetadata>& records);
  static void sortCaptureAndRigInfo(const std::vector<std::vector<image::Band>>& fileBands,
                                    CaptureItem& item, std::vector<rig::RigCamera>& rigCameras,
                                    std::vector<Eigen::Matrix3d>& rotations);
  static RigCameraTable<velmora::ioimage::LinearTransformation> getLinearTransformations(
      const std::deque<CaptureItem>& items);
  // Groups the records into capture events and registers their rigs.
  static CaptureItemQueues scanningMetadataIntoCaptureItems(std::deque<ScanningMetadata> records,
                                                            std::uint64_t firstIndex,
                                                            std::set<std::uint64_t> usedRigIds,
                                                            geocamera::RigManager& rigManager);
  static void filterCaptures(std::deque<CaptureItem>& items,
                             const std::function<bool(CaptureItem&)>& keep,
                             const std::string& reason);
  static bool hasValidGps(const CaptureItem& item);
  static void filterValidGps(std::deque<CaptureItem>& items);
  void filterValidBands(std::deque<CaptureItem>& items);
  static void processCaptureLocations(std::deque<CaptureItem>& items,
                                      std::optional<coordinates::ProjectedCoordinates>& system,
                                      coordinates::TransverseMercatorType type);
  void setGraphCenterFromCaptures();
  void buildEdgeSuggestions();
  void buildEdgeSuggestionsForCaptureItem(CaptureItem& item) const;
  void buildReciprocalEdges();
  // Per rig camera of the captures, from their sensor descriptions; `rigs`
  // tell the thermal cameras.
  static stitching::CorrectionTypes getCorrectionType(const std::deque<CaptureItem>& captures,
                                                      stitching::WeatherCondition weather,
                                                      const geocamera::RigManager::RigTable& rigs);

 private:
  // The intake lock; refuses a second intake from the thread that holds it,
  // which would wait for itself.
  class IntakeLock {
   public:
    explicit IntakeLock(const GraphBuilderImpl& builder);
    ~IntakeLock();
    IntakeLock(const IntakeLock&) = delete;
    IntakeLock& operator=(const IntakeLock&) = delete;

   private:
    const GraphBuilderImpl& m_builder;
  };

  struct Candidates {
    CandidateGroups groups;
    CameraIdMap cameraIds;
  };
  // What one intake computes from all pending files before it is stored.
  struct Preview {
    RigCameraTable<velmora::ioimage::LinearTransformation> linearTransformations;
    RigCameraTable<PixelSettings> pixelSettings;
    stitching::CorrectionTypes correctionTypes;
    Candidates candidates;
  };

  // The intake after the scan; the intake lock is held.
  void queueRecords(std::deque<ScanningMetadata> records,
                    const std::function<bool(float)>& progress);
  Preview previewOf(const std::deque<ScanningMetadata>& pending);
  DatasetReport reportOf(const CaptureItemQueues& queues) const;
  // The candidate groups of the captures, taking over the detection results of
  // earlier candidates of the same images.
  Candidates candidatesFor(const std::deque<CaptureItem>& captures,
                           const stitching::CorrectionTypes& correctionTypes,
                           const RigCameraTable<velmora::ioimage::LinearTransformation>& transforms,
                           CandidateGroups previous) const;
  void detectReflectanceTargets(Candidates& candidates,
                                const std::function<bool(float)>& progress) const;
  void logReflectanceTargets(const Candidates& candidates) const;
  void processScanningMetadata();
  void saveRadiometryInformation(const std::deque<ScanningMetadata>& records);
  // Capture items of the pending files against a copy of the builder's rigs.
  CaptureItemQueues scratchCaptureItems(geocamera::RigManager& scratch) const;

  std::uint64_t m_maxMemoryKb;
  std::uint64_t m_numThreads;
  GraphBuilderInterface::ProcessedCallback m_processedCallback;
  std::vector<image::Band> m_keyBandDefinition;
  bool m_keyBandDefinitionComputed = false;
  bool m_readReferenceCameraFromDb = false;
  mutable std::mutex m_intakeMutex;
  mutable std::atomic<std::thread::id> m_intakeThread{};
  mutable std::mutex m_builderMutex;
  GraphBuilderReturn m_results;
  std::deque<CaptureItem> m_parsedPathsQueue;
  CaptureItemQueues m_captureItemQueues;  // loaded and failed captures of processing runs
  std::set<std::uint64_t> m_usedRigIds;
  std::deque<ScanningMetadata> m_scanningMetadataQueue;
  std::uint64_t m_totalCaptures = 0;
  std::uint64_t m_processedCaptures = 0;
  GraphBuilderInterface::ProjectionCallback m_projectionCallback;
  std::uint64_t m_nextCaptureIndex = 0;
  features::FeatureExtractionParameters m_featureExtractionParameters;
  std::uint64_t m_thresholdPeriod;
  coordinates::TransverseMercatorType m_transverseMercatorType =
      coordinates::TransverseMercatorType::UTM;
  CapturePositionTree m_capturePositionTree;
  Candidates m_reflectanceTargetCandidates;
  TargetDetector m_targetDetector;
  mutable std::mutex m_rigInfoMutex;
  std::unordered_map<std::string, std::vector<cameradb::RigInfo>> m_rigInfos;  // by camera model
};

}  // namespace quarn::pipeline
