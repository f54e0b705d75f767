// References, cell corners and degrees-minutes-seconds values against
// GeographicLib's GeoConvert: the US National Grid is the MGRS grid on
// WGS 84 written with blanks. Skipped when GeoConvert is not installed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Common/coordinates/Usng.h"
#include "Common/utils/testing/RunProgram.h"
#include "domain/usng/services/UsngUtils.h"

namespace {

using quarn::coordinates::LatLng;

// GeoConvert's answers, one line per input line; empty when it did not run.
QStringList geoConvert(const QStringList& arguments, const QStringList& lines) {
  QTemporaryDir folder;
  const QString input = folder.filePath("in.txt");
  const QString output = folder.filePath("out.txt");
  QFile file(input);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(lines.join('\n').toUtf8() + '\n');
  file.close();
  std::vector<std::string> argv = {"GeoConvert"};
  for (const QString& argument : arguments) argv.push_back(argument.toStdString());
  argv.insert(argv.end(), {"--input-file", input.toStdString(), "--output-file",
                           output.toStdString()});
  if (!quarn::testing::runProgram(argv).succeeded()) return {};
  QFile answers(output);
  if (!answers.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(answers.readAll()).split('\n', Qt::SkipEmptyParts);
}

bool geoConvertInstalled() {
  return geoConvert({"-m"}, {"0 0"}).size() == 1;
}

// GeoConvert's compact 1 m reference with the blanks of ours.
QString withBlanks(const QString& mgrs) {
  const int zoneLength = mgrs.size() - 12;  // zone digits and band letter
  return mgrs.left(zoneLength) + ' ' + mgrs.mid(zoneLength, 2) + ' ' + mgrs.mid(zoneLength + 2, 5) +
         ' ' + mgrs.right(5);
}

// Random points in the grid zones of the contiguous states, Alaska, Hawaii
// and Puerto Rico, and points a hair beside the zone and band edges there.
std::vector<LatLng> usPoints(int count) {
  struct Area {
    double south, north, west, east;
  };
  const Area areas[] = {{24.5, 49.0, -124.8, -66.9},
                        {51.2, 71.4, -179.9, -129.9},
                        {18.9, 22.3, -160.3, -154.8},
                        {17.9, 18.6, -67.3, -65.2}};
  std::mt19937 random(67);
  std::vector<LatLng> points;
  const int edgeCount = count / 5;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; points.size() < static_cast<std::size_t>(edgeCount); ++i) {
    const double side = (i % 2 == 0 ? 1e-7 : -1e-7) * (1 + i % 7);
    const Area& area = areas[i % 2 == 0 ? 0 : 1];
    if (i % 4 < 2) {  // beside a zone edge, a multiple of 6 degrees of longitude
      const int edge = static_cast<int>(std::floor(area.west / 6.0)) + 1 + (i / 4) % 9;
      const double lng = edge * 6.0 + side;
      if (lng < area.east) points.push_back({area.south + unit(random) * (area.north - area.south), lng});
    } else {  // beside a band edge, a multiple of 8 degrees of latitude
      const int edge = static_cast<int>(std::ceil(area.south / 8.0)) + (i / 4) % 3;
      const double lat = edge * 8.0 + side;
      if (lat < area.north) points.push_back({lat, area.west + unit(random) * (area.east - area.west)});
    }
  }
  while (points.size() < static_cast<std::size_t>(count)) {
    const Area& area = areas[points.size() % 4];
    points.push_back({area.south + unit(random) * (area.north - area.south),
                      area.west + unit(random) * (area.east - area.west)});
  }
  return points;
}

QString latLngLine(const LatLng& p) {
  return QString::number(p.lat, 'f', 12) + ' ' + QString::number(p.lng, 'f', 12);
}

TEST(UsngUtilsPeer, referencesEqualGeoConvert) {
  if (!geoConvertInstalled()) GTEST_SKIP() << "GeoConvert (geographiclib-tools) is not installed";
  const std::vector<LatLng> points = usPoints(10000);
  QStringList lines;
  for (const LatLng& p : points) lines << latLngLine(p);
  const QStringList expected = geoConvert({"-m", "-p", "0"}, lines);
  ASSERT_EQ(expected.size(), lines.size());
  int differing = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const QString ours = UsngUtils::latLngToUsngString(points[i]);
    if (ours != withBlanks(expected[i].trimmed()) && ++differing <= 10) {
      ADD_FAILURE() << lines[i].toStdString() << ": " << ours.toStdString() << " against "
                    << expected[i].toStdString();
    }
  }
  EXPECT_EQ(differing, 0);
}

// Whether a corner lies on the edge of a grid zone or latitude band, where
// the cell is clipped and its corner is no corner of GeoConvert's square.
bool onGridZoneEdge(const LatLng& corner) {
  const auto onMultiple = [](double value, double step) {
    return std::abs(value / step - std::round(value / step)) < 1e-9;
  };
  return onMultiple(corner.lat, 8.0) || onMultiple(corner.lng, 6.0);
}

