/*
 * Resolves an image's metadata to lens parameters, pixel ranges, band descriptions and rig
 * geometry. The constructor parses up to two XML documents and sets the order in which sources are
 * tried; lookups walk that order and stop at the first source that delivers. Camera lookups in a
 * document build an id from model, lens, focal length and image size, search a cache, and on a
 * miss read the document and store the result, even an absent one. Rig lookups work alike but are
 * keyed by model and store only successes. One shared mutex guards the caches, and cached camera
 * entries reach callers through a callback instead of a copy.
 */
#include "Meridane/cameradb/include/cameradb/Cameradb.h"

#include <array>
#include <charconv>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"

namespace quarn::cameradb {

namespace {

using cameralens::CameraParameters;
using cameralens::CameraType;
using Lens = std::pair<CameraParameters<double>, CameraType>;

// The document gives pixel sizes in micrometres: 2.4 becomes 0.0024 mm.
constexpr double kMmPerUm = 1e-3;
// Rig translations are written in millimetres and handed out in metres: 25 becomes 0.025.
constexpr double kMPerMm = 1e-3;
// Smallest fisheye "c" still usable as a divisor; anything below it marks the lens as invalid.
constexpr double kMinFisheyeC = 1e-9;

// A fixed set of characters, so ids do not vary with the C locale as they could with std::isspace.
bool isIdWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Writes without a bounds check, so the caller must provide room for text.size() characters.
// Returns the position after the last one written; "FC 6310" yields "FC6310".
char* copyWithoutWhitespace(const std::string& text, char* out) {
  for (const char c : text) {
    if (!isIdWhitespace(c)) *out++ = c;
  }
  return out;
}

// "%.1f" of a float. A float times ten is exact in a double, so rounding that product to an
// integer (in the current rounding mode, as printf does) gives the digits; to_chars's general
// fixed-precision path costs several times more and is left for huge values, infinity and NaN.
char* writeOneDecimal(float value, char* out, char* last) {
  // For example 8.8f is slightly above 8.8; times ten it rounds to 88 and prints as "8.8". A tie
  // such as 0.25 gives 2.5, which the default rounding mode takes to 2, hence "0.2".
  const double tenths = std::nearbyint(static_cast<double>(value) * 10.0);
  constexpr double kMaxExactTenths = 1e18;  // well inside std::uint64_t
  // The negated comparison is also true for NaN, which must not reach the integer cast below.
  if (!(std::fabs(tenths) < kMaxExactTenths)) {
    return std::to_chars(out, last, static_cast<double>(value), std::chars_format::fixed, 1).ptr;
  }
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(tenths));
  // The magnitude has lost the sign, so it is taken from the value itself: -0.04 has magnitude 0
  // and still prints as "-0.0", like printf.
  if (std::signbit(value)) *out++ = '-';
  out = std::to_chars(out, last, magnitude / 10).ptr;
  *out++ = '.';
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// Replaces the content of `id`, keeping its capacity. Every cached lookup builds an id, and a
// stream would copy the shared global locale (an atomic count that all loader threads bounce
// between them), so the numbers are written with std::to_chars, which prints exactly as the
// classic locale's "%.1f" and "%u" do.
void assignCameraId(std::string& id, const image::Metadata& metadata,
                    const std::string& lensModel) {
  // Four separators, a float in fixed notation with its sign and one decimal (at most 42
  // characters) and two 32-bit integers.
  constexpr std::size_t kMaxNumbersAndSeparators = 4 + 42 + 2 * 10;
  // Grows to an upper bound first, because the writes below go through a raw pointer. Removing
  // whitespace can only shorten the two texts, so their full sizes are enough.
  id.resize(metadata.model.size() + lensModel.size() + kMaxNumbersAndSeparators);
  char* out = &id[0];
  char* const last = out + id.size();
  out = copyWithoutWhitespace(metadata.model, out);
  *out++ = '_';
  // An empty lens model drops its separator too: "FC6310_8.8_5472x3648" without a lens,
  // "FC6310_L1_8.8_5472x3648" with lens "L1". Documents must spell their camera names in exactly
  // this form to be found.
  if (!lensModel.empty()) {
    out = copyWithoutWhitespace(lensModel, out);
    *out++ = '_';
  }
  out = writeOneDecimal(static_cast<float>(metadata.focalLength), out, last);
  *out++ = '_';
  // The cast to 32 bits keeps the number within the ten digits reserved above.
  out = std::to_chars(out, last, static_cast<std::uint32_t>(metadata.width)).ptr;
  *out++ = 'x';
  out = std::to_chars(out, last, static_cast<std::uint32_t>(metadata.height)).ptr;
  // Cuts the id to the part actually written; shrinking a string this way does not release its
  // capacity.
  id.resize(static_cast<std::size_t>(out - id.data()));
}

// Variant that returns a new string, for the path that reads the document, where an allocation
// matters little.
std::string makeCameraId(const image::Metadata& metadata, const std::string& lensModel) {
  std::string id;
  assignCameraId(id, metadata, lensModel);
  return id;
}

// Tries the primary id as a camera name, then the camera that the mappings section assigns to the
// fallback id. The fallback id is never tried as a camera name itself. The cursor is null when
// both attempts fail.
XMLparser::CameraCursor findCameraCursor(const XMLparser& parser, const CameraIds& ids) {
  XMLparser::CameraCursor cursor = parser.findCamera(ids.primary);
  if (!cursor.isNull()) return cursor;
  // An id without a mapping comes back as an empty string, for which findCamera returns a null
  // cursor, so no separate check is needed.
  const std::string mapped = parser.getMapping(ids.fallback);
  cursor = parser.findCamera(mapped);
  if (!cursor.isNull()) {
    QUARN_LOG(log::LogLevel::DEBUG)
        << "Alias search succeeded: alias [" << ids.fallback << "] camera [" << mapped << "]";
  }
  return cursor;
}

// A lens field's number, or its default when the field is missing or not a number.
double fieldOr(const XMLparser& parser, XMLparser::CameraCursor camera, const char* field,
               double fallback) {
  const double value = utils::stodFixedLocale(parser.getCameraField(camera, field));
  // NaN stands for text without a number, so a 0 written in the document is kept and not replaced
  // by the fallback.
  return std::isnan(value) ? fallback : value;
}

// Builds the lens of one document entry, converting millimetres to pixels. An empty result means
// that the entry has no usable lens; the caller still keeps its pixel range and bands.
std::optional<Lens> extractCameraParametersFromXML(const XMLparser& parser,
                                                   XMLparser::CameraCursor camera,
                                                   const std::string& id) {
  // The message opens a bracket before the id, so each `why` text has to begin with "]".
  const auto reject = [&id](const char* why) {
    QUARN_LOG(log::LogLevel::WARNING) << "Camera [" << id << why;
    return std::nullopt;
  };
  const std::string lensType = parser.getCameraField(camera, "lensType");
  CameraType type;
  if (lensType == "fisheye") {
    type = CameraType::FISHEYE;
  } else if (lensType == "perspective") {
    type = CameraType::PERSPECTIVE;
  } else {
    return reject("] in DB without proper lensType field");
  }
  // An entry without a pixel size gives no lens on purpose: the images' own metadata do.
  const char* pixelSizeField = parser.getCameraField(camera, "pixelSize");
  if (pixelSizeField == nullptr || *pixelSizeField == '\0') {
    QUARN_LOG(log::LogLevel::DEBUG) << "Camera [" << id << "] in DB has no lens of its own";
    return std::nullopt;
  }
  const double pixelSizeMm = fieldOr(parser, camera, "pixelSize", 0.0) * kMmPerUm;
  // Text that is not a number was turned into 0 and ends here as well. The check must come before
  // the divisions by the pixel size below.
  if (!(pixelSizeMm > 0.0)) return reject("] in DB with invalid pixelSize");

  CameraParameters<double> p;
  // Millimetres divided by the pixel size give pixels: 6.6 mm at 0.0024 mm per pixel is 2750.
  p.principalPoint = Eigen::Vector2d(fieldOr(parser, camera, "principalPointXmm", 0.0),
                                     fieldOr(parser, camera, "principalPointYmm", 0.0)) /
                     pixelSizeMm;
  // Perspective lenses keep this zero skew; the fisheye branch overwrites it with "d" and "e".
  p.skew.setZero();
  if (type == CameraType::PERSPECTIVE) {
    // Slot 0 holds 1 and K1, K2, K3 go to slots 2, 4 and 6 with zeros between them. extractDJI and
    // extractSpecialized fill perspective lenses in the same layout, so a change here has to be
    // made there too.
    p.radial << 1, 0, fieldOr(parser, camera, "radialK1", 0.0), 0,
        fieldOr(parser, camera, "radialK2", 0.0), 0, fieldOr(parser, camera, "radialK3", 0.0);
    p.tangential << fieldOr(parser, camera, "tangentialT1", 0.0),
        fieldOr(parser, camera, "tangentialT2", 0.0);
    // 8.8 mm at 0.0024 mm per pixel gives about 3666.7 pixels. A missing field gives 0, which the
    // focal check at the end refuses.
    p.focal = fieldOr(parser, camera, "focalLengthmm", 0.0) / pixelSizeMm;
    p.aspectRatio = 1.0;
  } else {
    // Unlike the perspective layout, the fisheye coefficients fill slots 0 to 3 without gaps, and
    // a missing poly1 counts as 1.
    p.radial << fieldOr(parser, camera, "poly1", 1.0), fieldOr(parser, camera, "poly2", 0.0),
        fieldOr(parser, camera, "poly3", 0.0), fieldOr(parser, camera, "poly4", 0.0), 0, 0, 0;
    p.tangential.setZero();
    double c = fieldOr(parser, camera, "c", -1.0);
    // Zero, tiny and negative values all become -1, which keeps the division by c below away from
    // zero and lets the focal check refuse the lens.
    if (c < kMinFisheyeC) c = -1.0;
    p.skew << fieldOr(parser, camera, "d", 0.0), fieldOr(parser, camera, "e", 0.0);
    // "c" is taken as it stands, without division by the pixel size, and "f" is expressed relative
    // to it: c = 1800 and f = 1809 give an aspect ratio of 1.005.
    p.focal = c;
    p.aspectRatio = fieldOr(parser, camera, "f", 0.0) / c;
  }
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(p.focal > 0.0)) return reject("] in DB with invalid focal length");
  return Lens{p, type};
}

// Gives one weight per band in document order. A band without the attribute still takes a slot, so
// weights and band descriptions share their indices.
std::vector<double> extractBandWeightsFromXML(const std::vector<XMLparser::AttributeMap>& bands) {
  std::vector<double> weights;
  for (const auto& band : bands) {
    const auto it = band.find("weight");
    weights.push_back(utils::stodFixedLocale(it != band.end() ? it->second : std::string()));
  }
  return weights;
}

// Keeps the attributes as text, empty where one is missing; updateMetadataWithBands turns the
// wavelengths into numbers later.
std::vector<DbBand> extractBandConfigFromXML(const std::vector<XMLparser::AttributeMap>& bands) {
  const auto text = [](const XMLparser::AttributeMap& band, const char* key) {
    const auto it = band.find(key);
    return it != band.end() ? it->second : std::string();
  };
  std::vector<DbBand> config;
  for (const auto& band : bands) {
    config.push_back({text(band, "name"), text(band, "centralWaveLength"), text(band, "width")});
  }
  return config;
}

// A missing attribute counts as 0, so a rig entry may leave out the angles, offsets or tolerances
// that are zero.
double rigNumber(const XMLparser::AttributeMap& attributes, const char* name) {
  const auto it = attributes.find(name);
  return it != attributes.end() ? utils::stodFixedLocale(it->second) : 0.0;
}

Eigen::Vector3d rigTriple(const XMLparser::AttributeMap& attributes, const char* x, const char* y,
                          const char* z) {
  return {rigNumber(attributes, x), rigNumber(attributes, y), rigNumber(attributes, z)};
}

// A wavelength of the metadata's integer lists; an unreadable text gives 0.
int wavelengthNm(const std::string& text) {
  // Rounds to the nearest integer with halves away from zero: "559.5" gives 560.
  const double value = utils::stodFixedLocale(text);
  // The test has to precede lround, whose result is unspecified for NaN and infinity.
  return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0;
}

}  // namespace

