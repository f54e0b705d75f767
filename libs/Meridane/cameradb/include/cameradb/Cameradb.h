#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Metadata.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/cameradb/include/cameradb/PixelRange.h"
#include "Meridane/cameradb/include/cameradb/XMLparser.h"
#include "Meridane/cameralens/CameraParameters.h"

namespace quarn::cameradb {

// The documents a database is built from; either may be empty.
struct CameraXmlStrings {
  std::string builtInXml;  // normally getFullXMLstr()
  std::string userXml;     // the user's camera parameters file, consulted first
};

enum class CameraParameterSource : std::int32_t {
  NOT_AVAILABLE = 0,
  EXIF_DJI = 1,
  EXIF_SPECIALIZED = 2,
  XML_USER_DATABASE = 3,
  XML_VELMORA_DATABASE = 4,
};

// The enumerator's name; empty for a value outside the enumeration.
std::string cameraParameterSourceToString(const CameraParameterSource& source);

// The result of a lookup, filled by the source that answers.
struct DbCameraParameters {
  cameralens::CameraParameters<double> parameters;
  cameralens::CameraType type = cameralens::CameraType::PERSPECTIVE;
  PixelRange pixelRange;            // per raw pixel type text, (min, max) raw value
  std::vector<double> bandWeights;  // one per band of the image, in band order
};

// The attribute texts of one band of a band configuration; empty when absent.
struct DbBand {
  std::string name;
  std::string centralWaveLength;  // nm
  std::string width;              // nm
};

// What one camera entry of one document yields for an image.
struct CameraInfo {
  std::optional<std::pair<cameralens::CameraParameters<double>, cameralens::CameraType>> lens;
  std::optional<std::vector<DbBand>> bandConfig;
  std::vector<double> bandWeights;
  PixelRange pixelRange;
};

struct RigCameraInfo {
  std::string bandName;
  Eigen::Vector3d rotation = Eigen::Vector3d::Zero();  // relative to the reference camera
  Eigen::Vector3d rotationTolerance = Eigen::Vector3d::Zero();
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();           // m, from the reference camera
  Eigen::Vector3d translationTolerance = Eigen::Vector3d::Zero();  // m
};

struct RigInfo {
  std::string processingMode;
  std::int64_t referenceCameraIndex = 0;
  std::vector<RigCameraInfo> cameras;  // the reference camera first
};

// An image's camera ids: primary with the lens model, fallback without it.
struct CameraIds {
  std::string primary;
  std::string fallback;
};

// Ids such as "FC6310_8.8_5472x3648": model, lens model (when known), focal length in mm with
// one decimal, width x height, all white space removed.
CameraIds makeCameraIds(const image::Metadata& metadata);

// Whether the text is well-formed XML with at least one element, within the parser's limits.
bool isValidCameraXML(const std::string& xml);

// The camera behind an image: lens parameters, raw value range, band weights, bands and rig
// definitions, from the user document, the image's own lens tags and the built-in document.
//
// Thread safety: all queries may run concurrently. One shared mutex guards the caches; it is
// never held while a document is read.
class Cameradb {
 public:
  // A document that does not parse is logged and left out.
  explicit Cameradb(const CameraXmlStrings& xml);
  Cameradb(const Cameradb&) = delete;
  Cameradb& operator=(const Cameradb&) = delete;

  // The source that filled `out`, NOT_AVAILABLE when none could (then `out` is unspecified).
  CameraParameterSource getCameraParameters(const image::Metadata& metadata,
                                            DbCameraParameters& out) const;
  // The band list of the first document that has a non-empty one; always present.
  std::optional<std::vector<DbBand>> getBandConfig(const image::Metadata& metadata) const;
  // Fills the band lists of an image without band names; false when no band list is known.
  bool updateMetadataWithBands(image::Metadata& metadata) const;
  // Appends the rigs that fit the image, from the first document that has any.
  bool getRigInfo(const image::Metadata& metadata, std::vector<RigInfo>& out);

  // The lens that DJI cameras write into their XMP.
  bool extractDJI(const image::Metadata& metadata, cameralens::CameraParameters<double>& parameters,
                  cameralens::CameraType& type) const;
  // The lens of the camera XMP namespace of multispectral and other specialised cameras.
  bool extractSpecialized(const image::Metadata& metadata,
                          cameralens::CameraParameters<double>& parameters,
                          cameralens::CameraType& type) const;

 private:
  using CameraInfoCache = std::unordered_map<std::string, std::optional<CameraInfo>>;
  using RigInfoCache = std::unordered_map<std::string, std::vector<RigInfo>>;
  using Filler = std::function<bool(const std::optional<CameraInfo>&, DbCameraParameters&)>;
  // Sees an entry, a cached one while the shared lock is held, so that it copies out only the
  // fields its caller needs; it must take no lock and must not call back into the database.
  using CameraInfoReader = std::function<void(const std::optional<CameraInfo>&)>;

  bool extractCameraParametersFromXmlSource(CameraParameterSource source,
                                            const image::Metadata& metadata,
                                            DbCameraParameters& out, const Filler& filler) const;
  bool extractFullCameraParametersFromXmlSource(CameraParameterSource source,
                                                const image::Metadata& metadata,
                                                DbCameraParameters& out) const;
  bool extractPixelRangeAndBandWeightsFromXmlSource(CameraParameterSource source,
                                                    const image::Metadata& metadata,
                                                    DbCameraParameters& out) const;
  // Hands the image's entry of the source (absent for a metadata source) to `read`.
  void extractCameraInfoFromXmlSource(CameraParameterSource source, const image::Metadata& metadata,
                                      const CameraInfoReader& read) const;
  void extractCameraInfoFromCacheOrXml(const XMLparser* parser, CameraInfoCache& cache,
                                       const image::Metadata& metadata,
                                       const CameraInfoReader& read) const;
  bool searchCameraInfoCache(const CameraInfoCache& cache, const std::string& id,
                             const CameraInfoReader& read) const;
  void insertIntoCameraInfoCache(CameraInfoCache& cache, const std::string& id,
                                 const std::optional<CameraInfo>& info) const;
  std::optional<CameraInfo> extractCameraInfoFromXML(const XMLparser& parser,
                                                     const image::Metadata& metadata) const;

  bool extractRigInfoFromCacheOrXML(const XMLparser& parser, RigInfoCache& cache,
                                    const image::Metadata& metadata, std::vector<RigInfo>& out);
  bool searchRigInfoInCache(const RigInfoCache& cache, const std::string& model,
                            std::vector<RigInfo>& out) const;
  bool extractRigInfoFromXML(const XMLparser& parser, const image::Metadata& metadata,
                             std::vector<RigInfo>& out) const;
  void insertRigInfoInCache(RigInfoCache& cache, const std::string& model,
                            const std::vector<RigInfo>& rigs);

  std::vector<CameraParameterSource> m_sources;
  std::unique_ptr<XMLparser> m_builtInParser;
  std::unique_ptr<XMLparser> m_userParser;
  // Every cached lookup writes the mutex's reader count, so the mutex has a cache line of its
  // own: the members that all lookups only read (sources, parsers, cache tables) would
  // otherwise bounce between the loader threads with it.
  static constexpr std::size_t kCacheLineBytes = 64;
  alignas(kCacheLineBytes) mutable std::shared_timed_mutex m_cacheMutex;
  alignas(kCacheLineBytes) mutable CameraInfoCache m_builtInCameraCache;
  mutable CameraInfoCache m_userCameraCache;
  RigInfoCache m_builtInRigCache;
  RigInfoCache m_userRigCache;
};

}  // namespace quarn::cameradb
