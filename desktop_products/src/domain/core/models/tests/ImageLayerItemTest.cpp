/*
 * Checks an image layer from its stored record to the colour map, legend and statistics derived
 * from its raster. Most raster tests put a copied or gdal_translate-made file into the test's data
 * folder, create an ImageLayerItem, register the file with the ImageManager under the item's id
 * and then populate the item from the image; attached() does this in that order. The kind of
 * layer, written in the file or settled from its bands, decides whether there is a colour map at
 * all, its defaults and its legend. The later tests need no raster: they build items from a record
 * alone and check modes, options, equality and usage events. gdalinfo serves as an independent
 * measure where the numbers come from the raster.
 */
#include "domain/core/models/ImageLayerItem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/ColorMapAnalytics.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/mixpanel/helpers/MixpanelEventsHelper.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/ValueConversions.h"
#include "testing/QtPrinters.h"

namespace {

using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using application::ImageLayerType;
using quarn::log::LogLevel;
using Storage = ColorMapData::StoragePropertyType;

// Stands for a bound that is not set, both in stored colour map settings and in the results of
// gdalTails.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const char* const kDsmSample = "geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif";

// Every call makes a new id, so two items over the same file are still separate layers to the
// manager.
std::unique_ptr<data::storage::Layer> record(const QString& fileName) {
  auto layer = std::make_unique<data::storage::Layer>();
  layer->setId(QUuid::createUuid());
  layer->setName("Layer");
  layer->setFileName(fileName);
  layer->setType(application::LayerType::IMAGE);
  return layer;
}

// Image layers over copies of the samples in the test's own Data folder.
class ImageLayerItemTest : public application::testing::CoreFoldersTest {
 protected:
  // The base class makes the folders known first; the data folder itself must exist before files
  // are copied or written into it.
  void SetUp() override {
    CoreFoldersTest::SetUp();
    QDir().mkpath(folders().dataFolder());
  }
  // The name is appended as it is, so the folder's path has to bring its own separator.
  QString dataPath(const QString& name) const { return folders().dataFolder() + name; }
  // Skips the test without the samples.
  bool copySample(const char* sample, const QString& name) const {
    if (!QDir(QUARN_SHARED_DATA_DIR).exists()) return false;
    // QFile::copy does not overwrite: a second copy to the same name in one test returns false.
    return QFile::copy(QDir(QUARN_SHARED_DATA_DIR).filePath(sample), dataPath(name));
  }
  // Runs gdal_translate on the preview picture. The options go before the source and the target,
  // as the tool's usage has them, and the result tells whether the program succeeded.
  bool translate(const std::vector<std::string>& options, const QString& name) const {
    std::vector<std::string> arguments{"gdal_translate", "-q"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(QDir(QUARN_SHARED_DATA_DIR)
                            .filePath("brighton-beach-dji/preview_orthomosaic.jpg")
                            .toStdString());
    arguments.push_back(dataPath(name).toStdString());
    return quarn::testing::runProgram(arguments).succeeded();
  }
  // The Brighton preview as a georeferenced 4-band orthomosaic.
  bool brighton(const QString& name) const {
    // -a_ullr gives the upper left and lower right corners in metres of the UTM zone: 576768 -
    // 576662 = 106 m wide and 5188212 - 5188114 = 98 m high. The fourth band is the picture's
    // mask, which ALPHA=YES marks as alpha.
    return translate({"-a_srs", "EPSG:32615", "-a_ullr", "576662", "5188212", "576768", "5188114",
                      "-b", "1", "-b", "2", "-b", "3", "-b", "mask", "-co", "ALPHA=YES"},
                     name);
  }
  // The same placement with one band and no alpha, which the file alone does not identify as an
  // orthomosaic.
  bool grey8(const QString& name) const {
    return translate(
        {"-a_srs", "EPSG:32615", "-a_ullr", "576662", "5188212", "576768", "5188114", "-b", "1"},
        name);
  }
  // A layer over the file, attached to its raster through the manager.
  std::unique_ptr<ImageLayerItem> attached(const QString& name,
                                           const application::ColorMapSettings& settings = {},
                                           ImageLayerType type = ImageLayerType::INVALID) {
    // The default type INVALID leaves the kind to be settled from the file; another type is kept
    // as given.
    const auto layer = record(name);
    auto item = std::make_unique<ImageLayerItem>(*layer, type, m_manager, capabilities(), nullptr);
    // The manager files the raster under the item's id, so the item has to exist first.
    // getGeoTiffImage then finds the raster through that id.
    EXPECT_TRUE(m_manager->addGeoTiffImage(item->id(), dataPath(name)));
    const auto image = item->getGeoTiffImage();
    EXPECT_NE(image, nullptr);
    // An EXPECT does not stop the function, and an ASSERT cannot be used in one that returns a
    // value, so the null case is kept from the dereference by hand.
    if (image) {
      EXPECT_TRUE(item->populateImageLayerItem(*image, settings));
    }
    return item;
  }

  // Shared with the items made by attached(), and declared in the fixture so that several items in
  // one test use the same manager.
  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
};

#define SKIP_WITHOUT_SAMPLES() QUARN_SKIP_WITHOUT_SHARED_DATA()

TEST_F(ImageLayerItemTest, kindComesFromTheFile) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(copySample(kDsmSample, "float.tif"));
  ASSERT_TRUE(copySample(kDsmSample, "dsm.tif"));
  ASSERT_TRUE(ImageLayerItem::writeTypeToTiff(dataPath("dsm.tif"), ImageLayerType::DSM));
  ASSERT_TRUE(grey8("grey.tif"));
  ASSERT_TRUE(brighton("ortho.tif"));
  struct Case {
    const char* file;
    ImageLayerType fromFile;
    ImageLayerType settled;
  };
  // fromFile is what the file says before an item exists, settled what the item ends up with. A
  // float raster without a written kind becomes an index, a grey 8-bit one an orthomosaic; a
  // written DSM and the four-band picture are known from the file already.
  const Case cases[] = {{"float.tif", ImageLayerType::INVALID, ImageLayerType::INDEX},
                        {"dsm.tif", ImageLayerType::DSM, ImageLayerType::DSM},
                        {"grey.tif", ImageLayerType::INVALID, ImageLayerType::ORTHOMOSAIC},
                        {"ortho.tif", ImageLayerType::ORTHOMOSAIC, ImageLayerType::ORTHOMOSAIC}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(ImageLayerItem::fetchTypeFromTiff(dataPath(c.file)), c.fromFile);
    const auto item = attached(c.file);
    EXPECT_EQ(item->imageLayerType(), c.settled);
    // Index and elevation layers are coloured by a shader, while an orthomosaic shows its own
    // colours.
    EXPECT_EQ(item->hasShaderEffect(), c.settled != ImageLayerType::ORTHOMOSAIC);
    EXPECT_EQ(helpers::isOrthomosaicLayer(item.get()), c.settled == ImageLayerType::ORTHOMOSAIC);
    EXPECT_EQ(helpers::isSurfaceModelLayer(item.get()), c.settled == ImageLayerType::DSM);
  }
  // The helpers accept a missing layer and answer false, so callers need no null check of their
  // own.
  EXPECT_FALSE(helpers::isOrthomosaicLayer(nullptr));
  EXPECT_FALSE(helpers::isSurfaceModelLayer(nullptr));
}

TEST_F(ImageLayerItemTest, aSetKindIsNotOverruledByTheRaster) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(copySample(kDsmSample, "float.tif"));
  // The test above shows that this raster settles as INDEX when no kind is given, so DSM here can
  // only come from the constructor.
  EXPECT_EQ(attached("float.tif", {}, ImageLayerType::DSM)->imageLayerType(), ImageLayerType::DSM);
}