// The primary id includes the lens model and the fallback leaves it out; for metadata without a
// lens model the two are equal.
CameraIds makeCameraIds(const image::Metadata& metadata) {
  return {makeCameraId(metadata, metadata.lensModel), makeCameraId(metadata, {})};
}

std::string cameraParameterSourceToString(const CameraParameterSource& source) {
  // There is no default label, so compilers that check enum switches can point out a source added
  // without a name. A value outside the enumerators falls through to the empty string.
  switch (source) {
    case CameraParameterSource::NOT_AVAILABLE:
      return "NOT_AVAILABLE";
    case CameraParameterSource::EXIF_DJI:
      return "EXIF_DJI";
    case CameraParameterSource::EXIF_SPECIALIZED:
      return "EXIF_SPECIALIZED";
    case CameraParameterSource::XML_USER_DATABASE:
      return "XML_USER_DATABASE";
    case CameraParameterSource::XML_VELMORA_DATABASE:
      return "XML_VELMORA_DATABASE";
  }
  return {};
}

// Runs the parser's constructor and discards the result. It therefore tests size, nesting, XML
// syntax and the presence of an element, but not whether the root or the sections are those of a
// camera database.
bool isValidCameraXML(const std::string& xml) {
  try {
    XMLparser parser(xml);
    return true;
  } catch (const DocumentFormatError&) {
    return false;
  }
}

