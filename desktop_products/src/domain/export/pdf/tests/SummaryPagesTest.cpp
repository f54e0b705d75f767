/*
 * Tests the builders of a PDF report's summary pages: the project overview with its table of
 * layers, and the annotation pages with map, annotation table and colour tables. The fixture tests
 * open a project under an edition, add layers with or without a raster, annotate them and pass
 * them to functions that add pages to the fixture's one writer. Layer pages go in before the
 * overview, because its page column is worked out from them. Results are read from the tables,
 * from the writer's page count, or from the finished file; a report that is not finished is
 * discarded.
 */
#include "domain/export/pdf/SummaryPages.h"

#include <gtest/gtest.h>

#include <QGeoCoordinate>

#include "Common/utils/testing/LogCapture.h"
#include "UiToolkit/reporting/ReportTablePrinter.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/export/pdf/LayerTables.h"
#include "domain/export/pdf/ReportMapSettings.h"
#include "domain/export/pdf/ReportValues.h"
#include "domain/export/pdf/tests/ReportPagesFixture.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/testing/ZoneGeometries.h"
#include "testing/QtPrinters.h"

namespace {

using application::ImageLayerType;
using application::ProductId;
using quarn::log::LogLevel;
using quarn::reporting::ReportTablePrinter;
using quarn::reporting::TextTableItem;
using namespace pdftest;

// Tables print a palette colour by its name, "Red" for this one, and a colour outside the palette
// by its hex code.
const QColor kRed("#ff5252");
const QColor kBlue("#40c4ff");
const QColor kYellow("#ffe600");

// Reads the text of a cell whatever type it holds. Some cells carry a struct with a colour or an
// image beside the text, so these types are tried first; toString serves the plain cells that
// remain.
QString cellText(const exportLayersPdf::TablePointer& table, int row, int column) {
  const QVariant cell = table->data(table->index(row, column));
  if (cell.canConvert<TextTableItem>()) return cell.value<TextTableItem>().text;
  if (cell.canConvert<ReportTablePrinter::ColorWithText>())
    return cell.value<ReportTablePrinter::ColorWithText>().text;
  if (cell.canConvert<ReportTablePrinter::ImageWithText>())
    return cell.value<ReportTablePrinter::ImageWithText>().text;
  return cell.toString();
}

TEST(ReportValues, elidedNames) {
  // The limit counts the characters kept, not the ellipsis: 30 characters pass unchanged, while 31
  // become the first 30 plus the ellipsis, again 31 in all.
  const QString thirty(30, 'a');
  EXPECT_EQ(exportLayersPdf::printElidedString(thirty, 30), thirty);
  EXPECT_EQ(exportLayersPdf::printElidedString(thirty + 'b', 30), thirty + QChar(0x2026));
  EXPECT_EQ(exportLayersPdf::printElidedString("", 20), "");
}

TEST(ReportMapSettings, reportValuesOverTheRendererDefaults) {
  const MapRenderer::Settings settings = exportLayersPdf::makeReportMapSettings();
  // Comparing with a default object rather than with literals keeps the test valid when the
  // renderer's defaults change; only the values the report overrides are spelled out.
  const MapRenderer::Settings defaults;
  EXPECT_EQ(settings.backgroundColor, QColor(Qt::lightGray));
  EXPECT_EQ(settings.margins, QMargins(20, 20, 20, 20));
  EXPECT_EQ(settings.pixelRatio, helpers::screenDevicePixelRatio());
  EXPECT_EQ(settings.annotationDisplayState, application::AnnotationDisplayState::VISIBLE);
  EXPECT_FLOAT_EQ(settings.lineWidth, 2.3f);
  EXPECT_EQ(settings.imageSize, defaults.imageSize);
  EXPECT_EQ(settings.showCompass, defaults.showCompass);
  EXPECT_EQ(settings.showBasemap, defaults.showBasemap);
  EXPECT_EQ(settings.fitAnnotations, defaults.fitAnnotations);
  // The settings come without a layer, so whoever renders with them has to set one.
  EXPECT_EQ(settings.layer, nullptr);
}

TEST(ReportMapSettings, pictureSizeOfABox) {
  struct Case {
    QSize dots;
    float ratio;
    QSize pixels;
  };
  // The size is multiplied by the ratio and rounded, then halved and rounded again. The two
  // roundings matter for 3 dots at 1.5: in one step 3 x 0.75 = 2.25 would give 2, but the expected
  // value is 3.
  const Case cases[] = {
      {{1000, 601}, 2.0f, {1000, 601}},  // one pixel a dot
      {{1000, 601}, 1.0f, {500, 301}},   // halves away from zero
      {{1001, 3}, 1.5f, {751, 3}},       // 1501.5 -> 1502 -> 751; 4.5 -> 5 -> 2.5 -> 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(exportLayersPdf::reportPictureSize(c.dots, c.ratio), c.pixels);
  }
}

class SummaryPages : public ReportPagesFixture {
 protected:
  // Adds `pages` pages, the first under the layer's id.
  void addLayerPages(const AbstractLayerItem& layer, int pages) {
    // Only the first page carries the id, since that is the mark from which a layer's first page
    // is found; the following pages pass an empty string.
    for (int i = 0; i < pages; ++i) {
      writer().addImageSingleTablePage(layer.displayName(), "", "",
                                       QImage(40, 30, QImage::Format_RGB32), {},
                                       i == 0 ? layer.idAsString() : QString());
    }
  }
};

TEST_F(SummaryPages, pageRangesOfTheLayers) {
  open(ProductId::VELMORAOSTREL);
  struct Case {
    const char* name;
    std::vector<int> pagesPerLayer;
    int offset;
    QStringList expected;
  };
  // A layer starts at its first page in the writer plus the offset, and ends just before the next
  // layer starts. With {3, 3} and offset 1, the second layer is the writer's page 4 and so starts
  // at 5, which leaves 2-4 for the first. A layer of one page prints a single number without a
  // dash.
  const Case cases[] = {
      {"three pages each, one overview page", {3, 3}, 1, {"2-4", "5-7"}},
      {"a layer of one page", {1, 2}, 1, {"2", "3-4"}},
      {"two overview pages, the last not in yet: the last layer runs to its end",
       {2, 1, 4},
       2,
       {"3-4", "5", "6-8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping the writer makes writer() build a new one, so page numbers start afresh for each
    // case.
    m_writer.reset();
    QVector<AbstractLayerItem*> layers;
    for (int pages : c.pagesPerLayer) {
      // Names repeat from case to case and earlier layers stay in the project, but every bare
      // layer has a new id, so the ranges cannot mix them up.
      layers.append(bareLayer(QString("Layer %1").arg(layers.size())));
      addLayerPages(*layers.back(), pages);
    }
    QStringList ranges;
    for (AbstractLayerItem* layer : layers)
      ranges << exportLayersPdf::getPageRange(layer, layers, writer(), c.offset);
    EXPECT_EQ(ranges, c.expected);
    writer().discard();
  }
}

TEST_F(SummaryPages, overviewPagesComeFirstAndListTheLayersPages) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* first =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(first, nullptr);
  ImageLayerItem* second = bareLayer("Second");
  // The layer pages are written before the overview exists; the export then has to place its own
  // page in front of them.
  addLayerPages(*first, 3);
  addLayerPages(*second, 3);
  exportLayersPdf::ProjectSummaryData data;
  data.title = "Field report";
  data.description = "Spring survey";
  ProgressSum progress;
  ASSERT_TRUE(exportLayersPdf::exportProjectSummary({first, second}, data, writer(),
                                                    progress.feedback, 0.2f));
  // The call is given 0.2, and one overview page over two layers adds 0.1 of it to the feedback.
  EXPECT_NEAR(progress.sum(), 0.1, 1e-6);

  // Three pages for each of the two layers and one overview page make 7.
  ASSERT_EQ(finishedPages(), 7);
  const QString overview = pageText(1);
  EXPECT_TRUE(overview.contains("Field report"));
  EXPECT_TRUE(overview.contains("Spring survey"));
  EXPECT_TRUE(overview.contains("2-4")) << overview.toStdString();
  EXPECT_TRUE(overview.contains("5-7")) << overview.toStdString();
  EXPECT_TRUE(overview.contains("(WGS84)"));
  // the bare layer has no raster and no statistics
  EXPECT_TRUE(overview.contains("Information not available"));
  // The first layer's first page, written as page 1, is now page 2, in line with the 2-4 printed
  // in the table.
  EXPECT_TRUE(pageText(2).contains(first->displayName()));
}

TEST_F(SummaryPages, tenLayersAnOverviewPage) {
  open(ProductId::VELMORAOSTREL);
  struct Case {
    int layers;
    int overviewPages;
    int rowsOfLastPage;
  };
  // Ten layers fill an overview page, so the eleventh opens a second page with a single row. No
  // layers give no overview page at all.
  for (const Case& c : {Case{0, 0, 0}, Case{10, 1, 10}, Case{11, 2, 1}}) {
    SCOPED_TRACE(c.layers);
    m_writer.reset();
    QVector<AbstractLayerItem*> layers;
    for (int i = 0; i < c.layers; ++i) {
      layers.append(bareLayer(QString("Layer %1").arg(i)));
      addLayerPages(*layers.back(), 1);
    }
    if (c.overviewPages > 0) {
      // The page index counts from zero, so overviewPages - 1 asks for the last page. The table is
      // made before the export, while the writer holds only layer pages.
      const auto table = exportLayersPdf::makeProjectSummaryTable(layers, c.overviewPages - 1,
                                                                  c.overviewPages, writer());
      EXPECT_EQ(table->rowCount(), c.rowsOfLastPage);
      EXPECT_EQ(table->columnHeaders(),
                QStringList({"Layer name", "Acquisition time", "Center", "Area", "Page"}));
      EXPECT_EQ(cellText(table, 0, 3), "-");  // no statistics: no area
    }
    exportLayersPdf::ProjectSummaryData data;
    data.title = "Overview";
    data.description = "Spring survey";
    exportLayersPdf::exportProjectSummary(layers, data, writer(), feedback(), 0.0f);
    ASSERT_EQ(writer().pageCount(), c.layers + c.overviewPages);
    // A report without pages is discarded and the case ends here, as there is no file to read
    // back.
    if (c.layers == 0) {
      writer().discard();
      continue;
    }
    ASSERT_EQ(finishedPages(), c.layers + c.overviewPages);
    // The title is repeated on each overview page, the description stands on the first only.
    for (int page = 1; page <= c.overviewPages; ++page) {
      EXPECT_TRUE(pageText(page).contains("Overview"));
      EXPECT_EQ(pageText(page).contains("Spring survey"), page == 1)
          << pageText(page).toStdString();
    }
  }
}

TEST_F(SummaryPages, zonationAndUnsupportedLayers) {
  open(ProductId::VELMORAOSTREL);
  data::storage::Layer record;
  record.setId(QUuid::createUuid());
  record.setName("Zones");
  auto* zones =
      new ZonationLayerItem(record, zonationTesting::ringAndIsland(), m_project->imageManager(),
                            m_project->capabilities(), nullptr);
  m_project->insertLayerIntoModel(zones);
  // This layer lives on the stack and is never inserted into the project; it is passed to the
  // table just to be refused.
  AbstractLayerItem border("Border", QUuid::createUuid(), application::LayerType::BORDER,
                           application::LayerCreationType::PROCESSED, "border.zip", {}, nullptr);
  addLayerPages(*zones, 1);
  // The capture has to exist before the table is built, since the error is logged during that
  // call.
  quarn::testing::LogCapture log;
  const auto table = exportLayersPdf::makeProjectSummaryTable({&border, zones}, 0, 1, writer());
  // The refused layer comes first in the list but leaves no empty row, so the zones move up to row
  // 0.
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Export: Cannot export layer of type:2"), 1u);
  EXPECT_EQ(cellText(table, 0, 0), "Zones");
  EXPECT_EQ(cellText(table, 0, 1), "Information not available");
  EXPECT_EQ(cellText(table, 0, 3), exportLayersPdf::areaToString(zones->totalArea()));
  // The zones have one page, which follows the single overview page, hence 2 without a dash.
  EXPECT_EQ(cellText(table, 0, 4), "2");
  writer().discard();
}

// The annotation table pages of the agriculture edition.
TEST_F(SummaryPages, annotationTablePages) {
  open(ProductId::VELMORAOSTREL);
  struct Case {
    const char* name;
    int points, redAreas, blueAreas;
    bool filter, areaTotal;
    std::vector<std::vector<int>> rowsPerTable;  // per page; -1 the area total table
  };
  // A page takes 19 annotation rows. The colour table follows on the same page when there is room:
  // 25 annotations leave 6 rows and it fits, 29 leave 10 and it moves to a page of its own. It has
  // one row per area colour, so points alone give 0 rows. The total table is used only with two or
  // more area colours, even when it is passed in.
  const Case cases[] = {
      {"19: a full page, then the colour table alone", 18, 1, 0, true, true, {{19}, {1}}},
      {"25: 19 and 6 rows with the colour table", 25, 0, 0, true, false, {{19}, {6, 0}}},
      {"5 without filter: no colour table", 5, 0, 0, false, false, {{5}}},
      {"two area colours add the total", 3, 2, 1, true, true, {{6, 2, -1}}},
      {"one area colour, no total table", 3, 2, 0, true, true, {{5, 1}}},
      {"29: 19, 10, then the colour table", 29, 0, 0, true, false, {{19}, {10}, {0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new layer for each case, so annotations do not add up from one case to the next.
    ImageLayerItem* layer = bareLayer("Layer");
    for (int i = 0; i < c.points; ++i)
      annotate(*layer, pointAt(47.05, 8.05), QString("P%1").arg(i), kYellow);
    for (int i = 0; i < c.redAreas; ++i)
      annotate(*layer, rectangleAt(47.02, 8.02, 0.001, 0.001), QString("R%1").arg(i), kRed);
    for (int i = 0; i < c.blueAreas; ++i)
      annotate(*layer, rectangleAt(47.03, 8.03, 0.001, 0.002), QString("B%1").arg(i), kBlue);
    // The filter is made even for the case without one; that case is produced further down by
    // passing a null pointer.
    makeColorFilter(*layer);
    const auto filter = annotationsOf(*layer).getColorFilter();
    // Stands in for the area total, so the test can recognise it by pointer in the result without
    // looking at its content.
    auto total = exportLayersPdf::TablePointer::create();
    total->addItem({"All area annotations", "1 ha"});
    const auto pages = exportLayersPdf::makeAnnotationTablePages(
        annotations::sort(annotationsOf(*layer).annotations()), c.filter ? filter.get() : nullptr,
        c.areaTotal ? total : exportLayersPdf::TablePointer());
    std::vector<std::vector<int>> rows;
    for (const auto& tables : pages) {
      auto& page = rows.emplace_back();
      // The comparison is by identity: -1 means that the very table passed in was placed here, and
      // other tables are recorded by their row count.
      for (const auto& table : tables) page.push_back(table == total ? -1 : table->rowCount());
    }
    EXPECT_EQ(rows, c.rowsPerTable);
  }
}

TEST_F(SummaryPages, annotationRows) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* layer = bareLayer("Layer");
  AnnotationItem& point =
      annotate(*layer, pointAt(47.05, 8.05), "A name of 31 characters, long.x", kRed);
  point.setDescription("Twenty-one characters");
  for (int i = 0; i < 3; ++i)
    point.attachmentModel()->appendExistingAttachment(QString("f%1.jpg").arg(i), "");
  // The line break and the two spaces after it are there to show that a run of white space in a
  // name becomes one space.
  annotate(*layer, rectangleAt(47.02, 8.02, 0.001, 0.001), "Two\n  lines", QColor("#123456"));
  makeColorFilter(*layer);
  const auto pages = exportLayersPdf::makeAnnotationTablePages(
      annotations::sort(annotationsOf(*layer).annotations()),
      annotationsOf(*layer).getColorFilter().get(), {});
  ASSERT_EQ(pages.size(), 1);
  const auto table = pages[0][0];
  EXPECT_EQ(table->columnHeaders(), QStringList({"Name", "Type", "Position, length or area",
                                                 "Description", "Attachm.", "Color"}));
  ASSERT_EQ(table->rowCount(), 2);
  // Names are cut after 30 characters and descriptions, checked below, after 20; both samples are
  // one character too long.
  EXPECT_EQ(cellText(table, 0, 0), QString("A name of 31 characters, long.") + QChar(0x2026));
  EXPECT_EQ(cellText(table, 0, 1), "Point");
  // The type cell carries a picture beside its text, which cellText does not show.
  EXPECT_FALSE(
      table->data(table->index(0, 1)).value<ReportTablePrinter::ImageWithText>().image.isNull());
  EXPECT_EQ(cellText(table, 0, 3), QString("Twenty-one character") + QChar(0x2026));
  // Three attachments print as a count; the second annotation has none and prints a dash, as it
  // does for its missing description.
  EXPECT_EQ(cellText(table, 0, 4), "3x");
  EXPECT_EQ(cellText(table, 0, 5), "Red");
  EXPECT_EQ(cellText(table, 1, 0), "Two lines");
  EXPECT_EQ(cellText(table, 1, 1), "Area");
  EXPECT_EQ(cellText(table, 1, 2), MeasurementSystemHelper::formatGeometryInformation(
                                       annotationsOf(*layer).annotations()[1]->geometry())
                                       .value);
  EXPECT_EQ(cellText(table, 1, 3), "-");
  EXPECT_EQ(cellText(table, 1, 4), "-");
  EXPECT_EQ(cellText(table, 1, 5), "#123456");  // outside the palette
  // the colour table names the area colour outside the palette the same way
  ASSERT_EQ(pages[0].size(), 2);
  // Row 0 is the rectangle's colour although the red point comes first, because points do not
  // count towards the area colours.
  EXPECT_EQ(cellText(pages[0][1], 0, 0), "#123456");
}

// Adds nothing to the fixture; it gives the annotation export tests a suite name of their own.
class AnnotationSummary : public ReportPagesFixture {};

TEST_F(AnnotationSummary, pagesByEditionAndAnnotationCount) {
  struct Case {
    const char* name;
    ProductId edition;
    int points, areas;
    bool filter;
    int pages;
    QStringList onLastPage;
  };
  // The emergency edition makes one map page however many annotations there are. The agriculture
  // edition adds table pages after the map: 19 annotations fill one table page and push the colour
  // table onto the next, 1 + 1 + 1 = 3. With 25, the last page holds the 6 left over, P19 to P24.
  const Case cases[] = {
      {"emergency response: one page",
       ProductId::VELMORAQUILLON,
       25,
       2,
       false,
       1,
       {helpers::imageLayerTypeName(
            ImageLayerType::ORTHOMOSAIC,
            application::testing::capabilitiesOf(ProductId::VELMORAQUILLON)),
        "with 27 marker(s)"}},
      {"agriculture, 19 annotations",
       ProductId::VELMORAOSTREL,
       17,
       2,
       true,
       3,
       {"Annotations", "Area annotations", "Red"}},
      {"agriculture, 25 annotations",
       ProductId::VELMORAOSTREL,
       25,
       0,
       true,
       3,
       {"Annotations", "P19", "P24"}},
      {"agriculture without colour filter: nothing", ProductId::VELMORAOSTREL, 3, 1, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_writer.reset();
    // The renderer was built with the image manager of the project opened last, so it must go
    // before open() replaces that project.
    m_renderer.reset();
    open(c.edition);
    ImageLayerItem* layer =
        rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
    ASSERT_NE(layer, nullptr);
    // Annotations are placed at the centre of the layer so that they lie on the raster.
    const QGeoCoordinate centre = layer->boundingBox().center();
    for (int i = 0; i < c.points; ++i)
      annotate(*layer, pointAt(centre.latitude(), centre.longitude()), QString("P%1").arg(i),
               kYellow);
    // Colours alternate, so two areas give one red and one blue.
    for (int i = 0; i < c.areas; ++i)
      annotate(*layer, rectangleAt(centre.latitude(), centre.longitude(), 0.0001, 0.0001),
               QString("A%1").arg(i), i % 2 ? kBlue : kRed);
    if (c.filter) makeColorFilter(*layer);
    ProgressSum progress;
    exportLayersPdf::AnnotationsData data;
    data.capabilities = capabilities();
    data.withBasemap = false;
    // The export reports success also when it adds no pages, as in the agriculture case without a
    // colour filter.
    ASSERT_TRUE(exportLayersPdf::exportAnnotationsSummary(
        *layer, data, writer(), renderer(), progress.feedback, 0.4f, {kYellow, kRed, kBlue}));
    EXPECT_EQ(writer().pageCount(), c.pages);
    // The full share is added when pages were made, and nothing when there were none. The feedback
    // is new for each case, so the sum holds this call alone.
    EXPECT_NEAR(progress.sum(), c.pages ? 0.4 : 0.0, 1e-5);
    if (c.pages == 0) {
      writer().discard();
      continue;
    }
    ASSERT_EQ(finishedPages(), c.pages);
    const QString last = pageText(c.pages);
    for (const QString& text : c.onLastPage)
      EXPECT_TRUE(last.contains(text)) << text.toStdString() << "\n" << last.toStdString();
  }
}

TEST_F(AnnotationSummary, allAreaAnnotationsWithTwoColours) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* layer =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(layer, nullptr);
  const QGeoCoordinate c = layer->boundingBox().center();
  annotate(*layer, rectangleAt(c.latitude(), c.longitude(), 0.0001, 0.0001), "Red area", kRed);
  // Both rectangles start at the same corner, but the blue one is twice as wide, so the two
  // colours differ in area and neither equals the total.
  annotate(*layer, rectangleAt(c.latitude(), c.longitude(), 0.0001, 0.0002), "Blue area", kBlue);
  makeColorFilter(*layer);
  exportLayersPdf::AnnotationsData data;
  data.capabilities = capabilities();
  data.withBasemap = false;
  exportLayersPdf::exportAnnotationsSummary(*layer, data, writer(), renderer(), feedback(), 0.0f,
                                            {kRed, kBlue});
  // Page 1 is the map and page 2 holds the tables: two annotations leave room for the colour and
  // total tables on the same page.
  ASSERT_EQ(finishedPages(), 2);
  const double total =
      annotationsOf(*layer).getColorFilter()->totalAreaBySelectedColors({kRed, kBlue}, true);
  EXPECT_TRUE(pageText(1).contains("All area annotations"));
  EXPECT_TRUE(pageText(1).contains("with 2 annotation(s)"));
  const QString tables = pageText(2);
  EXPECT_TRUE(tables.contains("All area annotations"));
  // The expected total comes from the colour filter and goes through the same text function as the
  // report, so unit and rounding agree.
  EXPECT_TRUE(tables.contains(exportLayersPdf::areaToString(total))) << tables.toStdString();
  EXPECT_TRUE(tables.contains("Blue"));
}

TEST_F(AnnotationSummary, cancelledOrEmptyAddsNothing) {
  open();
  ImageLayerItem* layer =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(layer, nullptr);
  exportLayersPdf::AnnotationsData data;
  data.capabilities = capabilities();
  ProgressSum progress;
  quarn::testing::LogCapture log;
  // This call must come before the annotation is added, as it covers the layer without
  // annotations.
  EXPECT_TRUE(exportLayersPdf::exportAnnotationsSummary(*layer, data, writer(), renderer(),
                                                        progress.feedback, 0.4f, {}));
  annotate(
      *layer,
      pointAt(layer->boundingBox().center().latitude(), layer->boundingBox().center().longitude()),
      "P");
  // The layer has an annotation by now, so the cancelled feedback is what keeps the second call
  // from adding a page.
  progress.feedback.cancel();
  EXPECT_TRUE(exportLayersPdf::exportAnnotationsSummary(*layer, data, writer(), renderer(),
                                                        progress.feedback, 0.4f, {}));
  EXPECT_EQ(writer().pageCount(), 0);
  EXPECT_EQ(progress.sum(), 0.0);
  // Neither case counts as a failure: both calls return true and leave no export notice and no
  // error in the log.
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Export:") + log.count(LogLevel::ERROR), 0u);
  writer().discard();
}

TEST_F(AnnotationSummary, aFailedRenderGivesAGreyMap) {
  open();
  ImageLayerItem* layer = bareLayer("No raster");
  // Replaces the box that bareLayer sets, so the render fails although the layer has an
  // annotation.
  layer->setBoundingBox(QGeoRectangle());  // nothing to render
  annotate(*layer, pointAt(47.05, 8.05), "P");
  quarn::testing::LogCapture log(LogLevel::ERROR);
  exportLayersPdf::AnnotationsData data;
  data.capabilities = capabilities();
  data.withBasemap = false;
  // A failed render does not fail the export; the page is still made, with a grey picture in place
  // of the map.
  ASSERT_TRUE(exportLayersPdf::exportAnnotationsSummary(*layer, data, writer(), renderer(),
                                                        feedback(), 0.0f, {}));
  EXPECT_EQ(
      log.count(LogLevel::ERROR, "Export: Rendering placeholder as map failed to render to image"),
      1u);
  ASSERT_EQ(finishedPages(), 1);
  const QImage page = quarn::reporting::testing::pdfPage(pdfPath(), 1);
  const QColor placeholder(Qt::gray);
  int grey = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      // The comparison yields 0 or 1 and is added to the count. The three channel differences
      // together may reach 6: with Qt::gray at (160, 160, 164), a pixel of (162, 161, 165) differs
      // by 4 and counts.
      grey += std::abs(c.red() - placeholder.red()) + std::abs(c.green() - placeholder.green()) +
                  std::abs(c.blue() - placeholder.blue()) <=
              6;
    }
  }
  // The placeholder has to cover more than a quarter of the page, which a few grey lines or
  // letters could not reach.
  EXPECT_GT(grey, page.width() * page.height() / 4);
}

}  // namespace
