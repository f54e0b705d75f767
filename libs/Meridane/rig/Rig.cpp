/*
 * Collects cameras with distinct bands and turns one rotation per camera into a shared output
 * focal length and size. Cameras enter through `addCamera`, which keeps the per-camera list and
 * the flat band list in step until `align` first succeeds. That first `align` stores the
 * homographies and then calls `getOutputParameters`, which combines the feature camera's base size
 * and area with the extent common to all cameras. Later calls go through `updateDimensions`, which
 * reads the stored focal length. The feature camera therefore has to be chosen after the cameras
 * are added and before the rig is aligned.
 */
#include "Meridane/rig/Rig.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Meridane/cameralens/RotationConventions.h"
#include "Meridane/cameralens/UndistortGeometry.h"

namespace quarn::rig {

namespace {

// Margin that keeps the rolling-shutter wobble of the border out of the output frame.
constexpr double kRollingShutterMargin = 0.02;
// Cameras with this fraction of the feature camera's rows or fewer (thumbnail or thermal
// sensors) must not shrink the output.
constexpr double kMinRowRatioForBase = 0.8;

// The position in this table is the rank, lower being better: PANCHROMATIC is 0, NIR 1, GREEN 3,
// RED 5. Reordering it changes the default feature camera and with it the output frame.
constexpr std::array<image::BandType, 11> kFeatureBandPriority = {
    image::BandType::PANCHROMATIC, image::BandType::NIR,          image::BandType::RED_EDGE,
    image::BandType::GREEN,        image::BandType::GREEN_NARROW, image::BandType::RED,
    image::BandType::RED_NARROW,   image::BandType::BLUE,         image::BandType::BLUE_NARROW,
    image::BandType::GRAY,         image::BandType::THERMAL_IR};

// A type that is not in the table gets rank 11, the table's size, and so loses to every listed
// type.
std::size_t featureRank(image::BandType type) {
  return static_cast<std::size_t>(
      std::find(kFeatureBandPriority.begin(), kFeatureBandPriority.end(), type) -
      kFeatureBandPriority.begin());
}

bool sameLens(const cameralens::CameraParameters<double>& a,
              const cameralens::CameraParameters<double>& b) {
  // The comparison is exact, without a tolerance. The Eigen matrices go through `.array()` because
  // `==` on matrices gives a single bool, while on arrays it gives one per coefficient, which
  // `.all()` then joins.
  return (a.radial == b.radial).all() &&
         (a.principalPoint.array() == b.principalPoint.array()).all() &&
         (a.tangential == b.tangential).all() && (a.skew.array() == b.skew.array()).all() &&
         a.focal == b.focal && a.aspectRatio == b.aspectRatio;
}

bool sameCamera(const RigCamera& a, const RigCamera& b) {
  return a.lensType == b.lensType && sameLens(a.lensParameters, b.lensParameters) &&
         a.dimensions == b.dimensions && sameBands(a.bands, b.bands);
}

}  // namespace

bool sameBand(const image::Band& a, const image::Band& b) {
  return a.type == b.type && a.centralWavelength == b.centralWavelength &&
         a.bandwidth == b.bandwidth;
}

bool sameBands(const std::vector<image::Band>& a, const std::vector<image::Band>& b) {
  // The four-iterator form of std::equal also compares the lengths, so lists of different length
  // are unequal and neither is read past its end.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameBand);
}

bool Rig::addCamera(cameralens::CameraType lensType,
                    const cameralens::CameraParameters<double>& lensParameters,
                    const image::Dimensions& dimensions, std::vector<image::Band> bands) {
  if (m_aligned || !validBands(bands)) return false;
  // The bands must be copied into the flat list before the next statement moves them into the
  // camera; in the other order this would append from a moved-from vector.
  m_bands.insert(m_bands.end(), bands.begin(), bands.end());
  m_rigCameras.push_back({lensType, lensParameters, dimensions, std::move(bands)});
  return true;
}

bool Rig::validBands(const std::vector<image::Band>& bands) const {
  for (auto it = bands.begin(); it != bands.end(); ++it) {
    if (hasBand(*it)) return false;
    // Comparing with the later bands is enough, since pairs with earlier ones were tested in
    // previous rounds. An empty list has no pairs and passes.
    auto same = [&](const image::Band& other) { return sameBand(*it, other); };
    if (std::any_of(std::next(it), bands.end(), same)) return false;
  }
  return true;
}

bool Rig::hasBand(const image::Band& band) const {
  return std::any_of(m_bands.begin(), m_bands.end(),
                     [&](const image::Band& other) { return sameBand(band, other); });
}

// `align` does not read these rotations; they count in `rigCamerasEqual`.
void Rig::setInitialRigRelativeRotations(std::vector<Eigen::Matrix3d> rotations) {
  m_initialRigRelativeRotations = std::move(rotations);
}

std::vector<Eigen::Matrix3d> Rig::getInitialRigRelativeRotations() const {
  return m_initialRigRelativeRotations;
}

std::vector<Eigen::Matrix3d> Rig::getRigRelativeRotations() const { return m_rigRelativeRotations; }

std::vector<Eigen::Vector3d> Rig::getRigRelativesTranslations() const {
  return m_rigRelativeTranslations;
}

std::vector<Eigen::Matrix3d> Rig::getRigRelativeHomographies() const {
  return m_rigRelativeHomographies;
}

bool Rig::align(const std::vector<Eigen::Matrix3d>& rotations,
                const std::vector<Eigen::Vector3d>& translations) {
  if (rotations.size() != m_rigCameras.size() || translations.size() != rotations.size()) {
    return false;
  }
  // The homographies have to be in place before the output frame is computed, because `minExtent`
  // and `outputBaseDimensionsAndArea` read them from the member.
  m_rigRelativeRotations = rotations;
  m_rigRelativeTranslations = translations;
  m_rigRelativeHomographies.resize(m_rigCameras.size(), Eigen::Matrix3d::Identity());
  for (std::size_t i = 0; i < rotations.size(); ++i) {
    m_rigRelativeHomographies[i] = math::normalizeRotationMatrix(rotations[i]);
  }
  // Keeping the focal length means that a repeated alignment changes the size of the output but
  // not its scale.
  if (m_aligned) {
    updateDimensions();
    return true;
  }
  // A rig without cameras passes the count check with empty vectors but fails here, so an aligned
  // rig has at least one camera. The fusion code relies on that when it takes the first image.
  if (!getOutputParameters(m_outputParameters)) return false;
  m_aligned = true;
  return true;
}

bool Rig::align(const std::vector<Eigen::Matrix3d>& rotations,
                const std::vector<Eigen::Vector3d>& translations,
                const std::vector<cameralens::CameraParameters<double>>& lensParameters) {
  if (lensParameters.size() != m_rigCameras.size()) return false;
  for (std::size_t i = 0; i < lensParameters.size(); ++i) {
    m_rigCameras[i].lensParameters = lensParameters[i];
  }
  // The new lenses are already stored at this point, so the extents, and on the first alignment
  // the focal length, follow from them.
  return align(rotations, translations);
}

Eigen::Vector2d Rig::minExtent(std::size_t camera, double margin) const {
  const RigCamera& rigCamera = m_rigCameras[camera];
  // Before the first `align` there are no homographies, and the identity stands in, so extents can
  // be asked for on a rig that is still being built.
  const Eigen::Matrix3d homography = camera < m_rigRelativeHomographies.size()
                                         ? m_rigRelativeHomographies[camera]
                                         : Eigen::Matrix3d::Identity();
  return undistort::getMinExtent(rigCamera.lensType, rigCamera.lensParameters, rigCamera.dimensions,
                                 homography, margin);
}

bool Rig::getOutputParameters(OutputParameters& out) const {
  // Without cameras there is no feature camera to size the output from.
  if (m_rigCameras.empty()) return false;
  const double margin = m_rollingShutterSupport ? kRollingShutterMargin : 0.0;
  const auto [baseDimensions, area] = outputBaseDimensionsAndArea(margin);
  return undistort::getOutputParametersWithArea(baseDimensions, area, commonExtent(margin),
                                                out.focal, out.dimensions);
}

void Rig::updateDimensions() {
  const Eigen::Vector2d extent = commonExtent(0.0);
  const double focal = m_outputParameters.focal;
  // The extent is half the image in units of the focal length, with x across the columns, while
  // Dimensions takes rows first. With focal 300 and extent (0.5, 0.375) this gives 225 rows and
  // 300 columns; fractions are cut off.
  m_outputParameters.dimensions = image::Dimensions(static_cast<long>(2.0 * focal * extent.y()),
                                                    static_cast<long>(2.0 * focal * extent.x()));
}

bool Rig::getRigOutputSize(long& rows, long& cols, double& focal) const {
  const image::Dimensions& dimensions = m_outputParameters.dimensions;
  // On this path the three output arguments keep their previous values.
  if (dimensions.numRows() == 0 || dimensions.numCols() == 0) return false;
  rows = dimensions.numRows();
  cols = dimensions.numCols();
  focal = m_outputParameters.focal;
  return true;
}

std::pair<image::Dimensions, double> Rig::outputBaseDimensionsAndArea(double margin) const {
  // `getFeatureLayerIndex` answers 0 even without cameras, so an empty rig has to leave before
  // that index is used.
  if (m_rigCameras.empty()) return {image::Dimensions(), 0.0};
  const RigCamera& reference = m_rigCameras[getFeatureLayerIndex()];
  image::Dimensions base = reference.dimensions;
  double area = static_cast<double>(base.numRows()) * static_cast<double>(base.numCols());
  for (std::size_t i = 0; i < m_rigCameras.size(); ++i) {
    const RigCamera& camera = m_rigCameras[i];
    const double rowRatio = static_cast<double>(camera.dimensions.numRows()) /
                            static_cast<double>(reference.dimensions.numRows());
    // With a 1000-row reference, a camera of 800 rows is skipped and one of 801 takes part. The
    // negated comparison also skips a NaN ratio, which 0 / 0 rows would give.
    if (!(rowRatio > kMinRowRatioForBase)) continue;
    const Eigen::Vector2d extent = minExtent(i, margin);
    // Rows and columns shrink separately: 1000 x 1200 and 900 x 1300 give 900 x 1200, a size that
    // neither camera has.
    base = base.cwiseMin(camera.dimensions);
    const Eigen::Matrix3d homography = i < m_rigRelativeHomographies.size()
                                           ? m_rigRelativeHomographies[i]
                                           : Eigen::Matrix3d::Identity();
    double cameraArea = 0.0;
    undistort::estimateArea(camera.lensType, camera.lensParameters, extent, homography, cameraArea);
    // The area is tracked apart from the base size: it starts at the reference's full pixel count
    // and falls to the smallest estimate among the cameras that take part.
    area = std::min(area, cameraArea);
  }
  return {base, area};
}

Eigen::Vector2d Rig::commonExtent(double margin) const {
  // Starting at (1, 1) caps the output at twice the focal length per side in `updateDimensions`.
  // Every camera takes part here, including those that the row ratio keeps out of the base size.
  Eigen::Vector2d extent(1.0, 1.0);
  for (std::size_t i = 0; i < m_rigCameras.size(); ++i) {
    extent = extent.cwiseMin(minExtent(i, margin));
  }
  return extent;
}

void Rig::setFeatureLayerIndex(std::size_t index) {
  // The output frame was sized from the feature camera, so a later change would leave the two
  // disagreeing.
  if (m_aligned) throw std::runtime_error("Cannot change feature layer index for aligned rig");
  if (index >= m_rigCameras.size()) {
    throw std::runtime_error("Invalid feature layer index " + std::to_string(index) +
                             ". Number of Layers " + std::to_string(m_rigCameras.size()));
  }
  m_featureLayerIndex = index;
}

std::size_t Rig::getFeatureLayerIndex() const {
  // Without an explicit choice the default is worked out at each call, so it can move while
  // cameras are added: a RED camera alone gives 0, and a NIR camera added after it gives 1.
  return m_featureLayerIndex ? *m_featureLayerIndex : getDefaultFeatureLayerIndex();
}

std::size_t Rig::getDefaultFeatureLayerIndex() const {
  image::BandType bestType = kFeatureBandPriority.front();
  std::optional<std::size_t> bestRank;
  for (const image::Band& band : m_bands) {
    const std::size_t rank = featureRank(band.type);
    // The strict comparison keeps the first band among equal ranks. For GREEN, RED, NIR the ranks
    // are 3, 5, 1, and NIR wins.
    if (!bestRank || rank < *bestRank) {
      bestType = band.type;
      bestRank = rank;
    }
  }
  for (std::size_t i = 0; i < m_rigCameras.size(); ++i) {
    if (image::containsBand(m_rigCameras[i].bands, bestType)) return i;
  }
  return 0;
}

bool Rig::rigCamerasEqual(const Rig& other) const {
  // Equal sizes are established first because the loops below index both rigs with the same
  // counter.
  if (m_rigCameras.size() != other.m_rigCameras.size() ||
      m_initialRigRelativeRotations.size() != other.m_initialRigRelativeRotations.size()) {
    return false;
  }
  for (std::size_t i = 0; i < m_initialRigRelativeRotations.size(); ++i) {
    if (!(m_initialRigRelativeRotations[i].array() ==
          other.m_initialRigRelativeRotations[i].array())
             .all()) {
      return false;
    }
  }
  for (std::size_t i = 0; i < m_rigCameras.size(); ++i) {
    if (!sameCamera(m_rigCameras[i], other.m_rigCameras[i]) ||
        m_rollingShutterSupport != other.m_rollingShutterSupport) {
      return false;
    }
  }
  return true;
}

// Alignment and feature layer choice are carried over, so the clone of an aligned rig refuses
// `addCamera` too.
Rig Rig::clone() const {
  Rig copy(*this);
  copy.m_processingMode.clear();
  return copy;
}

}  // namespace quarn::rig