TEST_F(ImageLayerItemTest, writtenKindShowsInTheXmpBandMetadata) {
  SKIP_WITHOUT_SAMPLES();
  struct Case {
    ImageLayerType type;
    const char* bandType;  // as the XMP packet names it
    std::optional<ImageLayerType> readBack;
  };
  // The round trip loses the index kind: INDEX is written as GRAY and reads back as INVALID,
  // meaning a readable file without a definite kind. Such a layer gets its kind when the item is
  // populated.
  const Case cases[] = {{ImageLayerType::DSM, "DSM", ImageLayerType::DSM},
                        {ImageLayerType::INDEX, "GRAY", ImageLayerType::INVALID}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bandType);
    const QString name = QString("%1.tif").arg(c.bandType);
    ASSERT_TRUE(copySample(kDsmSample, name));
    ASSERT_TRUE(ImageLayerItem::writeTypeToTiff(dataPath(name), c.type));
    const auto info = quarn::testing::runProgram(
        {"gdalinfo", "-mdd", "xml:XMP", dataPath(name).toStdString()}, true);
    ASSERT_TRUE(info.succeeded());
    EXPECT_NE(info.output.find(c.bandType), std::string::npos) << info.output;
    EXPECT_EQ(ImageLayerItem::fetchTypeFromTiff(dataPath(name)), c.readBack);
  }
}

