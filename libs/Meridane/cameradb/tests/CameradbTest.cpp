/*
 * Tests Cameradb from outside: an image's model, lens, focal length and size become an id, and the
 * id selects an entry in the user document or the built-in one, directly or through an alias. The
 * look-ups then return lens parameters, pixel ranges, band weights, bands or rigs, together with
 * the source they came from. Several tests repeat a look-up on the same database on purpose,
 * because answers and refusals are remembered between calls. Log messages are matched by text, so
 * rewording one breaks a test here.
 */
#include "Meridane/cameradb/include/cameradb/Cameradb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <stdexcept>
#include <thread>

#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"

namespace quarn::cameradb {
namespace {

using cameralens::CameraType;
using log::LogLevel;

// Fills just the fields that makeCameraIds turns into an id. Without a lens model the primary and
// the fallback id are the same.
image::Metadata metadata(const std::string& model, double focalMm, int width, int height,
                         const std::string& lens = {}) {
  image::Metadata m;
  m.model = model;
  m.lensModel = lens;
  m.focalLength = focalMm;
  m.width = width;
  m.height = height;
  return m;
}

TEST(Cameradb, idsOfTheSampleImages) {
  // Model, focal length and size as exiv2 -pa reports them for each sample file.
  struct Case {
    const char* file;
    image::Metadata m;
    const char* id;
    // Tells whether the built-in document has a camera of exactly this name; aliases do not count,
    // since existsCamera is asked directly.
    bool inBuiltIn;
  };
  const Case cases[] = {
      {"brighton-beach-dji/images/DJI_0018.JPG", metadata("FC300S", 3.61, 4000, 2250),
       "FC300S_3.6_4000x2250", true},
      {"micasense-rededge-3/0000SET/000/IMG_0001_1.tif", metadata("RedEdge", 5.5, 1280, 960),
       "RedEdge_5.5_1280x960", true},
      {"dji-mini3pro-chessboard/DJI_0218.JPG", metadata("FC3582", 6.72, 4032, 3024),
       "FC3582_6.7_4032x3024", true},
      {"dji-thermal-rjpeg/images/H20N/DJI_0006_R.JPG", metadata("ZH20N", 6.0, 640, 512),
       "ZH20N_6.0_640x512", true},
      {"dji-thermal-rjpeg/images/H20T/DJI_0001_R.JPG", metadata("ZH20T", 13.5, 640, 512),
       "ZH20T_13.5_640x512", true},
      {"dji-thermal-rjpeg/images/H30T/DJI_0001_R.JPG", metadata("H30T", 24.0, 1280, 1024),
       "H30T_24.0_1280x1024", false},
      {"dji-thermal-rjpeg/images/M2EA/DJI_0001_R.JPG",
       metadata("MAVIC2-ENTERPRISE-ADVANCED", 0.0, 640, 512),
       "MAVIC2-ENTERPRISE-ADVANCED_0.0_640x512", true},
      {"dji-thermal-rjpeg/images/M30T/DJI_0001_R.JPG", metadata("M30T", 9.1, 1280, 1024),
       "M30T_9.1_1280x1024", true},
      {"dji-thermal-rjpeg/images/M30T/DJI_0003_R.JPG", metadata("M30T", 9.1, 640, 512),
       "M30T_9.1_640x512", true},
      {"dji-thermal-rjpeg/images/M3T/DJI_0001_R.JPG", metadata("M3T", 9.1, 640, 512),
       "M3T_9.1_640x512", true},
      {"dji-thermal-rjpeg/images/M3TD/DJI_0001_R.JPG", metadata("M3TD", 9.1, 640, 512),
       "M3TD_9.1_640x512", false},
      {"dji-thermal-rjpeg/images/M4T/DJI_0001_R.JPG", metadata("M4T", 12.0, 640, 512),
       "M4T_12.0_640x512", false},
      {"dji-thermal-rjpeg/images/DJI_XT2.jpg", metadata("FLIR", 19.0, 640, 512),
       "FLIR_19.0_640x512", true},
      {"dji-thermal-rjpeg/images/DJI_XTS.jpg", metadata("XT S", 19.0, 640, 512), "XTS_19.0_640x512",
       false},
      {"dji-thermal-rjpeg/images/FLIR.jpg", metadata("*", 3.2, 480, 640), "*_3.2_480x640", false},
  };
  const XMLparser builtIn(getFullXMLstr());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const CameraIds ids = makeCameraIds(c.m);
    EXPECT_EQ(ids.primary, c.id);
    EXPECT_EQ(ids.fallback, c.id);
    // Adding one of the absent cameras to the built-in document means changing its flag in the
    // table above.
    EXPECT_EQ(builtIn.existsCamera(ids.primary), c.inBuiltIn);
  }
}

TEST(Cameradb, idsWithLensModelAndWhiteSpace) {
  const CameraIds ids =
      makeCameraIds(metadata("Canon EOS 6D", 14, 5472, 3648, "EF14mm f/2.8L II\tUSM"));
  // Spaces and tabs are removed from model and lens, while other characters such as the slash
  // stay. Only the primary id contains the lens.
  EXPECT_EQ(ids.primary, "CanonEOS6D_EF14mmf/2.8LIIUSM_14.0_5472x3648");
  EXPECT_EQ(ids.fallback, "CanonEOS6D_14.0_5472x3648");
  // An empty model still gives an id, which then starts with the underscore.
  EXPECT_EQ(makeCameraIds(metadata("", 0, 2448, 2048)).primary, "_0.0_2448x2048");
}

TEST(Cameradb, idsPrintTheFocalLengthAsPrintfDoes) {
  // The focal length is rounded as a float to one decimal, ties to even as "%.1f" rounds them;
  // sizes are printed as unsigned 32-bit values.
  struct Case {
    double focalMm;
    int width;
    const char* id;
  };
  // 2.25 is exact in binary, so the tie goes to the even digit and gives 2.2. As a float 2.35 lies
  // just below the tie and gives 2.3, where the double would give 2.4. The long digits for 1e20
  // also show the float, and a width of -1 wraps to 4294967295.
  const Case cases[] = {
      {2.25, 10, "m_2.2_10x1"},         {2.35, 10, "m_2.3_10x1"},
      {0.05, 10, "m_0.1_10x1"},         {-0.0, 10, "m_-0.0_10x1"},
      {-3.14, 10, "m_-3.1_10x1"},       {1e20, 10, "m_100000002004087734272.0_10x1"},
      {std::nan(""), 10, "m_nan_10x1"}, {8.8, -1, "m_8.8_4294967295x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(makeCameraIds(metadata("m", c.focalMm, c.width, 1)).primary, c.id);
  }
}

TEST(Cameradb, sourceNames) {
  EXPECT_EQ(cameraParameterSourceToString(CameraParameterSource::EXIF_SPECIALIZED),
            "EXIF_SPECIALIZED");
  EXPECT_EQ(cameraParameterSourceToString(CameraParameterSource::XML_VELMORA_DATABASE),
            "XML_VELMORA_DATABASE");
  // A value outside the enumeration gives an empty string instead of failing.
  EXPECT_EQ(cameraParameterSourceToString(static_cast<CameraParameterSource>(9)), "");
}

TEST(Cameradb, validity) {
  // The check asks for XML with an element, not for a camera database: a root of another name
  // passes as well.
  EXPECT_FALSE(isValidCameraXML(""));
  EXPECT_FALSE(isValidCameraXML("camera"));
  EXPECT_TRUE(isValidCameraXML(getEmptyXMLstr()));
  EXPECT_TRUE(isValidCameraXML("<any/>"));
}

TEST(Cameradb, builtInPerspectiveAndFisheyeEntries) {
  const Cameradb db({getFullXMLstr(), ""});
  DbCameraParameters out;
  ASSERT_EQ(db.getCameraParameters(metadata("FC6310", 8.8, 5472, 3648), out),
            CameraParameterSource::XML_VELMORA_DATABASE);
  EXPECT_EQ(out.type, CameraType::PERSPECTIVE);
  // The entry holds millimetres, and dividing by the pixel size in millimetres gives pixels:
  // 8.60423 / 0.00234527 is about 3668.76. The principal point becomes about 2736, half the image
  // width of 5472.
  EXPECT_NEAR(out.parameters.focal, 8.60423 / 2.34527e-3, 1e-6);
  EXPECT_NEAR(out.parameters.principalPoint.x(), 6.41666 / 2.34527e-3, 1e-6);
  // Perspective coefficients sit at the index of their power of the radius, so the second-order
  // one is at 2 and the sixth-order one at 6.
  EXPECT_DOUBLE_EQ(out.parameters.radial[2], 0.00298599);
  EXPECT_DOUBLE_EQ(out.parameters.radial[6], 0.0079115);
  EXPECT_DOUBLE_EQ(out.parameters.tangential[1], 0.000221193);
  EXPECT_EQ(out.bandWeights, (std::vector<double>{0.2126, 0.7152, 0.0722}));

  // The same out object is used again, so these checks also show that the perspective values of
  // the first look-up are replaced.
  ASSERT_EQ(db.getCameraParameters(metadata("FC220", 4.7, 4000, 2250), out),
            CameraParameterSource::XML_VELMORA_DATABASE);
  EXPECT_EQ(out.type, CameraType::FISHEYE);
  EXPECT_DOUBLE_EQ(out.parameters.focal, 4810.74);
  EXPECT_DOUBLE_EQ(out.parameters.aspectRatio, 1.0);
  EXPECT_DOUBLE_EQ(out.parameters.radial[1], 0.352919);
  EXPECT_DOUBLE_EQ(out.parameters.radial[4], 0.0);
}

TEST(Cameradb, aliasLeadsToTheMappedEntry) {
  testing::LogCapture log(LogLevel::DEBUG);
  const Cameradb db({getFullXMLstr(), ""});
  DbCameraParameters out;
  // The lens model makes the primary id FC6310S_lens_8.8_5472x3648, which has no entry. The
  // fallback id FC6310S_8.8_5472x3648 is then looked up among the mappings and leads to the camera
  // FC6310_8.8_5472x3648.
  EXPECT_EQ(db.getCameraParameters(metadata("FC6310S", 8.8, 5472, 3648, "lens"), out),
            CameraParameterSource::XML_VELMORA_DATABASE);
  EXPECT_EQ(log.count(LogLevel::DEBUG,
                      "Alias search succeeded: alias [FC6310S_8.8_5472x3648] "
                      "camera [FC6310_8.8_5472x3648]"),
            1u);
  // The fallback id is only an alias key, never a camera name.
  EXPECT_EQ(db.getCameraParameters(metadata("FC300S", 3.61, 4000, 2250, "lens"), out),
            CameraParameterSource::NOT_AVAILABLE);
}

// U is a complete entry, Typo misspells the max attribute of its pixel value, and Sphere has a
// lens type that gives no usable lens but still carries a pixel range and a band weight.
const char kUserDoc[] = R"(<cameraModelDB><cameras>
<camera name="U_1.0_100x50"><pixelSize>10</pixelSize><lensType>perspective</lensType>
<focalLengthmm>1</focalLengthmm><pixelValue pixelType="uint12" min="0" max="4095"/>
<bandConfig><band name="Gray" centralWaveLength="500" width="0" weight="1"/></bandConfig></camera>
<camera name="Typo_1.0_100x50"><pixelSize>10</pixelSize><lensType>perspective</lensType>
<focalLengthmm>1</focalLengthmm><pixelValue pixelType="byte" min="0" maxx="255"/>
<bandConfig><band name="Gray" weight="1"/></bandConfig></camera>
<camera name="Sphere_1.0_100x50"><pixelSize>10</pixelSize><lensType>spherical</lensType>
<pixelValue pixelType="byte" min="1" max="2"/><bandConfig><band name="Gray" weight="0.5"/></bandConfig>
</camera></cameras></cameraModelDB>)";

TEST(Cameradb, userDocumentWinsOverMetadataAndBuiltIn) {
  const Cameradb db({getFullXMLstr(), kUserDoc});
  image::Metadata m = metadata("U", 1.0, 100, 50);
  m.dewarpFlag = "1";
  DbCameraParameters out;
  ASSERT_EQ(db.getCameraParameters(m, out), CameraParameterSource::XML_USER_DATABASE);
  // The pixel size is in micrometres and the focal length in millimetres: 1 mm / 0.010 mm gives
  // 100 pixels.
  EXPECT_DOUBLE_EQ(out.parameters.focal, 100.0);
  EXPECT_EQ(out.pixelRange.at("uint12"), (std::pair<float, float>(0, 4095)));
}

TEST(Cameradb, metadataSourceTakesRangesFromTheBuiltInDocument) {
  testing::LogCapture log(LogLevel::WARNING);
  // The document with the odd entries takes the place of the built-in one here, and there is no
  // user document.
  const Cameradb db({kUserDoc, ""});
  image::Metadata m = metadata("Sphere", 1.0, 100, 50);
  m.dewarpFlag = "1";
  m.calibratedFocalLength = 3666.67f;
  DbCameraParameters out;
  ASSERT_EQ(db.getCameraParameters(m, out), CameraParameterSource::EXIF_DJI);
  // The lens comes from the image's metadata, yet the weight is still read from the Sphere entry,
  // whose unusable lens type causes just a warning.
  EXPECT_EQ(out.bandWeights, std::vector<double>{0.5});
  EXPECT_EQ(
      log.count(LogLevel::WARNING, "Camera [Sphere_1.0_100x50] in DB without proper lensType"), 1u);
  m.model = "Unknown";
  // No entry exists for this model, so the preset weight must survive: the look-up leaves
  // bandWeights as the caller passed them and warns.
  out.bandWeights = {7.0};
  ASSERT_EQ(db.getCameraParameters(m, out), CameraParameterSource::EXIF_DJI);
  EXPECT_EQ(out.bandWeights, std::vector<double>{7.0});
  EXPECT_EQ(log.count(LogLevel::WARNING, "Could not read pixel range and band weights"), 1u);
}

// An entry without a pixel size leaves the lens to the images, which is no
// fault; a pixel size that is no size is one.
TEST(Cameradb, anEntryWithoutAPixelSizeLeavesTheLensToTheImagesWithoutAWarning) {
  const char document[] = R"(<cameraModelDB><cameras>
<camera name="NoSize_1.0_100x50"><lensType>perspective</lensType>
<pixelValue pixelType="byte" min="0" max="255"/><bandConfig><band name="Gray" weight="1"/></bandConfig></camera>
<camera name="Zero_1.0_100x50"><pixelSize>0</pixelSize><lensType>perspective</lensType>
<pixelValue pixelType="byte" min="0" max="255"/><bandConfig><band name="Gray" weight="1"/></bandConfig></camera>
</cameras></cameraModelDB>)";
  testing::LogCapture log(LogLevel::WARNING);
  const Cameradb db({document, ""});
  for (const char* model : {"NoSize", "Zero"}) {
    SCOPED_TRACE(model);
    image::Metadata m = metadata(model, 1.0, 100, 50);
    m.dewarpFlag = "1";
    m.calibratedFocalLength = 3666.67f;
    DbCameraParameters out;
    EXPECT_EQ(db.getCameraParameters(m, out), CameraParameterSource::EXIF_DJI);
  }
  // The message is matched by a part of its text, so zero means that no warning mentions this
  // entry at all.
  EXPECT_EQ(log.count(LogLevel::WARNING, "NoSize"), 0u);
  EXPECT_EQ(log.count(LogLevel::WARNING, "Camera [Zero_1.0_100x50] in DB with invalid pixelSize"),
            1u);
}

