#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Common/coordinates/Coordinates.h"
#include "Common/coordinates/GpsCoordinates.h"
#include "Common/coordinates/LatLng.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/image/Band.h"
#include "Common/image/Metadata.h"
#include "Common/image/StorageType.h"
#include "Common/utils/TwoDTree.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"
#include "Meridane/cameralens/CameraParameters.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderInterface.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"
#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/scan/ImageUse.h"
#include "Meridane/pipeline/states/ProcessReport.h"
#include "Meridane/rig/Rig.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"
#include "Meridane/surface/Plane.h"
#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/ReflectanceTargetDetection.h"
#include "Velmora/radiometry/optical/SensorInfo.h"

namespace quarn::pipeline {

class RepeatedWarnings;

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
// an intake they start throws std::logic_error. The threshold lock and the
// projection-callback lock are taken alone.
//
// A processing run (processAll) takes the intake and builder locks only
// while it cuts the queued captures into chunks; its stage threads and the
// calling thread then write the result bundle without a lock. All of its
// threads end before it returns.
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

  // A file dropped as a copy of an earlier file of the same picture.
  struct DuplicateFile {
    std::string path;
    std::string keptPath;
  };

  struct CaptureItemQueues {
    std::deque<CaptureItem> validCaptures;
    std::deque<CaptureItem> invalidCaptures;
    std::vector<DuplicateFile> duplicates;  // of the records the captures were built from
  };

  using CameraSlots = std::vector<std::unique_ptr<geocamera::GeolocatedCamera>>;
  // The edges of one node: (partner node id, edge oriented from the node to
  // the partner).
  using NodeEdges = std::vector<std::pair<std::uint64_t, graph::EdgePayload>>;

  // (node id, partner node id)
  using NodePair = std::pair<std::uint64_t, std::uint64_t>;

  // What carries a chunk of captures from one stage of a processing run to
  // the next; move-only.
  struct BuilderPipeline {
    struct LoadCaptureResult {
      std::vector<CaptureItem> captureItems;
      CameraSlots cameras;  // one per item; empty where the capture did not load
    };
    struct FeatureExtractionResult {
      // Per loaded camera, in chunk order: its node and the smaller node ids
      // it is to be matched with.
      std::vector<std::vector<std::uint64_t>> edgeSuggestions;
      std::vector<std::uint64_t> nodeIds;
      CameraSlots cameras;  // as loaded, empty slots included
    };
    struct BuildEdgesResult {
      std::vector<std::uint64_t> nodeIds;
      std::vector<NodeEdges> edges;  // per entry of nodeIds
      CameraSlots cameras;
      std::vector<NodePair> weakPairs;  // (node, partner) of weakPairsOf
    };
  };

  // Loads one capture; the rig manager of the result bundle by default.
  using CaptureLoader = std::function<std::unique_ptr<geocamera::GeolocatedCamera>(
      const CaptureItem&, image::StorageType, const geocamera::RigManager::ProcessCaptureFlags&)>;
  // Extracts the features of a loaded capture's features image from the
  // threshold hint and gives the hint for the next capture; the feature
  // extraction of the features module by default. Runs on many threads at
  // once.
  using FeatureExtractor =
      std::function<void(const geocamera::GeolocatedCamera&, float thresholdHint,
                         std::vector<features::Feature>& features, float& nextThresholdHint)>;
  // A region of a capture's ideal frame, in pixels.
  using FrameRegion = Eigen::AlignedBox2d;
  // The features of the capture inside the regions of its frame only, in the pixels of its
  // features image.
  using RegionFeatureExtractor = std::function<void(
      const geocamera::GeolocatedCamera&, const std::vector<FrameRegion>& regions,
      float thresholdHint, std::vector<features::Feature>& features)>;
  // Megabytes the process may still take.
  using AvailableMemory = std::function<std::uint64_t()>;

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

