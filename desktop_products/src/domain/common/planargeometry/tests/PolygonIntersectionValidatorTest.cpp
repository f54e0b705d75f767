/*
 * Checks that the validator finds the fault an edit causes and blames the path that was edited:
 * the outer boundary, one hole or the whole polygon. Each check hands it an index, the polygon
 * list and a simulated edit, then takes the answer and the states from it. Tables of small shapes
 * cover the single rules, and a validator kept over several edits is compared with fresh ones. The
 * last test drags vertices of random polygons and compares with GEOS through a query file and a
 * peer script, whose answers are read back in the order the queries were written.
 */
#include "domain/common/planargeometry/PolygonIntersectionValidator.h"

#include "domain/common/planargeometry/testing/RandomPolygons.h"
#include "domain/common/planargeometry/tests/Peers.h"

#include <gtest/gtest.h>

#include <QPolygonF>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace {

using data::geometry::Polygon;
using data::geometry::PolygonChangeStates;
using data::geometry::PolygonValidStates;
using helpers::geometry::PolygonIntersectionValidator;
using Ring = std::vector<QPointF>;

// The ring is left open: the edge from the last point back to the first is implied.
Ring square(double x, double y, double size) {
  return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

// Ring 0 is the outer boundary and the rest are holes, so three rings mean two holes. At least one
// ring is needed, or the hole count would be -1. Each ring goes in with its bounding box, in the
// order that later path indices rely on.
Polygon polygon(const std::vector<Ring>& rings) {
  Polygon out(static_cast<int>(rings.size()) - 1);
  for (const Ring& ring : rings) {
    out.push_back(ring, QPolygonF(QVector<QPointF>(ring.begin(), ring.end())).boundingRect());
  }
  return out;
}

// The edit: -2 for the whole polygon moved, -1 for its outer boundary, h for hole h.
PolygonChangeStates edited(int path) {
  PolygonChangeStates states;
  if (path == -2) {
    states.set(PolygonChangeStates::OuterPathMoved, true);
    states.set(PolygonChangeStates::HoleMoved, true);
  } else if (path == -1) {
    states.set(PolygonChangeStates::OuterPathMoved, true);
  } else {
    // Only this branch sets a hole index. A move of the whole polygon sets the same flag without
    // one, which is how the two edits differ.
    states.set(PolygonChangeStates::HoleMoved, true);
    states.setHoleIndex(path);
  }
  return states;
}

struct Result {
  bool found;
  PolygonValidStates states;
};

// Sets all three inputs each time, because a validator shared between cases still holds those of
// the previous one.
Result check(PolygonIntersectionValidator& validator, const std::vector<Polygon>& polygons,
             unsigned long index, int path) {
  validator.setIndexToCheck(index);
  validator.setPolygon(polygons);
  validator.setPolygonChangeStates(edited(path));
  const bool found = validator.checkForIntersections();
  return {found, validator.getPolygonValidStates()};
}

// The edge from (0, 0) to (2, 2) crosses the one from (2, 0) to (0, 2) at (1, 1).
const Ring kBowTie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};