// An empty or malformed document does not make construction fail: its parser stays null and its
// source is left out of the list, while the metadata sources are always present.
Cameradb::Cameradb(const CameraXmlStrings& xml) {
  const auto parse = [](const std::string& text, const char* failure) {
    std::unique_ptr<XMLparser> parser;
    if (text.empty()) return parser;
    try {
      parser = std::make_unique<XMLparser>(text);
    } catch (const DocumentFormatError& e) {
      QUARN_LOG(log::LogLevel::ERROR) << failure;
      QUARN_LOG(log::LogLevel::DEBUG) << e.what();
    }
    return parser;
  };
  m_builtInParser = parse(xml.builtInXml, "Error parsing Velmora camera database");
  m_userParser = parse(xml.userXml, "Error parsing user-provided camera database");
  // The order of insertion is the priority: a user document overrides the image's metadata, which
  // overrides the built-in document. An XML source is listed only if its parser exists, and
  // getRigInfo dereferences the parsers on the strength of that.
  if (m_userParser) m_sources.push_back(CameraParameterSource::XML_USER_DATABASE);
  m_sources.push_back(CameraParameterSource::EXIF_DJI);
  m_sources.push_back(CameraParameterSource::EXIF_SPECIALIZED);
  if (m_builtInParser) m_sources.push_back(CameraParameterSource::XML_VELMORA_DATABASE);
}