TEST_F(ImageLayerItemTest, writingNoKindOrToABadFileChangesNothing) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(brighton("ortho.tif"));
  QFile text(dataPath("notes.tif"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  // The extension promises a raster but the content is plain text, so opening it has to fail on
  // the content.
  text.write("not a raster");
  text.close();
  // Reads a whole file for a byte-by-byte comparison; a file that cannot be opened gives an empty
  // array.
  const auto bytes = [this](const char* name) {
    QFile file(dataPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray ortho = bytes("ortho.tif");
  // For these two kinds the call succeeds without writing. Comparing the bytes also catches a
  // rewrite that would leave the pixels the same.
  EXPECT_TRUE(ImageLayerItem::writeTypeToTiff(dataPath("ortho.tif"), ImageLayerType::ORTHOMOSAIC));
  EXPECT_TRUE(ImageLayerItem::writeTypeToTiff(dataPath("ortho.tif"), ImageLayerType::INVALID));
  EXPECT_EQ(bytes("ortho.tif"), ortho);

  quarn::testing::LogCapture log;
  for (const char* name : {"notes.tif", "missing.tif"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ImageLayerItem::writeTypeToTiff(dataPath(name), ImageLayerType::DSM));
    // An unreadable file gives no value at all, unlike a readable file without a kind, which gives
    // INVALID.
    EXPECT_EQ(ImageLayerItem::fetchTypeFromTiff(dataPath(name)), std::nullopt);
  }
  EXPECT_EQ(bytes("notes.tif"), QByteArray("not a raster"));
  // A failed write must not leave a new file behind under the missing name.
  EXPECT_FALSE(QFileInfo::exists(dataPath("missing.tif")));
  // Two bad files were tried, and each of the two messages is expected twice in total, so a
  // repeated error would be noticed.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Error while reading geotiff: "), 2u);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Failure while reading file's metadata.: "), 2u);
}

// The 1 % and 99 % points of gdalinfo's own histogram: the lower edges of the
// buckets where the running share first passes them.
struct GdalTails {
  // Everything stays NaN until it has been read or found, so a caller can tell failure by testing
  // min.
  double min = kNaN, max = kNaN, bucketWidth = kNaN, rangeMin = kNaN, rangeMax = kNaN;
};
// Parses the text that gdalinfo prints. If the program fails or prints no histogram, the result is
// returned with its NaN values.
GdalTails gdalTails(const std::string& path) {
  const auto info = quarn::testing::runProgram({"gdalinfo", "-hist", path}, true);
  GdalTails tails;
  const auto at = info.output.find("buckets from ");
  if (!info.succeeded() || at == std::string::npos) return tails;
  // The count stands just before the words found, as in "256 buckets from 40 to 120:". Starting
  // five characters earlier takes in the number, up to four digits, and leading blanks are
  // skipped. The words in between and the closing colon are read into a string that is thrown
  // away.
  std::istringstream in(info.output.substr(at - 5));
  unsigned long count = 0;
  std::string word;
  in >> count >> word >> word >> tails.rangeMin >> word >> tails.rangeMax >> word;
  std::vector<double> buckets(count);
  double total = 0;
  for (double& bucket : buckets) {
    in >> bucket;
    total += bucket;
  }
  // All buckets are equally wide: 256 buckets from 40 to 120 are 80 / 256 = 0.3125 wide.
  tails.bucketWidth = (tails.rangeMax - tails.rangeMin) / double(count);
  double running = 0;
  for (unsigned long i = 0; i < count; ++i) {
    running += buckets[i];
    const double edge = tails.rangeMin + double(i) * tails.bucketWidth;
    // The NaN test keeps the first crossing and ignores later ones. With buckets 2, 96, 2 over 0
    // to 3 the running shares are 0.02, 0.98 and 1: the first passes 0.01, so min is 0, and the
    // third passes 0.99, so max is 2.
    if (std::isnan(tails.min) && running / total > 0.01) tails.min = edge;
    if (std::isnan(tails.max) && running / total > 0.99) tails.max = edge;
  }
  return tails;
}

// What the import asks room for: the overview file as the layer's overviews write it, and
// nothing once the raster has its own.
TEST_F(ImageLayerItemTest, theOverviewFileIsAThirdOfTheRasterUntilTheRasterHasOverviews) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(brighton("ortho.tif"));
  // Asked before the overviews are built, since afterwards the answer is 0.
  const qint64 estimate = ImageLayerItem::overviewFileBytes(dataPath("ortho.tif"));
  {
    const auto item = attached("ortho.tif");
    const auto image = item->getGeoTiffImage();
    ASSERT_NE(image, nullptr);
    // The result arrives through a callback, perhaps after the call has returned. The optional
    // separates "not finished" from a failure, and the wait below runs the event loop for up to 30
    // seconds.
    std::optional<application::Result> built;
    image->operateOnOverviews({}, [&built](application::Result result) { built = result; },
                              nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(built.has_value(), 30000);
    ASSERT_EQ(built, application::Result::SUCCESS);
  }
  const qint64 written = QFileInfo(dataPath("ortho.tif.ovr")).size();
  ASSERT_GT(written, 0);
  // The estimate may be a quarter off either way. For 400 kB written, anything between 300 and 500
  // kB passes.
  EXPECT_GT(estimate, written * 3 / 4) << written;
  EXPECT_LT(estimate, written * 5 / 4) << written;
  // Once the overviews exist, no more room is needed.
  EXPECT_EQ(ImageLayerItem::overviewFileBytes(dataPath("ortho.tif")), 0);
  quarn::testing::LogCapture log;
  // -1 marks a file that cannot be read, which keeps it apart from the 0 of a raster that needs
  // nothing.
  EXPECT_EQ(ImageLayerItem::overviewFileBytes(dataPath("missing.tif")), -1);
}

TEST_F(ImageLayerItemTest, dsmRangeIsTheRasterHistogramWithItsTailsCut) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(copySample(kDsmSample, "dsm.tif"));
  // Without the written kind this float raster would settle as an index, whose initial range is
  // the one with its tails cut.
  ASSERT_TRUE(ImageLayerItem::writeTypeToTiff(dataPath("dsm.tif"), ImageLayerType::DSM));
  const auto item = attached("dsm.tif");
  // gdalinfo writes its histogram beside the file: ask it about a copy.
  QTemporaryDir peer;
  ASSERT_TRUE(QFile::copy(dataPath("dsm.tif"), peer.filePath("dsm.tif")));
  const GdalTails gdal = gdalTails(peer.filePath("dsm.tif").toStdString());
  // Stops here if gdalinfo gave no histogram, as comparisons with NaN would fail without telling
  // why.
  ASSERT_FALSE(std::isnan(gdal.min));
  const ColorMapData& colorMap = *item->colorMapData();
  ASSERT_TRUE(colorMap.isValid());
  // Both histograms start at the raster's minimum; gdalinfo's buckets are
  // coarser, so the points agree to one of its buckets.
  EXPECT_NEAR(colorMap.tailRemovedMinValue(), gdal.min, gdal.bucketWidth);
  EXPECT_NEAR(colorMap.tailRemovedMaxValue(), gdal.max, gdal.bucketWidth);
  // Also requires that something was cut at both ends; with a wide gdalinfo bucket the tolerance
  // above might accept the uncut range.
  EXPECT_GT(colorMap.tailRemovedMinValue(), colorMap.imageMinValue() + 0.01);
  EXPECT_LT(colorMap.tailRemovedMaxValue(), colorMap.imageMaxValue() - 0.01);
  // A fresh DSM shows its whole range, with a length legend.
  EXPECT_EQ(colorMap.userSetMinValue(), colorMap.imageMinValue());
  EXPECT_EQ(colorMap.userSetMaxValue(), colorMap.imageMaxValue());
  EXPECT_EQ(item->histogramLegendData()->legendType(), application::LegendType::LENGTH);
  EXPECT_TRUE(item->histogramLegendData()->isValid());
  EXPECT_EQ(colorMap.mode(), ColorMode::GRAYSCALE);
  EXPECT_EQ(colorMap.equalizationMode(), ColorMapEqualizationMode::DISABLED);
  EXPECT_EQ(colorMap.outOfBoundsMode(), ColorMapOutOfBoundsMode::TRANSPARENT);
  // The lookup image for the shader has been made, and the histogram is there, so the item does
  // not ask for one again.
  EXPECT_FALSE(colorMap.colorConversionShaderImageSource().isEmpty());
  EXPECT_FALSE(item->needsHistogram());
  EXPECT_EQ(item->numberOfBands(), 1);
  const auto image = item->getGeoTiffImage();
  // The item's box has to cover both corners of the image but need not be equal to it.
  EXPECT_TRUE(item->boundingBox().contains(image->boundingBoxLatLng().topLeft()));
  EXPECT_TRUE(item->boundingBox().contains(image->boundingBoxLatLng().bottomRight()));
  EXPECT_DOUBLE_EQ(item->mapImageData()->zoomLevel(), 19.0);
}

TEST_F(ImageLayerItemTest, storedSettingsCompleteTheColourMap) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(copySample(kDsmSample, "index.tif"));
  ASSERT_TRUE(copySample(kDsmSample, "dsm.tif"));
  ASSERT_TRUE(ImageLayerItem::writeTypeToTiff(dataPath("dsm.tif"), ImageLayerType::DSM));
  // Names the range that the user's bounds are expected to equal at the end: the one with its
  // tails cut, or the whole raster's.
  enum Range { TAIL_REMOVED, IMAGE };
  struct Case {
    const char* what;
    const char* file;
    application::ColorMapSettings settings;
    Range range;
    ColorMapEqualizationMode equalization;
    ColorMapOutOfBoundsMode outOfBounds;
  };
  // A fresh index starts with its tails cut, a fresh elevation model with the whole raster range.
  // Stored bounds outside the raster are pulled in, so -500 to 5000 ends as the raster's own
  // range. When one bound is NaN, the elevation model gets its whole range again, and modes stored
  // as INVALID take the defaults.
  const Case cases[] = {
      {"fresh index",
       "index.tif",
       {},
       TAIL_REMOVED,
       ColorMapEqualizationMode::DISABLED,
       ColorMapOutOfBoundsMode::TRANSPARENT},
      {"stored modes kept, range clamped to the raster",
       "index.tif",
       {ColorMode::GLOW,
        ColorMapEqualizationMode::ENABLED,
        ColorMapOutOfBoundsMode::SOLID,
        {-500.0, 5000.0}},
       IMAGE,
       ColorMapEqualizationMode::ENABLED,
       ColorMapOutOfBoundsMode::SOLID},
      {"fresh elevation",
       "dsm.tif",
       {},
       IMAGE,
       ColorMapEqualizationMode::DISABLED,
       ColorMapOutOfBoundsMode::TRANSPARENT},
      {"one stored bound unset",
       "dsm.tif",
       {ColorMode::TURBO,
        ColorMapEqualizationMode::INVALID,
        ColorMapOutOfBoundsMode::INVALID,
        {100.0, kNaN}},
       IMAGE,
       ColorMapEqualizationMode::DISABLED,
       ColorMapOutOfBoundsMode::TRANSPARENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto item = attached(c.file, c.settings);
    const ColorMapData& colorMap = *item->colorMapData();
    EXPECT_TRUE(colorMap.isValid());
    // The bounds are compared exactly, since they are taken over from one of the two ranges and
    // not calculated again.
    if (c.range == IMAGE) {
      EXPECT_EQ(colorMap.userSetMinValue(), colorMap.imageMinValue());
      EXPECT_EQ(colorMap.userSetMaxValue(), colorMap.imageMaxValue());
    } else {
      EXPECT_EQ(colorMap.userSetMinValue(), colorMap.tailRemovedMinValue());
      EXPECT_EQ(colorMap.userSetMaxValue(), colorMap.tailRemovedMaxValue());
    }
    EXPECT_EQ(colorMap.equalizationMode(), c.equalization);
    EXPECT_EQ(colorMap.outOfBoundsMode(), c.outOfBounds);
    // Elevations are lengths and get units in the legend; index values have none.
    EXPECT_EQ(item->histogramLegendData()->legendType(),
              item->imageLayerType() == ImageLayerType::DSM ? application::LegendType::LENGTH
                                                            : application::LegendType::NONE);
  }
}

TEST_F(ImageLayerItemTest, storedRangeWithinTheRasterIsKept) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(copySample(kDsmSample, "index.tif"));
  // A first item is attached just to learn the raster's range, so that the stored bounds can be
  // chosen relative to it.
  const auto probe = attached("index.tif");
  const double imageMin = probe->colorMapData()->imageMinValue();
  const double imageMax = probe->colorMapData()->imageMaxValue();
  application::ColorMapSettings settings;
  // Each bound is treated on its own. If the raster ran from 50 to 120, the stored range would be
  // 51 to 220: 51 lies inside and stays, 220 is cut to 120.
  settings.minMaxValue = {imageMin + 1.0, imageMax + 100.0};
  const auto item = attached("index.tif", settings);
  EXPECT_EQ(item->colorMapData()->userSetMinValue(), imageMin + 1.0);
  EXPECT_EQ(item->colorMapData()->userSetMaxValue(), imageMax);
}

TEST_F(ImageLayerItemTest, onlyRangeAndEqualisationRegenerateTheLookupImage) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(copySample(kDsmSample, "index.tif"));
  const auto item = attached("index.tif");
  ColorMapData& colorMap = *item->colorMapData();
  // The new bounds are taken around the middle of the raster's range, so they lie inside it, in
  // the right order, and differ from the current ones.
  const double middle = (colorMap.imageMinValue() + colorMap.imageMaxValue()) / 2;
  // Each case makes one change and gives the number of new lookup images and new statistics of the
  // visible pixels, and whether the change is reported for storing.
  struct Case {
    const char* what;
    std::function<void()> change;
    int lookupImages;
    int visibleStatistics;
    Storage storage;  // the stored setting the change reports, if any
    bool stored;
  };
  // The cases build on one another, as they all act on the same colour map. Moving a bound takes
  // effect at once but is reported for storing only by the last case, saveUserSetMinMaxValue. Mode
  // and out-of-bounds changes need no new lookup image.
  const Case cases[] = {
      {"colour mode", [&] { colorMap.setMode(ColorMode::GLOW); }, 0, 0, Storage::COLOR_MODE, true},
      {"out of bounds", [&] { colorMap.setOutOfBoundsMode(ColorMapOutOfBoundsMode::SOLID); }, 0, 0,
       Storage::OUT_OF_BOUNDS_MODE, true},
      {"equalisation", [&] { colorMap.setEqualizationMode(ColorMapEqualizationMode::ENABLED); }, 1,
       0, Storage::EQUALIZATION_MODE, true},
      {"user minimum", [&] { colorMap.setUserSetMinValue(middle - 1); }, 1, 1, {}, false},
      {"user maximum", [&] { colorMap.setUserSetMaxValue(middle + 1); }, 1, 1, {}, false},
      {"saved range", [&] { colorMap.saveUserSetMinMaxValue(); }, 0, 0, Storage::MIN_MAX_VALUE,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The spies are made anew for each case, so their counts start from zero although the colour
    // map is shared.
    QSignalSpy lookup(&colorMap, &ColorMapData::colorConversionShaderImageSourceChanged);
    QSignalSpy visible(item.get(), &ImageLayerItem::layerAsyncStatisticsVisibleChanged);
    QSignalSpy stored(item.get(), &ImageLayerItem::colorMapStorageDataChanged);
    QSignalSpy meta(item.get(), &AbstractLayerItem::metaDataChanged);
    // A QPointer turns null when its object is deleted, so it shows later whether the old
    // statistics were replaced. The statistics over all pixels are compared by plain address, as
    // they must stay the same object.
    const QPointer<AbstractAsyncStatistics> visibleBefore = item->layerAsyncStatisticsVisible();
    AbstractAsyncStatistics* allBefore = item->layerAsyncStatistics();
    c.change();
    EXPECT_EQ(lookup.count(), c.lookupImages);
    EXPECT_EQ(visible.count(), c.visibleStatistics);
    EXPECT_EQ(item->layerAsyncStatistics(), allBefore);
    // A new user range changes which pixels count as visible, so the old statistics object must be
    // gone in just those cases.
    EXPECT_EQ(visibleBefore.isNull(), c.visibleStatistics > 0);
    // An ASSERT, because the first recorded signal is read below and must exist.
    ASSERT_EQ(stored.count(), c.stored ? 1 : 0);
    EXPECT_EQ(meta.count(), c.stored ? 1 : 0);
    if (c.stored) {
      EXPECT_EQ(stored[0][0].value<Storage>(), c.storage);
    }
  }
}

TEST_F(ImageLayerItemTest, attachingTwiceKeepsOneReactionPerChange) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(copySample(kDsmSample, "index.tif"));
  const auto item = attached("index.tif");
  // attached() has already populated the item, so this is the second initialisation. If it
  // connected the signals once more, the single change below would be counted twice.
  item->initColorMapAndHistogramLegendData({});
  QSignalSpy stored(item.get(), &ImageLayerItem::colorMapStorageDataChanged);
  QSignalSpy lookup(item->colorMapData(), &ColorMapData::colorConversionShaderImageSourceChanged);
  item->colorMapData()->setEqualizationMode(ColorMapEqualizationMode::ENABLED);
  EXPECT_EQ(stored.count(), 1);
  EXPECT_EQ(lookup.count(), 1);
}