// The four corners of each 1 m cell against the positions GeoConvert gives
// for the 1 cm squares at those corners (their centres, 7 mm away).
TEST(UsngUtilsPeer, cellCornersEqualGeoConvertInverses) {
  if (!geoConvertInstalled()) GTEST_SKIP() << "GeoConvert (geographiclib-tools) is not installed";
  const std::vector<LatLng> points = usPoints(1000);
  const int offsets[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // south-west first, anticlockwise
  quarn::coordinates::UsngCache cache;
  std::vector<LatLng> corners;
  QStringList lines;
  for (const LatLng& p : points) {
    const std::string reference = quarn::coordinates::usngString(p, 6, cache);
    const std::vector<LatLng> cell = quarn::coordinates::usngCorners(reference, cache);
    const QStringList parts = QString::fromStdString(reference).split(' ');
    ASSERT_EQ(parts.size(), 4) << reference;
    const int easting = parts[2].toInt();
    const int northing = parts[3].toInt();
    const bool clipped = cell.size() != 4 || std::any_of(cell.begin(), cell.end(), onGridZoneEdge);
    if (clipped || easting == 99999 || northing == 99999) continue;  // next square's letters
    for (int k = 0; k < 4; ++k) {
      lines << parts[0] + parts[1] +
                   QString("%1").arg(easting + offsets[k][0], 5, 10, QChar('0')) + "00" +
                   QString("%1").arg(northing + offsets[k][1], 5, 10, QChar('0')) + "00";
      corners.push_back(cell[k]);
    }
  }
  ASSERT_GT(corners.size(), 4u * 800u);
  const QStringList inverses = geoConvert({"-p", "9"}, lines);
  ASSERT_EQ(inverses.size(), lines.size());
  for (int i = 0; i < lines.size(); ++i) {
    const QStringList latLng = inverses[i].split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(latLng.size(), 2) << inverses[i].toStdString();
    const LatLng& ours = corners[static_cast<std::size_t>(i)];
    const double northM = (ours.lat - latLng[0].toDouble()) * 111320.0;
    const double eastM =
        (ours.lng - latLng[1].toDouble()) * 111320.0 * std::cos(ours.lat * M_PI / 180.0);
    EXPECT_LT(std::hypot(northM, eastM), 0.05) << lines[i].toStdString();
  }
}

TEST(UsngUtilsPeer, degreesMinutesSecondsEqualGeoConvert) {
  if (!geoConvertInstalled()) GTEST_SKIP() << "GeoConvert (geographiclib-tools) is not installed";
  // Our notations, each with GeoConvert's for the same numbers: hemisphere
  // letters after or before the value, or a sign before it.
  const char* degreeMarks[] = {"°", "˚", "º", " ", "^", "*", "_"};
  const char* minuteMarks[] = {"'", "′", " ", "_"};
  const char* secondMarks[] = {"\"", "˝", "¨", " ", ""};
  const char* separators[] = {", ", " ", ";", " / ", "|", "\\", ":", ",", " _ "};
  std::mt19937 random(30);
  std::uniform_int_distribution<int> sixty(0, 59);
  QStringList ours;
  QStringList theirs;
  for (int i = 0; i < 500; ++i) {
    const QString d = QString::fromUtf8(degreeMarks[i % 7]);
    const QString m = QString::fromUtf8(minuteMarks[i % 4]);
    const QString s = QString::fromUtf8(secondMarks[i % 5]);
    const int style = i % 3;
    // One value in our notation and in GeoConvert's (DD:MM:SS.sss and the letter).
    const auto value = [&](int degrees, const QString& fraction, bool negative,
                           const char* letters, QString& geoConvertText) {
      const int minutes = sixty(random);
      const int seconds = sixty(random);
      const QString letter(QChar(letters[negative ? 1 : 0]));
      const QString number = QString("%1%2%3%4%5%6%7")
                                 .arg(degrees).arg(d).arg(minutes).arg(m).arg(seconds)
                                 .arg(fraction).arg(s);
      geoConvertText = QString("%1:%2:%3%4%5").arg(degrees).arg(minutes).arg(seconds)
                           .arg(fraction).arg(letter);
      if (style == 0) return number + ' ' + letter;
      if (style == 1) return letter + number;
      return (negative ? "-" : i % 2 == 0 ? "+" : "") + number;
    };
    QString latitude, longitude;
    const QString latText = value(static_cast<int>(random() % 90),
                                  i % 3 == 0 ? QString() : "." + QString::number(random() % 100000),
                                  i % 4 >= 2, "NS", latitude);
    const QString lngText = value(static_cast<int>(random() % 180),
                                  i % 2 == 0 ? QString() : "." + QString::number(random() % 1000),
                                  i % 5 >= 2, "EW", longitude);
    ours << latText + QString::fromUtf8(separators[i % 9]) + lngText;
    theirs << latitude + ' ' + longitude;
  }
  const QStringList expected = geoConvert({"-p", "9"}, theirs);
  ASSERT_EQ(expected.size(), theirs.size());
  for (int i = 0; i < ours.size(); ++i) {
    SCOPED_TRACE(ours[i].toStdString());
    ASSERT_TRUE(UsngUtils::isValidDMSString(ours[i]));
    const quarn::GpsCoordinates got = UsngUtils::dmsStringToGpsCoord(ours[i]);
    const QStringList latLng = expected[i].split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(latLng.size(), 2);
    EXPECT_NEAR(got.latitude, latLng[0].toDouble(), 1e-9);
    EXPECT_NEAR(got.longitude, latLng[1].toDouble(), 1e-9);
  }
}

}  // namespace