// Returns the source that supplied the lens. A source that fails may already have written part of
// `out`, so its lens is meaningful only when the result is not NOT_AVAILABLE.
CameraParameterSource Cameradb::getCameraParameters(const image::Metadata& metadata,
                                                    DbCameraParameters& out) const {
  for (const CameraParameterSource source : m_sources) {
    bool fromMetadata = false;
    switch (source) {
      case CameraParameterSource::EXIF_DJI:
        fromMetadata = extractDJI(metadata, out.parameters, out.type);
        break;
      case CameraParameterSource::EXIF_SPECIALIZED:
        fromMetadata = extractSpecialized(metadata, out.parameters, out.type);
        break;
      case CameraParameterSource::XML_USER_DATABASE:
      case CameraParameterSource::XML_VELMORA_DATABASE:
        // An entry without a lens counts as a failure here, so the search moves on to the next
        // source.
        if (extractFullCameraParametersFromXmlSource(source, metadata, out)) return source;
        break;
      default:
        break;
    }
    if (fromMetadata) {
      // Metadata supplies just the lens; pixel range and band weights are added from the built-in
      // document. If it has no entry, the lens is still returned and those two members keep what
      // the caller passed in.
      if (!extractPixelRangeAndBandWeightsFromXmlSource(CameraParameterSource::XML_VELMORA_DATABASE,
                                                        metadata, out)) {
        QUARN_LOG(log::LogLevel::WARNING)
            << "Could not read pixel range and band weights from camera DB";
      }
      return source;
    }
  }
  return CameraParameterSource::NOT_AVAILABLE;
}

// Takes the first source with a non-empty band list. The result always holds a vector, empty when
// no source has one, and updateMetadataWithBands dereferences it without a check for that reason.
std::optional<std::vector<DbBand>> Cameradb::getBandConfig(const image::Metadata& metadata) const {
  for (const CameraParameterSource source : m_sources) {
    std::optional<std::vector<DbBand>> bands;
    extractCameraInfoFromXmlSource(source, metadata,
                                   [&bands](const std::optional<CameraInfo>& info) {
                                     // The list is copied because `info` may refer to a cache
                                     // entry that is protected only while this callback runs.
                                     if (info && info->bandConfig && !info->bandConfig->empty())
                                       bands = info->bandConfig;
                                   });
    if (bands) return bands;
  }
  return std::vector<DbBand>();
}

