/*
 * Checks the display texts, colour blends, conversions and megapixel counts of the helpers against
 * fixed expected values. Most tests walk a table of cases, with SCOPED_TRACE naming the failing
 * one. Tests of texts or values that a locale might affect repeat their table under each entry of
 * kLocaleCases. The megapixel test also reads real sample images, through imageSize, and is
 * skipped where the shared data is absent.
 */
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/helpers/Helpers.h"

#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <limits>
#include <string>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"

namespace helpers {
namespace {

using localization::testing::kLocaleCases;
using localization::testing::ScopedLanguage;
using quarn::image::Band;
using quarn::image::BandType;

// Casting plain integers instead of naming the enumerators pins the numeric values as well as the
// texts, so a reordered enumeration fails here.
TEST(Helpers, builtinIndexAndStorageTypeNames) {
  const char* const indices[] = {"NDVI",     "NDRE",       "VARI",     "TGI",        "SIPI2",
                                 "LCI",      "BNDVI",      "GNDVI",    "MCARI",      "Thermal",
                                 "NIR band", "REDGE band", "RED band", "GREEN band", "BLUE band"};
  for (int value = 0; value < 15; ++value) {
    SCOPED_TRACE(value);
    EXPECT_EQ(nameForBuiltinIndex(static_cast<quarn::agIndex::BuiltinIndex>(value)),
              indices[value]);
  }
  // 15 is the first value past the table and must give an empty text, not a read beyond its end.
  EXPECT_EQ(nameForBuiltinIndex(static_cast<quarn::agIndex::BuiltinIndex>(15)), "");

  const char* const storage[] = {"UInt8", "UInt16", "Float32", "Int32"};
  for (int value = 0; value < 4; ++value) {
    SCOPED_TRACE(value);
    EXPECT_EQ(helpers::storageTypeToString(static_cast<quarn::image::StorageType>(value)),
              storage[value]);
  }
}

TEST(Helpers, dataSizesInEachLocale) {
  // The sizes cover zero, the last one still written in bytes (1023) and steps up to TiB. 1536 /
  // 1024 gives 1.5, and 64,898,696 / 1,048,576 gives 61.89.
  struct Case {
    qint64 bytes;
    int precision;
    const char* expected[3];  // C, de_DE, ja_JP
  };
  // The words and the decimals come from Qt's locale data, which writes
  // exactly `precision` decimals and groups the digits of bytes.
  const Case cases[] = {
      {0, 1, {"0 bytes", "0 Bytes", "0 バイト"}},
      {1023, 1, {"1023 bytes", "1.023 Bytes", "1,023 バイト"}},
      {1536, 1, {"1.5 KiB", "1,5 KiB", "1.5 KiB"}},
      {1024 * 1024 * 5 / 2, 2, {"2.50 MiB", "2,50 MiB", "2.50 MiB"}},
      // A size as the scan summary showed it in megabytes: its mebibytes.
      {64898696, 2, {"61.89 MiB", "61,89 MiB", "61.89 MiB"}},
      {qint64(1) << 40, 0, {"1 TiB", "1 TiB", "1 TiB"}},
  };
  // The same index picks the locale and its expected text, so the columns must keep the order of
  // kLocaleCases.
  for (std::size_t l = 0; l < kLocaleCases.size(); ++l) {
    SCOPED_TRACE(kLocaleCases[l].locale);
    // Built anew in each round, so it is destroyed before the next locale's one is set up.
    const ScopedLanguage scoped{QLocale(kLocaleCases[l].locale), kLocaleCases[l].language};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.bytes);
      EXPECT_EQ(formatDataSize(c.bytes, c.precision), c.expected[l]);
    }
  }
}

TEST(Helpers, layerLabelsFollowTheEdition) {
  using application::ImageLayerType;
  using application::LayerCreationType;
  EXPECT_EQ(creationTypeToStr(LayerCreationType::IMPORT), "Imported");
  EXPECT_EQ(creationTypeToStr(LayerCreationType::SATELLITE), "Satellite");
  EXPECT_EQ(creationTypeToStr(LayerCreationType::PROCESSED), "Processed");
  // An unknown origin has no label at all, unlike an unknown correction key, which gives
  // "Unknown".
  EXPECT_EQ(creationTypeToStr(LayerCreationType::UNKNOWN), "");

  struct Case {
    application::ProductId edition;
    const char* orthomosaic;
    const char* dsm;
  };
  // One edition with map wording and one without: the orthomosaic and surface model labels differ
  // between them, while the index label and the empty text for INVALID stay the same.
  for (const Case& c :
       {Case{application::ProductId::VELMORAQUILLON, "Visual", "Elevation"},
        Case{application::ProductId::VELMORAOSTREL, "Orthomosaic", "Surface Model"}}) {
    SCOPED_TRACE(c.orthomosaic);
    const edition::Capabilities& edition = application::testing::capabilitiesOf(c.edition);
    EXPECT_EQ(imageLayerTypeName(ImageLayerType::ORTHOMOSAIC, edition), c.orthomosaic);
    EXPECT_EQ(imageLayerTypeName(ImageLayerType::INDEX, edition), "Index");
    EXPECT_EQ(imageLayerTypeName(ImageLayerType::DSM, edition), c.dsm);
    EXPECT_EQ(imageLayerTypeName(ImageLayerType::INVALID, edition), "");
  }

  EXPECT_TRUE(isOrthomosaicLayer(ImageLayerType::ORTHOMOSAIC));
  // The remaining types are listed by hand, so a new layer type has to be added here to be
  // covered.
  for (const ImageLayerType other :
       {ImageLayerType::INDEX, ImageLayerType::DSM, ImageLayerType::INVALID}) {
    EXPECT_FALSE(isOrthomosaicLayer(other));
  }
}