TEST(PolygonIntersectionValidator, flagsTheEditedPath) {
  // Names where the blame goes, which depends on the edit as well as on the shapes: two crossing
  // squares give OUTER when the boundary was edited and POLYGON when the whole polygon moved.
  enum Expect { VALID, OUTER, HOLE, POLYGON };
  struct Case {
    const char* name;
    std::vector<Polygon> polygons;
    unsigned long index;
    int path;
    Expect expect;
    int hole;
  };
  const Polygon withTwoHoles = polygon({square(0, 0, 10), square(1, 1, 2), square(5, 5, 2)});
  // A filled band two wide around a hole from 2 to 8. square(3, 3, 2) spans 3 to 5 and lies in the
  // hole, while square(0.5, 0.5, 1) spans 0.5 to 1.5 and lies in the band. The latter touches no
  // border, so it can be found only by containment.
  const Polygon frame = polygon({square(0, 0, 10), square(2, 2, 6)});
  // Overlapping boxes do not settle a case: the triangle ends at x + y = 10, so a hole starting at
  // (6, 6) is outside it although the boxes share an area. Boxes far apart do not settle it
  // either, since a hole at 20 is outside its polygon and invalid. Neighbours that share just the
  // corner (1, 1) are valid, whichever of them was edited, and so is a flat outer boundary that
  // runs through a neighbour.
  const Case cases[] = {
      {"outer crossing itself, alone", {polygon({kBowTie})}, 0, -1, OUTER, -1},
      {"outer crossing itself among others",
       {polygon({square(50, 50, 1)}), polygon({kBowTie})},
       1,
       -1,
       OUTER,
       -1},
      {"hole crossing itself",
       {polygon({square(0, 0, 10), square(1, 1, 2), {{4, 4}, {6, 6}, {6, 4}, {4, 6}}})},
       0,
       1,
       HOLE,
       1},
      {"hole outside its polygon, boxes overlapping",
       {polygon({{{0, 0}, {10, 0}, {0, 10}}, square(6, 6, 3)})},
       0,
       0,
       HOLE,
       0},
      {"hole far outside, no box overlap",
       {polygon({square(0, 0, 10), square(20, 20, 3)})},
       0,
       0,
       HOLE,
       0},
      {"hole far outside, outer edited",
       {polygon({square(0, 0, 10), square(20, 20, 3)})},
       0,
       -1,
       OUTER,
       -1},
      {"hole crossing the outer boundary",
       {polygon({square(0, 0, 10), square(8, 8, 4)})},
       0,
       0,
       HOLE,
       0},
      {"hole inside another hole, inner edited",
       {polygon({square(0, 0, 10), square(1, 1, 6), square(2, 2, 2)})},
       0,
       1,
       HOLE,
       1},
      {"hole inside another hole, outer one edited",
       {polygon({square(0, 0, 10), square(1, 1, 6), square(2, 2, 2)})},
       0,
       0,
       HOLE,
       0},
      {"two holes crossing",
       {polygon({square(0, 0, 10), square(1, 1, 3), square(3, 3, 3)})},
       0,
       1,
       HOLE,
       1},
      {"good holes", {withTwoHoles}, 0, 1, VALID, -1},
      {"good holes, outer edited", {withTwoHoles}, 0, -1, VALID, -1},
      {"polygon in a hole of another", {frame, polygon({square(3, 3, 2)})}, 1, -1, VALID, -1},
      {"polygon in a hole, moved whole", {frame, polygon({square(3, 3, 2)})}, 1, -2, VALID, -1},
      {"polygon holding another in its hole",
       {frame, polygon({square(3, 3, 2)})},
       0,
       -1,
       VALID,
       -1},
      {"polygon in the filled area of another",
       {frame, polygon({square(0.5, 0.5, 1)})},
       1,
       -1,
       OUTER,
       -1},
      {"polygon in the filled area, moved whole",
       {frame, polygon({square(0.5, 0.5, 1)})},
       1,
       -2,
       POLYGON,
       -1},
      {"polygon around another", {frame, polygon({square(0.5, 0.5, 1)})}, 0, -1, OUTER, -1},
      {"polygons crossing",
       {polygon({square(0, 0, 4)}), polygon({square(2, 2, 4)})},
       1,
       -1,
       OUTER,
       -1},
      {"polygons crossing, moved whole",
       {polygon({square(0, 0, 4)}), polygon({square(2, 2, 4)})},
       1,
       -2,
       POLYGON,
       -1},
      {"alone without holes", {polygon({square(0, 0, 4)})}, 0, -1, VALID, -1},
      {"alone, moved whole", {polygon({square(0, 0, 4)})}, 0, -2, VALID, -1},
      {"flat outer boundary",
       {polygon({{{0, 0}, {5, 0}, {9, 0}}}), polygon({square(1, -1, 2)})},
       0,
       -1,
       VALID,
       -1},
      {"corner contact",
       {polygon({square(0, 0, 1)}), polygon({square(1, 1, 1)})},
       1,
       -1,
       VALID,
       -1},
      {"corner contact, other edited",
       {polygon({square(0, 0, 1)}), polygon({square(1, 1, 1)})},
       0,
       -1,
       VALID,
       -1},
  };
  // One validator serves all cases, so a state left over from one would show up in the next.
  PolygonIntersectionValidator validator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result result = check(validator, c.polygons, c.index, c.path);
    // Together the checks demand that exactly the expected flag is set and the other two are
    // clear, not merely that some fault was found.
    EXPECT_EQ(result.found, c.expect != VALID);
    EXPECT_EQ(result.states.isValid(), c.expect == VALID);
    EXPECT_EQ(result.states.isSet(PolygonValidStates::OuterPathInvalid), c.expect == OUTER);
    EXPECT_EQ(result.states.isSet(PolygonValidStates::HoleInvalid), c.expect == HOLE);
    EXPECT_EQ(result.states.isSet(PolygonValidStates::PolygonInvalid), c.expect == POLYGON);
    EXPECT_EQ(result.states.holeIndex(), c.hole);
  }
}

