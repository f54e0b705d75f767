/*
 * Implements the state and behaviour that the lens models share: size checks, naming, parameter
 * transfer, printing and comparison. Model-specific answers come through virtual calls such as
 * typeName(), getFocal() and leadingParameterCount(). The parameter vector is never resized here,
 * so a model must size m_params itself before parameters can be copied in.
 */
#include "Velmora/camera/model/AbstractCamera.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int kDefaultWidth = 8000;
constexpr int kDefaultHeight = 6000;
constexpr double kSensorWidthUm = 36000.0;

std::domain_error invalidSize(int width, int height) {
  return std::domain_error("Trying to construct an AbstractCamera of invalid image dimensions " +
                           std::to_string(width) + " x " + std::to_string(height));
}

}  // namespace

AbstractCamera::AbstractCamera(SensorModel model, int width, int height)
    : m_sensorModel(model),
      m_width(width == -1 ? kDefaultWidth : width),
      m_height(height == -1 ? kDefaultHeight : height) {
  // Checked after the defaults are filled in, so -1 passes while 0 and -2 throw. The default width
  // gives a pixel size of 36000 / 8000 = 4.5.
  if (m_width <= 0 || m_height <= 0) throw invalidSize(m_width, m_height);
  m_pixelSize = kSensorWidthUm / m_width;
}

double AbstractCamera::getErrorMeasureScalingFactor(double) const { return getFocal(); }

void AbstractCamera::readBin(CameraBinReader&) {}

void AbstractCamera::writeBin(CameraBinWriter&) const {}

void AbstractCamera::print(std::ostream& os) const {
  os << typeName() << " CAMERA nrCols*nrRows " << m_width << "*" << m_height
     << " sx*sy [mm]: " << m_width * m_pixelSize / 1000 << "*" << m_height * m_pixelSize / 1000
     << " ";
}

void AbstractCamera::setImageSize(int width, int height) {
  // Testing before assigning leaves the old size intact on a throw. Here -1 is rejected and does
  // not select a default.
  if (width < 1 || height < 1) throw invalidSize(width, height);
  m_width = width;
  m_height = height;
}

void AbstractCamera::setCameraName(const std::string& name, const std::string& uniqueBase) {
  m_cameraName = name;
  m_uniqueNameBase = uniqueBase.empty() ? name : uniqueBase;
}

std::string AbstractCamera::cameraUniqueName() const {
  // An unset id is all ones, so adding one wraps to 0 and the name ends in "(0)".
  return m_uniqueNameBase + "(" + std::to_string(m_sensorId + 1) + ")";
}

void AbstractCamera::setParameters(const double* p, OptimIntType type, bool reinit) {
  int count = 0;
  if (type == OptimIntType::LEADING) {
    count = std::min(leadingParameterCount(), parameterCount());
  } else if (type == OptimIntType::ALL || type == OptimIntType::ALL_PRIOR) {
    count = parameterCount();
  }
  // With nothing selected p is not read, yet reinit still takes effect below.
  if (count > 0) std::copy(p, p + count, m_params.begin());
  if (reinit) initInverseDistortion();
}

void AbstractCamera::effectiveParameters(const double* intParams, OptimIntType type,
                                         double* out) const {
  std::copy(m_params.begin(), m_params.end(), out);
  if (type == OptimIntType::NONE || intParams == nullptr) return;
  const int count = type == OptimIntType::LEADING ? leadingParameterCount() : parameterCount();
  // Overwrites the front of the copy. With LEADING, the parameters after the leading ones keep the
  // camera's own values.
  std::copy(intParams, intParams + count, out);
}

std::ostream& operator<<(std::ostream& os, const AbstractCamera& camera) {
  camera.print(os);
  return os;
}

bool operator==(const AbstractCamera& a, const AbstractCamera& b) {
  // The counts must match before std::equal runs, since it takes its length from the first range
  // alone. The negated pixel size test makes a value that is not a number compare unequal.
  if (a.typeName() != b.typeName() || a.cameraName() != b.cameraName() ||
      a.uniqueNameBase() != b.uniqueNameBase() || a.sensorId() != b.sensorId() ||
      a.width() != b.width() || a.height() != b.height() ||
      !(std::abs(a.pixelSize() - b.pixelSize()) < 1e-16) ||
      a.parameterCount() != b.parameterCount()) {
    return false;
  }
  // Exact comparison: a parameter that is not a number never matches.
  return std::equal(a.params().begin(), a.params().end(), b.params().begin());
}

bool operator!=(const AbstractCamera& a, const AbstractCamera& b) { return !(a == b); }

std::vector<std::shared_ptr<const AbstractCamera>> makeAbstractCameraCRefs(
    const std::vector<std::shared_ptr<AbstractCamera>>& cameras) {
  // The new pointers share ownership of the same cameras, so later changes to a camera show
  // through them.
  return {cameras.begin(), cameras.end()};
}

}  // namespace velmora
