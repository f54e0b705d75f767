/*
 * Checks the mesh residual functors in three ways: automatic derivatives against numerical ones,
 * functors against each other, and values against cases worked out by hand. The scenes come from
 * configurations(), which draws two cameras, one face and a matched ground point from a fixed
 * seed, so separate tests see the same scenes. quaternionBlock() turns the orientations into the
 * parameter arrays the functors read, and evaluate() runs the two fixed-location functors on one
 * scene. Height offsets in the scenes keep the transfer errors away from zero, so agreement
 * between two functors means something.
 */
#include "Meridane/bundle/src/meshResiduals.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include <ceres/ceres.h>

#include "Meridane/bundle/testing/JacobianCheck.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

// The adjustment gives every rotation block the quaternion manifold.
template <typename Functor, int kResiduals, int... kSizes>
void expectJacobiansMatch(const Functor& functor, const std::vector<std::vector<double>>& values,
                          double relativeTolerance = 1e-6) {
  // kResiduals and kSizes are spelled out by each caller and must follow the functor's own
  // parameter order; values holds one vector per block, in that same order and of that length.
  check::expectJacobiansMatch<Functor, kResiduals, kSizes...>(
      functor, values, ceres::QuaternionManifold(), relativeTolerance);
}

// The radial terms move the rays by r^3 and r^5 of their small distance r from the image
// centre: entries of 1e-5 beside others of 1e3, which numerical derivatives resolve to a few
// parts in ten thousand.
constexpr double kLensTolerance = 1e-3;

