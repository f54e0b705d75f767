/*
 * Builds per-band dark current maps in one of two ways, chosen by createDarkCurrentModel. The
 * basic model expands the small patterns listed by the camera to image size. The Alderwick+ model
 * scales a stored dark map by ISO and temperature and adds an offset. The basic model copies what
 * it needs from the camera, whereas the Alderwick+ model keeps references, so its camera and
 * parameters must outlive it.
 */
#include "Velmora/radiometry/optical/models/DarkCurrentModel.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include <Eigen/Core>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"

namespace velmora::radiometry::optical {
namespace {

bool isConstant(const DarkLevelPattern& pattern) {
  // The size test comes first because pattern(0, 0) does not exist in an empty pattern, which
  // counts as not constant.
  return pattern.size() == 1 || (pattern.size() > 0 && (pattern.array() == pattern(0, 0)).all());
}

BandImage repeatPattern(const DarkLevelPattern& pattern, long width, long height) {
  const long patternRows = pattern.rows();
  const long patternCols = pattern.cols();
  if (patternRows == 0 || patternCols == 0) return BandImage();
  // Integer division keeps whole repeats only: a pattern of 2 rows and a height of 5 give 4 rows.
  // An empty pattern has returned above, since it would divide by zero here.
  BandImage result(patternRows * (height / patternRows), patternCols * (width / patternCols));
  detail::forEachRow(result.rows(), [&](Eigen::Index i) {
    for (long j = 0; j < result.cols(); ++j) {
      // The remainders wrap the indices, so with a 2 by 2 pattern the pixel (3, 4) takes
      // pattern(1, 0).
      result(i, j) = static_cast<float>(pattern(i % patternRows, j % patternCols));
    }
  });
  return result;
}

// A plain fill.
BandImage constantMap(float level, long width, long height) {
  BandImage result(height, width);
  detail::forEachRow(height, [&](Eigen::Index row) { result.row(row).setConstant(level); });
  return result;
}

}  // namespace

struct BasicDarkCurrentModel::Impl {
  std::vector<DarkLevelPattern> patterns;
  long width = 0;
  long height = 0;
  long channelCount = 0;
};

BasicDarkCurrentModel::BasicDarkCurrentModel(const Camera& camera)
    : m_impl(std::make_unique<Impl>(Impl{camera.darkCurrent, static_cast<long>(camera.width),
                                         static_cast<long>(camera.height),
                                         static_cast<long>(camera.channelCount)})) {}

// Defined after Impl because unique_ptr needs the complete type to delete it.
BasicDarkCurrentModel::~BasicDarkCurrentModel() = default;

std::vector<BandImage> BasicDarkCurrentModel::map() const {
  const auto& patterns = m_impl->patterns;
  // No patterns means no dark current data and gives an empty list, not an error; otherwise there
  // must be one pattern per channel.
  if (patterns.empty()) return {};
  if (static_cast<long>(patterns.size()) != m_impl->channelCount) {
    std::ostringstream message;
    message << "Inconsistent data: " << m_impl->channelCount << " bands but dark current has "
            << patterns.size() << "entries";
    throw Error(message.str());
  }
  std::vector<BandImage> maps;
  maps.reserve(patterns.size());
  const bool constant = isConstant(patterns.front());
  for (const auto& pattern : patterns) {
    // The size test guards pattern(0, 0); an empty pattern goes to repeatPattern, which returns an
    // empty map for it, so the maps stay aligned with the bands.
    if (constant && pattern.size() > 0) {
      maps.push_back(constantMap(static_cast<float>(pattern(0, 0)), m_impl->width, m_impl->height));
    } else {
      maps.push_back(repeatPattern(pattern, m_impl->width, m_impl->height));
    }
  }
  return maps;
}

void BasicDarkCurrentModel::print(std::ostream& os) const {
  // Puts each pattern on one line, rows run together: a 2 by 2 pattern of 1 2 and 3 4 prints as [1
  // 2 3 4].
  const Eigen::IOFormat format(Eigen::StreamPrecision, Eigen::DontAlignCols, " ", " ", "", "", "[",
                               "] ");
  os << "Exif: ";
  for (const auto& pattern : m_impl->patterns) os << pattern.format(format);
}

// Both members are references, so a model must not be kept longer than the objects it was built
// from.
struct KestraneAlderwickPlusDarkCurrentModel::Impl {
  const Camera& camera;
  const alderwick::DarkCurrentParameters& parameters;
};

KestraneAlderwickPlusDarkCurrentModel::KestraneAlderwickPlusDarkCurrentModel(
    const Camera& camera, const alderwick::DarkCurrentParameters& parameters)
    : m_impl(std::make_unique<Impl>(Impl{camera, parameters})) {}

KestraneAlderwickPlusDarkCurrentModel::~KestraneAlderwickPlusDarkCurrentModel() = default;

std::vector<BandImage> KestraneAlderwickPlusDarkCurrentModel::map() const {
  const Camera& camera = m_impl->camera;
  if (camera.channelCount != 1) {
    std::ostringstream message;
    message << "Channel count should be 1, actual: " << camera.channelCount;
    throw InvalidData(message.str());
  }
  // Throws std::bad_variant_access when the camera holds another model type. The temperature comes
  // from here, the ISO from the camera itself.
  const auto& model = std::get<AlderwickCameraModel>(camera.cameraModel);
  return {alderwick::darkCurrent(static_cast<double>(camera.iso),
                                 static_cast<double>(model.temperature), m_impl->parameters)};
}

void KestraneAlderwickPlusDarkCurrentModel::print(std::ostream& os) const {
  os << "Alderwick+ model";
}

namespace alderwick {

BandImage darkCurrent(double iso, double temperature, const DarkCurrentParameters& parameters) {
  // The gain grows exponentially with temperature and linearly with ISO; the offset is added
  // afterwards and is not scaled. With a temperature coefficient of 0, ISO 100, a map entry of
  // 0.02 and an offset of 5, the result is 0.02 * 100 + 5 = 7.
  const double gain = std::exp(temperature * parameters.temperatureCoefficient) * iso;
  return (parameters.darkMap.cast<double>().array() * gain + parameters.offset)
      .cast<float>()
      .matrix();
}

}  // namespace alderwick

std::unique_ptr<IDarkCurrentModel> createDarkCurrentModel(const Camera& camera,
                                                          const AlderwickPlusCameraModel* model) {
  // The parameter file takes precedence: when it is given, the camera's own patterns are not
  // consulted.
  if (model) {
    return std::make_unique<KestraneAlderwickPlusDarkCurrentModel>(camera, model->darkCurrent);
  }
  return std::make_unique<BasicDarkCurrentModel>(camera);
}

}  // namespace velmora::radiometry::optical