TEST_F(ImageLayerItemTest, orthomosaicIsOnlyPlaced) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(brighton("ortho.tif"));
  application::ColorMapSettings settings;
  // A colour mode is requested on purpose, to show that an orthomosaic drops it and stays without
  // one.
  settings.colorMode = ColorMode::TURBO;
  const auto item = attached("ortho.tif", settings);
  EXPECT_EQ(item->colorMapData()->mode(), ColorMode::INVALID);
  EXPECT_FALSE(item->colorMapData()->isValid());
  // No legend is needed for a picture in its own colours, so the missing histogram does not count
  // as something still to be fetched.
  EXPECT_FALSE(item->histogramLegendData()->isValid());
  EXPECT_FALSE(item->needsHistogram());
  EXPECT_TRUE(item->supportedColorMapModes().isEmpty());
  EXPECT_EQ(item->numberOfBands(), 3);  // the alpha band is not counted
  EXPECT_TRUE(item->boundingBox().isValid());
  EXPECT_EQ(item->imageLayerTypeName(), QString("Visual"));
}

TEST_F(ImageLayerItemTest, emptiedMapImageEmptiesTheLookupSource) {
  SKIP_WITHOUT_SAMPLES();
  ASSERT_TRUE(copySample(kDsmSample, "index.tif"));
  const auto item = attached("index.tif");
  // A source is set first, so that there is something to empty; otherwise the final check would
  // hold from the start.
  item->mapImageData()->setImageSource("image://imageProvider/x");
  EXPECT_FALSE(item->colorMapData()->colorConversionShaderImageSource().isEmpty());
  // The manager needs an image under this id for the removal to act on. Removing it must clear the
  // map image's source and, through that, the source of the lookup image.
  m_manager->addQImage(item->id(), QImage(1, 1, QImage::Format_ARGB32));
  m_manager->removeImageCompletely(item->id());
  EXPECT_EQ(item->mapImageData()->imageSource(), QString());
  EXPECT_EQ(item->colorMapData()->colorConversionShaderImageSource(), QString());
}