// The scalar part goes last, which is Eigen's storage order, whereas Eigen's four-number
// constructor takes w first.
std::vector<double> quaternionBlock(const Eigen::Quaterniond& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

// Two tilted cameras over a tilted face, a match of one ground point on it,
// and the face's heights off by up to half a metre.
struct Configuration {
  Eigen::Vector3d location1, location2;
  // These rotate camera coordinates into world coordinates, so going from world to camera takes
  // the inverse.
  Eigen::Quaterniond orientation1, orientation2;
  // Unit directions in each camera's own frame, aimed at the same ground point.
  Eigen::Vector3d ray1, ray2;
  std::array<Eigen::Vector3d, 3> vertices;
  // These are the heights passed as parameters; the z of vertices stays on the true plane, so the
  // two differ.
  std::array<double, 3> heights;
};

std::vector<Configuration> configurations() {
  // The constant seed makes every call return the same list within one build, which lets tests
  // take front() repeatedly and compare the results.
  std::mt19937 random(5);
  std::uniform_real_distribution<double> small(-0.1, 0.1);
  std::uniform_real_distribution<double> offset(-20.0, 20.0);
  std::vector<Configuration> all;
  for (int i = 0; i < 12; ++i) {
    Configuration c;
    // Cameras fly between 80 and 120 above the origin; the second is shifted by 30 in x to give
    // the pair a baseline.
    c.location1 = {offset(random), offset(random), 100.0 + offset(random)};
    c.location2 = {offset(random) + 30.0, offset(random), 100.0 + offset(random)};
    c.orientation1 = scene::tilted(scene::nadir(small(random)), {small(random), small(random), 0});
    c.orientation2 = scene::tilted(scene::nadir(small(random)), {small(random), small(random), 0});
    // All three vertices and the matched point lie on this plane. At the vertex (-40, -40), for
    // example, it gives -2 + 1.2 + 2 = 1.2.
    const auto ground = [&](double x, double y) { return 0.05 * x - 0.03 * y + 2.0; };
    c.vertices = {Eigen::Vector3d(-40, -40, ground(-40, -40)),
                  Eigen::Vector3d(80, -40, ground(80, -40)), Eigen::Vector3d(0, 60, ground(0, 60))};
    // Dividing the offset by 4 keeps x within 5 to 15 and y within 0 to 10, well inside the
    // triangle. The z of 0 is a placeholder, replaced by the plane's height on the next line.
    const Eigen::Vector3d point(10.0 + offset(random) / 4, 5.0 + offset(random) / 4, 0.0);
    const Eigen::Vector3d onGround(point.x(), point.y(), ground(point.x(), point.y()));
    // Rays are built from the true surface before the heights are disturbed, so they meet exactly
    // on the undisturbed face and miss each other slightly on the disturbed one.
    c.ray1 = (c.orientation1.inverse() * (onGround - c.location1)).normalized();
    c.ray2 = (c.orientation2.inverse() * (onGround - c.location2)).normalized();
    for (int k = 0; k < 3; ++k) c.heights[k] = c.vertices[k].z() + small(random) * 5.0;
    all.push_back(c);
  }
  return all;
}

// Runs each functor at every configuration. In the template arguments the first number is the
// residual count; among the block sizes, 4 is a rotation, 1 a single height and 2 a lens, while 3
// is a location, a transform vector or three heights in one block.
TEST(MeshResiduals, automaticDerivativesMatchNumericalOnes) {
  for (const Configuration& c : configurations()) {
    const std::vector<double> q1 = quaternionBlock(c.orientation1);
    const std::vector<double> q2 = quaternionBlock(c.orientation2);
    const std::vector<double> z0{c.heights[0]}, z1{c.heights[1]}, z2{c.heights[2]};
    expectJacobiansMatch<FixedPosePlaneError, 3, 1, 1, 1>(
        FixedPosePlaneError(c.location1, c.location2, c.orientation1, c.orientation2, c.ray1,
                            c.ray2, c.vertices[0], c.vertices[1], c.vertices[2]),
        {z0, z1, z2});
    expectJacobiansMatch<FixedLocationPlaneError, 3, 4, 4, 1, 1, 1>(
        FixedLocationPlaneError(c.location1, c.location2, c.ray1, c.ray2, c.vertices[0],
                                c.vertices[1], c.vertices[2]),
        {q1, q2, z0, z1, z2});
    expectJacobiansMatch<FixedLocationPixelError, 4, 4, 4, 1, 1, 1>(
        FixedLocationPixelError(c.location1, c.location2, 1000.0, 1300.0, c.ray1, c.ray2,
                                c.vertices[0], c.vertices[1], c.vertices[2]),
        {q1, q2, z0, z1, z2});
    // Both poses are constructor arguments here and stay constant; the only parameters are two
    // 3-vectors, set to arbitrary nonzero values.
    expectJacobiansMatch<RigidTransformPixelError, 4, 3, 3>(
        RigidTransformPixelError(c.location1, c.location2, c.orientation1, c.orientation2, 1000.0,
                                 1300.0, c.ray1, c.ray2, c.vertices[0], c.vertices[1],
                                 c.vertices[2]),
        {{0.3, -0.2, 0.5}, {-0.4, 0.1, 0.2}});
    const std::vector<double> c1(c.location1.data(), c.location1.data() + 3);
    const std::vector<double> c2(c.location2.data(), c.location2.data() + 3);
    expectJacobiansMatch<PixelError, 4, 4, 4, 3, 3, 1, 1, 1>(
        PixelError(1000.0, 1300.0, c.ray1, c.ray2, c.vertices[0], c.vertices[1], c.vertices[2]),
        {q1, q2, c1, c2, z0, z1, z2});
    // The three heights form one block of size 3 here, where PixelError takes three blocks of size
    // 1.
    expectJacobiansMatch<PixelErrorDisconnected, 4, 4, 4, 3, 3, 3>(
        PixelErrorDisconnected(1000.0, 1300.0, c.ray1, c.ray2, c.vertices[0], c.vertices[1],
                               c.vertices[2]),
        {q1, q2, c1, c2, {c.heights[0], c.heights[1], c.heights[2]}});
    // Each pair holds the factors of r^2 and r^4 in the radial scale. At r = 0.5 the first gives 1
    // - 0.01 + 0.00125 = 0.99125, pulling rays inwards, and the second 1 + 0.0075 - 0.000625 =
    // 1.006875, pushing them outwards.
    const std::vector<double> barrel{-0.04, 0.02}, pincushion{0.03, -0.01};
    // One lens block is passed for each of these flag pairs, including the one with both flags
    // set; both flags off is left out because there would be no lens to differentiate.
    for (const auto& [first, second] :
         {std::pair(true, true), std::pair(true, false), std::pair(false, true)}) {
      expectJacobiansMatch<LensFixedLocationPixelError, 4, 4, 4, 1, 1, 1, 2>(
          LensFixedLocationPixelError(c.location1, c.location2, 1000.0, 1300.0, c.ray1, c.ray2,
                                      c.vertices[0], c.vertices[1], c.vertices[2], first, second),
          {q1, q2, z0, z1, z2, barrel}, kLensTolerance);
    }
    // The flags are the same as in the first pair above, but now two lens blocks follow the
    // heights, with different values so that their derivatives differ.
    expectJacobiansMatch<LensFixedLocationPixelError, 4, 4, 4, 1, 1, 1, 2, 2>(
        LensFixedLocationPixelError(c.location1, c.location2, 1000.0, 1300.0, c.ray1, c.ray2,
                                    c.vertices[0], c.vertices[1], c.vertices[2], true, true),
        {q1, q2, z0, z1, z2, barrel, pincushion}, kLensTolerance);
    expectJacobiansMatch<LensPixelError, 4, 4, 4, 3, 3, 1, 1, 1, 2>(
        LensPixelError(1000.0, 1300.0, c.ray1, c.ray2, c.vertices[0], c.vertices[1], c.vertices[2],
                       true, false),
        {q1, q2, c1, c2, z0, z1, z2, barrel}, kLensTolerance);
    expectJacobiansMatch<LensPixelError, 4, 4, 4, 3, 3, 1, 1, 1, 2, 2>(
        LensPixelError(1000.0, 1300.0, c.ray1, c.ray2, c.vertices[0], c.vertices[1], c.vertices[2],
                       true, true),
        {q1, q2, c1, c2, z0, z1, z2, barrel, pincushion}, kLensTolerance);
    expectJacobiansMatch<detail::LensPrior, 2, 2>(detail::LensPrior{0.1}, {barrel});
    // Only the altitudes of the cameras are parameters, one block of size 1 each; x and y stay as
    // given to the constructor.
    expectJacobiansMatch<FixedXYLocationPixelError, 4, 4, 4, 1, 1, 1, 1, 1>(
        FixedXYLocationPixelError(c.location1, c.location2, 1000.0, 1300.0, c.ray1, c.ray2,
                                  c.vertices[0], c.vertices[1], c.vertices[2]),
        {q1, q2, {c.location1.z()}, {c.location2.z()}, z0, z1, z2});
    expectJacobiansMatch<detail::HorizontalPriorDisconnected, 3, 3>(
        detail::HorizontalPriorDisconnected{0.2}, {{c.heights[0], c.heights[1], c.heights[2]}});
    expectJacobiansMatch<detail::LocationPrior, 3, 3>(detail::LocationPrior{c.location2, 0.1},
                                                      {c1});
    expectJacobiansMatch<detail::HorizontalPrior, 3, 1, 1, 1>(detail::HorizontalPrior{0.2},
                                                              {z0, z1, z2});
    // The three weights sum to 1, as barycentric coordinates must, and the fourth block is the
    // height of the neighbour's far vertex.
    expectJacobiansMatch<detail::BendingPrior, 1, 1, 1, 1, 1>(
        detail::BendingPrior{0.2, {0.5, -0.25, 0.75}}, {z0, z1, z2, {c.heights[0] + 1.0}});
    // The tilt in q1 keeps the angle to the vertical off zero, where the slope of acos has no
    // finite value.
    expectJacobiansMatch<detail::CenterRayPrior, 1, 4>(
        detail::CenterRayPrior{Eigen::Vector3d(0, 0, -1), 0.7}, {q1});
    expectJacobiansMatch<detail::RigidTransformLocationPrior, 3, 3>(
        detail::RigidTransformLocationPrior{c.location2, c.location1, 0.1}, {{0.3, -0.2, 0.5}});
  }
}

// Camera blocks and the functors of the fixed-location residuals over one
// configuration, with the face's vertices in a given order.
struct Evaluated {
  // Return values of the two functors. The vectors below start uninitialised, so read them only
  // when the matching flag is true.
  bool planeOk, pixelOk;
  Eigen::Vector3d plane;
  Eigen::Vector4d pixel;
};

// order permutes vertices and heights together, so each height stays with its own vertex. The
// focals reach only the pixel functor; the plane error does not take them.
Evaluated evaluate(const Configuration& c, const std::array<int, 3>& order, double focal1 = 1000.0,
                   double focal2 = 1000.0) {
  const FixedLocationPlaneError planeError(c.location1, c.location2, c.ray1, c.ray2,
                                           c.vertices[order[0]], c.vertices[order[1]],
                                           c.vertices[order[2]]);
  const FixedLocationPixelError pixelError(c.location1, c.location2, focal1, focal2, c.ray1, c.ray2,
                                           c.vertices[order[0]], c.vertices[order[1]],
                                           c.vertices[order[2]]);
  const std::vector<double> q1 = quaternionBlock(c.orientation1);
  const std::vector<double> q2 = quaternionBlock(c.orientation2);
  Evaluated e;
  e.planeOk = planeError(q1.data(), q2.data(), &c.heights[order[0]], &c.heights[order[1]],
                         &c.heights[order[2]], e.plane.data());
  e.pixelOk = pixelError(q1.data(), q2.data(), &c.heights[order[0]], &c.heights[order[1]],
                         &c.heights[order[2]], e.pixel.data());
  return e;
}

TEST(FixedLocationErrors, faceOrderDoesNotMatterAndFocalsScaleTheirOwnImage) {
  const Configuration c = configurations().front();
  const Evaluated forward = evaluate(c, {0, 1, 2});
  // Reversing the order flips the winding, and with it the sign of the face normal, so this
  // catches any dependence on which way the normal points.
  const Evaluated reversed = evaluate(c, {2, 1, 0});
  ASSERT_TRUE(forward.planeOk && forward.pixelOk && reversed.planeOk && reversed.pixelOk);
  EXPECT_NEAR((forward.plane - reversed.plane).norm(), 0.0, 1e-9);
  EXPECT_NEAR((forward.pixel - reversed.pixel).norm(), 0.0, 1e-9);
  // Without this the two comparisons above could pass trivially, with all residuals at zero.
  EXPECT_GT(forward.pixel.norm(), 0.1) << "the heights are off";

  // Doubling only the first focal must double residuals 0 and 1, which belong to the first image,
  // and leave 2 and 3 of the second image alone.
  const Evaluated scaled = evaluate(c, {0, 1, 2}, 2000.0, 1000.0);
  EXPECT_NEAR(scaled.pixel[0], 2.0 * forward.pixel[0], 1e-9);
  EXPECT_NEAR(scaled.pixel[1], 2.0 * forward.pixel[1], 1e-9);
  EXPECT_NEAR(scaled.pixel[2], forward.pixel[2], 1e-9);
  EXPECT_NEAR(scaled.pixel[3], forward.pixel[3], 1e-9);
}

// A functor returning false tells Ceres that the evaluation failed, so these cases must be refused
// rather than produce huge or undefined residuals.
TEST(FixedLocationErrors, degenerateFacesAndGrazingRaysFail) {
  struct Case {
    const char* what;
    std::function<void(Configuration&)> change;
  };
  const Case cases[] = {
      {"vertices on one line in space",
       [](Configuration& c) {
         // Vertex and height both move to the midpoint of the other two, leaving a face without
         // area and so without a normal.
         c.vertices[2] = 0.5 * (c.vertices[0] + c.vertices[1]);
         c.heights[2] = 0.5 * (c.heights[0] + c.heights[1]);
       }},
      {"vertices collinear in x and y: a vertical face",
       [](Configuration& c) {
         // The height of 50 lies far off the line between the other two, so the face has area and
         // a normal, but that normal is horizontal.
         c.vertices[2].head<2>() = 0.5 * (c.vertices[0] + c.vertices[1]).head<2>();
         c.heights[2] = 50.0;
       }},
      {"a ray grazing the face",
       [](Configuration& c) {
         // In world coordinates this direction climbs 0.05 per unit of x, exactly the slope of the
         // true plane. The disturbed heights tilt the face slightly, so the ray is nearly rather
         // than exactly parallel, and the functors need a margin and not just a test for zero.
         c.ray1 = (c.orientation1.inverse() * Eigen::Vector3d(1.0, 0.0, 0.05)).normalized();
       }},
      {"the face above the cameras",
       [](Configuration& c) {
         // The cameras stay below 120 and look down, so their rays could reach a face at 300 only
         // behind the camera.
         c.heights = {300.0, 300.0, 300.0};
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Each case starts from a fresh copy, so one change never carries over into the next.
    Configuration c = configurations().front();
    test.change(c);
    const Evaluated e = evaluate(c, {0, 1, 2});
    EXPECT_FALSE(e.planeOk);
    EXPECT_FALSE(e.pixelOk);
  }
}

// The free-location residuals at the cameras' own locations are the
// fixed-location transfer error, itself checked against the plane
// homography.
TEST(FreeLocationErrors, equalTheFixedLocationTransferError) {
  for (const Configuration& c : configurations()) {
    const std::vector<double> q1 = quaternionBlock(c.orientation1);
    const std::vector<double> q2 = quaternionBlock(c.orientation2);
    const double* z = c.heights.data();
    Eigen::Vector4d reference, pixel, disconnected, fixedXY;
    ASSERT_TRUE(FixedLocationPixelError(c.location1, c.location2, 1000.0, 1300.0, c.ray1, c.ray2,
                                        c.vertices[0], c.vertices[1], c.vertices[2])(
        q1.data(), q2.data(), &z[0], &z[1], &z[2], reference.data()));
    ASSERT_TRUE(PixelError(1000.0, 1300.0, c.ray1, c.ray2, c.vertices[0], c.vertices[1],
                           c.vertices[2])(q1.data(), q2.data(), c.location1.data(),
                                          c.location2.data(), &z[0], &z[1], &z[2], pixel.data()));
    ASSERT_TRUE(PixelErrorDisconnected(1000.0, 1300.0, c.ray1, c.ray2, c.vertices[0], c.vertices[1],
                                       c.vertices[2])(q1.data(), q2.data(), c.location1.data(),
                                                      c.location2.data(), z, disconnected.data()));
    ASSERT_TRUE(FixedXYLocationPixelError(c.location1, c.location2, 1000.0, 1300.0, c.ray1, c.ray2,
                                          c.vertices[0], c.vertices[1], c.vertices[2])(
        q1.data(), q2.data(), &c.location1.z(), &c.location2.z(), &z[0], &z[1], &z[2],
        fixedXY.data()));
    // Equality is exact, without a tolerance: the functors must perform the same arithmetic in the
    // same order. A rewrite of one that only changes rounding can fail here.
    EXPECT_EQ(pixel, reference);
    EXPECT_EQ(disconnected, reference);
    EXPECT_EQ(fixedXY, reference);
  }
}

// lensRay undoes the lens it is given over the whole frame, out to the
// corners of a wide-angle camera, and a lens of no correction keeps the ray.
TEST(LensRay, undoesTheLensOverTheFrame) {
  // Factors of r^2 and r^4, as in the lens blocks above; the first entry is the lens of no
  // correction.
  const Eigen::Vector2d lenses[] = {{0.0, 0.0}, {-0.012, 0.008}, {-0.11, 0.045}, {0.05, -0.02}};
  for (const Eigen::Vector2d& lens : lenses) {
    SCOPED_TRACE(lens.transpose());
    for (const Eigen::Vector2d& x : {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(0.3, -0.2),
                                     Eigen::Vector2d(-0.66, 0.5), Eigen::Vector2d(0.8, 0.6)}) {
      const double r2 = x.squaredNorm();
      // Applies the lens forwards, from the true ray x to the one observed. For x = (0.8, 0.6),
      // where r = 1, the third lens scales by 1 - 0.11 + 0.045 = 0.935, giving (0.748, 0.561).
      const Eigen::Vector2d seen = x * (1.0 + lens.x() * r2 + lens.y() * r2 * r2);
      // the observed ray at any length along it
      const Eigen::Vector3d observed = 2.5 * Eigen::Vector3d(seen.x(), seen.y(), 1.0);
      Eigen::Vector3d ray;
      detail::lensRay(observed, lens.data(), ray.data());
      EXPECT_NEAR(ray.x(), x.x(), 2e-6);
      EXPECT_NEAR(ray.y(), x.y(), 2e-6);
      // The result is scaled to unit depth, not unit length, whatever the length of the observed
      // ray.
      EXPECT_EQ(ray.z(), 1.0);
    }
  }
}

// Residual values at the cases that pin their definitions down.
TEST(FreeLocationPriors, valuesAtTheirEdgeCases) {
  double residual[3];
  const double altitudes[3] = {1.0, 2.0, 4.0};
  // Residuals are weighted differences taken round the triangle: 0.2 * (1 - 2), 0.2 * (2 - 4) and
  // 0.2 * (4 - 1). They sum to zero and vanish together only on a level face.
  detail::HorizontalPriorDisconnected{0.2}(altitudes, residual);
  EXPECT_DOUBLE_EQ(residual[0], -0.2);
  EXPECT_DOUBLE_EQ(residual[1], -0.4);
  EXPECT_DOUBLE_EQ(residual[2], 0.6);
  const double east[3] = {11.0, 20.0, 30.0};
  // The sign is prior minus estimate: 0.1 * (10 - 11) = -0.1.
  detail::LocationPrior{Eigen::Vector3d(10.0, 20.0, 30.0), 0.1}(east, residual);
  EXPECT_DOUBLE_EQ(residual[0], -0.1);
  EXPECT_EQ(residual[1], 0.0);
  EXPECT_EQ(residual[2], 0.0);
  const double above = 32.0;
  detail::ZLocationPrior{Eigen::Matrix<double, 1, 1>(30.0), 0.1}(&above, residual);
  EXPECT_DOUBLE_EQ(residual[0], -0.2);
}

TEST(FixedPosePlaneError, vanishesWhereBothRaysMeetTheFace) {
  const Eigen::Vector3d c1(0, 0, 100), c2(20, 0, 100);
  const Eigen::Quaterniond q = scene::nadir();
  const Eigen::Vector3d ground(10, 5, 3);
  const Eigen::Vector3d r1 = (q.inverse() * (ground - c1)).normalized();
  const Eigen::Vector3d r2 = (q.inverse() * (ground - c2)).normalized();
  // The vertices have z = 0 while the heights passed below are 3, so a zero residual also shows
  // that the height parameters, not the vertices' z, define the face.
  const Eigen::Vector3d v0(-50, -50, 0), v1(50, -50, 0), v2(0, 50, 0);
  const FixedPosePlaneError error(c1, c2, q, q, r1, r2, v0, v1, v2);
  Eigen::Vector3d residual;
  const double level = 3.0;
  ASSERT_TRUE(error(&level, &level, &level, residual.data()));
  EXPECT_NEAR(residual.norm(), 0.0, 1e-9);
  // At height 4 the rays have covered 96/97 of the way to their common point, so they cross the
  // face at x = 9.897 and x = 10.103, about 0.206 apart.
  const double raised = 4.0;
  ASSERT_TRUE(error(&raised, &raised, &raised, residual.data()));
  EXPECT_GT(residual.norm(), 0.1);
  // The cameras are at 100, so a face at 150 lies behind their downward rays.
  const double above = 150.0;
  EXPECT_FALSE(error(&above, &above, &above, residual.data()));
}

// A face (0, 0), (10, 0), (0, 10) and its neighbour's far vertex at (10, 10): barycentric
// coordinates (-1, 1, 1) in the face.
TEST(MeshPriors, theBendingPriorIsZeroForAnyPlaneAndMeasuresAFold) {
  struct Case {
    const char* name;
    std::array<double, 4> heights;  // the face's three corners, then the far vertex
    double residual;
  };
  const std::vector<Case> cases = {
      {"level", {3.0, 3.0, 3.0, 3.0}, 0.0},
      {"tilted plane", {1.0, 3.0, 2.0, 4.0}, 0.0},
      {"far vertex raised 2 m off the plane", {1.0, 3.0, 2.0, 6.0}, 0.4},
      {"level face, far vertex 1 m below", {5.0, 5.0, 5.0, 4.0}, -0.2},
  };
  // The residual is the weight times the far height minus the plane's height there. For the third
  // case the plane gives -1 + 3 + 2 = 4, so a far vertex at 6 yields 0.2 * 2 = 0.4.
  const detail::BendingPrior prior{0.2, {-1.0, 1.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<double, 4>& z = c.heights;
    // Starts away from zero so that a prior which never writes its output fails the flat cases.
    double residual = 1.0;
    ASSERT_TRUE(prior(&z[0], &z[1], &z[2], &z[3], &residual));
    EXPECT_NEAR(residual, c.residual, 1e-12);
  }
}

TEST(MeshPriors, valuesAtTheirEdgeCases) {
  Eigen::Vector3d r3;
  const double z[3] = {1.0, 2.0, 4.0};
  detail::HorizontalPrior{0.2}(&z[0], &z[1], &z[2], r3.data());
  EXPECT_NEAR((r3 - Eigen::Vector3d(-0.2, -0.4, 0.6)).norm(), 0.0, 1e-15);

  const detail::CenterRayPrior prior{Eigen::Vector3d(0, 0, -1), 2.0};
  double r1 = 0.0;
  const std::vector<double> down = quaternionBlock(scene::nadir(0.3));
  prior(down.data(), &r1);
  // The cosine is clamped just short of 1, which keeps the derivative of acos finite. A perfectly
  // aligned camera therefore keeps a tiny residual: acos(1 - 1e-10) is about 1.41e-5, times the
  // weight of 2.
  EXPECT_NEAR(r1, 2.0 * std::acos(0.9999999999), 1e-12);
  EXPECT_NEAR(r1, 2.0 * 1.41e-5, 1e-7);
  const std::vector<double> up = quaternionBlock(Eigen::Quaterniond::Identity());
  prior(up.data(), &r1);
  // The same clamp holds at the other end, so a camera looking straight up stays just under the
  // weight times pi.
  EXPECT_NEAR(r1, 2.0 * std::acos(-0.9999999999), 1e-12);
  EXPECT_LT(r1, 2.0 * M_PI);

  const Eigen::Vector3d priorLocation(1, 2, 3), location(1.5, 1.0, 2.0);
  // The prior compares location plus translation with the prior location, so exactly this
  // difference brings the residual to zero.
  const Eigen::Vector3d translation = priorLocation - location;
  detail::RigidTransformLocationPrior{priorLocation, location, 0.1}(translation.data(), r3.data());
  EXPECT_NEAR(r3.norm(), 0.0, 1e-15);
}

}  // namespace
}  // namespace quarn::bundle
