/*
 * Holds the known panel designs and looks them up by name or by detected markers. An entry joins
 * marker text patterns and marker corners with the corners of the reflective area, in metres on
 * the plane z = 0. Entries are tried in the order of buildDatabase, and the first hit is copied
 * out.
 */
#include "Velmora/radiometry/reflectancetarget/TargetDatabase.h"

#include <stdexcept>

namespace velmora::reflectancetarget {
namespace {

Points3D flat(std::initializer_list<Eigen::Vector2d> points) {
  Points3D result;
  for (const Eigen::Vector2d& p : points) result.emplace_back(p.x(), p.y(), 0.0);
  return result;
}

// Starts at (x, y), goes along +x and then along -y: square(0.14, -0.085, 0.035) has its third
// corner at (0.175, -0.12) and its last at (0.14, -0.12).
Points3D square(double x, double y, double side) {
  return flat({{x, y}, {x + side, y}, {x + side, y - side}, {x, y - side}});
}

// The AirCalib markers are 35 mm squares in two columns of three.
std::vector<PatternMarker> aircalibPattern() {
  constexpr double kSide = 0.035;
  // Rows are 0.0425 m apart, which leaves 7.5 mm between the squares of a column.
  const auto marker = [](const char* text, double x, double y) {
    return PatternMarker{MarkerKind::ArucoOriginal, text, square(x, y, kSide)};
  };
  return {marker("^255$", 0.0, 0.0),       marker("^\\d+$", 0.0, -0.0425),
          marker("^\\d+$", 0.0, -0.085),   marker("^\\d+$", 0.14, -0.085),
          marker("^\\d+$", 0.14, -0.0425), marker("^\\d+$", 0.14, 0.0)};
}

std::vector<TargetEntry> buildDatabase() {
  const Points3D senteraArea = flat({{0, -0.03}, {0.07, -0.03}, {0.07, -0.09}, {0, -0.09}});
  // Corner order is part of the data, because corners are paired with image points by index: text
  // 23 starts at (0, 0) but text 63 at (0, 0.07). Reordering a list would turn the pose.
  return {
      {"micasense",
       {{MarkerKind::QrCode, "^RP0[1-3]-\\w{7}-\\w{2}$", square(0.0, 0.0, 0.084)}},
       flat({{-0.1524, 0.0084}, {-0.05, 0.0084}, {-0.05, -0.094}, {-0.1524, -0.094}})},
      {"micasense",
       {{MarkerKind::QrCode, "^RP0[45]-\\w{7}-\\w{2}_\\d{14}$",
         flat({{0, -0.09}, {0, 0}, {0.09, 0}, {0.09, -0.09}})}},
       flat({{-0.125, -0.01}, {-0.065, -0.01}, {-0.065, -0.07}, {-0.125, -0.07}})},
      {"micasense",
       {{MarkerKind::QrCode, "^RP06-\\w{7}-\\w{2}_\\d{14}$",
         flat({{0, -0.091}, {0, 0}, {0.091, 0}, {0.091, -0.091}})}},
       flat({{0.0155, -0.14144}, {0.0755, -0.14144}, {0.0755, -0.20144}, {0.0155, -0.20144}})},
      {"aircalib", aircalibPattern(),
       flat({{0.05, -0.01}, {0.125, -0.01}, {0.125, -0.065}, {0.05, -0.065}})},
      {"sentera",
       {{MarkerKind::Aruco6x6, "^23$", flat({{0, 0}, {0, 0.07}, {0.07, 0.07}, {0.07, 0}})}},
       senteraArea},
      {"sentera",
       {{MarkerKind::Aruco6x6, "^63$", flat({{0, 0.07}, {0.07, 0.07}, {0.07, 0}, {0, 0}})}},
       senteraArea},
  };
}

const std::vector<TargetEntry>& database() {
  static const std::vector<TargetEntry> entries = buildDatabase();
  return entries;
}

}  // namespace

// Names repeat, so only the first entry of a name can be reached here: "micasense" gives the RP01
// to RP03 design and "sentera" the one with text 23.
TargetEntry getTargetFromDatabase(const std::string& name) {
  for (const TargetEntry& entry : database()) {
    if (entry.name == name) return entry;
  }
  throw std::runtime_error("Given target " + name + " does not exist in database!");
}

TargetEntry getTargetFromDatabase(const std::vector<Marker>& markers) {
  for (const TargetEntry& entry : database()) {
    if (pattern::isMatching(entry.pattern, markers)) return entry;
  }
  throw std::runtime_error("Given marker pattern does not correspond to any entry in database!");
}

}  // namespace velmora::reflectancetarget