// Band names already present are left alone and count as success; false means that no source
// describes the bands.
bool Cameradb::updateMetadataWithBands(image::Metadata& metadata) const {
  if (!metadata.bandNames.empty()) return true;
  const std::optional<std::vector<DbBand>> bands = getBandConfig(metadata);
  if (bands->empty()) return false;
  // Each band appends one entry to all three lists, unreadable wavelengths included as 0, so that
  // the lists grow in step.
  for (const DbBand& band : *bands) {
    metadata.bandNames.push_back(band.name);
    metadata.centralWavelengths.push_back(wavelengthNm(band.centralWaveLength));
    metadata.wavelengthFwhms.push_back(wavelengthNm(band.width));
  }
  return true;
}

// Tries the documents in priority order; metadata sources match neither test and are passed over.
// `out` should be empty on entry, because a read from the document appends to it.
bool Cameradb::getRigInfo(const image::Metadata& metadata, std::vector<RigInfo>& out) {
  for (const CameraParameterSource source : m_sources) {
    if (source == CameraParameterSource::XML_VELMORA_DATABASE &&
        extractRigInfoFromCacheOrXML(*m_builtInParser, m_builtInRigCache, metadata, out)) {
      return true;
    }
    if (source == CameraParameterSource::XML_USER_DATABASE &&
        extractRigInfoFromCacheOrXML(*m_userParser, m_userRigCache, metadata, out)) {
      return true;
    }
  }
  return false;
}

// Turns the callback interface into a return value. Every path of the lookup calls the reader once
// before returning, so `filled` holds the filler's verdict and capturing locals by reference
// works.
bool Cameradb::extractCameraParametersFromXmlSource(CameraParameterSource source,
                                                    const image::Metadata& metadata,
                                                    DbCameraParameters& out,
                                                    const Filler& filler) const {
  bool filled = false;
  extractCameraInfoFromXmlSource(
      source, metadata, [&](const std::optional<CameraInfo>& info) { filled = filler(info, out); });
  return filled;
}

bool Cameradb::extractFullCameraParametersFromXmlSource(CameraParameterSource source,
                                                        const image::Metadata& metadata,
                                                        DbCameraParameters& out) const {
  return extractCameraParametersFromXmlSource(
      source, metadata, out, [](const std::optional<CameraInfo>& info, DbCameraParameters& o) {
        // Both conditions matter: the camera may be unknown, or known with pixel range and bands
        // but no lens.
        if (!info || !info->lens) return false;
        o.parameters = info->lens->first;
        o.type = info->lens->second;
        o.pixelRange = info->pixelRange;
        o.bandWeights = info->bandWeights;
        return true;
      });
}

// Succeeds for an entry without a lens as well, and leaves parameters and type untouched, since
// the caller has already filled them from metadata.
bool Cameradb::extractPixelRangeAndBandWeightsFromXmlSource(CameraParameterSource source,
                                                            const image::Metadata& metadata,
                                                            DbCameraParameters& out) const {
  return extractCameraParametersFromXmlSource(
      source, metadata, out, [](const std::optional<CameraInfo>& info, DbCameraParameters& o) {
        if (!info) return false;
        o.pixelRange = info->pixelRange;
        o.bandWeights = info->bandWeights;
        return true;
      });
}

// Gives each document its own cache, because the same id may have different entries in the two.
// Metadata sources deliver an empty result, so callers can loop over the sources without filtering
// them.
void Cameradb::extractCameraInfoFromXmlSource(CameraParameterSource source,
                                              const image::Metadata& metadata,
                                              const CameraInfoReader& read) const {
  if (source == CameraParameterSource::XML_VELMORA_DATABASE) {
    extractCameraInfoFromCacheOrXml(m_builtInParser.get(), m_builtInCameraCache, metadata, read);
  } else if (source == CameraParameterSource::XML_USER_DATABASE) {
    extractCameraInfoFromCacheOrXml(m_userParser.get(), m_userCameraCache, metadata, read);
  } else {
    read(std::nullopt);
  }
}

