/*
 * Sends camera and rig records through an in-memory stream, some produced by the program's writers
 * and some put together field by field in older layouts. A stream constructed with a number
 * reports it as the format version, which steers the readers' branches; without one it stands for
 * the newest. Checks that nothing remains after reading show that a layout was consumed exactly.
 * Further tests feed broken records and look at the error and at what the target object still
 * holds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "MemoryCameraStream.h"
#include "TestCameras.h"
#include "Velmora/camera/calib/CalibCamera.h"
#include "Velmora/camera/calib/Projection.h"
#include "Velmora/camera/externals/RollingShutterLinear.h"
#include "Velmora/camera/lens/FisheyeCamera.h"
#include "Velmora/camera/lens/PerspectiveCamera.h"
#include "Velmora/camera/rig/CameraRig.h"

namespace velmora {
namespace {

using camera::transform::Rotation;
using test::MemoryCameraStream;

CalibCamera posed(const AbstractCamera& lens, ShutterModel shutter) {
  // The bytes of the identifier all differ, so a truncated or reordered value would not compare
  // equal.
  CalibCamera cc(lens, 0x0123456789abcdefULL, shutter);
  std::vector<double> p = {0.1, -0.2, 2.5, 100, 200, 50, 0.3, 0.0, -0.1};
  // The values are three angles, the centre and three rolling-shutter entries. The resize cuts
  // them to six for a global shutter and pads with zeros if a shutter model has more than nine.
  p.resize(cc.externals().numParams());
  cc.externals().setParameters(p.data(), OptimExtType::ALL, true);
  cc.camera().setCameraName("Alpha", "AlphaBase");
  cc.camera().setSensorID(12);
  cc.camera().setPixelSize(3.75);
  return cc;
}

TEST(BinaryRecord, everyModelAndShutterRoundTripsAtTheNewestVersion) {
  for (const test::LensCase& c : test::allLensCases()) {
    for (ShutterModel shutter : {ShutterModel::GLOBAL, ShutterModel::LINEAR, ShutterModel::IMU}) {
      SCOPED_TRACE(c.name + " " + text::toString(shutter));
      const CalibCamera written = posed(*c.make(), shutter);
      MemoryCameraStream stream;
      written.writeBin(stream);
      const CalibCamera read(stream);
      EXPECT_EQ(stream.remaining(), 0u);
      EXPECT_EQ(read, written);
      // Camera equality ignores the identifier, so it needs its own check.
      EXPECT_EQ(read.id(), written.id());
      EXPECT_EQ(read.externals().shutterModel(), shutter);
      EXPECT_EQ(read.camera().cameraUniqueName(), "AlphaBase(13)");
    }
  }
}

TEST(BinaryRecord, typeStringNamesLensAndShutter) {
  MemoryCameraStream stream;
  posed(PerspectiveCamera3(1000, 800), ShutterModel::LINEAR).writeBin(stream);
  // Skips the identifier, the camera name and the unique-name base, which come before the type
  // string.
  stream.readUInt64();
  stream.readString();
  stream.readString();
  EXPECT_EQ(stream.readString(), "PerspectiveCamera3RollingShutterLin");
}

TEST(BinaryRecord, inverseCoefficientsAreStartingValuesOfTheNextFit) {
  PerspectiveCamera5 lens(2400.0, 1000, 750, -0.12, 0.05, -0.01, 0.0012, -0.0007, 2000, 1500);
  lens.initInverseDistortion();
  const Eigen::VectorXd fitted = lens.inverseDistortionParams();
  MemoryCameraStream stream;
  CalibCamera(lens, 1, ShutterModel::GLOBAL).writeBin(stream);
  const CalibCamera read(stream);
  const auto& p = dynamic_cast<const PerspectiveCamera5&>(read.camera());
  // The coefficients survive the round trip, but the read model does not treat them as a finished
  // fit until it is recalculated.
  EXPECT_FALSE(p.inverseDistortionValid());
  EXPECT_EQ(p.inverseDistortionParams(), fitted);
  // Starting from the converged values the fit returns to them.
  p.recalculateInverseDistortion();
  // The fit is computed anew, so it is compared with a tolerance, unlike the stored values above.
  EXPECT_LT((p.inverseDistortionParams() - fitted).norm(), 1e-6);
}

// What follows the identifier in a record of versions 29 to 32: names, the sensor id (a signed
// integer up to version 30), a PerspectiveCamera0 at (1, 2, 3) and its image size.
void writeOlderPerspectiveBody(MemoryCameraStream& record, int sensorId) {
  record.writeString("Alpha");
  record.writeString("Base");
  record.writeString("PerspectiveCamera0");
  record.writeInt(sensorId);
  // Focal length and principal point come first, then three zero angles and the centre (1, 2, 3).
  const double values[] = {1000, 500, 400, 0, 0, 0, 1, 2, 3};
  record.writeDoubles(values, 9);
  record.writeInt(1000);
  record.writeInt(800);
  record.writeDouble(4.0);
  // A count of zero ends the record, so no further values follow.
  record.writeInt(0);
}

TEST(BinaryRecord, identifiersOfOlderVersions) {
  // Versions 30 to 32: sixteen bytes, the first eight little-endian.
  MemoryCameraStream record(30);
  // Stored little-endian, this number is the byte sequence 01 to 08. The second eight bytes are
  // consumed but leave no trace in the identifier.
  record.writeUInt64(0x0807060504030201ULL);
  record.writeUInt64(0x0909090909090909ULL);
  writeOlderPerspectiveBody(record, -1);
  const CalibCamera read(record);
  EXPECT_EQ(read.id(), 0x0807060504030201ULL);
  // The signed -1 of the old layout widens to all 64 bits set, the value of an unset sensor id.
  EXPECT_EQ(read.camera().sensorId(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(read.externals().center(), Eigen::Vector3d(1, 2, 3));

  // Before version 30 every reading makes a new random identifier.
  MemoryCameraStream old(29);
  writeOlderPerspectiveBody(old, 4);
  const CalibCamera first(old);
  // Both readings see the same bytes, so the identifier is the only thing that can differ between
  // the two cameras, and equality does not look at it.
  old.rewind();
  const CalibCamera second(old);
  EXPECT_NE(first.id(), second.id());
  EXPECT_EQ(first.camera().sensorId(), 4u);
  EXPECT_EQ(first, second);
}

TEST(BinaryRecord, oldestLayoutWithoutBaseNameSensorIdOrPixelSize) {
  MemoryCameraStream record(2);
  record.writeString("Alpha");
  record.writeString("PerspectiveCamera3");
  // Focal, rd1, rd2, cx, cy and rd3 come first, which is why params()[5] is 0.001 below; three
  // angles and the centre follow.
  const double values[] = {1000, 0.1, 0.01, 500, 400, 0.001, 0, 0, 0, 1, 2, 3};
  record.writeDoubles(values, 12);
  record.writeInt(1000);
  record.writeInt(800);
  record.writeDouble(36.0);  // sensor width in millimetres
  record.writeDouble(24.0);
  const CalibCamera read(record);
  EXPECT_EQ(record.remaining(), 0u);
  EXPECT_EQ(read.camera().uniqueNameBase(), "Alpha");
  EXPECT_EQ(read.camera().sensorId(), std::numeric_limits<std::uint64_t>::max());
  // The record holds no pixel size, so it is derived from the sensor width: 36 mm over 1000 pixels
  // is 0.036 mm, or 36 micrometres. The height would give 24 mm / 800 = 30 micrometres, so the
  // test also tells which side is used.
  EXPECT_DOUBLE_EQ(read.camera().pixelSize(), 36.0);
  EXPECT_EQ(read.camera().params()[5], 0.001);
}

// An old degree-3 fisheye record with a free linear coefficient p1.
MemoryCameraStream oldFisheyeRecord(int version, double p1) {
  // No identifier is written, as these versions have none and the record starts with the names.
  MemoryCameraStream record(version);
  record.writeString("Fish");
  record.writeString("Fish");
  record.writeString("FisheyeCamera4");
  record.writeInt(3);
  // p0, p1, p2, p3, c, d, e, f, cx, cy, then the global-shutter pose.
  const double values[] = {0.01 * p1, p1,  0.02 * p1, -0.05 * p1, 300, 2, -1, 290,
                           500,       400, 0,         0,          0,   0, 0,  0};
  // Sixteen values: four polynomial coefficients, six affine values and six for the pose.
  record.writeDoubles(values, 16);
  record.writeInt(1000);
  record.writeInt(800);
  record.writeDouble(3.0);
  record.writeInt(0);  // the fisheye tail of versions 3 to 25
  return record;
}

TEST(BinaryRecord, oldFisheyeRecordKeepsItsProjection) {
  MemoryCameraStream record = oldFisheyeRecord(17, 2.0);
  const CalibCamera read(record);
  EXPECT_EQ(record.remaining(), 0u);
  // Up to version 17 the name FisheyeCamera4 in a record means the degree-3 model with four stored
  // coefficients, so the type read differs from the type written.
  ASSERT_EQ(read.camera().typeName(), "FisheyeCamera3");
  // The same camera written with p1 = 1 describes the same projection.
  const double coefficients[] = {0.01, 0.02, -0.05};
  // Dividing the polynomial by p1 = 2 turns 0.02, 2, 0.04, -0.1 into 0.01, 1, 0.02, -0.05. The
  // affine matrix is multiplied by 2 in return, so 300, 2, -1, 290 become 600, 4, -2, 580, while
  // the centre (500, 400) stays.
  const FisheyeCamera3 expected(coefficients, 600, 4, -2, 580, 500, 400, 1000, 800);
  // One point lies near the optical axis and one far off it, so that the higher coefficients have
  // an effect as well.
  for (const Eigen::Vector3d& p : {Eigen::Vector3d(0.1, 0.2, 1), Eigen::Vector3d(-1, 0.5, 0.3)}) {
    Eigen::Vector2d a, b;
    ASSERT_TRUE(transform(read.camera(), p, a));
    ASSERT_TRUE(transform(expected, p, b));
    EXPECT_LT((a - b).norm(), 1e-9);
  }
  // From version 18 on the name means the degree-4 model, whose ten values are taken as they are.
  MemoryCameraStream newer = oldFisheyeRecord(18, 1.0);
  const CalibCamera degree4(newer);
  // Both layouts hold ten lens values, so their number cannot tell them apart; only the version
  // decides how the name is understood.
  EXPECT_EQ(degree4.camera().typeName(), "FisheyeCamera4");
  EXPECT_EQ(degree4.camera().params()[1], 1.0);
}

TEST(BinaryRecord, affineOnlyFisheyeRecord) {
  MemoryCameraStream record(20);
  record.writeString("Fish");
  record.writeString("Fish");
  record.writeString("FisheyeCamera0");
  record.writeInt(3);
  // This type has no polynomial values: six affine values are followed directly by the six pose
  // values. It is read as the degree-3 model with zero constant term, and the affine part must
  // arrive unchanged.
  const double values[] = {300, 2, -1, 290, 500, 400, 0, 0, 0, 0, 0, 0};
  record.writeDoubles(values, 12);
  record.writeInt(1000);
  record.writeInt(800);
  record.writeDouble(3.0);
  record.writeInt(0);
  const CalibCamera read(record);
  ASSERT_EQ(read.camera().typeName(), "FisheyeCamera30");
  double c, d, e, f, cx, cy;
  dynamic_cast<const FisheyeCamera&>(read.camera()).getAffineTransform(c, d, e, f, cx, cy);
  EXPECT_EQ(std::vector<double>({c, d, e, f, cx, cy}),
            std::vector<double>({300, 2, -1, 290, 500, 400}));
}

// A current record of a camera `type` whose `values` lens and pose parameters are all 1, with
// the image size, the pixel size and the count that ends the record as given.
MemoryCameraStream record(const std::string& type, std::size_t values, int width, int height,
                          double pixelSize, std::int32_t count = 0) {
  // Without a version argument the stream has the newest layout, so the identifier and the sensor
  // id are written with 64 bits.
  MemoryCameraStream record;
  record.writeUInt64(1);
  record.writeString("A");
  record.writeString("A");
  record.writeString(type);
  record.writeUInt64(3);
  const std::vector<double> parameters(values, 1.0);
  record.writeDoubles(parameters.data(), parameters.size());
  record.writeInt(width);
  record.writeInt(height);
  record.writeDouble(pixelSize);
  record.writeInt(count);
  return record;
}

MemoryCameraStream recordWithSize(int width, int height, double pixelSize) {
  // Three lens values (focal, cx, cy) and nine for the pose with its rolling-shutter part.
  return record("PerspectiveCamera0RollingShutterLin", 3 + 9, width, height, pixelSize);
}

TEST(BinaryRecord, invalidSizesAndUnknownTypes) {
  struct Case {
    int width, height;
    double pixelSize;
    const char* message;
  };
  // Each case spoils a single field, so the message shows which check refused the record.
  const Case cases[] = {{0, 800, 3.0, "error reading camera: invalid width"},
                        {1000, -4, 3.0, "error reading camera: invalid height"},
                        {1000, 800, 0.0, "error reading camera: invalid pixel size"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    MemoryCameraStream stream = recordWithSize(c.width, c.height, c.pixelSize);
    EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] { CalibCamera{stream}; }),
              c.message);
  }
  // The same helper with valid numbers must be readable, which shows that the cases above fail for
  // their spoiled field alone.
  MemoryCameraStream good = recordWithSize(1000, 800, 3.0);
  EXPECT_EQ(CalibCamera(good).externals().shutterModel(), ShutterModel::LINEAR);

  // The record ends after the type string. An unknown type must be refused before further fields
  // are read, or the error would be about missing data instead.
  MemoryCameraStream unknown;
  unknown.writeUInt64(1);
  unknown.writeString("A");
  unknown.writeString("A");
  unknown.writeString("PinholeCamera");
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] { CalibCamera{unknown}; }),
            "AbstractCamera::createCamera() - invalid 'PinholeCamera' parameter!");
}

TEST(BinaryRecord, failedReadKeepsTheFormerLensModel) {
  CalibCamera cc = posed(PerspectiveCamera0(1000, 800), ShutterModel::GLOBAL);
  // Cut inside the sensor id, after the type string.
  MemoryCameraStream partial = recordWithSize(1000, 800, 3.0).prefix(60);
  EXPECT_THROW(cc.readBin(partial), std::runtime_error);
  EXPECT_EQ(cc.camera().typeName(), "PerspectiveCamera0");
  EXPECT_EQ(cc.camera().cameraName(), "Alpha");
  // The shutter part of the type string has already taken effect when the read fails, so the
  // externals are linear although the lens is still the former one. Callers cannot count on the
  // whole camera being unchanged after an exception.
  EXPECT_EQ(cc.externals().shutterModel(), ShutterModel::LINEAR);
}

TEST(BinaryRecord, corruptCountsAreRefusedWithoutReadingOn) {
  MemoryCameraStream camera =
      record("PerspectiveCamera3", 6 + 6, 1000, 800, 3.0, std::numeric_limits<std::int32_t>::max());
  // No values follow the huge count. The expected type matters: std::bad_alloc or
  // std::length_error from an attempt to allocate for it would not pass as std::runtime_error.
  EXPECT_THROW(CalibCamera{camera}, std::runtime_error);

  MemoryCameraStream rig;
  rig.writeString("r");
  rig.writeUInt64(1);
  // This count is far above the reader's limit of 65536. The message checked below belongs to the
  // limit check, so the reader stopped before looking for a first camera.
  rig.writeUInt(0xffffffffu);
  CameraRig target("kept", 3, {});
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] { target.readBin(rig); }),
            "error reading rig: invalid number of cameras");
  // The name "r" had been read successfully by then but must not reach the target.
  EXPECT_EQ(target.name(), "kept");
}

// The carried vectors differ within and between the cameras, so swapped or shifted fields can be
// noticed.
CameraRig sampleRig() {
  return CameraRig(
      "bands", 7,
      {RigSecondaryCamera(8, Rotation(0.01, -0.02, 0.03), {0.05, 0, 0}, {0.1, 0.2, 0.3},
                          {0.4, 0.5, 0.6}),
       RigSecondaryCamera(9, Rotation(-0.02, 0.01, 0.0), {0, 0.04, 0.001}, {1, 2, 3}, {4, 5, 6})});
}

TEST(BinaryRecord, rigRoundTripsAtTheNewestVersion) {
  MemoryCameraStream stream;
  sampleRig().writeBin(stream);
  CameraRig read;
  read.readBin(stream);
  EXPECT_EQ(stream.remaining(), 0u);
  EXPECT_EQ(read, sampleRig());
  // Rig equality leaves out the carried vectors, so one is checked directly. The last vector of
  // the last camera also depends on the fields before it being read at the right positions.
  EXPECT_EQ(read.secondaries()[1].auxB, Eigen::Vector3d(4, 5, 6));
}

TEST(BinaryRecord, oldRigLayouts) {
  struct Case {
    int version;
    bool auxA, auxB, extraDoubles;
  };
  // The versions lie around the layout changes: 10 has neither carried vector, 12 only auxB, 13
  // both and the extra doubles, and 31 is the last version with 32-bit sensor ids.
  const Case cases[] = {{10, false, false, false},
                        {12, false, true, false},
                        {13, true, true, true},
                        {31, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    MemoryCameraStream stream(c.version);
    stream.writeString("old");
    stream.writeUInt(7);
    // If the reader did not skip this value, its bytes would be taken for the camera count.
    if (c.extraDoubles) stream.writeDouble(99);
    stream.writeUInt(1);
    stream.writeUInt(8);
    const double angles[] = {0.01, -0.02, 0.03}, t[] = {0.05, 0, 0}, a[] = {1, 2, 3},
                 b[] = {4, 5, 6};
    stream.writeDoubles(angles, 3);
    stream.writeDoubles(t, 3);
    if (c.auxA) stream.writeDoubles(a, 3);
    if (c.auxB) stream.writeDoubles(b, 3);
    if (c.extraDoubles) stream.writeDouble(99);
    CameraRig rig;
    rig.readBin(stream);
    EXPECT_EQ(stream.remaining(), 0u);
    EXPECT_EQ(rig.referenceSensorId(), 7u);
    ASSERT_EQ(rig.secondaries().size(), 1u);
    const RigSecondaryCamera& s = rig.secondaries()[0];
    EXPECT_EQ(s.sensorId, 8u);
    // The angles are compared without tolerance, so they must come back exactly as stored.
    EXPECT_EQ(s.rotation.eulerAngles(), Eigen::Vector3d(0.01, -0.02, 0.03));
    // A vector missing from the layout gets its constant, 0.02 for auxA and 0.01 for auxB.
    EXPECT_EQ(s.auxA, c.auxA ? Eigen::Vector3d(1, 2, 3) : Eigen::Vector3d::Constant(0.02));
    EXPECT_EQ(s.auxB, c.auxB ? Eigen::Vector3d(4, 5, 6) : Eigen::Vector3d::Constant(0.01));
  }
}

}  // namespace
}  // namespace velmora