// A band of which only the name matters to these tests; the type and the zeros are filler.
Band named(const char* name) { return Band{BandType::CUSTOM, 0, 0, 0.0, name}; }

TEST(Helpers, correctionTexts) {
  // Has an entry for every key the function knows, then two it does not: a known key in the wrong
  // case, and an empty key, which is not taken for "None".
  const std::pair<const char*, const char*> cases[] = {
      {"None", "None"},
      {"Camera", "Camera Only"},
      {"SkySensorWithoutAngle", "Camera and Sun Irradiance"},
      {"SkySensorWithAnglePoseFromCamera", "Camera, Sun Irradiance and Sun Angle"},
      {"SkySensorWithAnglePoseFromIMU", "Camera, Sun Irradiance and Sun Angle using DLS IMU"},
      {"SkySensorWithProvidedIlluminationModel",
       "Camera, Sun Irradiance and Sun Angle using Illumination Model"},
      {"camera", "Unknown"},
      {"", "Unknown"},
  };
  for (const auto& [key, text] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(radiometricCorrectionTypeToString(key), text);
  }
}

TEST(Helpers, correctionLinesInEachLocale) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<Band> bands;
    QStringList expected;
  };
  const Case cases[] = {
      {{"Camera", "Camera", "SkySensorWithoutAngle"},
       {named("R"), named("G"), named("NIR")},
       {"R, G: Camera Only", "NIR: Camera and Sun Irradiance"}},
      // One key: one line without band names, whatever the bands.
      {{"Camera"}, {named("R"), named("G"), named("B")}, {"Camera Only"}},
      // Sorted by key in byte order, bands kept in input order within a key.
      {{"SkySensorWithoutAngle", "Camera", "SkySensorWithoutAngle"},
       {named("A"), named("B"), named("C")},
       {"B: Camera Only", "A, C: Camera and Sun Irradiance"}},
      {{}, {}, {}},
  };
  // The expected lines hold in every locale because the names are joined with a fixed ", " and not
  // with the language's own comma, and these correction texts are not translated.
  for (const auto& locale : kLocaleCases) {
    SCOPED_TRACE(locale.locale);
    const ScopedLanguage scoped{QLocale(locale.locale), locale.language};
    for (const Case& c : cases) {
      // In the third case "Camera" sorts before "SkySensorWithoutAngle", so the line of band B
      // comes first although A leads the input.
      EXPECT_EQ(radiometricCorrectionTypesToStringList(c.keys, c.bands), c.expected);
    }
  }
}

TEST(Helpers, moreCorrectionKeysThanBandsLeaveTheExtraKeysOut) {
  // Must exist before the call below, or the warning would be written before anything captures it.
  const quarn::testing::LogCapture log;
  // Only the first key has a band. Both "None" keys are dropped, so no line without a band name
  // appears.
  EXPECT_EQ(radiometricCorrectionTypesToStringList({"Camera", "None", "None"}, {named("R")}),
            QStringList{"R: Camera Only"});
  // One warning covers the whole call, not one per key left out.
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING, "3 keys for 1 bands"), 1u);
}

