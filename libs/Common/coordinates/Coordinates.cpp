/*
 * Keeps a coordinate system as a GDAL transformation from WGS 84, whose target is the system
 * itself, plus the inverse. Text goes through TransformationHelper::import, which builds both
 * directions at once, while Transverse Mercator parameters go through createTransformations, which
 * leaves the inverse to be made on first use. Either way a new helper is completed first and
 * install then swaps it in under m_mutex, so a failure leaves the object as it was. Conversions
 * and queries take the same mutex, because they use the shared GDAL objects and may create the
 * inverse.
 */
#include "Common/coordinates/Coordinates.h"

#include "Common/coordinates/detail/TransformationHelper.h"
#include "Common/coordinates/detail/UtmZone.h"
#include "Common/utils/StringUtils.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/sys/ThreadEnds.h"

#include <cpl_conv.h>
#include <cpl_error.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace quarn::coordinates {
namespace detail {
namespace {

// The AXIS entries put latitude first, which is why conversions pass latitude as x and longitude
// as y.
constexpr const char* kWgs84Wkt =
    "GEOGCS[\"WGS 84\","
    "DATUM[\"WGS_1984\","
    "SPHEROID[\"WGS 84\",6378137,298.257223563,AUTHORITY[\"EPSG\",\"7030\"]],"
    "AUTHORITY[\"EPSG\",\"6326\"]],"
    "PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],"
    "UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],"
    "AXIS[\"Latitude\",NORTH],"
    "AXIS[\"Longitude\",EAST],"
    "AUTHORITY[\"EPSG\",\"4326\"]]";

}  // namespace

void transformationDeleter(OGRCoordinateTransformation* transformation) {
  OGRCoordinateTransformation::DestroyCT(transformation);
}

OGRSpatialReference makeWgs84() {
  OGRSpatialReference wgs84;
  if (wgs84.importFromWkt(kWgs84Wkt) != OGRERR_NONE) {
    throw CoordinatesError("Cannot build the WGS 84 coordinate system" +
                           velmora::gdal::lastErrorReason());
  }
  return wgs84;
}

ImportStatus TransformationHelper::import(const std::string& text) {
  // GDAL keeps a PROJ context per thread, destroyed with the thread's
  // thread_local objects: a pool thread's end must come before the exit
  // destroys PROJ's statics.
  velmora::sys::awaitThisThreadsEnd();
  OGRSpatialReference system;
  velmora::gdal::clearLastError();
  // The text may come from outside (a user, a .prj file): it names a
  // coordinate system only, so it must not make the library open files or URLs.
  if (system.SetFromUserInput(text.c_str(),
                              OGRSpatialReference::SET_FROM_USER_INPUT_LIMITATIONS_get()) !=
      OGRERR_NONE) {
    return ImportStatus::CANNOT_IMPORT;
  }
  // Fills in the EPSG authority of texts that lack one, for guessEPSG; a
  // system that stays unidentified is still valid.
  system.AutoIdentifyEPSG();

  // A local is enough here: a transformation holds its own copies of both systems, which is also
  // what lets getSrs hand out the target later.
  const OGRSpatialReference wgs84 = makeWgs84();
  TransformationPtr fromWgs84(OGRCreateCoordinateTransformation(&wgs84, &system));
  if (!fromWgs84) {
    return ImportStatus::NO_TRANSFORMATION_FROM_WGS84;
  }
  TransformationPtr toWgs84(OGRCreateCoordinateTransformation(&system, &wgs84));
  if (!toWgs84) {
    return ImportStatus::NO_TRANSFORMATION_TO_WGS84;
  }
  // Both members change only after both directions exist, so a failed import keeps the previous
  // pair.
  m_fromWgs84 = std::move(fromWgs84);
  m_toWgs84 = std::move(toWgs84);
  return ImportStatus::OK;
}

bool TransformationHelper::createTransformations(const OGRSpatialReference& system) {
  velmora::sys::awaitThisThreadsEnd();  // as in import
  const OGRSpatialReference wgs84 = makeWgs84();
  TransformationPtr fromWgs84(OGRCreateCoordinateTransformation(&wgs84, &system));
  if (!fromWgs84) {
    return false;
  }
  m_fromWgs84 = std::move(fromWgs84);
  // The old inverse belongs to the replaced system; emptying it makes toWgs84 build one for the
  // new system.
  m_toWgs84.reset();
  return true;
}

// The pointer belongs to the transformation and is valid only until m_fromWgs84 is replaced, so
// the methods that read an installed helper hold m_mutex while using it. It is null until a system
// has been set.
OGRSpatialReference* TransformationHelper::getSrs() const {
  return m_fromWgs84 ? m_fromWgs84->GetTargetCS() : nullptr;
}

// Builds the inverse on the first call after createTransformations and keeps it for later ones.
// This const method therefore writes m_toWgs84, and two threads must not enter it together;
// unitsToLatLng calls it under m_mutex.
OGRCoordinateTransformation& TransformationHelper::toWgs84() const {
  if (!m_toWgs84) {
    const OGRSpatialReference wgs84 = makeWgs84();
    velmora::gdal::clearLastError();
    m_toWgs84.reset(OGRCreateCoordinateTransformation(getSrs(), &wgs84));
    if (!m_toWgs84) {
      throw CoordinatesError("Cannot create conversion to WGS84" +
                             velmora::gdal::lastErrorReason());
    }
  }
  return *m_toWgs84;
}

}  // namespace detail