TEST_F(ImageLayerItemTest, noRasterLeavesTheColourMapUnset) {
  const auto layer = record("img.tif");
  quarn::testing::LogCapture log;
  // The item has a manager, but no raster was added under its id, so the initialisation finds
  // none: it logs one error and leaves the colour map invalid.
  ImageLayerItem withManager(*layer, ImageLayerType::INDEX, m_manager, capabilities(), nullptr);
  withManager.initColorMapAndHistogramLegendData({});
  EXPECT_FALSE(withManager.colorMapData()->isValid());
  // The kind calls for a histogram and none could be made, so the item still asks for it.
  EXPECT_TRUE(withManager.needsHistogram());
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Initializting ColorMapAndHistogramLegendData: "
                      "GeoTiffImage does not exist for layer " +
                          withManager.idAsString().toStdString()),
            1u);
  // Without a manager, asking for the raster returns null and logs one error that names the layer.
  // Other tests here build items this way when they need no raster.
  ImageLayerItem withoutManager(*layer, ImageLayerType::INDEX, nullptr, capabilities(), nullptr);
  EXPECT_EQ(withoutManager.getGeoTiffImage(), nullptr);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Missing ImageManager for layer " +
                                           withoutManager.idAsString().toStdString()),
            1u);
}

TEST_F(ImageLayerItemTest, colourModeFollowsTheKind) {
  // One requested mode and the mode expected from each of two editions, which differ only in the
  // default for elevation models.
  struct Case {
    ImageLayerType type;
    ColorMode requested;
    ColorMode quillon;
    ColorMode otherEdition;
  };
  // An orthomosaic takes no mode, whatever is asked. An index keeps a supported mode, turns the
  // unsupported RAINBOW into TURBO and starts with GRAYSCALE when nothing is set. An elevation
  // model uses its edition's default for both the unsupported and the unset mode. With an unknown
  // kind the request passes unchanged, even RAINBOW.
  const Case cases[] = {
      {ImageLayerType::ORTHOMOSAIC, ColorMode::TURBO, ColorMode::INVALID, ColorMode::INVALID},
      {ImageLayerType::ORTHOMOSAIC, ColorMode::INVALID, ColorMode::INVALID, ColorMode::INVALID},
      {ImageLayerType::INDEX, ColorMode::GLOW, ColorMode::GLOW, ColorMode::GLOW},
      {ImageLayerType::INDEX, ColorMode::RAINBOW, ColorMode::TURBO, ColorMode::TURBO},
      {ImageLayerType::INDEX, ColorMode::INVALID, ColorMode::GRAYSCALE, ColorMode::GRAYSCALE},
      {ImageLayerType::DSM, ColorMode::RED_GREEN, ColorMode::RED_GREEN, ColorMode::RED_GREEN},
      {ImageLayerType::DSM, ColorMode::RAINBOW, ColorMode::GRAYSCALE, ColorMode::TURBO},
      {ImageLayerType::DSM, ColorMode::INVALID, ColorMode::GRAYSCALE, ColorMode::TURBO},
      {ImageLayerType::INVALID, ColorMode::RAINBOW, ColorMode::RAINBOW, ColorMode::RAINBOW},
  };
  const auto layer = record("img.tif");
  for (const bool quillon : {true, false}) {
    const edition::Capabilities& edition = application::testing::capabilitiesOf(
        quillon ? application::ProductId::VELMORAQUILLON : application::ProductId::VELMORAOSTREL);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (quillon ? "this edition" : "other edition") << ", kind "
                                      << int(c.type) << ", mode " << int(c.requested));
      // A new item for every case, so that the mode left by the previous case cannot influence the
      // result.
      ImageLayerItem item(*layer, c.type, nullptr, edition, nullptr);
      item.sanitzeColorMode(c.requested);
      EXPECT_EQ(item.colorMapData()->mode(), quillon ? c.quillon : c.otherEdition);
      // Index and elevation layers offer four modes to choose from, the other kinds none.
      EXPECT_EQ(item.supportedColorMapModes().size(),
                c.type == ImageLayerType::INDEX || c.type == ImageLayerType::DSM ? 4 : 0);
    }
  }
}