  // --- graph building
  // Turns everything pending or queued into graph nodes, cameras and edges:
  // the captures are cut into chunks (getCaptureChunks), which stream through
  // three stages on worker threads (load the captures, extract their
  // features and fill their nodes, match them with their suggested
  // partners); each finished chunk is merged into the result bundle on this
  // thread and reported to `callback` (CHUNK_PROCESSED, or CHUNK_FAILED when
  // none of its captures loaded), whose false answer stops the run. While no
  // chunk comes, it hears STILL_WORKING every kStillWorkingInterval, so that a
  // stop never waits for a chunk; the stages then leave the captures they
  // have not begun. With nothing to do it hears NOTHING_TO_PROCESS once.
  // Captures of chunks that were not merged keep disabled nodes without
  // cameras. A run that was not stopped then matches its weak pairs again
  // (refineWeakPairs).
  //
  // Throws GraphBuildingError with the stage's message when a stage failed,
  // once every thread has ended and what reached the end is merged; errors of
  // the merge or of the callback leave at once (the threads are stopped and
  // joined on the way). std::logic_error for a run started while another
  // runs or from an intake's progress callback.
  void processAll(const GraphBuilderInterface::ChunkCallback& callback);
  static constexpr std::chrono::milliseconds kStillWorkingInterval{100};
  // A run that loads no pixels and extracts no features: nodes get their
  // calibration from the cameras, and no edge results. Stays set.
  void buildNodesOnly();
  bool isNodesOnly() const { return m_nodesOnly; }
  void setCaptureLoader(CaptureLoader loader);
  // Also leaves the weak pairs as matching gives them, unless a finer extractor is set after.
  void setFeatureExtractor(FeatureExtractor extractor);
  // The extraction that matches the weak pairs again; empty for none.
  void setFineFeatureExtractor(RegionFeatureExtractor extractor) {
    m_fineFeatureExtractor = std::move(extractor);
  }
  void setAvailableMemory(AvailableMemory availableMemory);
  // The decoded pixels that captures keep past their feature extraction, for the composition to
  // take instead of decoding them again; kKeptPixelsKb unless set.
  void setKeptPixelsBudget(std::uint64_t kBytes) { m_keptPixelsBudgetKb = kBytes; }
  static constexpr std::uint64_t kKeptPixelsKb = 512 * 1024;

  // --- steps of graph building, public for tests
  // The queued captures (after the pending files are scanned into them), with
  // their nodes created, cut into chunks in queue order: of numThreads, or
  // of the most whole threshold periods within numThreads when it holds one.
  std::deque<std::vector<CaptureItem>> getCaptureChunks();
  // One node per queued capture, at its position looking straight down,
  // disabled, with the capture-to-node entry.
  void buildInitialGraph();
  // Merges a finished chunk: the k-th non-empty camera slot belongs to node
  // ids[k] and its edges; cameras taken over leave their slots empty.
  void updateWithNewEdges(CameraSlots& cameras, const std::vector<NodeEdges>& edges,
                          const std::vector<std::uint64_t>& nodeIds);
  // Accounts for the images of a camera just taken over and releases the
  // images of the oldest cameras while the images held reach the limit.
  void updateMemoryUsage(std::uint64_t nodeId, std::uint64_t kBytes);
  // Called by the extraction stage, chunk after chunk, once the chunk's features are out: a
  // camera keeps its pixels when they and those of every capture of the run still to come fit
  // what the budget leaves, and lets them go otherwise. A run whose captures all fit keeps them
  // all, so that the composition decodes none again; a larger one keeps only its last captures,
  // as many as fit, which join the pixels held when few chunks are left in flight: kept from the
  // start, they would add to every chunk in flight.
  void keepPixelsWithinBudget(CameraSlots& cameras);
  void loadOneThread(std::size_t index, const std::vector<CaptureItem>& items,
                     CameraSlots& cameras);
  // The capture with its pixels, by the capture loader; null when it does not load.
  std::unique_ptr<geocamera::GeolocatedCamera> loadCapture(const CaptureItem& item, bool thumbnail);
  // The capture's features in its ideal frame; none for an empty slot.
  std::vector<features::Feature> extractFeaturesOneThread(
      const std::unique_ptr<geocamera::GeolocatedCamera>& camera);
  // The features in the ideal frame of the capture, from those of its features image.
  static void toIdealFrame(const geocamera::GeolocatedCamera& camera,
                           std::vector<features::Feature>& features);
  void accumulateFeaturesThreshold(float nextHint);
  // The threshold becomes the mean of the hints accumulated since the last
  // update (unchanged without any).
  void setThresholdHint();
  float getFeatureThreshold() const;
  BuilderPipeline::FeatureExtractionResult createNodesAndEdgeSuggestionsChunk(
      const CameraSlots& cameras, const std::vector<CaptureItem>& captureItems,
      std::vector<std::vector<features::Feature>>& features);
  // Per entry of `nodeIds`, the edges of that node with each of its
  // candidates that yields one, in candidate order. The pairs are matched
  // one by one on up to numThreads threads (an edge does not depend on the
  // thread that builds it). Reads the node payloads without the builder lock.
  std::vector<NodeEdges> buildEdgesOfChunk(
      const std::vector<std::uint64_t>& nodeIds,
      const std::vector<std::vector<std::uint64_t>>& candidates) const;
  // The suggested pairs of the chunk that matching left without an edge or with fewer inliers
  // than kMinTrustedInliers: where neighbours meet in a narrow band, the band holds too few of
  // each frame's features.
  static std::vector<NodePair> weakPairsOf(
      const std::vector<std::uint64_t>& nodeIds,
      const std::vector<std::vector<std::uint64_t>>& candidates,
      const std::vector<NodeEdges>& edges);
  static constexpr std::size_t kMinTrustedInliers = 150;
  // Matches the weak pairs that no two trusted edges join through a common neighbour again, on
  // features detected at a finer reduction inside the band where their frames are expected to
  // meet: for pairs whose frames both have trusted edges, which tell how each frame lies on the
  // ground, and whose band is a narrow part of a frame. Each node is detected once, from the
  // pixels its camera holds or else decoded again; a pair whose fine edge has more inliers than
  // its edge takes it in place of its edge (or as its first), the fine features of its nodes
  // appended to their features. For the thread that processes, once the stages have ended;
  // keepGoing is asked between rounds of work, and a false answer leaves every pair as it was.
  void refineWeakPairs(const std::vector<NodePair>& pairs, const std::function<bool()>& keepGoing);
  const std::map<std::uint64_t, std::uint64_t>& getCaptureToNode() const { return m_captureToNode; }
  const CaptureItemQueues& getCaptureItemQueues() const { return m_captureItemQueues; }