TEST(Cameradb, misnamedPixelValueRefusesOnlyThatEntry) {
  // Three attributes under wrong names are an error, whereas the case with two attributes below
  // yields no range and does not throw.
  EXPECT_THROW(pixelRangeFromAttributes({{{"pixelType", "byte"}, {"min", "0"}, {"maxx", "1"}}}),
               std::out_of_range);
  EXPECT_THROW(pixelRangeFromAttributes({{{"a", "byte"}, {"b", "0"}, {"c", "1"}}}),
               std::out_of_range);
  EXPECT_TRUE(pixelRangeFromAttributes({{{"pixelType", "byte"}, {"min", "0"}}}).empty());

  testing::LogCapture log(LogLevel::ERROR);
  const Cameradb db({getFullXMLstr(), kUserDoc});
  DbCameraParameters out;
  // The entry is refused at the first look-up and the refusal is remembered, so three look-ups log
  // a single error and each returns NOT_AVAILABLE.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(db.getCameraParameters(metadata("Typo", 1.0, 100, 50), out),
              CameraParameterSource::NOT_AVAILABLE);
  }
  EXPECT_EQ(log.count(LogLevel::ERROR, "Camera [Typo_1.0_100x50] in DB refused"), 1u);
  // The fault stays with its own entry: another camera of the same document still answers.
  EXPECT_EQ(db.getCameraParameters(metadata("U", 1.0, 100, 50), out),
            CameraParameterSource::XML_USER_DATABASE);
}