// The quarter blends can be followed by hand. From (10, 200, 100) to (100, 100, 200) the hue is 10
// + 0.25 * 90 = 32.5, cut to 32; the saturation is 0.75 * 200 + 0.25 * 100 = 175 and the value
// 0.75 * 100 + 0.25 * 200 = 125. With the colours swapped the hue is 10 + 0.75 * 90 = 77.5, cut to
// 77.
TEST(Helpers, blendsInEachLocale) {
  struct Case {
    QColor from, to;
    float t;
    int hue, saturation, value;
  };
  const Case cases[] = {
      {QColor::fromHsv(350, 255, 255), QColor::fromHsv(10, 255, 255), 0.5f, 0, 255, 255},
      {QColor::fromHsv(10, 255, 255), QColor::fromHsv(200, 255, 255), 0.5f, 285, 255, 255},
      {QColor::fromHsv(10, 200, 100), QColor::fromHsv(100, 100, 200), 0.0f, 10, 200, 100},
      {QColor::fromHsv(10, 200, 100), QColor::fromHsv(100, 100, 200), 1.0f, 100, 100, 200},
      {QColor::fromHsv(10, 200, 100), QColor::fromHsv(100, 100, 200), 0.25f, 32, 175, 125},
      {QColor::fromHsv(100, 100, 200), QColor::fromHsv(10, 200, 100), 0.25f, 77, 125, 175},
      // Out of range and NaN weights are clamped.
      {QColor::fromHsv(10, 200, 100), QColor::fromHsv(100, 100, 200), 2.0f, 100, 100, 200},
      {QColor::fromHsv(10, 200, 100), QColor::fromHsv(100, 100, 200),
       std::numeric_limits<float>::quiet_NaN(), 10, 200, 100},
  };
  for (const auto& locale : kLocaleCases) {
    SCOPED_TRACE(locale.locale);
    const ScopedLanguage scoped{QLocale(locale.locale), locale.language};
    for (const Case& c : cases) {
      // Several cases share a starting hue, so the weight is traced as well to tell them apart.
      SCOPED_TRACE(c.from.hue());
      SCOPED_TRACE(c.t);
      const QColor blend = blendColour(c.from, c.to, c.t);
      EXPECT_EQ(blend.hsvHue(), c.hue);
      EXPECT_EQ(blend.hsvSaturation(), c.saturation);
      EXPECT_EQ(blend.value(), c.value);
      EXPECT_EQ(blend.alpha(), 255);
    }
  }
}

TEST(Helpers, smallTextAndTypeHelpers) {
  EXPECT_EQ(capitalizer("hELLO wORLD"), "Hello world");
  // The accented letter shows that the upper-casing reaches beyond ASCII.
  EXPECT_EQ(capitalizer("élan"), "Élan");
  EXPECT_EQ(capitalizer(""), "");

  using quarn::geometry::GeometryType;
  for (const GeometryType type :
       {GeometryType::Undefined, GeometryType::Point, GeometryType::LineString,
        GeometryType::MultiLineString, GeometryType::Polygon, GeometryType::MultiPolygon}) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_EQ(isSupportedBoundaryGeometryType(type),
              type == GeometryType::Polygon || type == GeometryType::MultiPolygon);
  }

  // Texts outside ASCII show a wrong encoding at once, and the empty one in the middle must keep
  // its place.
  const std::vector<std::string> texts = {"Größe", "", "面積"};
  const QStringList list = stdStringVectorToStringList(texts);
  EXPECT_EQ(list, (QStringList{QString::fromUtf8("Größe"), "", QString::fromUtf8("面積")}));
  // Converting back must give the very same bytes.
  EXPECT_EQ(stringListToStdStringVector(list), texts);
}

// Holds only while this test program runs without a QGuiApplication; creating one in its main
// function would make the first expectation depend on the machine's display.
TEST(Helpers, withoutAGuiApplicationThereIsNoScreen) {
  EXPECT_EQ(primaryScreen(), nullptr);
  EXPECT_EQ(screenDevicePixelRatio(), 1.0f);
}

// The pixel size a sample file declares, read by Exiv2.
std::pair<int, int> imageSize(const std::string& relative) {
  const auto image = Exiv2::ImageFactory::open(std::string(QUARN_SHARED_DATA_DIR) + "/" + relative);
  // Exiv2 fills in the pixel size while reading the metadata, so this has to come before the size
  // is asked for.
  image->readMetadata();
  return {image->pixelWidth(), image->pixelHeight()};
}

TEST(Helpers, megapixelsOfTheSampleCameras) {
  // Stands before the first file is opened, so that absent samples skip the test and do not fail
  // it.
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    const char* file;
    int width, height;
    double megapixels;
  };
  // The last two counts tell truncation from rounding or sit close to it: 1280 × 960 = 1,228,800
  // gives 1.22, where rounding would give 1.23, and 4032 × 3024 = 12,192,768 gives 12.19.
  const Case cases[] = {
      {"brighton-beach-dji/images/DJI_0018.JPG", 4000, 2250, 9.0},
      {"micasense-rededge-3/0000SET/000/IMG_0000_1.tif", 1280, 960, 1.22},
      {"dji-mini3pro-chessboard/DJI_0218.JPG", 4032, 3024, 12.19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto [width, height] = imageSize(c.file);
    // The size is asserted first, so that a changed sample file is not mistaken for an error in
    // the arithmetic.
    ASSERT_EQ(width, c.width);
    ASSERT_EQ(height, c.height);
    EXPECT_DOUBLE_EQ(imageDimensionsToMegapixels(width, height), c.megapixels);
  }
  EXPECT_DOUBLE_EQ(imageDimensionsToMegapixels(1999, 1000), 1.99);  // truncated, not rounded
  EXPECT_DOUBLE_EQ(imageDimensionsToMegapixels(5472, 3648), 19.96);
  // 100,000 pixels square: the count is beyond an int.
  EXPECT_DOUBLE_EQ(imageDimensionsToMegapixels(100000, 100000), 10000.0);
}

}  // namespace
}  // namespace helpers
