#pragma once

// A stand-in for the typed compositions, for tests of their callers: every call is recorded;
// unless a status is chosen, a small GeoTIFF is written at the orthomosaic path and at the DSM
// path (when not empty) and the reports are filled as a composition would. Every program that
// links it composes through it: it replaces the typed composer as the program starts.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/StorageType.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"

namespace quarn::stitching::testing {

struct RecordedComposition {
  image::StorageType pixelType = image::StorageType::UINT8;
  std::string groundModel;         // "DsmGroundModel" or "MeshGroundModel"
  std::vector<image::Band> bands;  // of the composite's layers
  std::size_t cameraCount = 0;
  std::size_t enabledCameraCount = 0;
  Box box{};
  long mosaicRows = 0;
  long mosaicCols = 0;
  unsigned long tileCount = 0;
  std::vector<unsigned long> tileIds;
  colorbalance::ColorBalanceParameters colorBalance;
  BlenderParameters blender;
  bool hasRadiometryWrapper = false;
  RadiometryDebugParameters radiometryDebug;
  bool hasProgress = false;
  bool hasOutputCallback = false;
  bool hasTileCallback = false;
  std::uint64_t threads = 0;
  // the DSM form's inputs
  bool fillOcclusionHoles = false;
  bool hasOcclusionChecker = false;
  bool hasDsmTileFunction = false;
  // both forms
  Settings::Gpu gpu;
  std::size_t meshVertexCount = 0;
  std::string orthomosaicPath;
  std::string dsmPath;
  bool deghost = false;
  Settings::GpuUse useGpu = Settings::GpuUse::AUTOMATIC;
  Settings::Oblique oblique = Settings::Oblique::NONE;
  double gsd = 0.0;
  double minElevationGsd = 0.0;
};

// The process-wide stand-in. Calls may come from any thread.
class CompositionStandIn {
 public:
  static CompositionStandIn& instance();

  // Forgets the calls and the probe and goes back to writing outputs with status COMPOSED.
  void reset();
  // Another status than COMPOSED: the compositions return it and write nothing.
  void setStatus(CompositionStatus status);
  // Called by the DSM compositions with their inputs before they record the call, for tests of
  // what the inputs do.
  using DsmProbe = std::function<void(const DsmGroundModelInputData&, const Tiler&)>;
  void setDsmProbe(DsmProbe probe);
  std::vector<RecordedComposition> calls() const;

  // Used by the stand-in's compositions.
  CompositionStatus record(RecordedComposition call);
  void probe(const DsmGroundModelInputData& inputData, const Tiler& tiler) const;

 private:
  mutable std::mutex m_mutex;
  std::vector<RecordedComposition> m_calls;
  CompositionStatus m_status = CompositionStatus::COMPOSED;
  DsmProbe m_dsmProbe;
};

}  // namespace quarn::stitching::testing
