/*
 * Feeds 400 mutated copies of one small valid document to the validity check and then to a
 * Cameradb, and runs the parameter, band and rig look-ups on each. Results are mostly ignored,
 * since the test is about finishing without a crash or an escaping exception.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/Mutation.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"

namespace quarn::cameradb {
namespace {

// The first image gets the id M_1.0_10x10 and hits the camera entry directly; the second gets
// N_1.0_10x10 and reaches it through the mapping. The character reference &#52; stands for the
// digit 4, so that wavelength reads 475.
const char kSeed[] = R"(<cameraModelDB><version>1</version><rigs>
<rig name="R" exifString="M"><processing mode="none"/><referenceCamera index="0"><band name="G"/></referenceCamera>
<camera translX="1" tolRotX="x"><band name="B"/></camera></rig></rigs><cameras>
<camera name="M_1.0_10x10"><pixelSize>3.75</pixelSize><principalPointXmm>1</principalPointXmm>
<lensType>fisheye</lensType><poly1>1</poly1><c>100</c><f>100</f>
<pixelValue pixelType="uint16" min="0" max="65535"/>
<bandConfig><band name="G" centralWaveLength="550" width="0" weight="1"/></bandConfig>
<bandConfig><band name="B" centralWaveLength="&#52;75" width="0" weight="1"/></bandConfig></camera>
</cameras><mappings><mapping exif="N_1.0_10x10" camera="M_1.0_10x10"/></mappings></cameraModelDB>)";

// Mutated documents give answers or the errors the database documents, never a crash.
TEST(CameradbFuzz, mutatedDocumentsNeverCrash) {
  const testing::LogCapture quiet(log::LogLevel::CRITICAL);
  // The fixed seed makes every run mutate the text in the same order, so a failure can be
  // repeated.
  std::mt19937 rng(20240611);
  image::Metadata images[2];
  images[0].model = "M";
  images[0].focalLength = 1.0;
  images[0].width = images[0].height = 10;
  images[1] = images[0];
  images[1].model = "N";
  images[1].bandNames = {"b"};
  images[1].dewarpFlag = "0";
  for (int i = 0; i < 400; ++i) {
    const std::string text = testing::mutateText(kSeed, rng, "<>/=\"'&;#![]- ax0");
    (void)isValidCameraXML(text);
    Cameradb db({"", text});
    // The copy is needed because updateMetadataWithBands may write to the image, and the next
    // round must start from the same input.
    for (image::Metadata m : images) {
      DbCameraParameters out;
      (void)db.getCameraParameters(m, out);
      (void)db.updateMetadataWithBands(m);
      std::vector<RigInfo> rigs;
      (void)db.getRigInfo(m, rigs);
      for (const RigInfo& rig : rigs) EXPECT_FALSE(rig.cameras.empty());
    }
  }
}

}  // namespace
}  // namespace quarn::cameradb