void Cameradb::extractCameraInfoFromCacheOrXml(const XMLparser* parser, CameraInfoCache& cache,
                                               const image::Metadata& metadata,
                                               const CameraInfoReader& read) const {
  if (parser == nullptr) {
    read(std::nullopt);
    return;
  }
  // Only the primary id keys the cache (the fallback is needed only when the document is read).
  // A hit must not allocate, so the id is built in a buffer that each thread keeps; `read`
  // never calls back into the database, so the buffer is not reused while in use.
  thread_local std::string id;
  assignCameraId(id, metadata, metadata.lensModel);
  if (searchCameraInfoCache(cache, id, read)) return;
  // The document is read without holding the cache mutex, so other threads' cache hits are not
  // held up. Two threads that miss on the same id each read it, and the first insertion stays.
  const std::optional<CameraInfo> info = extractCameraInfoFromXML(*parser, metadata);
  // An absent result is stored too, which spares later images of an unknown camera another walk
  // through the document.
  insertIntoCameraInfoCache(cache, id, info);
  // Passes the local result, so on a miss the callback runs without the cache lock.
  read(info);
}

// Runs `read` under the shared lock, which avoids copying the entry. The callback must be brief,
// must not keep a reference to the entry, and must not insert into a cache: that would wait for
// the exclusive lock on a mutex its own thread holds.
bool Cameradb::searchCameraInfoCache(const CameraInfoCache& cache, const std::string& id,
                                     const CameraInfoReader& read) const {
  std::shared_lock<std::shared_timed_mutex> lock(m_cacheMutex);
  const auto it = cache.find(id);
  if (it == cache.end()) return false;
  read(it->second);
  return true;
}

void Cameradb::insertIntoCameraInfoCache(CameraInfoCache& cache, const std::string& id,
                                         const std::optional<CameraInfo>& info) const {
  std::unique_lock<std::shared_timed_mutex> lock(m_cacheMutex);
  // emplace leaves an existing entry in place, so an id inserted meanwhile by another thread does
  // no harm.
  cache.emplace(id, info);
}

// Empty when the camera is unknown or its pixel values are refused. An entry without a lens still
// yields a CameraInfo, with `lens` empty.
std::optional<CameraInfo> Cameradb::extractCameraInfoFromXML(
    const XMLparser& parser, const image::Metadata& metadata) const {
  const CameraIds ids = makeCameraIds(metadata);
  const XMLparser::CameraCursor camera = findCameraCursor(parser, ids);
  if (camera.isNull()) return std::nullopt;
  CameraInfo info;
  // One mistyped pixelValue attribute would otherwise fail every image of the camera (and the
  // whole run), so the entry is refused instead; the absent result is cached and logged once.
  try {
    // The exception arises for an element that has exactly three attributes but not the expected
    // names; one with another number of attributes is skipped without an error.
    info.pixelRange = pixelRangeFromAttributes(parser.getPixelValueRange(camera));
  } catch (const std::out_of_range&) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Camera [" << ids.primary
        << "] in DB refused: a pixelValue element lacks its pixelType, min or max attribute";
    return std::nullopt;
  }
  info.lens = extractCameraParametersFromXML(parser, camera, ids.primary);
  // One read feeds both weights and descriptions, which keeps their order equal. The image's band
  // names matter only when the entry has several bandConfig elements.
  const std::vector<XMLparser::AttributeMap> bands =
      parser.getBandConfig(camera, metadata.bandNames);
  info.bandWeights = extractBandWeightsFromXML(bands);
  info.bandConfig = extractBandConfigFromXML(bands);
  return info;
}

// Only successful reads are cached, so a model without rigs is searched for in the document again
// on each call.
bool Cameradb::extractRigInfoFromCacheOrXML(const XMLparser& parser, RigInfoCache& cache,
                                            const image::Metadata& metadata,
                                            std::vector<RigInfo>& out) {
  if (searchRigInfoInCache(cache, metadata.model, out)) return true;
  if (!extractRigInfoFromXML(parser, metadata, out)) return false;
  insertRigInfoInCache(cache, metadata.model, out);
  return true;
}

bool Cameradb::searchRigInfoInCache(const RigInfoCache& cache, const std::string& model,
                                    std::vector<RigInfo>& out) const {
  std::shared_lock<std::shared_timed_mutex> lock(m_cacheMutex);
  const auto it = cache.find(model);
  if (it == cache.end()) return false;
  // Copied under the lock, so the caller's vector does not depend on the cache afterwards. Unlike
  // a read from the document, a hit replaces the previous content of `out`.
  out = it->second;
  return true;
}

