/*
 * Runs layer exports against real raster files and judges them by what a user or the usage
 * statistics would see. A typical test adds layers to the fixture's project, starts an export,
 * waits for its finished event, and then checks that event, the notices, and the files on disk.
 * Questions are answered by calling the callback stored in the notice, which lets the export go on
 * or ends it. Whether an export is running is shared by all backends, so a test has to see its
 * export end before the next one starts. Output folders are emptied between rounds because a
 * leftover file would bring up the overwrite question.
 */
#include "domain/export/ExportLayersBackend.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QJsonArray>
#include <QThreadPool>
#include <QTimer>

#include <gdal_priv.h>
#include <sys/stat.h>

#include <cmath>
#include <iostream>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Tillmark/agIndex/colorMap.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/ColorLookup.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/tests/LayerExportFixture.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"

namespace {

using application::ImageLayerType;
using application::exports::ImageScale;
using application::exports::LayerExportType;
using application::exports::OverviewsType;
using application::mixpanel::MixpanelProperty;
using layerExport::testing::LayerExportFixture;
using layerExport::testing::Properties;
using velmora::sys::testing::ChildResult;

// Adds two readers of results to the shared fixture: one turns a raster into planes that can be
// compared pixel by pixel, the other finds unfinished files in a folder.
class ExportLayersBackendTest : public LayerExportFixture {
 protected:
  // The bands of a raster file as 8-bit planes, by colour interpretation
  // (GCI_RedBand ...); empty when it cannot be read.
  static std::map<int, std::vector<unsigned char>> bytePlanes(const QString& path, int& cols,
                                                              int& rows) {
    // When the file cannot be opened, cols and rows keep the caller's values, so callers set them
    // to 0 first.
    std::map<int, std::vector<unsigned char>> planes;
    GDALDatasetUniquePtr dataset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER));
    if (!dataset) return planes;
    cols = dataset->GetRasterXSize();
    rows = dataset->GetRasterYSize();
    // GDAL counts bands from 1, so the last band has the number GetRasterCount() itself.
    for (int b = 1; b <= dataset->GetRasterCount(); ++b) {
      GDALRasterBand* band = dataset->GetRasterBand(b);
      std::vector<unsigned char> pixels(std::size_t(cols) * rows);
      // GDAL converts to GDT_Byte while reading, whatever type the band has. The two zero spacings
      // mean tightly packed pixels, so the pixel at row r and column c is at r * cols + c. One
      // unreadable band discards all planes, so no test compares half a file.
      if (band->RasterIO(GF_Read, 0, 0, cols, rows, pixels.data(), cols, rows, GDT_Byte, 0, 0,
                         nullptr) != CE_None)
        return {};
      // The key is the band's meaning, not its number, so files with a different band order can
      // still be compared. Two bands of the same interpretation would share one entry and the
      // later one would stay.
      planes[band->GetColorInterpretation()] = std::move(pixels);
    }
    return planes;
  }

  // Looks for names that end in .part or hold .tmp anywhere. The cancel test polls this to learn
  // that writing has begun, and other checks use it to show that nothing was left behind.
  QStringList temporariesIn(const QString& folder) const {
    QStringList found;
    for (const QString& name : entries(folder))
      if (name.endsWith(QStringLiteral(".part")) || name.contains(QStringLiteral(".tmp")))
        found << name;
    return found;
  }
};

