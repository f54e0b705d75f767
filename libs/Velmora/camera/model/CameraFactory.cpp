/*
 * Builds lens models from a type name or a parameter record and copies a model's values back into
 * such a record. For a record, the variant it holds picks the lens family, and the distortion type
 * or the polynomial length and flags pick the concrete class; name, sensor id and pixel size are
 * set on the finished object. The way back branches on the sensor model the camera reports.
 * Nothing is kept between calls, so results depend only on the arguments.
 */
#include "Velmora/camera/model/CameraFactory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Velmora/camera/lens/FisheyeCamera.h"
#include "Velmora/camera/lens/PerspectiveCamera.h"
#include "Velmora/camera/lens/SphericalCamera.h"

namespace velmora {
namespace {

// A dimension of -1 asks the camera constructor for its default, 8000 for the width and 6000 for
// the height. Other values below 1 are not replaced and make the constructor throw.
constexpr int kDefaultSize = -1;

template <typename Camera>
std::shared_ptr<AbstractCamera> makeDefault() {
  return std::make_shared<Camera>(kDefaultSize, kDefaultSize);
}

// The distortion type is the number of coefficients handed on. Type 0 ignores whatever the record
// has in rd1 to td2, and type 3 ignores td1 and td2, so leftovers there do no harm.
std::shared_ptr<AbstractCamera> createPerspective(const camera::PerspectiveParameters& p, int w,
                                                  int h) {
  switch (p.distortionType) {
    case 0:
      return std::make_shared<PerspectiveCamera0>(p.focal, p.cx, p.cy, w, h);
    case 3:
      return std::make_shared<PerspectiveCamera3>(p.focal, p.cx, p.cy, p.rd1, p.rd2, p.rd3, w, h);
    case 5:
      return std::make_shared<PerspectiveCamera5>(p.focal, p.cx, p.cy, p.rd1, p.rd2, p.rd3, p.td1,
                                                  p.td2, w, h);
    default:
      throw std::runtime_error("AbstractCamera::createCamera() - invalid distortion type.");
  }
}

template <int Degree, bool P0Zero>
std::shared_ptr<AbstractCamera> createFisheyeModel(const camera::FisheyeParameters& p,
                                                   const double* coefficients, int w, int h) {
  const auto& a = p.affine;  // c, d, e, f, cx, cy
  // A symmetric model gets only c as its scale plus the centre a[4], a[5]; d, e and f of the
  // record are dropped without a check that they fit a single scale.
  if (p.symmetric) {
    return std::make_shared<FisheyeCameraSymmetric<Degree, P0Zero>>(coefficients, a[0], a[4], a[5],
                                                                    w, h);
  }
  return std::make_shared<FisheyeCameraFull<Degree, P0Zero>>(coefficients, a[0], a[1], a[2], a[3],
                                                             a[4], a[5], w, h);
}

std::shared_ptr<AbstractCamera> createFisheye(const camera::FisheyeParameters& p, int w, int h) {
  const std::vector<double>& poly = p.polynomial;
  // The length gives the degree, 4 entries for degree 3 and 5 for degree 4. The check has to come
  // first because poly[0] and begin() + 2 below need at least two entries.
  if (poly.size() != 4 && poly.size() != 5) {
    throw std::runtime_error("AbstractCamera::createCamera() - invalid degree of polynomial.");
  }
  // The linear coefficient p1 is fixed at 1 by the models and never passed.
  std::vector<double> free;
  // For {p0, 1, p2, p3, p4} the models receive p0, p2, p3, p4, or p2, p3, p4 when p0zero is set.
  // The order and number must match the chosen template arguments, because only a bare pointer is
  // passed on.
  if (!p.p0zero) free.push_back(poly[0]);
  free.insert(free.end(), poly.begin() + 2, poly.end());
  if (poly.size() == 5) {
    return p.p0zero ? createFisheyeModel<4, true>(p, free.data(), w, h)
                    : createFisheyeModel<4, false>(p, free.data(), w, h);
  }
  return p.p0zero ? createFisheyeModel<3, true>(p, free.data(), w, h)
                  : createFisheyeModel<3, false>(p, free.data(), w, h);
}

// An empty range counts as all zero, which is why a perspective model without distortion
// coefficients is reported as unknown. Negative zero compares equal to zero as well.
bool allZero(const double* values, std::size_t count) {
  return std::all_of(values, values + count, [](double v) { return v == 0.0; });
}

}  // namespace

std::shared_ptr<AbstractCamera> CameraFactory::createCamera(const std::string& typeName) {
  using Maker = std::shared_ptr<AbstractCamera> (*)();
  // The table holds function pointers, so no camera is constructed until a name matches. A new
  // lens model must be added here to be creatable by name.
  static const std::pair<const char*, Maker> kModels[] = {
      {"PerspectiveCamera0", &makeDefault<PerspectiveCamera0>},
      {"PerspectiveCamera3", &makeDefault<PerspectiveCamera3>},
      {"PerspectiveCamera5", &makeDefault<PerspectiveCamera5>},
      {"FisheyeCamera3", &makeDefault<FisheyeCamera3>},
      {"FisheyeCamera3Symmetric", &makeDefault<FisheyeCamera3Symmetric>},
      {"FisheyeCamera30", &makeDefault<FisheyeCamera30>},
      {"FisheyeCamera30Symmetric", &makeDefault<FisheyeCamera30Symmetric>},
      {"FisheyeCamera40", &makeDefault<FisheyeCamera40>},
      {"FisheyeCamera40Symmetric", &makeDefault<FisheyeCamera40Symmetric>},
      {"FisheyeCamera4", &makeDefault<FisheyeCamera4>},
      {"FisheyeCamera4Symmetric", &makeDefault<FisheyeCamera4Symmetric>},
      {"SphericalCamera", &makeDefault<SphericalCamera>},
  };
  for (const auto& [name, make] : kModels) {
    if (typeName == name) return make();
  }
  throw std::runtime_error("AbstractCamera::createCamera() - invalid '" + typeName +
                           "' parameter!");
}

std::shared_ptr<AbstractCamera> CameraFactory::createCamera(const camera::SensorParameters& s) {
  // std::get_if gives null for a valueless variant, so without this check such a record would fall
  // through to the last branch and come out as a spherical camera.
  if (s.model.valueless_by_exception()) {
    throw std::runtime_error("No known model specific parameter set type.");
  }
  std::shared_ptr<AbstractCamera> created;
  if (const auto* p = std::get_if<camera::PerspectiveParameters>(&s.model)) {
    created = createPerspective(*p, s.width, s.height);
  } else if (const auto* f = std::get_if<camera::FisheyeParameters>(&s.model)) {
    created = createFisheye(*f, s.width, s.height);
  } else {
    created = std::make_shared<SphericalCamera>(s.width, s.height);
  }
  // The constructors above take only lens values and image size, so these setters are shared by
  // the three branches.
  created->setCameraName(s.name, s.name);
  created->setSensorID(s.sensorId);
  created->setPixelSize(s.pixelSize);
  return created;
}

camera::SensorParameters CameraFactory::sensorParameters(const AbstractCamera* camera) {
  camera::SensorParameters s;
  s.name = camera->cameraName();
  s.sensorId = camera->sensorId();
  s.width = camera->width();
  s.height = camera->height();
  s.pixelSize = camera->pixelSize();
  switch (camera->sensorModel()) {
    case SensorModel::SPHERICAL:
      s.model = camera::SphericalParameters{};
      return s;
    case SensorModel::FISHEYE: {
      const auto& fisheye = dynamic_cast<const FisheyeCamera&>(*camera);
      camera::FisheyeParameters f;
      auto& a = f.affine;
      fisheye.getAffineTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
      f.symmetric = fisheye.isAffineSymmetric();
      f.p0zero = fisheye.p0zero();
      // The full polynomial is stored, fixed coefficients included, because createFisheye counts
      // positions from p0 and takes the degree from the length.
      f.polynomial = fisheye.polynomAll();
      s.model = f;
      return s;
    }
    case SensorModel::PERSPECTIVE: {
      const auto* perspective = dynamic_cast<const PerspectiveCamera*>(camera);
      const std::string& type = camera->typeName();
      // Being a PerspectiveCamera is not enough: the exact type name is checked too, so that a
      // record is written only for the three classes createPerspective can rebuild.
      if (perspective == nullptr || (type != "PerspectiveCamera0" && type != "PerspectiveCamera3" &&
                                     type != "PerspectiveCamera5")) {
        throw std::runtime_error("SensorParameters: AbstractCamera type not defined.");
      }
      camera::PerspectiveParameters p;
      p.focal = perspective->getFocal();
      p.cx = perspective->getCx();
      p.cy = perspective->getCy();
      const Eigen::VectorXd d = perspective->distortionParameters();
      // The coefficient count doubles as the distortion type. Five values come as rd1, rd2, rd3,
      // td1, td2; with three, the first block below runs alone and the tangential terms keep their
      // zero defaults.
      p.distortionType = static_cast<std::uint64_t>(d.size());
      if (d.size() >= 3) {
        p.rd1 = d[0];
        p.rd2 = d[1];
        p.rd3 = d[2];
      }
      if (d.size() == 5) {
        p.td1 = d[3];
        p.td2 = d[4];
      }
      s.model = p;
      return s;
    }
  }
  throw std::runtime_error("SensorParameters: AbstractCamera sensorModel not defined.");
}

bool unknownDistortionParams(const AbstractCamera& camera) {
  switch (camera.sensorModel()) {
    case SensorModel::SPHERICAL:
      return false;
    case SensorModel::FISHEYE: {
      const std::vector<double> p = dynamic_cast<const FisheyeCamera&>(camera).polynomAll();
      return allZero(p.data(), p.size());
    }
    case SensorModel::PERSPECTIVE: {
      const Eigen::VectorXd d =
          dynamic_cast<const PerspectiveCamera&>(camera).distortionParameters();
      return allZero(d.data(), static_cast<std::size_t>(d.size()));
    }
  }
  return true;
}

}  // namespace velmora