bool Cameradb::extractRigInfoFromXML(const XMLparser& parser, const image::Metadata& metadata,
                                     std::vector<RigInfo>& out) const {
  for (const XmlRigInfo& rig : parser.getRigInfo(metadata.rigName, metadata.model)) {
    // Name i and attribute map i describe the same camera, with the reference camera first; the
    // loop below indexes both lists with one counter and needs equal lengths.
    if (rig.bandNames.empty() || rig.bandNames.size() != rig.cameraAttributes.size()) continue;
    RigInfo info{rig.processingMode, rig.referenceCameraIndex, {}};
    for (std::size_t i = 0; i < rig.bandNames.size(); ++i) {
      const XMLparser::AttributeMap& a = rig.cameraAttributes[i];
      // Only the translations and their tolerances are scaled to metres; rotations pass through in
      // the document's unit.
      info.cameras.push_back({rig.bandNames[i], rigTriple(a, "rotX", "rotY", "rotZ"),
                              rigTriple(a, "tolRotX", "tolRotY", "tolRotZ"),
                              rigTriple(a, "translX", "translY", "translZ") * kMPerMm,
                              rigTriple(a, "tolTranslX", "tolTranslY", "tolTranslZ") * kMPerMm});
    }
    out.push_back(std::move(info));
  }
  // Tests the whole vector, not just what was added, so the result is right only if `out` came in
  // empty.
  return !out.empty();
}

void Cameradb::insertRigInfoInCache(RigInfoCache& cache, const std::string& model,
                                    const std::vector<RigInfo>& rigs) {
  std::unique_lock<std::shared_timed_mutex> lock(m_cacheMutex);
  cache.emplace(model, rigs);
}

// Flag "1" gives a distortion-free lens from the calibrated values, "0" takes the lens from the
// dewarp data, and any other text is refused. Both output arguments stay untouched when the result
// is false.
bool Cameradb::extractDJI(const image::Metadata& metadata,
                          cameralens::CameraParameters<double>& parameters,
                          cameralens::CameraType& type) const {
  const std::string& flag = metadata.dewarpFlag;
  if (flag.empty()) return false;
  if (flag == "1") {
    type = CameraType::PERSPECTIVE;
    parameters.focal = metadata.calibratedFocalLength;
    // These are absolute pixel coordinates, unlike cx and cy further down, which are offsets from
    // the image centre.
    parameters.principalPoint << metadata.calibratedOpticalCenterX,
        metadata.calibratedOpticalCenterY;
    // A leading 1 with zeros behind it means no radial distortion.
    parameters.radial << 1, 0, 0, 0, 0, 0, 0;
    parameters.tangential.setZero();
    parameters.skew.setZero();
    parameters.aspectRatio = 1.0;
    return true;
  }
  if (flag != "0") {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Unexpected dji DewarpFlag " << flag
        << " . Please change flight configuration to include DewarpData";
    return false;
  }
  if (metadata.dewarpData.empty()) return false;
  // Expects two parts around one semicolon; just the second, a comma-separated list of numbers, is
  // used.
  const std::vector<std::string> parts = utils::split(metadata.dewarpData, ";");
  if (parts.size() != 2) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Ignoring incorrectly formatted DewarpFlag value: " << metadata.dewarpData;
    return false;
  }
  constexpr std::size_t kMinValues = 8;
  constexpr std::size_t kValues = 9;
  std::vector<double> v = utils::toDoubleVector(parts[1], ",");
  // The first eight numbers are required; the ninth, k3, may be missing.
  if (v.size() < kMinValues) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Ignoring incorrectly formatted DewarpFlag value : " << metadata.dewarpData;
    return false;
  }
  // Pads a list of eight with a zero for k3 and cuts off anything after the ninth value, so the
  // indices below are always within range.
  v.resize(kValues, 0.0);
  const double fx = v[0], fy = v[1], cx = v[2], cy = v[3];
  // The two tangential terms stand between k2 and k3 in the text, hence the uneven order.
  const double k1 = v[4], k2 = v[5], p1 = v[6], p2 = v[7], k3 = v[8];
  type = CameraType::PERSPECTIVE;
  // The two focal lengths are averaged because the aspect ratio is set to 1: 3680 and 3684 give
  // 3682.
  parameters.focal = (fx + fy) / 2.0;
  // With a width of 5472 and cx = 12.5 the result is 2736 + 12.5 = 2748.5. Dividing by 2.0 keeps
  // the half pixel of odd sizes.
  parameters.principalPoint << metadata.width / 2.0 + cx, metadata.height / 2.0 + cy;
  parameters.radial << 1, 0, k1, 0, k2, 0, k3;
  parameters.tangential << p1, p2;
  parameters.skew.setZero();
  parameters.aspectRatio = 1.0;
  return true;
}

