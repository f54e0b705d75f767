/*
 * Joins a lens model with externals, which hold pose and shutter, and converts the pair to and
 * from public parameters and binary records. The free functions map between pixels, camera-frame
 * rays and world points. For a rolling shutter they work with lambda, which runs from -1 at the
 * first image row to 1 at the last, and leave the motion at that moment to the externals. In the
 * externals' parameters 0 to 2 are Euler angles, 3 to 5 the centre and, for a linear shutter, 6 to
 * 8 its motion. Direct writes to them are followed by initMotion.
 */
#include "Velmora/camera/calib/CalibCamera.h"

#include <algorithm>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "Velmora/camera/calib/Projection.h"
#include "Velmora/camera/calib/detail/WorldToCameraFrame.h"
#include "Velmora/camera/externals/GlobalShutter.h"
#include "Velmora/camera/externals/RollingShutterLinear.h"
#include "Velmora/camera/externals/RollingShutterLinearIMU.h"
#include "Velmora/camera/lens/FisheyeCamera.h"
#include "Velmora/camera/model/CameraBinReader.h"
#include "Velmora/camera/model/CameraBinWriter.h"
#include "Velmora/camera/model/CameraFactory.h"

namespace velmora {
namespace {

using camera::transform::Rotation;

// A ray has no depth, but working out its lambda needs a world point. transform scales the ray by
// this number to get one.
constexpr double kNominalDepth = 80.0;
// Widens the test in inView, so that points slightly beyond the nominal edge still count. For a
// rolling shutter the factor below is 1.05 * 1.1 = 1.155.
constexpr double kFieldOfViewFactor = 1.05;
constexpr double kRollingShutterFieldOfViewFactor = 1.05 * 1.1;
// Share of the fisheye's largest angle that projectInView accepts. isInFieldOfView uses the same
// share for t = 0.88, as (0.88 + 1) / 2 = 0.94.
constexpr double kFisheyeAngleShare = 0.94;
constexpr double kHalfPi = 3.141592653589793 / 2.0;

// writeBin appends these tags to the lens name and readBin searches for them, so changing one
// breaks the reading of existing records. Both start with RollingShutter, which is where readBin
// cuts the lens name off.
const char kRollingShutterLinTag[] = "RollingShutterLin";
const char kRollingShutterImuTag[] = "RollingShutterIMU";

std::unique_ptr<CameraExternals> makeExternals(ShutterModel shutter) {
  switch (shutter) {
    case ShutterModel::GLOBAL:
      return std::make_unique<GlobalShutter>();
    case ShutterModel::LINEAR:
      return std::make_unique<RollingShutterLinear>();
    case ShutterModel::IMU:
      return std::make_unique<RollingShutterLinearIMU>();
    case ShutterModel::GENERAL:
      throw std::runtime_error("RollingShutterGeneral unsupported.");
  }
  throw std::runtime_error("Invalid value for shutterModel.");
}

// Linear in the row: with a height of 101, row 0 gives -1, row 50 gives 2 * 50 / 100 - 1 = 0 and
// row 100 gives 1.
double lambdaOfRow(const AbstractCamera& camera, double row) {
  return 2.0 * row / (camera.height() - 1) - 1.0;
}

double fieldOfViewFactor(const CalibCamera& cc) {
  return cc.externals().shutterModel() == ShutterModel::GLOBAL ? kFieldOfViewFactor
                                                               : kRollingShutterFieldOfViewFactor;
}

// Half open: 0 is inside, the width and height are not. With a width of 4000, x = 3999.9 is inside
// and x = 4000 is outside.
bool insideImage(const AbstractCamera& camera, const Eigen::Vector2d& px) {
  return px[0] >= 0.0 && px[0] < camera.width() && px[1] >= 0.0 && px[1] < camera.height();
}

// The first eight bytes as a little-endian number.
std::uint64_t littleEndian64(const unsigned char* bytes) {
  // Starting at byte 7 leaves byte 0 lowest: 01 02 followed by zeros gives 2 * 256 + 1 = 513.
  // Shifting makes the result independent of the machine's byte order.
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

// Lets copying a CalibCamera that lacks a camera or externals end in a clear error instead of a
// call through a null pointer.
template <typename Pointer>
auto cloneOf(const Pointer& p) {
  if (!p) throw std::runtime_error("Attempting to clone nullptr");
  return p->clone();
}

// Lens records of old format versions that need converting.
enum class LegacyLens { NONE, FISHEYE4, FISHEYE0 };

}  // namespace

CalibCamera::CalibCamera() = default;

CalibCamera::CalibCamera(const AbstractCamera& model, std::unique_ptr<CameraExternals>&& externals,
                         std::uint64_t id)
    : m_camera(model.clone()), m_externals(std::move(externals)), m_id(id) {}

CalibCamera::CalibCamera(const AbstractCamera& model, std::uint64_t id, ShutterModel shutter)
    : m_externals(makeExternals(shutter)), m_id(id) {
  m_camera = model.clone();
}

CalibCamera::CalibCamera(const camera::CameraParameters& p) {
  const std::shared_ptr<AbstractCamera> lens = CameraFactory::createCamera(p.sensor);
  std::unique_ptr<CameraExternals> externals;
  if (std::holds_alternative<camera::GlobalShutterParameters>(p.shutter)) {
    externals = std::make_unique<GlobalShutter>();
  } else {
    // The three values go to parameters 6 to 8. The six zeros before them just fill the places of
    // angles and centre, which are written further down.
    const Eigen::Vector3d& h = std::get<Eigen::Vector3d>(p.shutter);
    const double values[9] = {0, 0, 0, 0, 0, 0, h[0], h[1], h[2]};
    externals = std::make_unique<RollingShutterLinear>();
    externals->setParameters(values, OptimExtType::ALL, true);
  }
  Rotation rotation;
  // The public form uses omega, phi and kappa while the externals store Euler angles, so the
  // orientation goes through a Rotation. parameters() converts back.
  rotation.setOmegaPhiKappa(p.orientation[0], p.orientation[1], p.orientation[2]);
  const Eigen::Vector3d angles = rotation.eulerAngles();
  double* ext = externals->params();
  // ext points into the externals' own parameters, so these writes bypass setParameters and
  // initMotion has to follow.
  for (int i = 0; i < 3; ++i) ext[i] = angles[i];
  externals->initMotion();
  for (int i = 0; i < 3; ++i) ext[3 + i] = p.position[i];
  externals->initMotion();
  m_camera = lens->clone();
  m_externals = std::move(externals);
  m_id = p.id;
}

// Once the delegated constructor is done the object counts as constructed, so its destructor runs
// if readBin throws.
CalibCamera::CalibCamera(CameraBinReader& reader) : CalibCamera() { readBin(reader); }

CalibCamera::CalibCamera(const CalibCamera& other)
    : m_camera(cloneOf(other.m_camera)),
      m_externals(cloneOf(other.m_externals)),
      m_id(other.m_id) {}

// A copy keeps the identifier. Self-assignment works because each clone is finished before the old
// object is replaced.
CalibCamera& CalibCamera::operator=(const CalibCamera& other) {
  m_camera = cloneOf(other.m_camera);
  m_externals = cloneOf(other.m_externals);
  m_id = other.m_id;
  return *this;
}

CalibCamera::~CalibCamera() = default;

void CalibCamera::setModel(const AbstractCamera& model) { m_camera = model.clone(); }

// Changes the shutter and keeps the pose. If the shutter is already the wanted one, its parameters
// stay untouched.
void CalibCamera::setExt(ShutterModel shutter) {
  if (m_externals->shutterModel() == shutter) return;
  std::unique_ptr<CameraExternals> replacement = makeExternals(shutter);
  const Eigen::Vector3d angles = m_externals->rotation().eulerAngles();
  // May refer into the old externals, which therefore have to live until the move at the end.
  const Eigen::Vector3d& center = m_externals->center();
  double* p = replacement->params();
  for (int i = 0; i < 3; ++i) {
    p[i] = angles[i];
    p[3 + i] = center[i];
  }
  replacement->initMotion();
  // Between two rolling shutters there is a displacement to carry over. Coming from a global
  // shutter, the replacement keeps what it was created with.
  if (shutter != ShutterModel::GLOBAL && m_externals->shutterModel() != ShutterModel::GLOBAL) {
    if (auto* rolling = dynamic_cast<RollingShutterLinear*>(replacement.get())) {
      rolling->setReadoutDisplacement(m_externals->readoutDisplacement());
    }
  }
  m_externals = std::move(replacement);
}

// Inverse of the constructor from CameraParameters. Shutters other than global and linear have no
// public form and throw.
camera::CameraParameters CalibCamera::parameters() const {
  camera::CameraParameters p;
  switch (m_externals->shutterModel()) {
    case ShutterModel::GLOBAL:
      p.shutter = camera::GlobalShutterParameters{};
      break;
    case ShutterModel::LINEAR: {
      const double* e = m_externals->params();
      p.shutter = Eigen::Vector3d(e[6], e[7], e[8]);
      break;
    }
    default:
      throw std::runtime_error(
          "IMU or General rolling shutter types unsupported as public camera::CameraParameter "
          "representation");
  }
  p.sensor = CameraFactory::sensorParameters(m_camera.get());
  m_externals->rotation().getOmegaPhiKappa(p.orientation[0], p.orientation[1], p.orientation[2]);
  p.position = m_externals->center();
  p.id = m_id;
  return p;
}

// The order and types of these writes are the record format. readBin has to read the same
// sequence, so a change here needs a new version branch there.
void CalibCamera::writeBin(CameraBinWriter& w) const {
  w.writeUInt64(m_id);
  w.writeString(m_camera->cameraName());
  w.writeString(m_camera->uniqueNameBase());
  std::string type = m_camera->typeName();
  // A global shutter adds no tag, and readBin takes a name without a tag as global.
  if (m_externals->shutterModel() == ShutterModel::LINEAR) type += kRollingShutterLinTag;
  if (m_externals->shutterModel() == ShutterModel::IMU) type += kRollingShutterImuTag;
  w.writeString(type);
  w.writeUInt64(m_camera->sensorId());
  // Lens and externals go out as one block with no count between them. readBin finds the border
  // from the lens model's own number of parameters.
  std::vector<double> values = m_camera->params();
  values.insert(values.end(), m_externals->params(),
                m_externals->params() + m_externals->numParams());
  w.writeDoubles(values.data(), values.size());
  w.writeInt(m_camera->width());
  w.writeInt(m_camera->height());
  w.writeDouble(m_camera->pixelSize());
  m_camera->writeBin(w);
}

void CalibCamera::readBin(CameraBinReader& r) {
  const int version = r.version();
  // From version 33 on the identifier is a 64-bit number. Versions 30 to 32 hold 16 bytes, of
  // which the first eight are kept.
  if (version >= 33) {
    m_id = r.readUInt64();
  } else {
    unsigned char bytes[16];
    if (version >= 30) {
      r.readBytes(bytes, sizeof(bytes));
    } else {
      // Records before identifiers existed get a fresh random (version-4 UUID) one.
      const boost::uuids::uuid uuid = boost::uuids::random_generator()();
      std::copy(uuid.begin(), uuid.end(), bytes);
    }
    m_id = littleEndian64(bytes);
  }

  const std::string name = r.readString();
  // Below version 12 the record has a single name, which then serves as the base name too.
  const std::string base = version >= 12 ? r.readString() : name;

  const std::string type = r.readString();
  if (type.find(kRollingShutterLinTag) != std::string::npos) {
    m_externals = std::make_unique<RollingShutterLinear>();
  } else if (type.find(kRollingShutterImuTag) != std::string::npos) {
    m_externals = std::make_unique<RollingShutterLinearIMU>();
  } else {
    m_externals = std::make_unique<GlobalShutter>();
  }

  LegacyLens legacy = LegacyLens::NONE;
  std::string lensType = type;
  // Old names are mapped to a lens type that can take their values, while legacy remembers the
  // layout of the record. From version 18 on FisheyeCamera4 is read as an ordinary type.
  if (version <= 17 && type == "FisheyeCamera4") {
    legacy = LegacyLens::FISHEYE4;
    lensType = "FisheyeCamera3";
  } else if (type == "FisheyeCamera0") {
    legacy = LegacyLens::FISHEYE0;
    lensType = "FisheyeCamera30";
  } else if (type.size() >= 14) {
    // Turns FisheyeCamera3RollingShutterLin into FisheyeCamera3. The word searched for has 14
    // letters, so a shorter name cannot contain it.
    const std::size_t tag = type.rfind("RollingShutter");
    if (tag != std::string::npos) lensType = type.substr(0, tag);
  }
  const std::shared_ptr<AbstractCamera> model = CameraFactory::createCamera(lensType);

  // Stays at all bits set below version 8, where no sensor identifier is stored. A stored int of
  // -1 gives the same value, because it is sign extended to 64 bits.
  std::uint64_t sensorId = ~std::uint64_t{0};
  if (version >= 31) {
    sensorId = r.readUInt64();
  } else if (version >= 8) {
    sensorId = static_cast<std::uint64_t>(static_cast<std::int64_t>(r.readInt()));
  }
  model->setCameraName(name, base);
  model->setSensorID(sensorId);

  // This has to be the count in the record, not that of the substitute lens, or the externals'
  // values behind it would be taken from the wrong place.
  const std::size_t nI = legacy == LegacyLens::FISHEYE4   ? 10
                         : legacy == LegacyLens::FISHEYE0 ? 6
                                                          : model->params().size();
  const std::size_t nE = static_cast<std::size_t>(m_externals->numParams());
  std::vector<double> values(nI + nE);
  r.readDoubles(values.data(), values.size());

  if (legacy == LegacyLens::NONE) {
    model->setParameters(values.data(), OptimIntType::ALL, true);
  } else {
    auto& fisheye = dynamic_cast<FisheyeCamera&>(*model);
    const double* v = values.data();
    // This layout holds just the affine part, so the polynomial stays as the factory set it.
    if (legacy == LegacyLens::FISHEYE0) {
      fisheye.setAffineTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
    } else {
      // The old polynomial had a free linear coefficient p1; dividing it out and scaling the
      // affine part by it keeps the projection.
      double p0 = v[0], p2 = v[2], p3 = v[3], c = v[4], d = v[5], e = v[6], f = v[7];
      // With p1 = 2, p0 = 4 and c = 3 become 2 and 6. v[8] and v[9] are passed on unscaled. A p1
      // close to zero is not divided out, as that would blow the numbers up.
      const double p1 = v[1];
      if (std::abs(p1) > 1e-12) {
        p0 /= p1;
        p2 /= p1;
        p3 /= p1;
        c *= p1;
        d *= p1;
        e *= p1;
        f *= p1;
      }
      const double coefficients[] = {p0, p2, p3};
      fisheye.setPolynom(coefficients);
      fisheye.setAffineTransform(c, d, e, f, v[8], v[9]);
    }
  }
  m_externals->setParameters(values.data() + nI, OptimExtType::ALL, true);

  const int width = r.readInt();
  if (width < 1) throw std::runtime_error("error reading camera: invalid width");
  const int height = r.readInt();
  if (height < 1) throw std::runtime_error("error reading camera: invalid height");
  model->setImageSize(width, height);

  double pixelSize = 0.0;
  if (version >= 3) {
    pixelSize = r.readDouble();
  } else {
    // Below version 3 the record gives the sensor width in millimetres instead: 36 mm over 6000
    // pixels is 36 * 1000 / 6000 = 6 micrometres. The second number is read just to move past it.
    const double sensorWidthMm = r.readDouble();
    r.readDouble();
    pixelSize = sensorWidthMm * 1000.0 / width;
  }
  // Written as a negation so that NaN is refused as well.
  if (!(pixelSize > 0.0)) throw std::runtime_error("error reading camera: invalid pixel size");
  model->setPixelSize(pixelSize);

  model->readBin(r);
  if (legacy == LegacyLens::FISHEYE4 && version < 4) {
    double ignored[4];
    // The values are not used, but reading them moves the reader past them.
    r.readDoubles(ignored, 4);
  }
  m_camera = model->clone();
}

// The identifier is not compared, so cameras with different ones can be equal.
bool CalibCamera::operator==(const CalibCamera& other) const {
  return *m_camera == *other.m_camera && m_externals->equal(*other.m_externals);
}

std::ostream& operator<<(std::ostream& os, const CalibCamera& camera) {
  camera.camera().print(os);
  os << "\n";
  camera.externals().print(os);
  return os;
}

std::shared_ptr<CalibCamera> makeCalibCamera(const AbstractCamera& model, std::uint64_t id,
                                             ShutterModel shutter) {
  return std::make_shared<CalibCamera>(model, id, shutter);
}

std::shared_ptr<CalibCamera> makeCalibCamera(std::shared_ptr<const AbstractCamera> model,
                                             std::uint64_t id, ShutterModel shutter) {
  // A null model gives a null result and no exception, so callers have to check for it.
  if (!model) return nullptr;
  return makeCalibCamera(*model, id, shutter);
}

// The row in which a rolling shutter sees the point is not known beforehand. So the point is
// placed in the world with the uncorrected pose, the externals work out its lambda, and the
// inverse correction for that lambda is applied before the lens projects it. Without a lambda the
// result is false.
bool transform(const CalibCamera& cc, const Eigen::Vector3d& pc, Eigen::Vector2d& px) {
  const CameraExternals& ext = cc.externals();
  if (ext.shutterModel() == ShutterModel::GLOBAL) return velmora::transform(cc.camera(), pc, px);
  const Eigen::Vector3d world = ext.rotation().matrix() * (kNominalDepth * pc) + ext.center();
  double lambda = 0.0;
  if (!ext.computeLambda(cc.camera(), world, lambda)) return false;
  Eigen::Vector3d corrected = pc;
  ext.applyInverseRollingShutterCorrection(corrected, lambda);
  return velmora::transform(cc.camera(), corrected, px);
}

// Here the pixel already gives the row, so lambda follows directly, unlike in transform.
bool inverseTransform(const CalibCamera& cc, const Eigen::Vector2d& px, Eigen::Vector3d& ray) {
  if (!velmora::inverseTransform(cc.camera(), px, ray)) return false;
  cc.externals().applyRollingShutterCorrection(ray, lambdaOfRow(cc.camera(), px[1]));
  return true;
}

namespace projection {
namespace {

// The field-of-view test of the lens family for a camera-frame point; fisheyeShare is the part
// of the fisheye's largest angle that counts as in view.
bool inView(const CalibCamera& cc, const Eigen::Vector3d& pc, double fisheyeShare) {
  const AbstractCamera& camera = cc.camera();
  const double s = fieldOfViewFactor(cc);
  switch (camera.sensorModel()) {
    case SensorModel::FISHEYE: {
      // Compares cosines, which saves an acos. With rhoMax3d of 1 and a share of 0.94 the limit is
      // 84.6 degrees, and the factor 1.05 moves it to about 84.9.
      const double r = dynamic_cast<const FisheyeCamera&>(camera).rhoMax3d();
      return s * pc.z() > pc.norm() * std::cos(fisheyeShare * kHalfPi * r);
    }
    case SensorModel::PERSPECTIVE: {
      // The comparison below squares z and would accept points behind the camera, so they are
      // refused first.
      if (pc.z() < 0.0) return false;
      // Equals f * sqrt(x * x + y * y) / z < s * half the image diagonal, without root or
      // division. For 4000 x 3000 pixels and s = 1.05 the limit is 2625.
      const double w = camera.width(), h = camera.height(), f = camera.getFocal();
      return (w * w + h * h) * s * s * pc.z() * pc.z() >
             4.0 * f * f * (pc.x() * pc.x() + pc.y() * pc.y());
    }
    default:
      return true;
  }
}

// Steps shared by projectCheck and projectWithDepth: camera frame, field of view, lens.
bool projectInView(const CalibCamera& cc, const Eigen::Vector3d& X, Eigen::Vector3d& pc,
                   Eigen::Vector2d& px) {
  // The order matters: worldToCameraFrame fills pc, which the other two steps need, and a point
  // out of view does not reach the lens.
  return detail::worldToCameraFrame(cc.camera(), cc.externals(), X, false, pc) &&
         inView(cc, pc, kFisheyeAngleShare) && velmora::transform(cc.camera(), pc, px);
}

}  // namespace

Eigen::Vector2d projectionError(const CalibCamera& cc, const Eigen::Vector3d& X,
                                const Eigen::Vector2d& obs) {
  return projectionError(cc.camera(), cc.externals(), X, obs);
}

// px can be written even when the result is false, since the image border is tested after the
// projection.
bool projectCheck(const CalibCamera& cc, const Eigen::Vector3d& X, Eigen::Vector2d& px) {
  Eigen::Vector3d pc;
  return projectInView(cc, X, pc, px) && insideImage(cc.camera(), px);
}

// Maps t from -1 to 1 onto a share of 0 to 1, so t = 0 means half the largest angle. Lenses other
// than the fisheye ignore it.
bool isInFieldOfView(const CalibCamera& cc, const Eigen::Vector3d& pc, double t) {
  return inView(cc, pc, (t + 1.0) / 2.0);
}

// Unlike projectCheck, this also returns a point that is in view but beyond the image border, with
// the flag false. The depth is z in the camera frame, not the distance to the camera.
std::optional<ProjectionWithDepth> projectWithDepth(const CalibCamera& cc,
                                                    const Eigen::Vector3d& X) {
  Eigen::Vector3d pc;
  Eigen::Vector2d px;
  if (!projectInView(cc, X, pc, px)) return std::nullopt;
  return ProjectionWithDepth{pc.z(), insideImage(cc.camera(), px), px};
}

// The border counts as inside, unlike in insideImage: x equal to the width passes. For a fisheye
// the answer is whether the pixel can be turned into a ray.
bool isInsideROI(const CalibCamera& cc, const Eigen::Vector2d& px) {
  const AbstractCamera& camera = cc.camera();
  switch (camera.sensorModel()) {
    case SensorModel::PERSPECTIVE:
    case SensorModel::SPHERICAL:
      return !(px[0] < 0.0 || px[1] < 0.0 || px[0] > camera.width() || px[1] > camera.height());
    case SensorModel::FISHEYE: {
      Eigen::Vector3d ray;
      return velmora::inverseTransform(cc, px, ray);
    }
  }
  return true;
}

bool get3DRayFromOrigin2ImagePoint(const CalibCamera& cc, const Eigen::Vector2d& px,
                                   Eigen::Vector3d& direction, Eigen::Vector3d& origin) {
  const CameraExternals& ext = cc.externals();
  Eigen::Vector3d ray;
  // Uses the lens alone, because getTransform below supplies the pose for the pixel's row. The
  // CalibCamera overload would put a shutter correction on top of that.
  if (!velmora::inverseTransform(cc.camera(), px, ray)) {
    // On failure the outputs still get values: the centre and the camera's z axis in the world.
    origin = ext.center();
    direction = ext.rotation().matrix().col(2);
    return false;
  }
  Rotation rotation;
  ext.getTransform(lambdaOfRow(cc.camera(), px[1]), origin, rotation, false);
  direction = rotation.matrix() * ray;
  return true;
}

bool get3DPointFromDistAndImageCoord(const CalibCamera& cc, double dist, const Eigen::Vector2d& px,
                                     Eigen::Vector3d& X) {
  const CameraExternals& ext = cc.externals();
  Eigen::Vector3d ray;
  if (!velmora::inverseTransform(cc.camera(), px, ray)) {
    X = ext.rotation().matrix().col(2);
    return false;
  }
  Rotation rotation;
  Eigen::Vector3d center;
  ext.getTransform(lambdaOfRow(cc.camera(), px[1]), center, rotation, false);
  // dist multiplies the ray as the lens returns it, starting from the centre for the pixel's row.
  X = center + dist * (rotation.matrix() * ray);
  return true;
}

}  // namespace projection
}  // namespace velmora
