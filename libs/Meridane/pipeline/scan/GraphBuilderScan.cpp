// Scanning image files into records: metadata, camera, bands, pixel
// normalisation and sensor description of each file.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <variant>

#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/SetBands.h"
#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/geocamera/CameraConversions.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/scan/MetadataValidity.h"
#include "Meridane/pipeline/scan/RepeatedWarnings.h"
#include "Meridane/pipeline/scan/radiometryHelper.h"
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"
#include "Velmora/ioimage/converters/DefaultParameters.h"
#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/readers/ImageReaderGDAL.h"
#include "Velmora/ioimage/readers/JpegDamage.h"
#include "Velmora/ioimage/types/ImageFileType.h"
#include "Velmora/radiometry/metadata/SensorInfoFromExif.h"
#include "Velmora/radiometry/metadata/SpecificSensor.h"

namespace quarn::pipeline {

namespace ioimage = velmora::ioimage;
using ScanningMetadata = GraphBuilderImpl::ScanningMetadata;

namespace {

struct PixelTypeName {
  ioimage::PixelType type;
  const char* name;
};
constexpr PixelTypeName kPixelTypeNames[] = {{ioimage::PixelType::UInt8, "byte"},
                                             {ioimage::PixelType::UInt12, "uint12"},
                                             {ioimage::PixelType::UInt16, "uint16"},
                                             {ioimage::PixelType::Float32, "float32"}};

// Throws for a name outside the table, so an unknown key in the database's pixel ranges makes
// normalisationOf fail for the file.
ioimage::PixelType pixelTypeFromName(const std::string& name) {
  for (const PixelTypeName& entry : kPixelTypeNames) {
    if (name == entry.name) return entry.type;
  }
  throw std::runtime_error("Could not infer a pixel type from string '" + name + "'");
}

std::optional<std::string> nameOf(ioimage::PixelType type) {
  for (const PixelTypeName& entry : kPixelTypeNames) {
    if (type == entry.type) return std::string(entry.name);
  }
  return std::nullopt;
}

std::string lensTypeText(cameralens::CameraType type) {
  switch (type) {
    case cameralens::CameraType::FISHEYE:
      return "fisheye";
    case cameralens::CameraType::PERSPECTIVE:
      return "perspective";
    case cameralens::CameraType::SPHERICAL:
      return "spherical";
  }
  return {};
}

// Numbers in keys and ids never follow the user's locale.
std::ostringstream classicStream() {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

// Starting value handed to the camera database: a parameter that getCameraParameters leaves alone
// stays NaN and cannot be mistaken for a true zero.
cameralens::CameraParameters<double> unsetLens() {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  cameralens::CameraParameters<double> lens;
  lens.radial.setConstant(nan);
  lens.principalPoint.setConstant(nan);
  lens.tangential.setConstant(nan);
  lens.skew.setConstant(nan);
  lens.focal = nan;
  lens.aspectRatio = nan;
  return lens;
}

// The band list the camera is described with, else one band per channel: red,
// green and blue for three channels. Throws std::runtime_error, naming the
// camera and both counts, for a description that the file's channels cannot
// carry (imageio::bandReading).
std::vector<image::Band> bandsOf(const image::Metadata& metadata, const std::string& cameraId,
                                 const ioimage::ImageProperties& properties) {
  const std::int64_t channels = properties.channels;
  std::vector<image::Band> bands = bandsFromMetadata(metadata, false);
  const bool eightBit = properties.pixelType == ioimage::PixelType::UInt8;
  // A negative channel count is raised to 0 before the cast, which would otherwise turn it into a
  // huge unsigned number.
  if (imageio::bandReading(bands.size(),
                           static_cast<std::size_t>(std::max<std::int64_t>(channels, 0)),
                           eightBit) == imageio::BandReading::MISMATCH) {
    const auto counted = [](std::int64_t count, const char* noun) {
      return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
    };
    throw std::runtime_error("the camera [" + utils::withoutControlCharacters(cameraId) +
                             "] is described with " +
                             counted(static_cast<std::int64_t>(bands.size()), "band") +
                             ", but the file holds " + counted(channels, "channel"));
  }
  if (!bands.empty()) return bands;
  if (channels == 3) {
    for (const auto type : {image::BandType::RED, image::BandType::GREEN, image::BandType::BLUE}) {
      image::Band band;
      band.type = type;
      bands.push_back(band);
    }
    return bands;
  }
  // Bands of default type, one per channel: a single-channel file gets one, a four-channel file
  // four.
  bands.resize(static_cast<std::size_t>(std::max<std::int64_t>(channels, 0)));
  return bands;
}

// Builds the texts shown for a camera. A width of 4000 and a height of 3000 give "4000x3000", and
// a focal length of 8.84 gives "8.8"; the classic locale keeps digit grouping and decimal commas
// out. Texts taken from the metadata lose their control characters.
DatasetReport::CameraDescription describe(const image::Metadata& metadata,
                                          const std::string& cameraId,
                                          cameralens::CameraType lensType) {
  std::ostringstream focal = classicStream();
  focal << std::fixed << std::setprecision(1) << metadata.focalLength;
  std::ostringstream size = classicStream();
  size << metadata.width << "x" << metadata.height;
  return {utils::withoutControlCharacters(cameraId),
          utils::withoutControlCharacters(metadata.model),
          utils::withoutControlCharacters(metadata.lensModel),
          focal.str(),
          size.str(),
          utils::withoutControlCharacters(metadata.serialNumber),
          lensTypeText(lensType)};
}

// Joins what tells one image from another. Files holding different bands of one capture can share
// serial number, capture id, time and position, so wavelengths and band names are part of the key
// to keep those files apart.
std::string duplicateKeyOf(const image::Metadata& metadata) {
  std::ostringstream key = classicStream();
  key << metadata.serialNumber << "," << metadata.captureUuid << "," << metadata.dateTimeOriginal
      << "," << metadata.gpsLatitude << "," << metadata.gpsLongitude << "," << metadata.gpsAltitude
      << ",";
  for (const int wavelength : metadata.centralWavelengths) key << wavelength << ", ";
  key << utils::join(metadata.bandNames, ", ");
  return key.str();
}

// What normalisationOf finds for one file. Scale and offset start as the identity map; pixelRanges
// gets a single entry, for the file's own pixel type.
struct Normalisation {
  double scale = 1.0;
  double offset = 0.0;
  GraphBuilderImpl::PixelRanges pixelRanges;
  std::vector<double> bandWeights;
};

// The map of the file's raw values to [0, 1] and how its range is found, from
// the pixel type and the database's value ranges.
Normalisation normalisationOf(const ioimage::ImageProperties& properties,
                              const cameradb::DbCameraParameters& database) {
  // Refused although the name table has the type, so a float file ends up among the unreadable
  // ones.
  if (properties.pixelType == ioimage::PixelType::Float32) {
    throw std::runtime_error(
        "Error while obtaining linear transformation. Float32 datasets are not supported "
        "currently.");
  }
  const ioimage::converters::Parameters defaults = ioimage::estimateParameters(properties);
  // The range is a variant; only its PixelRange alternative gives the two bounds that the linear
  // map is built from.
  const auto* fixed = std::get_if<ioimage::PixelRange>(&defaults.range);
  if (!fixed) {
    throw std::runtime_error(
        "Error while obtaining linear transformation. Pixel range must be fixed.");
  }
  ioimage::PixelRange range = *fixed;
  // The database's range replaces the estimated one when its key names this pixel type and its
  // bounds differ; equal bounds leave the estimate in place. The key is turned into a type before
  // the comparison, so a name outside the table throws even if it does not concern this file.
  for (const auto& [name, bounds] : database.pixelRange) {
    // NaN bounds count as different
    if (pixelTypeFromName(name) == properties.pixelType && !(bounds.first == bounds.second)) {
      range = {bounds.first, bounds.second};
    }
  }
  Normalisation result;
  const ioimage::LinearTransformation map = ioimage::converters::normalizationTransformation(range);
  result.scale = map.scale;
  result.offset = map.offset;
  result.bandWeights = database.bandWeights;

  const ioimage::converters::Parameters fresh = ioimage::estimateParameters(properties);
  PixelSettings::Range setting = fresh.range;
  const std::optional<std::string> name = nameOf(properties.pixelType);
  const auto entry = name ? database.pixelRange.find(*name) : database.pixelRange.end();
  // Equal bounds are treated differently here than for the map above. An entry (0, 65535) becomes
  // a PixelRange in both places, but (0, 0) makes the setting the plain number 0.5, while scale
  // and offset still come from the estimate. Without an entry the estimated range stays.
  if (entry != database.pixelRange.end()) {
    const auto [minimum, maximum] = entry->second;
    setting = minimum == maximum ? PixelSettings::Range(0.5f)
                                 : PixelSettings::Range(ioimage::PixelRange{minimum, maximum});
  }
  result.pixelRanges[properties.pixelType] = setting;
  if (result.bandWeights.empty()) {
    for (Eigen::Index i = 0; i < fresh.luminanceWeights.size(); ++i) {
      result.bandWeights.push_back(static_cast<double>(fresh.luminanceWeights[i]));
    }
  }
  return result;
}

// The image's sensor description cut to the kept bands, or a default one
// with a warning when its radiometric metadata cannot be read.
velmora::radiometry::optical::SensorInfo sensorInfoOf(const std::string& path,
                                                      const ioimage::metadata::ExifView& view,
                                                      const ioimage::ImageProperties& properties,
                                                      const std::vector<std::size_t>& keptBands,
                                                      RepeatedWarnings& warnings) {
  try {
    velmora::radiometry::optical::SensorInfo info =
        velmora::radiometry::optical::sensorInfoFromExif(
            view, properties, [&](const std::string& message) {
              warnings.add("Error in metadata of ", path,
                           ": " + message + ". The value is ignored.");
            });
    stitching::correctSensorInfo(keptBands, info);
    // The findings go only into a warning, so the check is spared when warnings are not logged.
    if (log::getLogLevel() >= log::LogLevel::WARNING) {
      const std::string problems = radiometricInconsistencies(info);
      if (!problems.empty())
        warnings.add("Inconsistent radiometric data in ", path, ": " + problems);
    }
    return info;
  } catch (const std::exception& error) {
    warnings.add("Reading radiometry-related metadata for file ", path,
                 std::string(" failed: ") + error.what());
    return {};
  }
}

// The error's text without the file's path, which the summary shows beside it.
std::string reasonWithoutPath(const std::string& text, const std::string& path) {
  std::string reason = utils::withoutControlCharacters(text);
  // The longer forms go first, since removing the bare path early would leave its quotes or colon
  // behind. With path /a/b.tif, the text 'Cannot open "/a/b.tif"' becomes 'Cannot open', and
  // '/a/b.tif: bad header' becomes 'bad header'.
  for (const std::string& form : {" \"" + path + "\"", path + ": ", path}) {
    for (std::size_t at = reason.find(form); at != std::string::npos; at = reason.find(form)) {
      reason.erase(at, form.size());
    }
  }
  return reason;
}

// Why a JPEG file does not decode whole, if it does not.
// The readers' own words for a file without a byte ("Failed to read input data") say nothing.
bool isEmptyFile(const std::string& path) {
  std::error_code error;
  // On failure file_size sets the error and returns the largest value, so a missing file does not
  // count as empty and is left to the reads that follow.
  return std::filesystem::file_size(path, error) == 0 && !error;
}

std::optional<std::string> damageOf(const std::string& path) {
  if (!ioimage::isJpeg(path)) return std::nullopt;
  return ioimage::readers::findJpegDamage(path);
}

// What the scan would find wrong with the file at `path` now, if anything.
std::optional<std::string> faultNow(const std::string& path) {
  std::error_code error;
  // The filesystem calls with an error_code report failure without throwing, which matters because
  // these two checks stand outside the try block.
  if (!std::filesystem::exists(path, error)) return std::string("the file is gone");
  if (isEmptyFile(path)) return std::string("the file is empty");
  try {
    if (std::optional<std::string> damage = damageOf(path)) return damage;
    // the scan's first reads, which a file cut or rewritten since may fail
    const ioimage::metadata::ExifView view(path);
    // The view above and the properties here are read only to see whether that fails; no record is
    // built from them.
    if (ioimage::readers::readImageProperties(path).empty()) {
      return std::string("the file holds no image");
    }
    return std::nullopt;
  } catch (const std::exception& failure) {
    return reasonWithoutPath(failure.what(), path);
  }
}

}  // namespace

// Gives one entry per path, in the same order. The paths are judged together: if b is gone and a
// shows no fault, b gets "the file is gone" and a gets "another file of its capture cannot be
// loaded". If none shows a fault now, they all get "it could not be loaded after the scan".
std::vector<UnreadableFile> GraphBuilderImpl::whyNotLoaded(const std::vector<std::string>& paths) {
  std::vector<std::optional<std::string>> faults;
  for (const std::string& path : paths) faults.push_back(faultNow(path));
  const bool anyFault =
      std::any_of(faults.begin(), faults.end(),
                  [](const std::optional<std::string>& f) { return f.has_value(); });
  std::vector<UnreadableFile> files;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::string reason = faults[i]  ? *faults[i]
                         : anyFault ? "another file of its capture cannot be loaded"
                                    : "it could not be loaded after the scan";
    files.push_back({paths[i], std::move(reason)});
  }
  return files;
}

// Reads one file into a record. An empty result means that the metadata could not be loaded; other
// failures throw, and scanImageFiles turns both into an unreadable entry. The order counts: the
// metadata is cleaned, completed from the camera database and cleaned again before ids, bands and
// lens are derived from it.
std::optional<GraphBuilderImpl::ScanningMetadata> GraphBuilderImpl::recordOf(
    const std::string& path, RepeatedWarnings& warnings) {
  cameradb::Cameradb& database = m_results.rigManager->getCameraDatabase();
  const ioimage::metadata::ExifView view(path);
  const std::vector<ioimage::ImageProperties> properties =
      ioimage::readers::readImageProperties(path);
  // a file can open and still hold no image at all
  if (properties.empty()) throw std::runtime_error("the file holds no image");
  // Pixel type and channels are judged by the file's first image alone.
  const ioimage::ImageProperties& first = properties.front();
  image::Metadata metadata;
  if (!imageio::loadMetadata(view, properties, metadata, true)) {
    warnings.add("Could not load image metadata for file ", path);
    return std::nullopt;
  }
  removeInvalidMetadataValues(metadata, [&](const std::string& message) {
    warnings.add(message + " in metadata of ", path);
  });
  ScanningMetadata record;
  record.gps = coordinateFromMetadata(metadata);
  database.updateMetadataWithBands(metadata);
  const std::string entry = metadata.make + " " + metadata.model;
  // The second cleaning catches invalid values that the database has just brought in, so the
  // warning names the camera entry rather than the file.
  removeInvalidMetadataValues(metadata, [&](const std::string& message) {
    warnings.add(message + " in camera database for " + entry, {});
  });

  const cameradb::CameraIds ids = cameradb::makeCameraIds(metadata);
  std::vector<image::Band> bands = bandsOf(metadata, ids.primary, first);
  std::vector<std::size_t> keptBands;
  for (std::size_t b = 0; b < bands.size(); ++b) {
    // GARBAGE bands are dropped from the record. If the second of three bands is one, keptBands
    // holds 0 and 2 and bands shrinks to two entries. If there is none, keptBands names every band
    // and is cleared again.
    if (bands[b].type != image::BandType::GARBAGE) keptBands.push_back(b);
  }
  if (keptBands.size() == bands.size()) {
    keptBands.clear();  // nothing to cut from the sensor description
  } else {
    std::vector<image::Band> kept;
    for (const std::size_t b : keptBands) kept.push_back(bands[b]);
    bands = std::move(kept);
  }

  cameradb::DbCameraParameters lens;
  lens.parameters = unsetLens();
  record.parameterSource = database.getCameraParameters(metadata, lens);
  record.usesDjiCalibration = record.parameterSource == cameradb::CameraParameterSource::EXIF_DJI &&
                              metadata.dewarpFlag == "1";
  record.cameraDescription = describe(metadata, ids.primary, lens.type);
  Normalisation normalisation = normalisationOf(first, lens);
  record.sensorInfo = sensorInfoOf(path, view, first, keptBands, warnings);
  const auto version = velmora::specificsensor::getKestraneAlderwickVersion(view);
  record.isAlderwickPlus = version && version->major == 1;
  // Fills m_rigInfos, which reportOf later searches by camera model.
  storeRigInfos(metadata);

  record.imagePath = path;
  record.captureId = metadata.captureUuid;
  record.captureTime = metadata.dateTimeOriginal;
  record.serialNumber = metadata.serialNumber;
  record.bands = std::move(bands);
  record.lensType = lens.type;
  record.lensParameters = lens.parameters;
  record.rows = metadata.height;
  record.cols = metadata.width;
  record.rigRelativeRotation = geocamera::getRelativeRotationsFromMetadata(metadata);
  record.duplicateKey = duplicateKeyOf(metadata);
  record.linearScale = normalisation.scale;
  record.linearOffset = normalisation.offset;
  record.pixelType = first.pixelType;
  record.pixelRanges = std::move(normalisation.pixelRanges);
  record.bandWeights = std::move(normalisation.bandWeights);
  return record;
}

// Turns each path it reaches into a record or an unreadable entry with its reason, both in the
// order of the paths. An exception costs only the file that raised it.
GraphBuilderImpl::ScanResult GraphBuilderImpl::scanImageFiles(
    const std::vector<std::string>& paths, const std::function<bool(float)>& progress) {
  ScanResult result;
  RepeatedWarnings warnings;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    try {
      if (isEmptyFile(path)) {
        warnings.add("Leaving out the empty file ", path);
        result.unreadable.push_back({path, "the file is empty"});
      } else if (const std::optional<std::string> damage = damageOf(path)) {
        warnings.add("Leaving out the damaged file ", path, ": " + *damage);
        result.unreadable.push_back({path, *damage});
      } else if (std::optional<ScanningMetadata> record = recordOf(path, warnings)) {
        result.records.push_back(std::move(*record));
      } else {
        result.unreadable.push_back({path, "its metadata cannot be read"});
      }
    } catch (const std::exception& error) {
      // The log gets the full error text, the result a reason without the path, which is stored
      // beside it.
      warnings.add("Could not load metadata for file ", path, std::string(": ") + error.what());
      result.unreadable.push_back({path, reasonWithoutPath(error.what(), path)});
    }
    // Reports i over the count, so 4 files give 0, 0.25, 0.5 and 0.75, never 1. A false return
    // stops the scan and hands back what was read so far, before missing capture ids are filled
    // in.
    if (progress && !progress(static_cast<float>(i) / static_cast<float>(paths.size()))) {
      return result;
    }
  }
  addMissingCaptureID(result.records);
  return result;
}