// One hole of a 10 x 10 square, edited itself or through its outer
// boundary: either way the hole must lie inside. Holes without area (their
// points on one line, or one point) have no box to be found by, and are
// judged all the same.
TEST(PolygonIntersectionValidator, aHoleMustLieInsideItsPolygon) {
  struct Case {
    const char* name;
    Ring hole;
    bool valid;
  };
  // Contact counts as a fault here, unlike the corner contact between two polygons: a hole with
  // the single point (0, 5) on the edge x = 0 is invalid, and so is square(0, 2, 3), which shares
  // that edge from y = 2 to 5. A hole without area follows the same rule, so the line from x = 8
  // to 12 fails where it passes x = 10.
  const Case cases[] = {
      {"inside", square(2, 2, 3), true},
      {"outside, boxes overlapping", square(8, 8, 4), false},
      {"outside, far away", square(12, 2, 3), false},
      {"without area, inside", {{2, 5}, {6, 5}, {4, 5}}, true},
      {"without area, inside, upright", {{5, 2}, {5, 6}, {5, 4}}, true},
      {"without area, outside", {{12, 5}, {15, 5}, {13, 5}}, false},
      {"without area, outside, upright", {{12, 2}, {12, 6}, {12, 4}}, false},
      {"one point thrice, outside", {{20, 20}, {20, 20}, {20, 20}}, false},
      {"without area, across the boundary", {{8, 5}, {12, 5}, {10.5, 5}}, false},
      {"touching the boundary from inside", {{0, 5}, {3, 4}, {3, 6}}, false},
      {"along the boundary from inside", square(0, 2, 3), false},
      {"without area, touching from inside", {{0, 5}, {4, 5}, {2, 5}}, false},
      {"without area, touching from outside", {{10, 5}, {13, 5}, {12, 5}}, false},
  };
  PolygonIntersectionValidator validator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Polygon> polygons{polygon({square(0, 0, 10), c.hole})};
    // The same shapes are judged twice. The first edit must blame hole 0, the second the outer
    // boundary, with the same verdict on validity.
    const Result hole = check(validator, polygons, 0, 0);
    EXPECT_EQ(hole.found, !c.valid);
    EXPECT_EQ(hole.states.isSet(PolygonValidStates::HoleInvalid), !c.valid);
    EXPECT_EQ(hole.states.holeIndex(), c.valid ? -1 : 0);
    const Result outer = check(validator, polygons, 0, -1);
    EXPECT_EQ(outer.found, !c.valid);
    EXPECT_EQ(outer.states.isSet(PolygonValidStates::OuterPathInvalid), !c.valid);
  }
}