TEST_F(ImageLayerItemTest, recordFillsTheItem) {
  auto layer = record("");
  // The file name is empty and the type invalid on purpose: the item must fill in both by itself.
  layer->setType(application::LayerType::INVALID);
  layer->setImageIndexName("NDVI");
  layer->setImageIndexFormula("(N-R)/(N+R)");
  layer->setCreationType(application::LayerCreationType::PROCESSED);
  layer->setColorMode(ColorMode::GLOW);
  layer->setAnnotationFileName("ann_a.geojson");
  ImageLayerItem item(*layer, ImageLayerType::INDEX, nullptr, capabilities(), nullptr);
  // The missing name is derived from the layer's id, which keeps it unique. The record held by the
  // item keeps its empty name, as checked below.
  EXPECT_EQ(item.fileName(), "img_" + helpers::toString(layer->getId()) + ".tif");
  EXPECT_EQ(item.layerType(), application::LayerType::IMAGE);
  EXPECT_EQ(item.imageIndexName(), QString("NDVI"));
  EXPECT_EQ(item.creationType(), QString("Processed"));
  EXPECT_EQ(item.imageLayerTypeName(), QString("Index"));
  EXPECT_EQ(item.colorMapData()->mode(), ColorMode::GLOW);
  EXPECT_EQ(item.layerData().getId(), layer->getId());
  EXPECT_EQ(item.layerData().getFileName(), QString());
  EXPECT_EQ(item.annotationController()->annotationFileName(), QString("ann_a.geojson"));
  EXPECT_NE(item.layerAsyncStatistics(), nullptr);
  EXPECT_NE(item.layerAsyncStatisticsVisible(), nullptr);
  EXPECT_EQ(item.layerAsyncStatisticsVisible()->pixelMode(),
            AbstractAsyncStatistics::VISIBLE_PIXELS);

  // The items compare equal although their kinds differ, so equality does not look at the kind. It
  // does look at the colour map, as the changed minimum shows.
  ImageLayerItem same(*layer, ImageLayerType::DSM, nullptr, capabilities(), nullptr);
  EXPECT_TRUE(item == same);
  same.colorMapData()->setUserSetMinValue(1.0);
  EXPECT_TRUE(item != same);
}