// The values and their georeference come through unchanged; only the data
// file is written, and the folder opens. Every band keeps its pixels, its
// no-data value (or none) and its description: a pixel that is no-data in one
// band of the orthomosaic keeps its other bands, and float rasters without a
// no-data value get none.
TEST_F(ExportLayersBackendTest, dataAtFullScaleKeepsValuesGeoreferenceAndMetadata) {
  // Holds a function instead of a layer, so that each layer is added to the project when its own
  // round begins.
  struct Case {
    const char* name;
    std::function<ImageLayerItem*()> add;
  };
  const Case cases[] = {{"Ortho", [this] { return addOrthomosaic(); }},
                        {"Surface", [this] { return addDsm(); }},
                        {"NDVI", [this] { return addNdvi(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageLayerItem* layer = c.add();
    const QString source = dataFolder() + layer->fileName();
    // Read before the export starts, so that the comparison further down notices a write to the
    // source.
    const QByteArray sourceBytes = contentOf(source);
    const Properties event = exportAndWait({layer}, settings(LayerExportType::DATA));
    EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "SUCCESS");
    EXPECT_EQ(property(event, MixpanelProperty::EXPORTED_DATA_TYPES), "DATA");
    EXPECT_EQ(property(event, MixpanelProperty::IMAGE_SCALE), "1");
    const QString target = exportFolder() + "/" + c.name + ".geo.tif";
    EXPECT_EQ(entries(exportFolder()), QStringList{QString(c.name) + ".geo.tif"});
    // The reported size must equal the finished file to the byte; an estimate that is merely close
    // fails here.
    EXPECT_EQ(property(event, MixpanelProperty::NEEDED_DISK_SPACE_LAYER_EXPORT).toLongLong(),
              QFileInfo(target).size());
    // This works on the collected notices and so has to come before they are cleared. The folder
    // address checked next depends on it.
    EXPECT_EQ(exportnoticetest::openTheExportedFolders(notices()), 1);
    clearNotices();
    // Stops the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(m_opened.urls.isEmpty());
    EXPECT_EQ(m_opened.urls.back().toLocalFile(), exportFolder() + "/");
    EXPECT_EQ(contentOf(source), sourceBytes) << "the source was written";

    const QJsonObject in = gdalinfo(source);
    const QJsonObject out = gdalinfo(target);
    EXPECT_EQ(out["size"], in["size"]);
    EXPECT_EQ(out["geoTransform"], in["geoTransform"]);
    EXPECT_EQ(out["coordinateSystem"].toObject()["wkt"], in["coordinateSystem"].toObject()["wkt"]);
    const QJsonArray inBands = in["bands"].toArray();
    const QJsonArray outBands = out["bands"].toArray();
    // Must stop the test on a mismatch, since the loop indexes the output bands by the number of
    // source bands.
    ASSERT_EQ(outBands.size(), inBands.size());
    for (int b = 0; b < inBands.size(); ++b) {
      SCOPED_TRACE(b);
      const QJsonObject i = inBands[b].toObject();
      const QJsonObject o = outBands[b].toObject();
      EXPECT_FALSE(o.contains("overviews")) << "no overviews were asked for";
      // A key missing from a const QJsonObject reads as undefined, and two undefined values are
      // equal. A band without a no-data value therefore passes if the output has none either, and
      // fails if the export invents one.
      for (const char* key :
           {"type", "colorInterpretation", "checksum", "noDataValue", "description"}) {
        EXPECT_EQ(o[key], i[key]) << key;
      }
    }
    // The next round expects its own file to be the sole entry of the folder.
    QDir(exportFolder()).removeRecursively();
  }
}

// Checks the reduced sizes and then compares all four edges with the source, because a right pixel
// count alone would not show a shifted or cropped image.
TEST_F(ExportLayersBackendTest, scalesHalveAndQuarterTheSizeOverTheSameExtent) {
  ImageLayerItem* dsm = addDsm();
  const QJsonObject source = gdalinfo(dataFolder() + dsm->fileName());
  const int cols = source["size"].toArray()[0].toInt();
  const int rows = source["size"].toArray()[1].toInt();
  const QJsonArray transform = source["geoTransform"].toArray();
  // The divisor serves twice: it is the value expected in the usage event and the factor by which
  // the columns and rows shrink.
  struct Case {
    ImageScale scale;
    int divisor;
  };
  for (const Case& c : {Case{ImageScale::SCALE_50, 2}, Case{ImageScale::SCALE_25, 4}}) {
    SCOPED_TRACE(c.divisor);
    auto request = settings(LayerExportType::DATA);
    request.scaleType = c.scale;
    const Properties event = exportAndWait({dsm}, std::move(request));
    // The event carries the divisor and not the percentage: "2" for SCALE_50 and "4" for SCALE_25.
    EXPECT_EQ(property(event, MixpanelProperty::IMAGE_SCALE), QString::number(c.divisor));
    const QJsonObject out = gdalinfo(exportFolder() + "/Surface.geo.tif");
    const int outCols = out["size"].toArray()[0].toInt();
    const int outRows = out["size"].toArray()[1].toInt();
    // Integer division rounds down, so a source 791 pixels wide would give 395 columns at half
    // size and 197 at a quarter.
    EXPECT_EQ(outCols, cols / c.divisor);
    EXPECT_EQ(outRows, rows / c.divisor);
    const QJsonArray outTransform = out["geoTransform"].toArray();
    // In a GDAL geotransform, entries 0 and 3 are the top left corner, 1 is the pixel width and 5
    // the pixel height. The width of an output pixel sets the tolerance for all four edges.
    const double pixel = outTransform[1].toDouble();
    // The corners lie where the source's do, within half an output pixel.
    EXPECT_NEAR(outTransform[0].toDouble(), transform[0].toDouble(), pixel / 2);
    EXPECT_NEAR(outTransform[3].toDouble(), transform[3].toDouble(), pixel / 2);
    // The right edge shows whether the pixel size was adapted to the rounded column count. With
    // 791 source columns of width 1 and divisor 4, 197 columns of width 4 would cover 788, which
    // is 3 short and beyond the tolerance of 2. The pixels have to become slightly wider to cover
    // the whole extent.
    EXPECT_NEAR(outTransform[0].toDouble() + outCols * pixel,
                transform[0].toDouble() + cols * transform[1].toDouble(), pixel / 2);
    // The pixel height is negative in a north-up raster, so adding the rows times the height leads
    // down to the bottom edge.
    EXPECT_NEAR(outTransform[3].toDouble() + outRows * outTransform[5].toDouble(),
                transform[3].toDouble() + rows * transform[5].toDouble(), pixel / 2);
    // Both rounds write Surface.geo.tif. A file left from the first would make the second export
    // ask before writing.
    QDir(exportFolder()).removeRecursively();
  }
}

// Reduced, the orthomosaic keeps its three bands and their no-data value: no
// alpha band is made from it.
TEST_F(ExportLayersBackendTest, reducedDataKeepsTheBandsAndTheirNoData) {
  ImageLayerItem* ortho = addOrthomosaic();
  const QJsonArray inBands = gdalinfo(dataFolder() + ortho->fileName())["bands"].toArray();
  auto request = settings(LayerExportType::DATA);
  request.scaleType = ImageScale::SCALE_50;
  exportAndWait({ortho}, std::move(request));
  const QJsonObject out = gdalinfo(exportFolder() + "/Ortho.geo.tif");
  // The sample has 791 by 718 pixels, so the halved size is 395 by 359.
  EXPECT_EQ(out["size"].toArray(), (QJsonArray{791 / 2, 718 / 2}));
  const QJsonArray outBands = out["bands"].toArray();
  ASSERT_EQ(outBands.size(), inBands.size());
  for (int b = 0; b < inBands.size(); ++b) {
    SCOPED_TRACE(b);
    // The checksum is not among these keys, unlike at full scale, because resampling changes the
    // pixels.
    for (const char* key : {"type", "colorInterpretation", "noDataValue", "description"}) {
      EXPECT_EQ(outBands[b].toObject()[key], inBands[b].toObject()[key]) << key;
    }
  }
}

// The orthomosaic is stretched between the raster's display range, as
// gdal_translate -scale does it, up to the JPEG compression of the result.
TEST_F(ExportLayersBackendTest, rgbOfAnOrthomosaicIsTheStretchOfGdalTranslate) {
  ImageLayerItem* ortho = addSample(QStringLiteral("rasterio-testdata/tests/data/cogeo.tif"),
                                    QStringLiteral("Ortho"), ImageLayerType::ORTHOMOSAIC);
  // Supplies the display range that the peer file is stretched with. Any other range would give
  // different brightness even if the export were right.
  const auto raster = m_project->imageManager()->getGeoTiffImage(ortho->id());
  ASSERT_TRUE(raster);
  exportAndWait({ortho}, settings(LayerExportType::RGB));
  const QString exported = exportFolder() + "/Ortho.rgb.tif";
  EXPECT_EQ(entries(exportFolder()), QStringList{"Ortho.rgb.tif"});
  const QString peer = destination() + "/peer.tif";
  // The reference is a linear stretch: the minimum becomes 0, the maximum 255, and a value halfway
  // between them lands near 127. The peer goes beside the export folder and not into it, and the
  // test stops if it cannot be made, as there would be nothing to compare.
  ASSERT_TRUE(quarn::testing::runProgram(
                  {"gdal_translate", "-q", "-ot", "Byte", "-scale",
                   std::to_string(raster->minValue()), std::to_string(raster->maxValue()), "0",
                   "255", (dataFolder() + ortho->fileName()).toStdString(), peer.toStdString()})
                  .succeeded());
  int cols = 0;
  int rows = 0;
  auto ours = bytePlanes(exported, cols, rows);
  int peerCols = 0;
  int peerRows = 0;
  auto theirs = bytePlanes(peer, peerCols, peerRows);
  ASSERT_EQ(cols, peerCols);
  ASSERT_EQ(rows, peerRows);
  // The map has one entry per colour interpretation, so a size of 4 also shows that no two bands
  // share one. The peer is not held to this, because only its three colours are used.
  ASSERT_EQ(ours.size(), 4U) << "red, green, blue and alpha";
  ASSERT_TRUE(ours.count(GCI_AlphaBand));
  const auto& alpha = ours[GCI_AlphaBand];
  for (int colour : {GCI_RedBand, GCI_GreenBand, GCI_BlueBand}) {
    SCOPED_TRACE(colour);
    ASSERT_TRUE(ours.count(colour) && theirs.count(colour));
    double sum = 0;
    long counted = 0;
    for (std::size_t i = 0; i < alpha.size(); ++i) {
      // Pixels that are mostly transparent in the export are left out, as their colour does not
      // show.
      if (alpha[i] < 128) continue;
      sum += std::abs(int(ours[colour][i]) - int(theirs[colour][i]));
      ++counted;
    }
    // An export that is transparent throughout would leave nothing to compare and a division by
    // zero below.
    ASSERT_GT(counted, 0);
    // The average difference may be up to 3 of 255 levels. This leaves room for JPEG losses, while
    // a stretch over a wrong range would move large areas by more.
    EXPECT_LT(sum / double(counted), 3.0);
  }
  const QJsonObject info = gdalinfo(exported);
  EXPECT_EQ(info["bands"].toArray()[0].toObject()["type"], "Byte");
  // Looks for JPEG within the text because GDAL may report the compression as "YCbCr JPEG".
  EXPECT_TRUE(
      info["metadata"].toObject()["IMAGE_STRUCTURE"].toObject()["COMPRESSION"].toString().contains(
          "JPEG"));
}

// A DSM and an index map are coloured as the map shows them: the colour map,
// the curve over the user's range and the out-of-range mode of the layer.
TEST_F(ExportLayersBackendTest, rgbOfDsmAndIndexHasTheColoursOfTheLayersColourMap) {
  // The index map's pixels vary from one to the next, which JPEG keeps less
  // well than the smooth DSM.
  const std::pair<ImageLayerItem*, double> cases[] = {{addDsm(), 3.0}, {addNdvi(), 5.0}};
  // The second value of each pair is the largest average difference allowed, in levels of 0 to
  // 255.
  for (const auto& [layer, tolerance] : cases) {
    SCOPED_TRACE(layer->displayName().toStdString());
    // Has to be a reference. The modes set here must reach the layer itself, since the export
    // reads them from there and the expected image is computed from the same object.
    ColorMapData& colours = *layer->colorMapData();
    colours.setMode(application::ColorMode::RED_GREEN);
    colours.setOutOfBoundsMode(application::ColorMapOutOfBoundsMode::SOLID);
    const auto raster = m_project->imageManager()->getGeoTiffImage(layer->id());
    ASSERT_TRUE(raster);
    exportAndWait({layer}, settings(LayerExportType::RGB));

    const quarn::imageio::GeoTiffReader reader((dataFolder() + layer->fileName()).toStdString(),
                                               false, false);
    auto source = reader.readFull();
    quarn::agIndex::OutOfRangeProperties outOfRange;
    // The limits come from the layer, so the expected image clips at the same values as the
    // export.
    outOfRange.minValue = colours.userSetMinValue();
    outOfRange.maxValue = colours.userSetMaxValue();
    outOfRange.mode = quarn::agIndex::OutOfRangeMode::Solid;
    // Computes the expected image in memory from the source values, with the histogram recomputed
    // for the layer's current settings. This image has not been through JPEG, which is why the
    // comparison below needs a tolerance.
    const auto expected = quarn::agIndex::colorMapFromIndex(
        quarn::image::imageCast<float>(source->getImage()),
        helpers::histogram::recomputeHistogram(raster->histogram(), colours).first,
        quarn::agIndex::ColorMap::RedGreen, outOfRange);

    int cols = 0;
    int rows = 0;
    auto planes = bytePlanes(exportFolder() + "/" + layer->displayName() + ".rgb.tif", cols, rows);
    // The sizes must agree before the loops, which use one row and column to index both images.
    ASSERT_EQ(cols, expected.cols());
    ASSERT_EQ(rows, expected.rows());
    // Layers of the coloured image: blue, green, red, alpha.
    const std::pair<int, int> order[] = {
        {GCI_BlueBand, 0}, {GCI_GreenBand, 1}, {GCI_RedBand, 2}, {GCI_AlphaBand, 3}};
    // Decides for the three colours which pixels count. It is taken from the expected image, so a
    // wrong alpha band in the export cannot hide wrong colours.
    const auto& alpha = expected.layers[3];
    for (const auto& [interpretation, layerIndex] : order) {
      SCOPED_TRACE(interpretation);
      ASSERT_TRUE(planes.count(interpretation));
      // Colours count where the pixel shows; JPEG compression is the only
      // difference.
      double sum = 0;
      double bias = 0;
      long counted = 0;
      for (long r = 0; r < rows; ++r)
        for (long c = 0; c < cols; ++c) {
          // Colour under a fully transparent pixel is ignored, but the alpha band itself is
          // compared everywhere.
          if (interpretation != GCI_AlphaBand && alpha.data(r, c) == 0) continue;
          const int difference = int(planes[interpretation][std::size_t(r * cols + c)]) -
                                 int(expected.layers[std::size_t(layerIndex)].data(r, c));
          // The two sums catch different faults. Differences of +4 and -4 average 4 in size but
          // cancel to a bias of 0, which is ordinary compression noise. A steady +2 stays within a
          // tolerance of 3 yet gives a bias of 2 and fails, since it means the colours have moved.
          sum += std::abs(difference);
          bias += difference;
          ++counted;
        }
      ASSERT_GT(counted, 0);
      EXPECT_LT(sum / double(counted), tolerance);
      EXPECT_LT(std::abs(bias / double(counted)), 1.0) << "a shift of the colours";
    }
    // The same writer with the layer's settings gives the same file.
    const QString peer = destination() + "/peer.tif";
    ASSERT_TRUE(quarn::agIndex::colorMapFromIndex(
        peer.toStdString(), (dataFolder() + layer->fileName()).toStdString(),
        quarn::agIndex::ColorMap::RedGreen,
        helpers::histogram::recomputeHistogram(raster->histogram(), colours).first, {}, true,
        outOfRange, 1.0, quarn::imageio::OverviewsMode::NONE));
    int peerCols = 0;
    int peerRows = 0;
    // Exact equality is right here, without a tolerance, because both files have been compressed
    // the same way. The exported planes were shown above to hold all four bands, so a peer that
    // cannot be read, which gives an empty map, fails as well.
    EXPECT_EQ(bytePlanes(peer, peerCols, peerRows), planes);
    // The next layer's peer file uses the same name.
    QFile::remove(peer);
    QDir(exportFolder()).removeRecursively();
  }
}

// Exports both kinds of file once without and once with embedded overviews, and reads the result
// back from the files as well as from the event.
TEST_F(ExportLayersBackendTest, overviewsAreListedOnlyWhenEmbedded) {
  ImageLayerItem* dsm = addDsm();
  for (OverviewsType overviews : {OverviewsType::NONE, OverviewsType::EMBEDDED}) {
    SCOPED_TRACE(int(overviews));
    auto request = settings(LayerExportType::BOTH);
    request.overviewsType = overviews;
    const Properties event = exportAndWait({dsm}, std::move(request));
    EXPECT_EQ(property(event, MixpanelProperty::EXPORTED_OVERVIEWS),
              overviews == OverviewsType::NONE ? "NONE" : "EMBEDDED");
    for (const char* file : {"/Surface.geo.tif", "/Surface.rgb.tif"}) {
      SCOPED_TRACE(file);
      const QJsonObject band = gdalinfo(exportFolder() + file)["bands"].toArray()[0].toObject();
      // A missing key and an empty list both count as no overviews.
      EXPECT_EQ(band.contains("overviews") && !band["overviews"].toArray().isEmpty(),
                overviews == OverviewsType::EMBEDDED);
    }
    // GDAL also keeps overviews in a separate .ovr file and lists them with the band, so the check
    // above could not tell such a file from embedded ones. It must be absent in both rounds.
    EXPECT_FALSE(QFileInfo::exists(exportFolder() + "/Surface.geo.tif.ovr"));
    QDir(exportFolder()).removeRecursively();
  }
}

// Other kinds of layer in the project (zones) are no image layers and no
// error: the export names the image kinds it left out, and logs no ERROR.
TEST_F(ExportLayersBackendTest, layersOfOtherKindsAreLeftOutWithoutAnError) {
  ImageLayerItem* dsm = addDsm();
  addNdvi();
  // Put into the project but not passed to the export, which meets it when it works out what was
  // left out.
  m_project->insertLayerIntoModel(new AbstractLayerItem(
      QStringLiteral("Zones"), QUuid::createUuid(), application::LayerType::ZONATION,
      application::LayerCreationType::PROCESSED, QString(), data::storage::MetaData(), nullptr));
  // Starts after the layers have been added, so that only messages of the export are counted.
  quarn::testing::LogCapture log(quarn::log::LogLevel::ERROR);
  const Properties event = exportAndWait({dsm}, settings(LayerExportType::DATA));
  EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "SUCCESS");
  // Exact equality shows both halves: the index map that was not selected is named, and the zones
  // are not.
  EXPECT_EQ(event.value(application::mixpanel::toString(MixpanelProperty::LAYER_TYPES_NOT_EXPORTED))
                .toStringList(),
            QStringList{"INDEX"});
  EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR), 0U);
}