namespace {

using detail::ImportStatus;
using detail::TransformationHelper;

constexpr const char* kDefaultWkt =
    "PROJCS[\"WGS 84 / UTM zone 32N\","
    "GEOGCS[\"WGS 84\","
    "DATUM[\"WGS_1984\","
    "SPHEROID[\"WGS 84\",6378137,298.257223563,AUTHORITY[\"EPSG\",\"7030\"]],"
    "AUTHORITY[\"EPSG\",\"6326\"]],"
    "PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],"
    "UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],"
    "AUTHORITY[\"EPSG\",\"4326\"]],"
    "PROJECTION[\"Transverse_Mercator\"],"
    "PARAMETER[\"latitude_of_origin\",0],"
    "PARAMETER[\"central_meridian\",9],"
    "PARAMETER[\"scale_factor\",0.9996],"
    "PARAMETER[\"false_easting\",500000],"
    "PARAMETER[\"false_northing\",0],"
    "UNIT[\"metre\",1,AUTHORITY[\"EPSG\",\"9001\"]],"
    "AXIS[\"Easting\",EAST],"
    "AXIS[\"Northing\",NORTH],"
    "AUTHORITY[\"EPSG\",\"32632\"]]";

// Added to a zone number these give the EPSG code: zone 32 is 32632 in the north and 32732 in the
// south.
constexpr int kUtmNorthBase = 32600;
constexpr int kUtmSouthBase = 32700;
constexpr double kMaxProjectionLatitude = 84.0;

// Imports `text` into a new helper, throwing the failure of the import.
std::unique_ptr<TransformationHelper> importOrThrow(const std::string& text) {
  auto transformations = std::make_unique<TransformationHelper>();
  switch (transformations->import(text)) {
    case ImportStatus::OK:
      return transformations;
    case ImportStatus::CANNOT_IMPORT:
      throw InvalidCoordinateSystem("Cannot import this string: " + text +
                                    velmora::gdal::lastErrorReason());
    case ImportStatus::NO_TRANSFORMATION_FROM_WGS84:
      throw InvalidCoordinateSystem("Cannot convert from WGS84 to this: " + text +
                                    velmora::gdal::lastErrorReason());
    case ImportStatus::NO_TRANSFORMATION_TO_WGS84:
      throw InvalidCoordinateSystem("Cannot convert to WGS84 to this: " + text +
                                    velmora::gdal::lastErrorReason());
  }
  throw std::logic_error("unknown import status");
}

// WGS 84 Transverse Mercator in metres, latitude of origin 0.
OGRSpatialReference localTransverseMercator(double centralMeridian, double scaleFactor,
                                            double falseNorthing, double falseEasting) {
  OGRSpatialReference system = detail::makeWgs84();
  velmora::gdal::clearLastError();
  if (system.SetProjCS("WGS 84 / Local Coordinate System TM") != OGRERR_NONE) {
    throw CoordinatesError("Cannot create Transverse Mercator projection CS" +
                           velmora::gdal::lastErrorReason());
  }
  // SetTM takes the false easting before the false northing, the reverse of this function's own
  // parameters.
  if (system.SetTM(0.0, centralMeridian, scaleFactor, falseEasting, falseNorthing) != OGRERR_NONE) {
    throw CoordinatesError("Cannot create local OGRSpatialReference local Transverse Mercator" +
                           velmora::gdal::lastErrorReason());
  }
  if (system.SetLinearUnits("Meter", 1.0) != OGRERR_NONE) {
    throw CoordinatesError("Cannot create UNIT for Transverse Mercator projection" +
                           velmora::gdal::lastErrorReason());
  }
  return system;
}

}  // namespace