// Reads the lens from the calibration tags, by model type. It may write the type and some
// parameters before it returns false, so the caller must ignore both in that case.
bool Cameradb::extractSpecialized(const image::Metadata& metadata,
                                  cameralens::CameraParameters<double>& parameters,
                                  cameralens::CameraType& type) const {
  // Multiplies the point by the resolution per axis: 2.4 at 250 pixels per unit is 600. It indexes
  // two elements, so both branches check the vector's size before calling it.
  const auto principalPointPx = [&metadata]() {
    return Eigen::Vector2d(metadata.principalPoint[0] * metadata.focalPlaneXResolution,
                           metadata.principalPoint[1] * metadata.focalPlaneYResolution);
  };
  if (metadata.modelType == "fisheye") {
    type = CameraType::FISHEYE;
    const std::vector<double>& poly = metadata.fisheyePolynomial;
    const std::vector<double>& affine = metadata.fisheyeAffineMatrix;
    if (poly.size() != 4 || affine.size() != 4 || metadata.principalPoint.size() != 2) {
      return false;
    }
    parameters.principalPoint = principalPointPx();
    // The matrix holds c, d, e, f in the order of the document's fisheye fields, and is mapped the
    // same way: c is the focal length, d and e the skew, f / c the aspect ratio.
    parameters.focal = affine[0];
    parameters.skew << affine[1], affine[2];
    parameters.aspectRatio = affine[3] / affine[0];
    parameters.tangential.setZero();
    // poly[0] is not carried over; the other three coefficients fill slots 0 to 2.
    parameters.radial << poly[1], poly[2], poly[3], 0, 0, 0, 0;
  } else if (metadata.modelType == "perspective") {
    type = CameraType::PERSPECTIVE;
    const std::vector<double>& d = metadata.perspectiveDistortion;
    // Five values are needed: three radial coefficients followed by two tangential ones.
    if (d.size() != 5 || metadata.principalPoint.size() != 2) return false;
    parameters.principalPoint = principalPointPx();
    const std::string& units = metadata.perspectiveFocalLengthUnits;
    constexpr double kFullFrameWidthMm = 36.0;
    // A 35 mm equivalent takes precedence over the focal length and its units. It refers to a
    // frame 36 mm wide: 40 mm at a width of 1280 gives 40 * 1280 / 36, about 1422 pixels.
    if (metadata.focalLength35mm != 0.0) {
      parameters.focal = metadata.focalLength35mm * metadata.width / kFullFrameWidthMm;
    } else if (units == "mm") {
      parameters.focal = metadata.perspectiveFocalLength * metadata.focalPlaneXResolution;
    } else if (units.empty() && (metadata.model == "RedEdge" || metadata.model == "RedEdge-M")) {
      // These firmwares wrote the focal length in pixels without saying so.
      parameters.focal = metadata.perspectiveFocalLength;
    } else if (units.empty()) {
      // For other models a missing unit is treated like "mm": 5.5 at 250 pixels per mm gives 1375.
      parameters.focal = metadata.perspectiveFocalLength * metadata.focalPlaneXResolution;
    } else {
      QUARN_LOG(log::LogLevel::ERROR)
          << "Invalid XMP.Camera.perspectiveFocalLengthUnits value: " << units;
      return false;
    }
    parameters.radial << 1, 0, d[0], 0, d[1], 0, d[2];
    parameters.tangential << d[3], d[4];
    parameters.skew.setZero();
    parameters.aspectRatio = 1.0;
  } else {
    return false;
  }
  // Focal length and principal point are halved together to stay in one pixel scale: a focal
  // length of 1400 becomes 700.
  if (metadata.accurateDownscale == 1) {
    parameters.principalPoint /= 2.0;
    parameters.focal /= 2.0;
  }
  return true;
}

}  // namespace quarn::cameradb