// Names that differ only in case count as equal, since some file systems would put "Map" and "map"
// into one file. The first layer keeps its plain name, the second gets " (2)", the third " (3)",
// and each keeps its own spelling.
TEST_F(ExportLayersBackendTest, layersOfOneNameGetNumberedFileNames) {
  ImageLayerItem* first = addOrthomosaic(QStringLiteral("Map"));
  ImageLayerItem* second = addDsm(QStringLiteral("map"));
  ImageLayerItem* third = addNdvi(QStringLiteral("Map"));
  const Properties event = exportAndWait({first, second, third}, settings(LayerExportType::DATA));
  EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "SUCCESS");
  EXPECT_EQ(entries(exportFolder()),
            QStringList({"Map (3).geo.tif", "Map.geo.tif", "map (2).geo.tif"}));
  // Checks that name and content belong together: the file numbered 2 must hold the float values
  // expected of the second layer.
  EXPECT_EQ(gdalinfo(exportFolder() + "/map (2).geo.tif")["bands"].toArray()[0].toObject()["type"],
            "Float32");
  EXPECT_EQ(event.value(application::mixpanel::toString(MixpanelProperty::EXPORTED_LAYER_TYPES))
                .toStringList(),
            QStringList({"ORTHOMOSAIC", "DSM", "INDEX"}));
}