// Asks the database once per camera model: try_emplace adds an empty entry for a new model, and a
// model already present returns at once. The lock covers the query, so another thread that takes
// it cannot meet an entry still being filled.
void GraphBuilderImpl::storeRigInfos(const image::Metadata& metadata) {
  std::lock_guard<std::mutex> lock(m_rigInfoMutex);
  const auto [entry, inserted] = m_rigInfos.try_emplace(metadata.model);
  if (!inserted) return;
  m_results.rigManager->getCameraDatabase().getRigInfo(metadata, entry->second);
}

// Gives single-band records without an id one made of time and position, so that files taken at
// the same moment and place get equal ids. Records with an id, or with another number of bands,
// stay as they are.
void GraphBuilderImpl::addMissingCaptureID(std::deque<ScanningMetadata>& records) {
  for (ScanningMetadata& record : records) {
    if (!record.captureId.empty() || record.bands.size() != 1) continue;
    std::ostringstream id = classicStream();
    // The precision applies to the three numbers after it. With the default of six significant
    // digits 47.123456 would be written as 47.1235, and nearby positions could share an id.
    id << record.captureTime << "_" << std::setprecision(12) << record.gps.latitude << "_"
       << record.gps.longitude << "_" << record.gps.altitude;
    record.captureId = id.str();
  }
}

}  // namespace quarn::pipeline