TEST_F(ImageLayerItemTest, processingOptionsRows) {
  auto layer = record("img.tif");
  QJsonObject options{{"a", true}, {"b", 2.5}, {"c", "FAST"}, {"d", QJsonValue::Null}};
  layer->setProcessingOptions(options);
  ImageLayerItem item(*layer, ImageLayerType::INDEX, nullptr, capabilities(), nullptr);
  // The rows come in reverse order of the keys, which QJsonObject keeps sorted. Text is put in
  // lower case, numbers and booleans are written out, and the null value of "d" leaves an empty
  // row at the front.
  EXPECT_EQ(item.processingOptionsModel(), (QStringList{"", "c:fast", "b:2.5", "a:true"}));
  // None of these keys is the workflow type, and other options alone do not count.
  EXPECT_FALSE(item.hasProcessingOptions());

  struct Case {
    QJsonObject options;
    bool has;
    QString workflow;
  };
  // What matters is a workFlowType that is a non-empty text. It is shown with just its first
  // letter as a capital; an empty text, a number or a missing key count as no options.
  const Case cases[] = {{{{"workFlowType", "FAST"}}, true, "Fast"},
                        {{{"workFlowType", "ACCURATE"}, {"enableGPU", true}}, true, "Accurate"},
                        {{{"workFlowType", ""}}, false, ""},
                        {{{"workFlowType", 3}}, false, ""},
                        {{}, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.workflow.toStdString());
    layer->setProcessingOptions(c.options);
    ImageLayerItem withOptions(*layer, ImageLayerType::INDEX, nullptr, capabilities(), nullptr);
    EXPECT_EQ(withOptions.hasProcessingOptions(), c.has);
    EXPECT_EQ(withOptions.workflowType(), c.workflow);
  }
}