// Names become single file-name components inside the export folder; a
// chosen folder named as the project is the export folder itself.
TEST_F(ExportLayersBackendTest, namesStayInsideAFolderChosenAsTheProjectsOwn) {
  addOrthomosaic();  // not exported
  // The slashes must not act as folder separators. They become underscores, so this name ends as
  // ".._Beach_dsm" and cannot climb out of the export folder.
  ImageLayerItem* up = addDsm(QStringLiteral("../Beach/dsm"));
  // A zero character inside a name would end the path early once it is passed on as a C string. It
  // becomes an underscore too, giving "nd_vi".
  ImageLayerItem* nul = addNdvi(QStringLiteral("nd") + QChar(0) + QStringLiteral("vi"));
  QDir().mkpath(exportFolder());
  auto request = settings(LayerExportType::DATA);
  // Chooses the project's own folder where the other tests choose its parent. The listings below
  // would show a second "Modes" nested inside the first.
  request.destinationUrl = QUrl::fromLocalFile(exportFolder());
  const Properties event = exportAndWait({up, nul}, std::move(request));
  EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "SUCCESS");
  EXPECT_EQ(entries(destination()), QStringList{"Modes"});
  EXPECT_EQ(entries(exportFolder()), QStringList({".._Beach_dsm.geo.tif", "nd_vi.geo.tif"}));
  EXPECT_EQ(event.value(application::mixpanel::toString(MixpanelProperty::LAYER_TYPES_NOT_EXPORTED))
                .toStringList(),
            QStringList{"ORTHOMOSAIC"});
}

