/*
 * Renders a finished DatasetReport as log text or as geometry, without changing it. The text is
 * built in one string stream that is passed to small writers for cameras, reflectance targets and
 * captures, so stream settings made by one writer stay in force for the next. Cameras and band
 * configurations refer to captures by index, and these indices are looked up with at(), which
 * throws std::out_of_range if one does not fit the capture list. The geometry form walks the
 * captures once, adding points and collecting the path for the closing line.
 */
#include "Meridane/pipeline/scan/DatasetReport.h"

#include <cmath>
#include <cstddef>
#include <iomanip>
#include <locale>
#include <sstream>

#include "Common/image/metadataHelpers.h"
#include "Common/utils/StringUtils.h"

namespace quarn::pipeline {
namespace {

// File paths and metadata texts may hold line breaks; none reaches the text.
std::string joinedPaths(const std::vector<std::string>& paths) {
  // Cleaning after joining covers all paths in one pass; the separator holds no control characters
  // and survives.
  return utils::withoutControlCharacters(utils::join(paths, ", "));
}

std::string bandNames(const std::vector<image::Band>& bands) {
  std::vector<std::string> names;
  names.reserve(bands.size());
  // Names come from the band type alone, so two bands of one type show the same name twice.
  for (const image::Band& band : bands) names.push_back(bandTypeToString(band.type));
  return utils::join(names, ", ");
}

void writeCamera(std::ostream& out, const DatasetReport& report,
                 const DatasetReport::Camera& camera) {
  const DatasetReport::CameraDescription& description = camera.description;
  const std::string name = utils::withoutControlCharacters(description.name);
  if (camera.supported) {
    out << "   Supported camera [" << name << "] used in " << camera.captureIndices.size()
        << " captures\n";
    out << "     parameter source: " << camera.parameterSource << "\n";
  } else {
    out << "   NOT Supported camera [" << name << "] used in " << camera.captureIndices.size()
        << " captures:\n";
    // Only an unsupported camera lists its files, so that the user can find the images concerned;
    // a supported one gives just the count.
    for (const std::uint64_t index : camera.captureIndices) {
      out << "    " << joinedPaths(report.captures.at(index).filePaths) << "\n";
    }
  }
  out << "     model: " << utils::withoutControlCharacters(description.model) << "\n";
  if (!description.lensModel.empty()) {
    out << "     lens model: " << utils::withoutControlCharacters(description.lensModel) << "\n";
  }
  out << "     focal length: " << utils::withoutControlCharacters(description.focalLength) << "\n";
  out << "     image size: " << utils::withoutControlCharacters(description.imageSize) << "\n";
}

void writeTargets(std::ostream& out, const DatasetReport::Radiometry& radiometry) {
  if (radiometry.reflectanceTargetDetection == ReflectanceTargetDetection::NOT_FOUND) {
    out << "No reflectance targets found.\n";
    return;
  }
  // The line is left open here, and the switch below finishes it with the matching ending and the
  // line break.
  out << "Reflectance targets of type " << utils::join(radiometry.reflectanceTargetTypes, " and ")
      << " were found";
  switch (radiometry.reflectanceTargetDetection) {
    case ReflectanceTargetDetection::SOME_BUT_NOT_ALL_CAMERAS:
      out << ", but not for all cameras.\n";
      break;
    case ReflectanceTargetDetection::ALL_CAMERAS_BUT_MISSING_REFLECTANCE:
      out << ", but the reflectance factors of the targets are not known for all bands.\n";
      break;
    default:
      out << " and used.\n";
  }
}

void writeCaptures(std::ostream& out, const DatasetReport& report) {
  const auto width =
      static_cast<int>(1.0 + std::log10(static_cast<double>(report.captures.size())));
  for (std::size_t i = 0; i < report.captures.size(); ++i) {
    const DatasetReport::CaptureEvent& capture = report.captures[i];
    // The index is padded with zeros to a common width: with 250 captures the width is 3 and index
    // 7 prints as 007. setw holds for one output only, but the fill character stays, so it is set
    // back to a space at once.
    out << "   " << std::setw(width) << std::setfill('0') << i << std::setfill(' ') << " "
        << (capture.supported ? "" : "UNSUPPORTED ")
        << utils::withoutControlCharacters(capture.dateTime) << std::fixed << std::setprecision(8)
        << " lat: " << capture.latitude << " lng: " << capture.longitude << std::setprecision(2)
        << " alt: " << capture.altitude << " bands " << capture.bands.size() << " ["
        << bandNames(capture.bands) << "] " << joinedPaths(capture.filePaths) << "\n";
  }
}

}  // namespace

std::string datasetReportToStr(const DatasetReport& report, bool verbose) {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // numbers never follow the user's locale
  std::size_t valid = 0;
  // A bool adds 0 or 1, so this counts the supported captures; the count cannot exceed the list
  // size, which keeps the unsigned subtraction below from wrapping.
  for (const DatasetReport::CaptureEvent& capture : report.captures) valid += capture.supported;
  out << " Number of processed files: " << report.processedFiles << "\n";
  out << " Number of valid capture events: " << valid << "\n";
  out << " Number of unsupported capture events: " << report.captures.size() - valid << "\n";
  out << " Capture events without GPS info: " << report.capturesWithoutGps.size() << "\n";
  for (const std::uint64_t index : report.capturesWithoutGps) {
    out << "   " << joinedPaths(report.captures.at(index).filePaths) << "\n";
  }

  out << " Cameras found: " << report.cameras.size() << "\n";
  for (const DatasetReport::Camera& camera : report.cameras) writeCamera(out, report, camera);

  out << " Band configurations: " << report.bandConfigurations.size() << "\n";
  for (std::size_t i = 0; i < report.bandConfigurations.size(); ++i) {
    const auto& [bands, captures] = report.bandConfigurations[i];
    // Takes the names from the first capture of the set, in that capture's own band order, because
    // BandsClassifier keys are ordered by hash text. A set without captures gets an empty name.
    const std::string names =
        captures.empty() ? std::string() : bandNames(report.captures.at(captures.front()).bands);
    // Relies on the configurations being ordered with the main one first; each later one is
    // reported as wrong, together with its files.
    if (i == 0) {
      out << "   Main band configuration [" << names << "] with " << captures.size()
          << " captures\n";
      continue;
    }
    out << "   WRONG band configuration [" << names << "] with " << captures.size()
        << " captures:\n";
    for (const std::size_t index : captures) {
      out << "     " << joinedPaths(report.captures.at(index).filePaths) << "\n";
    }
  }

  out << "Radiometric correction: "
      << (report.radiometry.correctionPossible ? "possible" : "unsupported") << "\n";
  // Targets matter only for the correction, so nothing is said about them when it is not possible.
  if (report.radiometry.correctionPossible) writeTargets(out, report.radiometry);
  out << "Panchromatic sharpening: " << (report.panSharpeningPossible ? "possible" : "unsupported")
      << "\n";
  out << "Independent rig alignment: " << (report.independentRigAlignmentNeeded ? "" : "not ")
      << "needed\n";
  if (report.djiUndistortion) out << "Using DJI undistortion camera model\n";
  if (verbose) {
    out << " -------------------\n";
    out << " All capture events:\n";
    writeCaptures(out, report);
  }
  out << " -------------------\n";
  return out.str();
}

geometry::GeometryGroup<coordinates::LatLng> datasetReportToGeometry(const DatasetReport& report) {
  geometry::GeometryGroup<coordinates::LatLng> group;
  // One place per capture plus one for the closing line.
  group.geometries.reserve(report.captures.size() + 1);
  std::vector<coordinates::LatLng> path;
  path.reserve(report.captures.size());
  for (const DatasetReport::CaptureEvent& capture : report.captures) {
    path.push_back({capture.latitude, capture.longitude});
    // addPoint gives the position of the new geometry in the group, which is used at once to
    // attach the attributes. The reference is not kept beyond this round, so later additions
    // cannot leave it dangling.
    geometry::Geometry<coordinates::LatLng>& point = group.geometries[group.addPoint(path.back())];
    point.setAttribute("datetime", capture.dateTime);
    point.setAttribute("filenames", utils::join(capture.filePaths, ", "));
  }
  // Added last, after all points, so a point's position in a group that starts empty matches its
  // capture index.
  group.addLine(std::move(path));
  return group;
}

bool radiometricCorrectionApplies(const DatasetReport& report) {
  return report.radiometry.correctionPossible;
}

}  // namespace quarn::pipeline
