// The legend files of a layer export; painting text wants a QGuiApplication.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "domain/export/ExportHistogramRenderer.h"
#include "domain/export/tests/LayerExportFixture.h"
#include "testing/WindowTesting.h"

namespace {

using application::exports::LayerExportType;
using application::mixpanel::MixpanelProperty;
using layerExport::testing::LayerExportFixture;
using layerExport::testing::Properties;

class ExportLayersLegendTest : public LayerExportFixture {
 protected:
  // Renders the reference legend in memory from the layer's own histogram and colour data. The
  // files are compared with it pixel for pixel, so the black text and the width of 1000 have to
  // match what the export uses.
  static QImage expectedLegend(ImageLayerItem* layer, bool histogram, bool indicator) {
    ExportHistogramRenderer renderer;
    if (histogram) renderer.withHistogram();
    if (indicator) renderer.withUserSetIndicator();
    renderer.setLegendColor(Qt::black);
    return renderer.render(layer->histogramLegendData(), layer->colorMapData(), 1000);
  }
};

// DSM and index layers get a legend, the index one with its histogram; an
// orthomosaic gets none.
TEST_F(ExportLayersLegendTest, legendsAreWrittenForDsmAndIndexLayersOnly) {
  ImageLayerItem* ortho = addOrthomosaic();
  ImageLayerItem* dsm = addDsm();
  ImageLayerItem* ndvi = addNdvi();
  for (bool indicator : {false, true}) {
    SCOPED_TRACE(indicator);
    auto request = settings(LayerExportType::DATA);
    request.exportImageLegendAsPNG = true;
    request.legendWithUserSetIndicator = indicator;
    // The settings are moved into the export, which is why each turn of the loop builds a new
    // request.
    const Properties event = exportAndWait({ortho, dsm, ndvi}, std::move(request));
    EXPECT_EQ(property(event, MixpanelProperty::EXPORT_RESULT), "SUCCESS");
    // The comparison is exact and sorted by name, so it also proves that no Ortho.legend.png and
    // no temporary file was left.
    EXPECT_EQ(entries(exportFolder()),
              QStringList({"NDVI.geo.tif", "NDVI.legend.png", "Ortho.geo.tif", "Surface.geo.tif",
                           "Surface.legend.png"}));
    const QImage dsmLegend(exportFolder() + "/Surface.legend.png");
    const QImage ndviLegend(exportFolder() + "/NDVI.legend.png");
    desktop::testing::saveScreenshot(
        indicator ? "layerExportIndexLegendWithIndicator" : "layerExportIndexLegend", ndviLegend);
    ASSERT_EQ(dsmLegend.width(), 1000);
    ASSERT_EQ(ndviLegend.width(), 1000);
    EXPECT_EQ(ndviLegend.height() - dsmLegend.height(), 44) << "the histogram's rows";
    // QImage equality includes the pixel format, and a PNG may load in another one. Only the
    // loaded side is converted, so the check also needs the renderer to return ARGB32.
    EXPECT_EQ(dsmLegend.convertToFormat(QImage::Format_ARGB32),
              expectedLegend(dsm, false, indicator));
    EXPECT_EQ(ndviLegend.convertToFormat(QImage::Format_ARGB32),
              expectedLegend(ndvi, true, indicator));
    // Drawn, not blank.
    EXPECT_NE(ndviLegend.pixelColor(500, ndviLegend.height() / 2).alpha(), 0);
    // The second turn writes the same file names. Left in place, the files would raise the
    // overwrite question and the export would wait for an answer.
    QDir(exportFolder()).removeRecursively();
  }
}

TEST_F(ExportLayersLegendTest, anExistingLegendIsReplacedOnlyAfterTheQuestion) {
  ImageLayerItem* dsm = addDsm();
  writeFile(exportFolder() + "/Surface.legend.png", "earlier");
  auto request = settings(LayerExportType::DATA);
  request.exportImageLegendAsPNG = true;
  const int before = finishedEvents();
  backend().startExport({dsm}, std::move(request));
  // Checked right after the call without running the event loop, so the question has to be raised
  // inside startExport itself.
  ASSERT_EQ(notices().size(), 1);
  EXPECT_EQ(notices().front().code, notification::Code::CONFIRM_TO_OVERWRITE_FILES);
  notices().front().callbacks.at(notification::NO)();
  // A declined export still finishes its analytics event, which is what the wait relies on.
  ASSERT_TRUE(waitForEvents(before + 1));
  EXPECT_EQ(contentOf(exportFolder() + "/Surface.legend.png"), "earlier");
  // Answering no stops the whole export: Surface.geo.tif, which did not exist before, is not
  // written either.
  EXPECT_EQ(entries(exportFolder()), QStringList{"Surface.legend.png"});
}

}  // namespace