// Too little space: the question; CANCEL writes nothing, YES goes on.
TEST_F(ExportLayersBackendTest, lowDiskSpaceIsAskedAndCancelWritesNothing) {
  ImageLayerItem* dsm = addDsm();
  // Replaces the source of the free space figure for the whole process, so the destructor has to
  // put it back. It does so even when an ASSERT leaves the test early.
  struct SmallVolume {
    SmallVolume() {
      lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1000); });
    }
    ~SmallVolume() { lowDiskSpaceChecker::setFreeSpaceSource({}); }
  } const smallVolume;
  // CANCEL has to come first. After YES the file exists, and the next export would have to ask
  // about overwriting it as well.
  for (notification::Option answer : {notification::CANCEL, notification::YES}) {
    SCOPED_TRACE(int(answer));
    clearNotices();
    // Counted before the start, so that the event of this export is recognised however soon it
    // comes.
    const int before = finishedEvents();
    auto request = settings(LayerExportType::DATA);
    // 5000 bytes are needed and the source above reports 1000 free, so the question must appear.
    request.estimatedFileSize = 5000;
    backend().startExport({dsm}, std::move(request));
    ASSERT_EQ(notices().size(), 1);
    // A copy, which stays usable whatever the answer does to the list of notices.
    const NotificationData question = notices().front();
    EXPECT_EQ(question.code, notification::Code::LOW_DISK_SPACE_FOR_LAYER_EXPORT);
    // A "%1" left in the text would mean that a value was not filled in.
    EXPECT_FALSE(question.message.contains("%1"));
    question.callbacks.at(answer)();
    ASSERT_TRUE(waitForEvents(before + 1));
    // The event records that the user was warned, whichever answer was given.
    EXPECT_EQ(property(lastEvent(), MixpanelProperty::LOW_DISK_SPACE_WARNED_LAYER_EXPORT), "true");
    EXPECT_EQ(property(lastEvent(), MixpanelProperty::EXPORT_RESULT),
              answer == notification::YES ? "SUCCESS" : "CANCELLED");
    EXPECT_EQ(QFileInfo::exists(exportFolder() + "/Surface.geo.tif"), answer == notification::YES);
  }
}

// Existing files of the layers' names, also the other kind's, are replaced
// only after a YES; after NO everything stays and the event ends CANCELLED.
TEST_F(ExportLayersBackendTest, existingFilesAreReplacedOnlyAfterYes) {
  ImageLayerItem* dsm = addDsm();
  const QString rgb = exportFolder() + "/Surface.rgb.tif";
  writeFile(rgb, "earlier");
  // NO comes first, while Surface.geo.tif does not exist yet, so its absence afterwards shows that
  // the refusal wrote nothing.
  for (notification::Option answer : {notification::NO, notification::YES}) {
    SCOPED_TRACE(int(answer));
    clearNotices();
    const int before = finishedEvents();
    backend().startExport({dsm}, settings(LayerExportType::DATA));
    ASSERT_EQ(notices().size(), 1);
    const NotificationData question = notices().front();
    EXPECT_EQ(question.code, notification::Code::CONFIRM_TO_OVERWRITE_FILES);
    ASSERT_TRUE(question.callbacks.count(answer));
    question.callbacks.at(answer)();
    ASSERT_TRUE(waitForEvents(before + 1));
    EXPECT_EQ(property(lastEvent(), MixpanelProperty::EXPORT_RESULT),
              answer == notification::NO ? "CANCELLED" : "SUCCESS");
    // This file raises the question although only data is exported. It keeps its content after
    // either answer, because the data export writes Surface.geo.tif alone.
    EXPECT_EQ(contentOf(rgb), "earlier");
    EXPECT_EQ(QFileInfo::exists(exportFolder() + "/Surface.geo.tif"), answer == notification::YES);
  }
  EXPECT_TRUE(temporariesIn(exportFolder()).isEmpty());

  // A backend gone before the answer: its event ends, the answer does nothing.
  clearNotices();
  const int before = finishedEvents();
  backend().startExport({dsm}, settings(LayerExportType::DATA));
  ASSERT_EQ(notices().size(), 1);
  const NotificationData question = notices().front();
  // Destroys the backend while its question is still open. This has to end the export with an
  // event, as no answer can do so any more.
  m_backend.reset();
  ASSERT_TRUE(waitForEvents(before + 1));
  EXPECT_EQ(property(lastEvent(), MixpanelProperty::EXPORT_RESULT), "CANCELLED");
  // The copied notice outlives the backend, as a dialog on the screen might. Its callback must
  // notice that the backend is gone and neither touch it nor start an export.
  question.callbacks.at(notification::YES)();
  EXPECT_FALSE(ExportLayersBackend::isExportRunning());
}