Coordinates::Coordinates() : Coordinates(std::string(kDefaultWkt)) {}

Coordinates::Coordinates(const std::string& text) { initTransformations(text); }

Coordinates::Coordinates(const LatLng& point, TransverseMercatorType type) {
  if (std::abs(point.lat) > kMaxProjectionLatitude) {
    throw std::out_of_range("Coordinates: Latitude must be in range [-84, 84]");
  }
  if (type == TransverseMercatorType::UTM) {
    // Latitude 0 counts as north. For zone 32, latitude 50 selects EPSG:32632 and latitude -10
    // selects EPSG:32732.
    const int base = point.lat < 0.0 ? kUtmSouthBase : kUtmNorthBase;
    initTransformations("EPSG:" + std::to_string(base + detail::utmZone(point.lng)));
    return;
  }
  // The unshifted projection is set up only to read the point's northing; its way back to
  // WGS 84, made on first use, is never made.
  initTransformations(point.lng, 1.0, 0.0, 0.0);
  // With the central meridian at the point, its easting is already 0 and only the northing has to
  // be removed. At latitude 45 it is about 4,984,944 m, so the second projection gets a false
  // northing of about -4,984,944 and the point lands at (0, 0).
  const Eigen::Vector2d units = latLngToUnits(point);
  initTransformations(point.lng, 1.0, -units.y(), 0.0);
}

Coordinates::Coordinates(const Coordinates& other) { initTransformations(other.getWkt(false)); }

// getWkt has released the other object's mutex before install locks this one, so the two are not
// held together. A moved-from source throws std::logic_error and leaves this object unchanged.
Coordinates& Coordinates::operator=(const Coordinates& other) {
  if (this != &other) {
    initTransformations(other.getWkt(false));
  }
  return *this;
}

// The mutex itself cannot move, so this object starts with its own; `other` is left with a null
// helper.
Coordinates::Coordinates(Coordinates&& other) noexcept {
  std::lock_guard<std::mutex> lock(other.m_mutex);
  m_transformations = std::move(other.m_transformations);
  m_leftHanded = other.m_leftHanded;
}