  // --- ground projections, for the thread that processes or between runs
  // Reports camera `id`'s thumbnail mapped onto `plane` (graph-centred)
  // through the projection callback, with whether the view passes the angle
  // test (otherwise with the identity); false when nothing was reported (no
  // such camera, no thumbnail, no ground homography).
  bool updateImageProjection(std::uint64_t id, const surface::Plane& plane);
  // updateImageProjection on the result bundle's plane for every camera but
  // those whose entry of `skip` is set.
  void updateProjections(const std::vector<bool>& skip);
  void callUpdateProjectionCallback(const std::string& uuid, const Eigen::Matrix3d& homography,
                                    const coordinates::LatLng& position, bool valid);

  // --- read-outs of the results, for the thread that processes or between
  // runs
  // Per camera whose viewing ray meets the ground mesh: a line from the image
  // centre on the ground to the nadir, and points typed "center" and "nadir".
  geometry::GeometryGroup<coordinates::LatLng> imageCentersToGeometry() const;
  // Feature counts of the enabled nodes.
  FeatureExtractionSummary getFeatureExtractionSummary() const;
  // RTK use among the enabled cameras.
  RtkUsage getRtkUsage() const;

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
  // What processing the pending files would use and leave out, by the same
  // steps as the processing run; the builder is not changed.
  ImageUse getImageUse() const;
  // The files of the captures that processing runs could not load though the scan had read
  // them, each with why (whyNotLoaded), in the order the captures were loaded; their nodes
  // stay disabled.
  std::vector<UnreadableFile> getFilesNotLoaded() const;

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
  struct ScanResult {
    std::deque<ScanningMetadata> records;
    std::vector<UnreadableFile> unreadable;
  };
  // One record per readable file and the files left out, both in path order:
  // files that cannot be read, and JPEG files whose image data do not decode
  // whole. Progress (may be empty) gets i / N before file i + 1 and may stop
  // the scan (then no capture id is made up). A warning that many files share
  // is written once, when the scan ends.
  ScanResult scanImageFiles(const std::vector<std::string>& paths,
                            const std::function<bool(float)>& progress);
  std::deque<ScanningMetadata> imagePathsIntoScanningMetadata(
      const std::vector<std::string>& paths, const std::function<bool(float)>& progress) {
    return scanImageFiles(paths, progress).records;
  }
  void storeRigInfos(const image::Metadata& metadata);
  // Why the files of a capture that the scan read could not be loaded since: what the scan would
  // now find wrong with each (gone, empty, damaged, its metadata or image unreadable), else that
  // another file of the capture cannot be loaded, else, with nothing found in any, that the file
  // could not be loaded after the scan. In the order of `paths`.
  static std::vector<UnreadableFile> whyNotLoaded(const std::vector<std::string>& paths);
  // Gives single-band records without a capture id one made of time and position.
  static void addMissingCaptureID(std::deque<ScanningMetadata>& records);
  // Copies of the records without later copies of the same file: a record whose
  // key and contents equal an earlier one's is dropped, and added to
  // `duplicates` when given.
  static std::deque<ScanningMetadata> removeDuplicatedFiles(
      const std::deque<ScanningMetadata>& records,
      std::vector<DuplicateFile>* duplicates = nullptr);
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
  // Groups of the captures (positions in `items`, by group in the order of
  // their first capture) that no chain of overlapping captures links to the
  // largest group, so that no match could join them to it. Two captures are
  // linked when one is an edge suggestion of the other, among them and the
  // captures of earlier runs, and they lie less than ten median spacings
  // apart (the spacing of a capture being the distance to its nearest
  // neighbour). With captures of earlier runs, theirs is the largest group.
  // The captures need their local positions.
  std::vector<std::vector<std::size_t>> capturesNotConnected(
      const std::deque<CaptureItem>& items) const;
  // Drops those captures, with a warning.
  void filterConnected(std::deque<CaptureItem>& items) const;
  void setGraphCenterFromCaptures();
  void buildEdgeSuggestions();
  void buildEdgeSuggestionsForCaptureItem(CaptureItem& item) const;
  // The suggestions of the capture among the captures of `tree`: (capture
  // index, horizontal distance in metres).
  static std::vector<std::pair<std::uint64_t, double>> edgeSuggestionsIn(
      const CapturePositionTree& tree, const CaptureItem& item);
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