// Earlier files stay whole after a cancel, and nothing of the cancelled
// export remains, not even the files of tasks that had finished.
TEST_F(ExportLayersBackendTest, aCancelLeavesTheEarlierFilesAndNoTemporaries) {
  ImageLayerItem* ortho = addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  // Three of the four output names exist beforehand, each file holding its own name so that a
  // mix-up would show. The fourth, Surface.rgb.tif, is missing and must still be missing after the
  // cancel.
  for (const char* name : {"/Ortho.geo.tif", "/Ortho.rgb.tif", "/Surface.geo.tif"})
    writeFile(exportFolder() + name, name);
  const QStringList before = entries(exportFolder());
  const int events = finishedEvents();
  backend().startExport({ortho, dsm}, settings(LayerExportType::BOTH));
  ASSERT_EQ(notices().size(), 1);
  ASSERT_EQ(notices().front().code, notification::Code::CONFIRM_TO_OVERWRITE_FILES);
  notices().front().callbacks.at(notification::YES)();
  EXPECT_TRUE(ExportLayersBackend::isExportRunning());
  // Waits until an unfinished file can be seen, so that the cancel hits an export that is really
  // writing and not one that has yet to begin.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !temporariesIn(exportFolder()).isEmpty(); }, 20000));
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(waitForEvents(events + 1));
  // Turns the event loop a little longer, so that anything a late task still does shows up in the
  // checks below.
  QTest::qWait(50);
  EXPECT_FALSE(ExportLayersBackend::isExportRunning());
  EXPECT_EQ(property(lastEvent(), MixpanelProperty::EXPORT_RESULT), "CANCELLED");
  EXPECT_EQ(entries(exportFolder()), before);
  for (const char* name : {"/Ortho.geo.tif", "/Ortho.rgb.tif", "/Surface.geo.tif"})
    EXPECT_EQ(contentOf(exportFolder() + name), QByteArray(name));
  // The user asked for the cancel, so it must not be reported as an error.
  for (const NotificationData& notice : notices())
    EXPECT_NE(notice.type, notification::Type::ERROR) << notice.message.toStdString();
}

// A cancel that comes after the last file was written, but before the
// process has reported back, still ends the export as cancelled: the earlier
// file stays and nothing of the export is put in place.
TEST_F(ExportLayersBackendTest, aCancelAfterTheLastFileIsWrittenStillCancels) {
  ImageLayerItem* dsm = addDsm();
  const QString earlier = exportFolder() + "/Surface.geo.tif";
  writeFile(earlier, "earlier");
  const int events = finishedEvents();
  backend().startExport({dsm}, settings(LayerExportType::DATA));
  ASSERT_EQ(notices().size(), 1);
  const NotificationData question = notices().front();
  ASSERT_EQ(question.code, notification::Code::CONFIRM_TO_OVERWRITE_FILES);
  // Cleared after the question was copied and before it is answered, so the list at the end holds
  // only what the cancelled export itself showed.
  clearNotices();
  question.callbacks.at(notification::YES)();
  // Without turning the event loop, the report of the finished tasks stays
  // queued while the pool runs them to their end.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
  // Shows that the cancel falls into the intended gap: the tasks are done, but the finished event
  // has not been sent. Turning the event loop before this point would deliver the report and close
  // the gap.
  ASSERT_EQ(finishedEvents(), events);
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(waitForEvents(events + 1));
  EXPECT_EQ(property(lastEvent(), MixpanelProperty::EXPORT_RESULT), "CANCELLED");
  EXPECT_EQ(contentOf(earlier), "earlier");
  EXPECT_EQ(entries(exportFolder()), QStringList{"Surface.geo.tif"});
  // An export that had counted as successful would have led to an opened folder or a notice.
  EXPECT_TRUE(m_opened.urls.isEmpty());
  EXPECT_TRUE(notices().isEmpty());
  EXPECT_FALSE(ExportLayersBackend::isExportRunning());
}