TEST(PolygonIntersectionValidator, accessorsReadTheGivenList) {
  PolygonIntersectionValidator validator;
  // The first polygon is valid and far from the second, which crosses itself, so moving the index
  // between them changes the answer.
  const std::vector<Polygon> polygons{polygon({square(20, 20, 10), square(21, 21, 2)}),
                                      polygon({kBowTie})};
  validator.setPolygon(polygons);
  EXPECT_EQ(validator.getNumberOfPolygons(), 2u);
  EXPECT_EQ(validator.getNumberOfHoles(0), 1u);
  EXPECT_EQ(validator.getPolygon(0).size(), 2u);
  // The pair is polygon index, then path index: 0 is the first hole and -1, below, the outer
  // boundary.
  EXPECT_EQ(validator.getPath({0, 0}), square(21, 21, 2));
  EXPECT_EQ(validator.getBoundingBox({0, -1}), QRectF(20, 20, 10, 10));
  validator.setIndexToCheck(1);
  validator.setPolygonChangeStates(edited(-1));
  // Needs only the index and the edit set before it; no check has run yet.
  EXPECT_TRUE(validator.currentSelfIntersects());
  // the result of a check stays until the next one starts
  EXPECT_TRUE(validator.checkForIntersections());
  validator.setIndexToCheck(0);
  EXPECT_FALSE(validator.getPolygonValidStates().isValid());
  EXPECT_FALSE(validator.checkForIntersections());
  EXPECT_TRUE(validator.getPolygonValidStates().isValid());
}

// One validator kept across edits, as the map keeps it, answers as a new
// one does: the boxes that moved reach its tree, also when a ring loses its
// area or regains it.
TEST(PolygonIntersectionValidator, keptValidatorFollowsEveryEdit) {
  // The neighbour spans x from 10 to 13 and y from 0 to 3. The first two squares end at x = 4 and
  // 9 and stay clear, the third spans 9 to 13 and overlaps it, the fourth starts at 14. Then the
  // ring goes flat, regains an area at 9 to 11 where it overlaps again, and returns to its first
  // place.
  const std::vector<Ring> steps = {square(0, 0, 4),
                                   square(5, 0, 4),
                                   square(9, 0, 4),
                                   square(14, 0, 4),
                                   {{14, 0}, {18, 0}, {16, 0}},
                                   square(9, 1, 2),
                                   square(0, 0, 4)};
  PolygonIntersectionValidator kept;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<Polygon> polygons{polygon({steps[i]}), polygon({square(10, 0, 3)}),
                                        polygon({square(30, 30, 2)})};
    // Has no earlier boxes to keep up to date, so its answer is the reference for the kept one.
    PolygonIntersectionValidator fresh;
    const Result expected = check(fresh, polygons, 0, -1);
    const Result result = check(kept, polygons, 0, -1);
    EXPECT_EQ(result.found, expected.found);
    EXPECT_EQ(result.states.isValid(), expected.states.isValid());
  }
  // Both kinds of answer were met.
  PolygonIntersectionValidator crossing;
  // The loop compares only two validators and would also pass if both gave one constant answer.
  // These two layouts, taken from the steps, pin down one hit and one miss.
  EXPECT_TRUE(check(crossing, {polygon({steps[2]}), polygon({square(10, 0, 3)})}, 0, -1).found);
  PolygonIntersectionValidator apart;
  EXPECT_FALSE(check(apart, {polygon({steps[0]}), polygon({square(10, 0, 3)})}, 0, -1).found);
}

// Works on its own copy of the ring and shifts one vertex by up to reach along each axis. The ring
// must not be empty, as size() - 1 would wrap around.
Ring dragged(Ring ring, std::mt19937& rng, double reach) {
  std::uniform_int_distribution<std::size_t> vertex(0, ring.size() - 1);
  std::uniform_real_distribution<double> offset(-reach, reach);
  ring[vertex(rng)] += QPointF(offset(rng), offset(rng));
  return ring;
}