  // The stages of a processing run.
  struct LoadCapturesTask;
  struct ExtractFeaturesTask;
  struct BuildEdgesTask;
  static CaptureLoader rigManagerLoader(geocamera::RigManager& manager);
  static FeatureExtractor featureModuleExtractor(
      const features::FeatureExtractionParameters& parameters);
  // The module's extraction on finer reductions, with more features, than `parameters` ask
  // for, each region cut from the band on the reduction grid of the whole band and given its
  // share of the features; empty when they ask for as much.
  static RegionFeatureExtractor fineFeatureExtractor(
      const features::FeatureExtractionParameters& parameters);
  // The node's features inside the regions from the finer extraction, in its ideal frame; none
  // without a camera or pixels.
  std::vector<features::Feature> fineFeaturesOf(
      std::uint64_t node, const std::vector<FrameRegion>& regions,
      const std::unordered_map<std::uint64_t, const CaptureItem*>& items, float thresholdHint);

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

  // The record of one file; none, after a warning, when its metadata cannot be
  // loaded. Throws std::exception for a file that cannot be read.
  std::optional<ScanningMetadata> recordOf(const std::string& path, RepeatedWarnings& warnings);
  // The intake after the scan; the intake lock is held.
  void queueRecords(ScanResult scan, const std::function<bool(float)>& progress);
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
  std::uint64_t m_keptPixelsBudgetKb = kKeptPixelsKb;
  // by the extraction stage only, and by processAll before its stages start
  std::uint64_t m_keptPixelsKb = 0;
  std::uint64_t m_capturesToExtract = 0;
  std::uint64_t m_numThreads;
  GraphBuilderInterface::ProcessedCallback m_processedCallback;
  std::map<std::uint64_t, std::uint64_t> m_captureToNode;  // capture index to node id
  std::vector<image::Band> m_keyBandDefinition;
  bool m_keyBandDefinitionComputed = false;
  bool m_nodesOnly = false;
  bool m_readReferenceCameraFromDb = false;
  std::atomic<bool> m_processing{false};
  // Set when the callback stopped the run under way: its stages begin no more
  // captures or pairs.
  std::atomic<bool> m_stopping{false};
  mutable std::mutex m_intakeMutex;
  mutable std::atomic<std::thread::id> m_intakeThread{};
  mutable std::mutex m_builderMutex;
  GraphBuilderReturn m_results;
  std::deque<CaptureItem> m_parsedPathsQueue;
  CaptureItemQueues m_captureItemQueues;  // loaded and failed captures of processing runs
  std::set<std::uint64_t> m_usedRigIds;
  std::deque<ScanningMetadata> m_scanningMetadataQueue;
  std::vector<UnreadableFile> m_unreadableFiles;  // added and not yet processed
  std::vector<UnreadableFile> m_filesNotLoaded;   // by the loading stage only, under the lock
  std::uint64_t m_totalCaptures = 0;
  std::uint64_t m_processedCaptures = 0;
  std::mutex m_projectionMutex;
  GraphBuilderInterface::ProjectionCallback m_projectionCallback;
  mutable std::mutex m_thresholdMutex;
  float m_featureThreshold = 0.001f;
  // The hints of a period come from concurrent extractions in any order; in
  // double precision their sum is exact, so the threshold does not depend on
  // which extraction finished first.
  double m_thresholdSum = 0.0;
  std::int32_t m_thresholdCount = 0;
  std::uint64_t m_nextCaptureIndex = 0;
  features::FeatureExtractionParameters m_featureExtractionParameters;
  std::uint64_t m_thresholdPeriod;
  coordinates::TransverseMercatorType m_transverseMercatorType =
      coordinates::TransverseMercatorType::UTM;
  CapturePositionTree m_capturePositionTree;
  Candidates m_reflectanceTargetCandidates;
  TargetDetector m_targetDetector;
  CaptureLoader m_captureLoader;
  FeatureExtractor m_featureExtractor;
  // Of the weak pairs; empty (no refinement) once a custom extractor is set, or when the run's
  // own detection is as fine.
  RegionFeatureExtractor m_fineFeatureExtractor;
  AvailableMemory m_availableMemory;
  mutable std::mutex m_rigInfoMutex;
  std::unordered_map<std::string, std::vector<cameradb::RigInfo>> m_rigInfos;  // by camera model
};

}  // namespace quarn::pipeline
