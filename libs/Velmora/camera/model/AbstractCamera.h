#pragma once

#include <Eigen/Core>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class CameraBinReader;
class CameraBinWriter;

// Lens family of a camera model.
enum class SensorModel : std::int32_t { PERSPECTIVE = 0, FISHEYE = 1, SPHERICAL = 2 };

// Which internal parameters an operation reads, writes or differentiates.
enum class OptimIntType : std::int32_t {
  NONE = 0,
  LEADING = 1,  // the first leadingParameterCount() parameters
  ALL = 2,
  ALL_PRIOR = 3  // as ALL; only some models' prior accuracies differ
};

// Base of every lens model: image size, pixel pitch, sensor id, names and the model's internal
// parameters, with the virtual operations through which the library projects, back-projects,
// differentiates and prints a camera without knowing its model. The pose is not part of it (see
// CalibCamera).
//
// Pixel coordinates are (column, row), integer values at pixel centres. "Normalised" coordinates
// are the model's image-plane coordinates before its affine step.
//
// Thread safety: const operations may run concurrently, except that the perspective models fit
// their inverse distortion lazily on first use (call initInverseDistortion() before sharing).
class AbstractCamera {
 public:
  // A width of -1 means 8000 and a height of -1 means 6000. Throws std::domain_error for other
  // non-positive sizes. The pixel size is set for a sensor 36 mm wide.
  AbstractCamera(SensorModel model, int width, int height);
  AbstractCamera(const AbstractCamera&) = default;
  AbstractCamera& operator=(const AbstractCamera&) = default;
  virtual ~AbstractCamera() = default;

  // A deep copy of the same dynamic type.
  virtual std::shared_ptr<AbstractCamera> clone() const = 0;
  // The model's type name, as the factory knows it.
  virtual const std::string& typeName() const = 0;
  // Identifiers of the parameters that `type` selects, in parameter-block order.
  virtual std::vector<int> parameterOrdering(OptimIntType type) const = 0;
  // Focal length and principal point in pixels.
  virtual double getFocal() const = 0;
  virtual double getCx() const = 0;
  virtual double getCy() const = 0;
  // Same model, name and size, and internal parameters equal within the model's tolerance.
  virtual bool isSynchronized(const AbstractCamera& other) const = 0;
  // Rebuilds the derived state that back-projection uses; call after the parameters changed.
  virtual void initInverseDistortion() = 0;
  // Camera-frame point or direction to normalised distorted coordinates; false when the point
  // cannot be imaged.
  virtual bool distortHom3d(const Eigen::Vector3d& point, Eigen::Vector2d& normalised) const = 0;
  // Normalised distorted coordinates to a camera-frame ray; false when there is none.
  virtual bool undistortHom3d(const Eigen::Vector2d& normalised, Eigen::Vector3d& ray) const = 0;
  virtual void applyAffine(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const = 0;
  virtual void applyInverseAffine(const Eigen::Vector2d& pixel,
                                  Eigen::Vector2d& normalised) const = 0;
  // Weighted reprojection error (eu, ev) = w * (observation (u, v) - projection of the
  // camera-frame point pc). Optionally jPoint, its 2x3 derivative by pc, and jIntU/jIntV, the
  // derivatives of eu and ev by the parameters that `type` selects (parameterOrdering(type)
  // entries each). Parameter values come from intParams (exactly the selected block) when `type`
  // is not NONE and intParams is not null, else from the camera's own parameters.
  virtual void compJacsErr(const double* intParams, OptimIntType type, double u, double v, double w,
                           const Eigen::Vector3d& pc, Eigen::Matrix<double, 2, 3>* jPoint,
                           double* jIntU, double* jIntV, double& eu, double& ev) const = 0;
  // Prior standard deviation of each selected parameter, in parameterOrdering(type) order.
  virtual void internalPriorAcc(double* accuracies, OptimIntType type) const = 0;
  // Scale of error measures; the default is the focal length, whatever the argument.
  virtual double getErrorMeasureScalingFactor(double squaredRadius) const;
  // The model's own part of a binary camera record; the defaults read and write nothing.
  virtual void readBin(CameraBinReader& reader);
  virtual void writeBin(CameraBinWriter& writer) const;
  // Type name, size and sensor size in millimetres; models append their parameters.
  virtual void print(std::ostream& os) const;
  virtual int leadingParameterCount() const = 0;

  SensorModel sensorModel() const { return m_sensorModel; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  // Stores a new image size (at least 1 in each direction, else std::domain_error) without
  // touching the pixel size or the parameters.
  void setImageSize(int width, int height);
  // Pixel pitch in micrometres.
  double pixelSize() const { return m_pixelSize; }
  void setPixelSize(double micrometres) { m_pixelSize = micrometres; }
  // All ones when unset.
  std::uint64_t sensorId() const { return m_sensorId; }
  void setSensorID(std::uint64_t id) { m_sensorId = id; }
  const std::string& cameraName() const { return m_cameraName; }
  const std::string& uniqueNameBase() const { return m_uniqueNameBase; }
  // An empty base means the name itself.
  void setCameraName(const std::string& name, const std::string& uniqueBase);
  // Base name followed by the sensor id plus one in parentheses.
  std::string cameraUniqueName() const;

  // The internal parameters in the model's own order, leading parameters first.
  const std::vector<double>& params() const { return m_params; }
  int parameterCount() const { return static_cast<int>(m_params.size()); }
  // Copies the parameters that `type` selects from p (LEADING: the leading ones; ALL,
  // ALL_PRIOR: all of them) and, with `reinit`, rebuilds the inverse distortion.
  void setParameters(const double* p, OptimIntType type, bool reinit);

 protected:
  // The parameters that compJacsErr works with: the camera's own, overlaid with the block in
  // intParams as the compJacsErr contract says. `out` holds parameterCount() values.
  void effectiveParameters(const double* intParams, OptimIntType type, double* out) const;

  std::vector<double> m_params;

 private:
  SensorModel m_sensorModel;
  int m_width;
  int m_height;
  double m_pixelSize = 0.0;
  std::uint64_t m_sensorId = ~std::uint64_t{0};
  std::string m_cameraName = "undefined";
  std::string m_uniqueNameBase = "undefined";
};

std::ostream& operator<<(std::ostream& os, const AbstractCamera& camera);
// Exact comparison of type, names, sensor id, size, pixel size (within 1e-16) and parameters.
bool operator==(const AbstractCamera& a, const AbstractCamera& b);
bool operator!=(const AbstractCamera& a, const AbstractCamera& b);

std::vector<std::shared_ptr<const AbstractCamera>> makeAbstractCameraCRefs(
    const std::vector<std::shared_ptr<AbstractCamera>>& cameras);

}  // namespace velmora