Coordinates& Coordinates::operator=(Coordinates&& other) noexcept {
  if (this == &other) {
    return *this;
  }
  // The helper passes through locals so that only one mutex is held at a time; holding both could
  // deadlock two threads that move the same two objects in opposite directions.
  std::unique_ptr<TransformationHelper> taken;
  bool leftHanded = false;
  {
    std::lock_guard<std::mutex> lock(other.m_mutex);
    taken = std::move(other.m_transformations);
    leftHanded = other.m_leftHanded;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  m_transformations = std::move(taken);
  m_leftHanded = leftHanded;
  return *this;
}

Coordinates::~Coordinates() = default;

void Coordinates::initTransformations(const std::string& text) { install(importOrThrow(text)); }

void Coordinates::initTransformations(double centralMeridian, double scaleFactor,
                                      double falseNorthing, double falseEasting) {
  const OGRSpatialReference system =
      localTransverseMercator(centralMeridian, scaleFactor, falseNorthing, falseEasting);
  auto transformations = std::make_unique<TransformationHelper>();
  if (!transformations->createTransformations(system)) {
    throw CoordinatesError("Cannot create conversion for local CS" +
                           velmora::gdal::lastErrorReason());
  }
  install(std::move(transformations));
}

// Takes ownership of a helper that already has its forward transformation, since getSrs is
// dereferenced unchecked. The axis is read before locking because no other thread can reach the
// new helper yet.
void Coordinates::install(std::unique_ptr<TransformationHelper> transformations) {
  OGRAxisOrientation orientation = OAO_Other;
  transformations->getSrs()->GetAxis(nullptr, 0, &orientation);
  // The default UTM system starts with an EAST axis and gives false; a latitude-first system such
  // as EPSG:4326 starts with NORTH and gives true.
  const bool leftHanded = orientation == OAO_North || orientation == OAO_South;

  std::lock_guard<std::mutex> lock(m_mutex);
  m_transformations = std::move(transformations);
  m_leftHanded = leftHanded;
}

const TransformationHelper& Coordinates::transformations() const {
  if (!m_transformations) {
    throw std::logic_error("Coordinates: no coordinate system (moved-from object)");
  }
  return *m_transformations;
}

Eigen::Vector2d Coordinates::latLngToUnits(const LatLng& point) const {
  if (std::abs(point.lat) > 90.0) {
    throw std::out_of_range("Latitude must be in range [-90, 90]");
  }
  double x = point.lat;
  // fmod keeps the sign and drops whole turns: 370 becomes 10 and -370 becomes -10, while -190
  // stays as it is.
  double y = std::fmod(point.lng, 360.0);
  std::lock_guard<std::mutex> lock(m_mutex);
  transformations().fromWgs84().Transform(1, &x, &y, nullptr, nullptr);
  return {x, y};
}

LatLng Coordinates::unitsToLatLng(const Eigen::Vector2d& units) const {
  double x = units.x();
  double y = units.y();
  std::lock_guard<std::mutex> lock(m_mutex);
  transformations().toWgs84().Transform(1, &x, &y, nullptr, nullptr);
  return {x, y};
}

std::string Coordinates::getWkt(bool pretty) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const OGRSpatialReference& system = *transformations().getSrs();
  char* wkt = nullptr;
  if (pretty) {
    system.exportToPrettyWkt(&wkt, FALSE);
  } else {
    system.exportToWkt(&wkt);
  }
  // The text is copied before it is freed, and CPLFree is required because GDAL allocated the
  // buffer; a null result becomes an empty string.
  std::string result = wkt ? wkt : "";
  CPLFree(wkt);
  return result;
}

bool Coordinates::isSupportedStr(const std::string& text, bool projectedOnly) {
  // A probe: failures are answers here, not errors worth GDAL's report.
  CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
  TransformationHelper transformations;
  // The order matters: getSrs is non-null only after a successful import, and && stops before it
  // otherwise.
  return transformations.import(text) == ImportStatus::OK &&
         (!projectedOnly || transformations.getSrs()->IsProjected());
}

bool Coordinates::isProjected() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return transformations().getSrs()->IsProjected();
}

std::string Coordinates::getName() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const char* name = transformations().getSrs()->GetName();
  return name ? name : "";
}

int Coordinates::guessEPSG() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const OGRSpatialReference& system = *transformations().getSrs();
  // The key picks the outermost node. A projected system also contains a GEOGCS with a code of its
  // own, so asking for that would give 4326 for the default system instead of 32632. Systems that
  // are neither geographic nor projected give -1.
  const char* key = system.IsGeographic() ? "GEOGCS" : system.IsProjected() ? "PROJCS" : nullptr;
  if (!key || !utils::ignoreCaseEqual(system.GetAuthorityName(key), "EPSG")) {
    return -1;
  }
  const char* code = system.GetAuthorityCode(key);
  return code ? std::atoi(code) : -1;
}

bool Coordinates::isLeftHanded() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_leftHanded;
}

}  // namespace quarn::coordinates