TEST_F(ImageLayerItemTest, reflectanceTargetsFlag) {
  // notice is the text expected in the log, or null when the flag can be read without one.
  struct Case {
    const char* what;
    QJsonObject options;
    bool expected;
    const char* notice;
  };
  const Case cases[] = {
      {"true", {{"reflectanceTargetsUsed", true}}, true, nullptr},
      {"false", {{"reflectanceTargetsUsed", false}}, false, nullptr},
      {"text", {{"reflectanceTargetsUsed", "true"}}, false, "not a bool json value"},
      {"missing", {}, false, "key not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto layer = record("img.tif");
    layer->setProcessingOptions(c.options);
    ImageLayerItem item(*layer, ImageLayerType::INDEX, nullptr, capabilities(), nullptr);
    // Starts after the item has been built, so only what is logged from here on is counted.
    quarn::testing::LogCapture log;
    EXPECT_EQ(item.reflectanceTargetsUsed(), c.expected);
    // When no notice is expected, the log is searched for the key's name instead and must not
    // contain it.
    EXPECT_EQ(log.count(LogLevel::NOTICE, c.notice ? c.notice : "reflectanceTargetsUsed"),
              c.notice ? 1u : 0u);
    QSignalSpy spy(&item, &ImageLayerItem::reflectanceTargetsUsedChanged);
    // The first call sets the value the item already reports and is announced all the same. The
    // setter signals on every call, hence two signals whichever case it is.
    item.setReflectanceTargetsUsed(c.expected);
    item.setReflectanceTargetsUsed(true);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(item.reflectanceTargetsUsed());
  }
}

TEST_F(ImageLayerItemTest, satelliteOptions) {
  auto layer = record("img.tif");
  ImageLayerItem item(*layer, ImageLayerType::ORTHOMOSAIC, nullptr, capabilities(), nullptr);
  // Nothing in the record says satellite, so the options start out empty; the two texts below are
  // read from the object set here.
  EXPECT_FALSE(item.hasSatelliteOptions());
  item.setSatelliteOptions(
      {{"satellitePlusInstrumentName", "S2 MSI"}, {"satelliteProcessingInfo", "L2A"}});
  EXPECT_TRUE(item.hasSatelliteOptions());
  EXPECT_EQ(item.satelliteType(), QString("S2 MSI"));
  EXPECT_EQ(item.satelliteProcessingInfo(), QString("L2A"));
}

// The flags the colour-map analytics set in the pending PROJECT_CLOSED event.
TEST_F(ImageLayerItemTest, colourMapChangesAreCountedByKind) {
  using P = application::mixpanel::MixpanelProperty;
  struct Case {
    ImageLayerType type;
    Storage changed;
    const char* flag;  // empty: no flag
  };
  // The flag depends on the kind as well as on the setting changed. Orthomosaics and layers of
  // unknown kind have no colour map to count, so their rows expect none.
  const Case cases[] = {
      {ImageLayerType::INDEX, Storage::COLOR_MODE, "INDEX_DEFAULT_COLOR_MODE_CHANGED"},
      {ImageLayerType::INDEX, Storage::EQUALIZATION_MODE,
       "INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED"},
      {ImageLayerType::INDEX, Storage::OUT_OF_BOUNDS_MODE,
       "INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED"},
      {ImageLayerType::INDEX, Storage::MIN_MAX_VALUE, "INDEX_COLOR_MAP_MIN_MAX_CHANGED"},
      {ImageLayerType::DSM, Storage::COLOR_MODE, "DSM_DEFAULT_COLOR_MODE_CHANGED"},
      {ImageLayerType::DSM, Storage::MIN_MAX_VALUE, "DSM_COLOR_MAP_MIN_MAX_CHANGED"},
      {ImageLayerType::ORTHOMOSAIC, Storage::COLOR_MODE, ""},
      {ImageLayerType::INVALID, Storage::MIN_MAX_VALUE, ""},
  };
  const auto layer = record("img.tif");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    using namespace application::mixpanel;
    // A new recorder for every case, so that flags set in one case do not show up in the next.
    application::mixpanel::testing::MixpanelEventRecorder usageEvents;
    QVector<QMultiMap<QString, QVariant>> sent;
    const auto connection = QObject::connect(
        &usageEvents, &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
        [&](const QString&, const QMultiMap<QString, QVariant>& properties) {
          sent.append(properties);
        });
    initCreationMixpanelEvent(usageEvents);
    ImageLayerItem item(*layer, c.type, nullptr, capabilities(), nullptr);
    updateMixpanelEventForChangedColorMapSettings(usageEvents, &item, c.changed);
    // A missing item must be accepted and change nothing; the flags checked below would show it if
    // it did.
    updateMixpanelEventForChangedColorMapSettings(usageEvents, nullptr, c.changed);
    usageEvents.finishMixpanelEvent(MixpanelEventType::PROJECT_CLOSED);
    // The lambda writes to sent, which is destroyed before the recorder. Disconnecting makes sure
    // that it is not called after that.
    QObject::disconnect(connection);
    // Exactly one event is expected, sent directly by finishMixpanelEvent, as the event loop is
    // not run in between.
    ASSERT_EQ(sent.size(), 1);
    for (const P flag :
         {P::INDEX_DEFAULT_COLOR_MODE_CHANGED, P::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED,
          P::INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, P::INDEX_COLOR_MAP_MIN_MAX_CHANGED,
          P::DSM_DEFAULT_COLOR_MODE_CHANGED, P::DSM_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED,
          P::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, P::DSM_COLOR_MAP_MIN_MAX_CHANGED}) {
      const QString key = toString(flag);
      // Goes through all eight flags, so an extra flag fails as well as a missing one. A key that
      // is not in the event gives an invalid QVariant, which reads as false, and the empty text
      // matches no key.
      EXPECT_EQ(sent[0].value(key).toBool(), key == c.flag) << key.toStdString();
    }
  }
}

}  // namespace
