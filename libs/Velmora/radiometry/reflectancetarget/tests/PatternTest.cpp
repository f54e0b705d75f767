/*
 * Exercises the steps that pair detected markers with a panel's pattern: matching by kind and
 * text, flattening matched corners into point lists, measuring tag rotations, and assigning
 * markers by position when their texts cannot tell them apart. The position-based assignment
 * projects the pattern through a synthetic camera with a known pose. Failed matching is signalled
 * by empty results, and the index list it yields drives the later id and rotation lookup.
 */
#include "Velmora/radiometry/reflectancetarget/Pattern.h"

#include <gtest/gtest.h>

#include "Velmora/radiometry/reflectancetarget/tests/SyntheticPanel.h"

namespace velmora::reflectancetarget {
namespace {

// Corners run clockwise on screen from the top left, as y grows downwards; rotation results depend
// on this order.
Points2D square(double x, double y, double side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

PatternMarker patternMarker(MarkerKind kind, const char* expression, std::size_t corners = 4) {
  // The corners are all zero because matching looks only at how many there are.
  return {kind, expression, Points3D(corners, Eigen::Vector3d::Zero())};
}

TEST(Pattern, matchingNeedsKindAndWholeText) {
  // "2550" comes first so that an expression applied without its anchors would wrongly return
  // index 0.
  const std::vector<Marker> markers = {{MarkerKind::ArucoOriginal, "2550", square(0, 0, 1)},
                                       {MarkerKind::ArucoOriginal, "255", square(0, 0, 1)}};
  EXPECT_EQ(
      pattern::findMatchingMarkerIndex(patternMarker(MarkerKind::ArucoOriginal, "^255$"), markers),
      1u);
  EXPECT_FALSE(pattern::findMatchingMarkerIndex(patternMarker(MarkerKind::QrCode, ".*"), markers));
  EXPECT_TRUE(
      std::get<0>(pattern::findMatchingMarker(patternMarker(MarkerKind::QrCode, ".*"), markers))
          .isEmpty());
}

TEST(Pattern, isMatchingChecksCountsAndCorners) {
  const Marker marker{MarkerKind::ArucoOriginal, "1", square(0, 0, 1)};
  const std::vector<PatternMarker> six(6, patternMarker(MarkerKind::ArucoOriginal, "^\\d+$"));
  // Six pattern markers need six detected ones; three fail although each text fits. Below, two
  // empty lists count as a match, and a pattern marker with three corners does not fit a detected
  // one with four.
  EXPECT_FALSE(pattern::isMatching(six, std::vector<Marker>(3, marker)));
  EXPECT_TRUE(pattern::isMatching(six, std::vector<Marker>(6, marker)));
  EXPECT_TRUE(pattern::isMatching({}, {}));
  EXPECT_FALSE(pattern::isMatching({patternMarker(MarkerKind::ArucoOriginal, "^1$", 3)}, {marker}));
  EXPECT_EQ(pattern::getCorrespondences(six, std::vector<Marker>(6, marker)).size(), 6u);
  EXPECT_TRUE(pattern::getCorrespondences(six, {marker}).empty());
}

TEST(Pattern, pointsPairCornersInOrder) {
  const Marker marker{MarkerKind::QrCode, "a", square(0, 0, 2)};
  PatternMarker p = patternMarker(MarkerKind::QrCode, "a");
  // Each x holds its own corner index, so a point in the flattened list reveals where it came
  // from.
  for (std::size_t k = 0; k < 4; ++k) p.corners[k] = Eigen::Vector3d(k, 0, 0);
  const Points2D3D points = extractPointsFromMarkers({{marker, p}, {marker, p}});
  ASSERT_EQ(points.points2D.size(), 8u);
  // Each pair contributes four points, so index 6 is corner 2 of the second pair and index 7 is
  // its corner 3.
  EXPECT_EQ(points.points2D[6], marker.corners[2]);
  EXPECT_EQ(points.points3D[7].x(), 3.0);
}

TEST(Pattern, tagRotationAndRotateMarkers) {
  const Points2D up = square(0, 0, 1);
  Points2D opposite = up;
  std::rotate(opposite.begin(), opposite.begin() + 2, opposite.end());
  Points2D quarter = up;
  // Shifting left by 3 puts the last corner first; one more left shift restores the order, hence
  // the expected rotation 1, and 2 for the opposite case.
  std::rotate(quarter.begin(), quarter.begin() + 3, quarter.end());
  std::vector<Marker> markers = {{MarkerKind::ArucoOriginal, "255", up},
                                 {MarkerKind::ArucoOriginal, "1", opposite},
                                 {MarkerKind::ArucoOriginal, "2", quarter}};
  const std::vector<int> rotations = pattern::findTagRotation(markers, 0);
  EXPECT_EQ(rotations, (std::vector<int>{0, 2, 1}));
  // Applying the measured rotations undoes them, so all three markers end with the corner order of
  // the reference.
  rotateMarkers(rotations, markers);
  for (const Marker& m : markers) EXPECT_EQ(m.corners, up);

  // A data marker with three corners makes the whole result empty, not just its own entry.
  markers[1].corners.pop_back();
  EXPECT_TRUE(pattern::findTagRotation(markers, 0).empty());
  // the reference is exempt from the four-corner condition
  EXPECT_FALSE(pattern::findTagRotation(markers, 1).empty());
}

TEST(Pattern, geometricAssignmentIsOneToOneAndUnambiguous) {
  using testing::downwardPose;
  const Pose pose = downwardPose({0.0, 0.0, 1.0}, 0.0);
  const camera::SensorParameters sensor = testing::pinholeSensor();
  const ShutterParameters global = camera::GlobalShutterParameters{};
  // pixel = (640 + 1000 x, 480 - 1000 y): pattern markers 0.05 m apart project 50 px apart
  const auto at = [](double x) {
    return PatternMarker{MarkerKind::ArucoOriginal,
                         "^\\d+$",
                         {{x, 0, 0}, {x + 0.01, 0, 0}, {x + 0.01, -0.01, 0}, {x, -0.01, 0}}};
  };
  const std::vector<PatternMarker> pattern = {at(0.0), at(0.05)};
  const auto seen = [](double px, const char* text) {
    return Marker{MarkerKind::ArucoOriginal, text, square(640 + px, 480, 10)};
  };
  // The marker at 51 px lies 1 px from the pattern marker projected at 50 px, and the one at 1 px
  // lies 1 px from that at 0.
  EXPECT_EQ(pattern::getCorrespondencesWithGeometryAsIndex(sensor, global, pose, pattern,
                                                           {seen(51, "4"), seen(1, "9")}),
            (std::vector<std::size_t>{1, 0}));
  // both choose the first pattern marker
  EXPECT_TRUE(pattern::getCorrespondencesWithGeometryAsIndex(sensor, global, pose, pattern,
                                                             {seen(0, "4"), seen(2, "9")})
                  .empty());
  // halfway between the two: ambiguous
  EXPECT_TRUE(pattern::getCorrespondencesWithGeometryAsIndex(sensor, global, pose, pattern,
                                                             {seen(25, "4"), seen(51, "9")})
                  .empty());
  // One detected marker cannot fill two pattern places.
  EXPECT_TRUE(
      pattern::getCorrespondencesWithGeometryAsIndex(sensor, global, pose, pattern, {seen(0, "4")})
          .empty());
  const std::vector<std::size_t> indices = {1, 0};
  const std::vector<Marker> markers = {seen(51, "4"), seen(1, "9")};
  // Index 0 holds 1, so pattern place 0 takes markers[1], which has text "9", and rotations[1],
  // which is 1.
  const auto ids = getMarkerIdAndRotation(markers, {3, 1}, indices);
  EXPECT_EQ(ids[0].id, "9");
  EXPECT_EQ(ids[0].rotation, 1);
  EXPECT_EQ(
      std::get<0>(pattern::extractCorrespondencesFromIndices(pattern, markers, indices)[0]).text,
      "9");
}

}  // namespace
}  // namespace velmora::reflectancetarget