// One export at a time: a second is refused with a notice and leaves the
// first one's event alone; destroying a running backend cancels it cleanly.
TEST_F(ExportLayersBackendTest, aSecondExportIsRefusedAndDestroyingARunningOneCancelsIt) {
  ImageLayerItem* dsm = addDsm();
  const int events = finishedEvents();
  // Two separate backends are used because the limit holds across objects: the running state is
  // asked of the class and not of one backend.
  ExportLayersBackend first(m_project, m_progressService, m_noticeService, m_usageEvents, &m_busy);
  first.startExport({dsm}, settings(LayerExportType::BOTH));
  ASSERT_TRUE(ExportLayersBackend::isExportRunning());
  clearNotices();
  ExportLayersBackend second(m_project, m_progressService, m_noticeService, m_usageEvents, &m_busy);
  auto other = settings(LayerExportType::DATA);
  // Another folder rules out a clash of files as the reason for the refusal, and would also show
  // if the second export had created anything.
  other.destinationUrl = QUrl::fromLocalFile(destination() + "/elsewhere");
  second.startExport({dsm}, std::move(other));
  // Checked without turning the event loop first, so the refusal has to come from within
  // startExport itself.
  ASSERT_EQ(notices().size(), 1);
  EXPECT_EQ(notices().front().code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  EXPECT_TRUE(notices().front().message.contains("Another export is still running"));
  EXPECT_FALSE(QFileInfo::exists(destination() + "/elsewhere"));
  ASSERT_TRUE(waitForEvents(events + 1));
  // If the refused export had sent an event of its own, that could be the last one here in place
  // of the SUCCESS of the first.
  EXPECT_EQ(property(lastEvent(), MixpanelProperty::EXPORT_RESULT), "SUCCESS");
  EXPECT_EQ(entries(exportFolder()), QStringList({"Surface.geo.tif", "Surface.rgb.tif"}));
  // Emptied so that the next export starts writing at once and does not wait for an answer about
  // existing files.
  QDir(exportFolder()).removeRecursively();

  {
    // The inner scope ends while the tasks are running. The destructor has to cancel them and
    // release the running state before it returns, because the check after the scope does not
    // wait.
    ExportLayersBackend doomed(m_project, m_progressService, m_noticeService, m_usageEvents,
                               &m_busy);
    doomed.startExport({dsm}, settings(LayerExportType::BOTH));
    ASSERT_TRUE(ExportLayersBackend::isExportRunning());
  }
  EXPECT_FALSE(ExportLayersBackend::isExportRunning());
  ASSERT_TRUE(waitForEvents(events + 2));
  EXPECT_EQ(property(lastEvent(), MixpanelProperty::EXPORT_RESULT), "CANCELLED");
  EXPECT_TRUE(entries(exportFolder()).isEmpty())
      << entries(exportFolder()).join(", ").toStdString();
}

// A conversion that fails beside one that works: INCOMPLETE, the good file
// in place; when every conversion fails, a notice names the files.
TEST_F(ExportLayersBackendTest, failedConversionsEndIncompleteOrFailedWithTheirFiles) {
  ImageLayerItem* dsm = addDsm();
  ImageLayerItem* broken = addOrthomosaic(QStringLiteral("Broken"));
  // Damaged after the layer was added, so the project still knows it as an orthomosaic and the
  // fault appears only when the file is converted.
  writeFile(dataFolder() + broken->fileName(), "not a raster");
  clearNotices();
  Properties event = exportAndWait({dsm, broken}, settings(LayerExportType::DATA));
  EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "INCOMPLETE");
  ASSERT_FALSE(notices().isEmpty());
  EXPECT_EQ(notices().back().code, notification::Code::EXPORT_INCOMPLETE);
  EXPECT_EQ(entries(exportFolder()), QStringList{"Surface.geo.tif"});

  clearNotices();
  // Surface.geo.tif from the first export is still in the folder. It belongs to no layer of this
  // request, so no question is asked and the file must survive the failure.
  event = exportAndWait({broken}, settings(LayerExportType::DATA));
  EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "FAILED");
  ASSERT_EQ(notices().size(), 1);
  EXPECT_EQ(notices().front().code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  EXPECT_TRUE(notices().front().message.contains("Broken.geo.tif"));
  EXPECT_EQ(entries(exportFolder()), QStringList{"Surface.geo.tif"});
}

// Refused before anything is written: a notice, the event FAILED, the
// sources and the folder as they were.
TEST_F(ExportLayersBackendTest, badRequestsAreRefusedWithANoticeAndWriteNothing) {
  ImageLayerItem* dsm = addDsm();
  ImageLayerItem* missing = addOrthomosaic(QStringLiteral("Gone"));
  // The layer stays in the project while its file is gone.
  ASSERT_TRUE(QFile::remove(dataFolder() + missing->fileName()));
  // Used as a file name, ".." would mean the parent folder.
  ImageLayerItem* dots = addNdvi(QStringLiteral(".."));
  const QByteArray dsmBytes = contentOf(dataFolder() + dsm->fileName());
  writeFile(destination() + "/plain-file", "x");
  // A target that leads to the layer's own data file.
  QDir().mkpath(destination() + "/linked/Modes");
  // The link has the name the export would write, so writing through it would destroy the raster
  // being read.
  ASSERT_TRUE(
      QFile::link(dataFolder() + dsm->fileName(), destination() + "/linked/Modes/Surface.geo.tif"));

  // Describes one refusal: the layers and folder to ask for, the code of the notice, and a piece
  // of text the notice must contain, such as the layer or file at fault.
  struct Case {
    const char* what;
    QVector<AbstractLayerItem*> layers;
    QString destination;
    notification::Code code;
    const char* text;
  };
  // The "missing file" case pairs a good layer with a bad one, to show that a single bad layer
  // refuses the whole request. In the last case the destination is a plain file, so no folder can
  // be created below it.
  const Case cases[] = {
      {"no layer",
       {},
       destination(),
       notification::Code::EXPORT_FAILED_WITH_MESSAGE,
       "No image layer"},
      {"missing file",
       {dsm, missing},
       destination(),
       notification::Code::EXPORT_FAILED_WITH_MESSAGE,
       "Gone"},
      {"name ..", {dots}, destination(), notification::Code::EXPORT_FAILED_WITH_MESSAGE, ".."},
      {"inside Data",
       {dsm},
       dataFolder(),
       notification::Code::EXPORT_FAILED_WITH_MESSAGE,
       "Data folder"},
      {"link to the source",
       {dsm},
       destination() + "/linked",
       notification::Code::EXPORT_FAILED_WITH_MESSAGE,
       "Surface.geo.tif"},
      {"folder under a file",
       {dsm},
       destination() + "/plain-file",
       notification::Code::EXPORT_FAILED,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearNotices();
    // Listed anew in each round, so that every case is compared with the state just before it.
    const QStringList before = entries(destination());
    const QStringList dataBefore = entries(dataFolder());
    auto request = settings(LayerExportType::BOTH);
    request.destinationUrl = QUrl::fromLocalFile(c.destination);
    const Properties event = exportAndWait(c.layers, std::move(request));
    EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "FAILED");
    ASSERT_EQ(notices().size(), 1);
    EXPECT_EQ(notices().front().code, c.code);
    EXPECT_TRUE(notices().front().message.contains(c.text))
        << notices().front().message.toStdString();
    EXPECT_EQ(entries(destination()), before);
    EXPECT_EQ(entries(dataFolder()), dataBefore);
    // Compared by content, since a write through the link or into the Data folder could leave both
    // listings unchanged.
    EXPECT_EQ(contentOf(dataFolder() + dsm->fileName()), dsmBytes);
    EXPECT_FALSE(ExportLayersBackend::isExportRunning());
  }
  // Checked once after all rounds, as no refused request may open a folder.
  EXPECT_TRUE(m_opened.urls.isEmpty());
}

