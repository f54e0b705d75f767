/*
 * Tests XMLparser, the layer that finds cameras, fields, bands, mappings and rigs in a document's
 * text. The constructor rejects text that is malformed, has no element or is nested too deeply;
 * after that, things that are not found come back as null cursors, empty strings or empty lists. A
 * camera is looked up first, and its cursor is then passed to the field, pixel value and band
 * queries. Passing a null cursor is a caller's error and throws.
 */
#include "Meridane/cameradb/include/cameradb/XMLparser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"

namespace quarn::cameradb {
namespace {

using log::LogLevel;

// Holds the odd cases on purpose: a camera name used twice, a camera without a name, a pixel value
// without max, and a mapping without a target.
const char kFiveBandDoc[] = R"(<cameraModelDB><version>7</version><cameras>
<camera name="MS_5.5_10x10"><lensType>perspective</lensType><empty></empty>
<pixelValue pixelType="uint16" min="0" max="65520"/><pixelValue pixelType="byte" min="0"/>
<bandConfig><band name="Blue"/></bandConfig><bandConfig><band name="Green"/></bandConfig>
<bandConfig><band name="Red"/></bandConfig><bandConfig><band name="NIR" weight="1"/></bandConfig>
<bandConfig><band name="Red edge"/></bandConfig></camera>
<camera name="One_1.0_1x1"><bandConfig><band name="Gray" weight="1"/></bandConfig></camera>
<camera name="MS_5.5_10x10"><lensType>fisheye</lensType></camera>
<camera><lensType>fisheye</lensType></camera></cameras>
<mappings><mapping exif="A_1.0_1x1" camera="One_1.0_1x1"/><mapping exif="B_1.0_1x1"/></mappings>
</cameraModelDB>)";

TEST(XMLparser, rejectsTextThatIsNotXmlOrHasNoElement) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Positions count bytes from zero. The last text is ten bytes long, so running out of data is
  // reported at byte 10.
  const Case cases[] = {{"", "no root element"},
                        {"   ", "no root element"},
                        {"<!-- only a comment -->", "no root element"},
                        {"not xml", "expected < at byte 0"},
                        {"<a><b></a>", "unexpected end of data at byte 10"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      XMLparser parser{c.text};
      ADD_FAILURE() << "accepted";
    } catch (const DocumentFormatError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(XMLparser, refusesDocumentsNestedBeyondTheLimit) {
  std::string deep;
  // The loop runs to the limit inclusive and so opens one level more than is allowed.
  for (int i = 0; i <= XMLparser::kMaxNestingDepth; ++i) deep += "<a>";
  for (int i = 0; i <= XMLparser::kMaxNestingDepth; ++i) deep += "</a>";
  EXPECT_THROW(XMLparser{deep}, DocumentFormatError);
  // A hundred thousand levels would overflow the reader's stack if they reached it.
  std::string deeper;
  for (int i = 0; i < 100000; ++i) deeper += "<a>";
  EXPECT_THROW(XMLparser{deeper}, DocumentFormatError);
  // Self-closed elements, quoted '>' and comments do not count as nesting.
  std::string flat = "<r>";
  // These are 200 siblings one level below the root. A depth count that took the quoted /> or the
  // commented tag for real markup would go wrong.
  for (int i = 0; i < 200; ++i) flat += "<b x=\"/>\"/><!-- <c> -->";
  EXPECT_NO_THROW(XMLparser{flat + "</r>"});
}

TEST(XMLparser, findsTheFirstCameraOfAName) {
  XMLparser parser(kFiveBandDoc);
  // Two cameras share this name; the lens type perspective shows that the first in document order
  // is returned.
  const auto camera = parser.findCamera("MS_5.5_10x10");
  ASSERT_FALSE(camera.isNull());
  EXPECT_STREQ(parser.getCameraField(camera, "lensType"), "perspective");
  // An empty element and a missing one both give an empty string, so callers cannot tell them
  // apart but never receive a null pointer.
  EXPECT_STREQ(parser.getCameraField(camera, "empty"), "");
  EXPECT_STREQ(parser.getCameraField(camera, "missing"), "");
  // An empty name must not match the camera that has no name attribute.
  EXPECT_TRUE(parser.findCamera("").isNull());
  EXPECT_TRUE(parser.findCamera("ms_5.5_10x10").isNull());
  // Names are compared whole, so a shorter beginning of an existing name does not match.
  EXPECT_FALSE(parser.existsCamera("MS_5.5_10x1"));
  EXPECT_STREQ(parser.getVersion(), "7");
}

TEST(XMLparser, nullCursorIsMisuse) {
  XMLparser parser(kFiveBandDoc);
  // A default-constructed cursor is null, the same state that a failed findCamera returns.
  const XMLparser::CameraCursor null;
  EXPECT_THROW(parser.getCameraField(null, "x"), InvalidInputError);
  EXPECT_THROW(parser.getPixelValueRange(null), InvalidInputError);
  EXPECT_THROW(parser.getBandConfig(null, {}), InvalidInputError);
  EXPECT_TRUE(parser.existsCamera("One_1.0_1x1"));  // the mutex was released
}

TEST(XMLparser, pixelValuesAreAttributeMapsInOrder) {
  XMLparser parser(kFiveBandDoc);
  const auto maps = parser.getPixelValueRange(parser.findCamera("MS_5.5_10x10"));
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0].at("max"), "65520");
  // A missing attribute is simply absent from the map, with no default put in its place.
  EXPECT_EQ(maps[1].size(), 2u);
  EXPECT_TRUE(parser.getPixelValueRange(parser.findCamera("One_1.0_1x1")).empty());
}

TEST(XMLparser, selectsBandConfigurationByNamesIgnoringCase) {
  XMLparser parser(kFiveBandDoc);
  const auto multi = parser.findCamera("MS_5.5_10x10");
  const auto nir = parser.getBandConfig(multi, {"nir"});
  ASSERT_EQ(nir.size(), 1u);
  EXPECT_EQ(nir[0].at("weight"), "1");
  testing::LogCapture log(LogLevel::DEBUG);
  // NIR and Red exist, but in separate configurations, and one configuration must match all the
  // names. With no names, five configurations leave the choice open. Both calls return nothing and
  // log at debug level.
  EXPECT_TRUE(parser.getBandConfig(multi, {"NIR", "Red"}).empty());
  EXPECT_TRUE(parser.getBandConfig(multi, {}).empty());
  EXPECT_EQ(log.count(LogLevel::DEBUG, "Combination of bands for camera [MS_5.5_10x10]"), 2u);
  const auto single = parser.findCamera("One_1.0_1x1");
  // A camera with a single configuration returns it whatever names are asked for.
  EXPECT_EQ(parser.getBandConfig(single, {}).size(), 1u);
  EXPECT_EQ(parser.getBandConfig(single, {"x", "y"}).size(), 1u);
}

TEST(XMLparser, mappingsMatchExactly) {
  XMLparser parser(kFiveBandDoc);
  EXPECT_STREQ(parser.getMapping("A_1.0_1x1"), "One_1.0_1x1");
  EXPECT_STREQ(parser.getMapping("B_1.0_1x1"), "");
  EXPECT_STREQ(parser.getMapping("a_1.0_1x1"), "");
  // An unknown alias gives an empty string, which findCamera answers with a null cursor, so the
  // two calls can be chained without a check between them.
  EXPECT_TRUE(parser.findCamera(parser.getMapping("unknown")).isNull());
}

TEST(XMLparser, documentWithoutRootOrSectionsFindsNothing) {
  testing::LogCapture log(LogLevel::DEBUG);
  XMLparser other("<other><cameras><camera name=\"x\"/></cameras></other>");
  EXPECT_TRUE(other.findCamera("x").isNull());
  EXPECT_TRUE(other.getRigInfo("r", "").empty());
  EXPECT_STREQ(other.getMapping(""), "");
  EXPECT_STREQ(other.getVersion(), "");
  // One warning for each of the four queries above; the constructor accepts the foreign root
  // without logging.
  EXPECT_EQ(log.count(LogLevel::WARNING, "No cameraModelDB found as XML root"), 4u);

  XMLparser empty(getEmptyXMLstr());
  EXPECT_STREQ(empty.getVersion(), "");
  EXPECT_EQ(log.count(LogLevel::DEBUG, "No version section found in XML database"), 1u);
  EXPECT_TRUE(empty.getRigInfo("", "").empty());
}

TEST(XMLparser, rigsByNameElseByExifString) {
  // A has its exif string on the rig, B on the reference camera and C on another camera, and all
  // three places are searched. Broken has no reference camera and is left out of the results.
  const XMLparser parser(R"(<cameraModelDB><rigs>
<rig name="A" exifString="X"><processing mode="optRotRel"/>
  <referenceCamera index="2"><band name="Red"/><band name="Green"/></referenceCamera>
  <camera rotX="1"><band name="NIR"/></camera><camera/></rig>
<rig name="B"><referenceCamera index="x" exifString="Y"/></rig>
<rig name="C"><referenceCamera index="0"/><camera exifString="X"/></rig>
<rig name="Broken" exifString="X"/>
</rigs></cameraModelDB>)");
  // The name wins, although the exif string X belongs to other rigs. B's index is not a number and
  // is read as 0.
  const auto byName = parser.getRigInfo("B", "X");
  ASSERT_EQ(byName.size(), 1u);
  EXPECT_EQ(byName[0].referenceCameraIndex, 0);
  EXPECT_EQ(byName[0].processingMode, "");

  const auto byExif = parser.getRigInfo("none", "X");
  ASSERT_EQ(byExif.size(), 2u);
  EXPECT_EQ(byExif[0].processingMode, "optRotRel");
  EXPECT_EQ(byExif[0].referenceCameraIndex, 2);
  // The reference camera comes first whatever its index. The names of several bands in one camera
  // are joined, and a camera without a band keeps its place with an empty name.
  EXPECT_EQ(byExif[0].bandNames, (std::vector<std::string>{"RedGreen", "NIR", ""}));
  EXPECT_EQ(byExif[0].cameraAttributes.size(), 3u);
  EXPECT_EQ(byExif[0].cameraAttributes[1].at("rotX"), "1");
  EXPECT_EQ(byExif[1].bandNames.size(), 2u);
  EXPECT_TRUE(parser.getRigInfo("", "").empty());
}

TEST(XMLparser, builtInDocumentRigQueries) {
  const XMLparser parser(getFullXMLstr());
  EXPECT_STREQ(parser.getVersion(), "19");
  const auto named = parser.getRigInfo("RedEdge-M", "RedEdge");
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].bandNames,
            (std::vector<std::string>{"Green", "Blue", "Red", "NIR", "RedEdge"}));
  // With an empty rig name the exif string decides.
  const auto byExif = parser.getRigInfo("", "RedEdge");
  ASSERT_EQ(byExif.size(), 1u);
  EXPECT_EQ(byExif[0].bandNames.size(), 5u);
  EXPECT_EQ(byExif[0].referenceCameraIndex, 1);
}

}  // namespace
}  // namespace quarn::cameradb