TEST(Cameradb, userDocumentThatIsNotXmlIsIgnored) {
  testing::LogCapture log(LogLevel::ERROR);
  const Cameradb db({getFullXMLstr(), "this is not xml"});
  // The constructor reports the broken text and does not throw; the built-in document keeps
  // answering below.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Error parsing user-provided camera database"), 1u);
  DbCameraParameters out;
  EXPECT_EQ(db.getCameraParameters(metadata("FC6310", 8.8, 5472, 3648), out),
            CameraParameterSource::XML_VELMORA_DATABASE);
}

TEST(Cameradb, bandsFillMetadataWithoutBandNames) {
  const Cameradb db({getFullXMLstr(), ""});
  image::Metadata rgb = metadata("FC300S", 3.61, 4000, 2250);
  ASSERT_TRUE(db.updateMetadataWithBands(rgb));
  EXPECT_EQ(rgb.bandNames, (std::vector<std::string>{"Red", "Green", "Blue"}));
  EXPECT_EQ(rgb.centralWavelengths, (std::vector<int>{660, 550, 470}));

  image::Metadata named = metadata("FC300S", 3.61, 4000, 2250);
  named.bandNames = {"Gray"};
  // Names that the image already has are kept, and its wavelengths are not filled in either,
  // though the call returns true.
  EXPECT_TRUE(db.updateMetadataWithBands(named));
  EXPECT_TRUE(named.centralWavelengths.empty());

  image::Metadata multi = metadata("RedEdge", 5.5, 1280, 960);
  // This camera has several band configurations, and without band names none of them can be
  // chosen, so the call returns false.
  EXPECT_FALSE(db.updateMetadataWithBands(multi));
  multi.bandNames = {"red edge"};
  const auto bands = db.getBandConfig(multi);
  ASSERT_TRUE(bands.has_value());
  EXPECT_TRUE(bands->empty());  // the first image of the id fixed an empty band list
}