// Permissions stop only ordinary users: the checks run as one.
TEST_F(ExportLayersBackendTest, aReadOnlyTargetOrFolderIsRefusedBeforeWriting) {
  ImageLayerItem* dsm = addDsm();
  // The file becomes read-only inside a folder that everybody may write to. Renaming a new file
  // over it would be allowed there, so the refusal has to come from the permissions of the file
  // itself.
  writeFile(exportFolder() + "/Surface.geo.tif", "earlier");
  ::chmod(QFile::encodeName(exportFolder()).constData(), 0777);
  ::chmod(QFile::encodeName(exportFolder() + "/Surface.geo.tif").constData(), 0444);
  // The opposite case: there is no earlier file, but the folder admits no new ones. It has to be
  // created before its permissions are taken away.
  const QString locked = destination() + "/locked/Modes";
  QDir().mkpath(locked);
  ::chmod(QFile::encodeName(destination() + "/locked").constData(), 0777);
  ::chmod(QFile::encodeName(locked).constData(), 0555);
  // The ordinary user reads the test's settings file (in the test's own
  // user folders).
  const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
  // Opening a file needs search permission on the folders above it, so the parent folders are
  // opened up along with the settings folder.
  for (const QString& folder : {QFileInfo(config).absolutePath(), config, config + "/Velmora"})
    ::chmod(QFile::encodeName(folder).constData(), 0777);
  for (const QFileInfo& file : QDir(config + "/Velmora").entryInfoList(QDir::Files))
    ::chmod(QFile::encodeName(file.filePath()).constData(), 0666);
  // The body has to return a bool, which rules out the ASSERT macros, and its verdict comes back
  // as a ChildResult. The checks are therefore gathered in ok, with details going to std::cerr.
  const auto result = velmora::sys::testing::runAsUnprivileged([&] {
    bool ok = true;
    // The first folder leads to the read-only file, the second to the locked folder.
    for (const QString& folder : {destination(), destination() + "/locked"}) {
      clearNotices();
      auto request = settings(LayerExportType::DATA);
      request.destinationUrl = QUrl::fromLocalFile(folder);
      ExportLayersBackend refused(m_project, m_progressService, m_noticeService, m_usageEvents,
                                  &m_busy);
      refused.startExport({dsm}, std::move(request));
      // The question first, for the existing file.
      for (const NotificationData& notice : notices())
        if (notice.code == notification::Code::CONFIRM_TO_OVERWRITE_FILES)
          notice.callbacks.at(notification::YES)();
      // Fetched after the question was answered, so the last entry is the refusal and not the
      // question.
      const QVector<NotificationData> shown = notices();
      const bool refusedWithNotice =
          !shown.isEmpty() && shown.back().code == notification::Code::EXPORT_FAILED_WITH_MESSAGE &&
          shown.back().message.contains("Surface.geo.tif");
      if (!refusedWithNotice) {
        std::cerr << "no refusal for " << folder.toStdString() << "\n";
        for (const NotificationData& notice : shown)
          std::cerr << notice.message.toStdString() << "\n";
      }
      // A refusal must also release the running state, or the export of the next round would be
      // turned away for the wrong reason.
      ok = ok && refusedWithNotice && !ExportLayersBackend::isExportRunning();
    }
    // Neither attempt may have left a trace: the earlier file is unchanged and alone, and the
    // locked folder is empty.
    ok = ok && contentOf(exportFolder() + "/Surface.geo.tif") == "earlier" &&
         entries(exportFolder()) == QStringList{"Surface.geo.tif"} && entries(locked).isEmpty();
    return ok;
  });
  ::chmod(QFile::encodeName(locked).constData(), 0755);
  // Comes after the folder has been made writable again, so that it can be removed even when the
  // test is skipped.
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(result, ChildResult::PASSED);
}

// A full disk fails the write: an error naming the file, and the earlier
// file and the folder as they were.
TEST_F(ExportLayersBackendTest, aFullDiskFailsWithANoticeAndLeavesTheEarlierFile) {
  ImageLayerItem* dsm = addDsm();
  // The disk of 512 * 1024 = 524288 bytes has room for the few bytes of the earlier file but not
  // for the exported DSM, so the space runs out during the write.
  const ChildResult result =
      velmora::sys::testing::runOnSmallDisk(512 * 1024, [&](const std::string& disk) {
        // The disk itself is the chosen destination, and the export works in the folder named
        // after the project below it.
        const QString folder = QString::fromStdString(disk) + "/Modes";
        writeFile(folder + "/Surface.geo.tif", "earlier");
        auto request = settings(LayerExportType::DATA);
        request.destinationUrl = QUrl::fromLocalFile(QString::fromStdString(disk));
        clearNotices();
        const int before = finishedEvents();
        ExportLayersBackend exporter(m_project, m_progressService, m_noticeService, m_usageEvents,
                                     &m_busy);
        exporter.startExport({dsm}, std::move(request));
        for (const NotificationData& notice : notices())
          if (notice.code == notification::Code::CONFIRM_TO_OVERWRITE_FILES)
            notice.callbacks.at(notification::YES)();
        // Returns false where other tests would use ASSERT_TRUE, because the macro cannot leave a
        // function that returns a value.
        if (!waitForEvents(before + 1)) return false;
        // Delivers notices that may still be queued when the event has arrived.
        QCoreApplication::processEvents();
        const QVector<NotificationData> shown = notices();
        const bool named = !shown.isEmpty() &&
                           shown.back().code == notification::Code::EXPORT_FAILED_WITH_MESSAGE &&
                           shown.back().message.contains("Surface.geo.tif");
        // The listing must match exactly, so a partly written temporary file left on the full disk
        // fails the test too.
        const bool kept = contentOf(folder + "/Surface.geo.tif") == "earlier" &&
                          entries(folder) == QStringList{"Surface.geo.tif"};
        if (!named) std::cerr << "no notice naming the file\n";
        if (!kept) std::cerr << entries(folder).join(", ").toStdString() << "\n";
        return named && kept && property(lastEvent(), MixpanelProperty::EXPORT_RESULT) == "FAILED";
      });
  // Where no such disk can be set up the test is skipped, so that it does not count as a failure
  // of the export.
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, ChildResult::PASSED);
}

}  // namespace