// 2,000 edits of a polygon with up to four holes among three neighbours that
// it did not touch before the edit: one vertex of its outer boundary or of a
// hole dragged. The validator calls the polygon invalid exactly when GEOS
// finds the edited polygon invalid or overlapping a neighbour.
TEST(PolygonIntersectionValidator, editsAgreeWithGeos) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string queriesPath = folder.filePath("queries.txt").toStdString();
  // A fixed seed lets a failing scene be met again on the next run.
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> outerPoints(6, 40);
  std::uniform_int_distribution<int> holeCount(0, 4);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Keeps what is needed once the peer has answered: the validator's verdict and how many answers
  // belong to this scene.
  struct Scene {
    bool found;
    std::size_t queries;
  };
  std::vector<Scene> scenes;
  PolygonIntersectionValidator validator;
  {
    // The enclosing block closes the stream, so that the queries are completely written before the
    // peer reads them.
    std::ofstream queries(queriesPath);
    while (scenes.size() < 2000) {
      auto rings =
          planargeometry::testing::toQPointRings(planargeometry::testing::randomPolygonWithHoles(
              rng, outerPoints(rng), holeCount(rng), 200, 200, 100));
      // Slot 0 is held for the edited polygon, which can be built only after the drag; the
      // neighbours follow at 1 to 3.
      std::vector<Polygon> polygons{Polygon()};
      std::vector<std::vector<Ring>> neighbours;
      for (int k = 0; k < 3; ++k) {
        // Gives neighbour k a direction within its own third of the circle, for example 120 to 240
        // degrees for k = 1.
        const double angle = 2.0 * 3.14159265358979 * (k + unit(rng)) / 3.0;
        const double radius = 20.0 + 40.0 * unit(rng);
        // Leaves a gap of at least 5 beyond both radii: with a radius of 20 the centre is at least
        // 125 away and the neighbour starts 105 out, past the polygon's 100. A drag of up to 80
        // can bridge that. Neighbours may overlap each other, which no query asks about.
        const double distance = 100.0 + radius + 5.0 + 40.0 * unit(rng);
        neighbours.push_back(
            planargeometry::testing::toQPointRings(planargeometry::testing::randomPolygonWithHoles(
                rng, outerPoints(rng), 0, 200 + distance * std::cos(angle),
                200 + distance * std::sin(angle), radius)));
        polygons.push_back(polygon(neighbours.back()));
      }
      // With two holes there are three rings and the range is -1 to 1. Adding 1 to the path gives
      // its place in rings, where the outer boundary comes first.
      const int path = std::uniform_int_distribution<int>(-1, int(rings.size()) - 2)(rng);
      rings[std::size_t(path + 1)] = dragged(rings[std::size_t(path + 1)], rng, path < 0 ? 80 : 70);
      polygons[0] = polygon(rings);
      // The validator is kept across scenes, although every ring is new in each of them, so it
      // also has to follow complete replacements.
      const Result result = check(validator, polygons, 0, path);

      using planargeometry::testing::toPeerLine;
      const std::vector<std::vector<QPointF>> editedRing{rings[std::size_t(path + 1)]};
      queries << "simple " << toPeerLine(editedRing) << '\n';
      queries << "valid " << toPeerLine(rings) << '\n';
      for (const auto& neighbour : neighbours) {
        // Only the outer ring of the edited polygon is sent, so its holes count as filled in this
        // query.
        queries << "overlaps " << toPeerLine(std::vector<Ring>{rings[0]}) << ' '
                << toPeerLine(neighbour) << '\n';
      }
      // One "simple", one "valid" and three "overlaps" answers, five in all.
      scenes.push_back({result.found, 2 + neighbours.size()});
    }
  }
  bool ok = false;
  const std::string output =
      planargeometry::testing::runPeer("validity_peer.py", {queriesPath}, ok);
  ASSERT_TRUE(ok) << "the peer needs python3-gdal";
  std::istringstream answers(output);
  std::size_t invalid = 0;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(i);
    int simple = 0;
    int valid = 0;
    // Stops at the first missing answer: the stream has no markers between scenes, so one gap
    // would shift everything after it.
    ASSERT_TRUE(answers >> simple >> valid);
    bool overlapping = false;
    // Starts at 2 because two of the scene's answers have been read already.
    for (std::size_t k = 2; k < scenes[i].queries; ++k) {
      int overlaps = 0;
      ASSERT_TRUE(answers >> overlaps);
      overlapping = overlapping || overlaps == 1;
    }
    const bool geosInvalid = simple == 0 || valid == 0 || overlapping;
    EXPECT_EQ(scenes[i].found, geosInvalid);
    invalid += geosInvalid ? 1 : 0;
  }
  // both outcomes are well represented
  EXPECT_GT(invalid, scenes.size() / 10);
  // Of 2,000 scenes, more than 200 and fewer than 1,800 have to be invalid, so a validator with
  // one fixed answer cannot pass.
  EXPECT_LT(invalid, scenes.size() * 9 / 10);
}

}  // namespace