TEST(Cameradb, rigsByRigNameAndCachedByModel) {
  Cameradb db({getFullXMLstr(), ""});
  image::Metadata m = metadata("RedEdge", 5.5, 1280, 960);
  m.rigName = "RedEdge-M";
  std::vector<RigInfo> rigs;
  ASSERT_TRUE(db.getRigInfo(m, rigs));
  ASSERT_EQ(rigs.size(), 1u);
  ASSERT_EQ(rigs[0].cameras.size(), 5u);
  // The first camera of a rig is the reference, so its translation is zero and the others are
  // given relative to it.
  EXPECT_EQ(rigs[0].cameras[0].translation, Eigen::Vector3d::Zero());
  EXPECT_TRUE(rigs[0].cameras[3].translation.isApprox(Eigen::Vector3d(0.03, 0.021, 0)));
  EXPECT_TRUE(rigs[0].cameras[4].translationTolerance.isApprox(Eigen::Vector3d::Constant(0.005)));
  EXPECT_EQ(rigs[0].cameras[4].rotationTolerance, Eigen::Vector3d::Constant(5));

  // The rig name changes but the model does not, so the answer of the first call is expected
  // again.
  m.rigName = "MicaSense 5 band";
  std::vector<RigInfo> again;
  ASSERT_TRUE(db.getRigInfo(m, again));
  EXPECT_EQ(again[0].cameras[4].bandName, "RedEdge");  // cached for the model

  image::Metadata none = metadata("Nothing", 1, 1, 1);
  std::vector<RigInfo> empty;
  EXPECT_FALSE(db.getRigInfo(none, empty));
}

TEST(Cameradb, concurrentLookupsAgree) {
  const Cameradb db({getFullXMLstr(), kUserDoc});
  std::vector<std::future<int>> results;
  for (int t = 0; t < 8; ++t) {
    // db is captured by reference and must outlive the threads; the futures are declared after it
    // and are therefore destroyed first, which waits for the tasks.
    results.push_back(std::async(std::launch::async, [&db] {
      int found = 0;
      for (int i = 0; i < 200; ++i) {
        DbCameraParameters out;
        // The comparison binds tighter than +=, so each found camera adds 1. Odd rounds find
        // FC6310; even rounds ask for Typo_8.8_5472x3648, which has no entry, so 200 rounds give
        // 100.
        found += db.getCameraParameters(metadata(i % 2 ? "FC6310" : "Typo", 8.8, 5472, 3648),
                                        out) != CameraParameterSource::NOT_AVAILABLE;
      }
      return found;
    }));
  }
  for (auto& r : results) {
    EXPECT_EQ(quarn::testing::getWithin(r, "parameter look-ups on eight threads"), 100);
  }
}

}  // namespace
}  // namespace quarn::cameradb
