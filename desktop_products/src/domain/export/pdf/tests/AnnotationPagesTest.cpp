/*
 * Checks how annotations are put into a report, from single caption strings up to the text and
 * pictures of a finished PDF. The caption and entry tests use layers without a raster and call the
 * functions directly. The page tests run renderAnnotations on real rasters, some with a renderer
 * that records its requests, and compare pictures, progress and page counts. Fixture tests first
 * open a project for an edition, whose capabilities then steer captions and pages. Tests that add
 * pages without finishing the report discard the writer.
 */
#include "domain/export/pdf/AnnotationPages.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QThread>
#include <QThreadPool>

#include <cmath>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/export/pdf/AnnotationRegion.h"
#include "domain/export/pdf/ReportMapSettings.h"
#include "domain/export/pdf/tests/ReportPagesFixture.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "domain/usng/services/UsngUtils.h"
#include "testing/QtPrinters.h"

namespace {

using application::ImageLayerType;
using application::ProductId;
using localization::Language;
using localization::testing::ScopedLanguage;
using quarn::log::LogLevel;
using quarn::reporting::ReportDualTableRow;
using namespace pdftest;

// Puts a finished measurement in place by hand, so that no test has to wait for a calculation. An
// absent value is stored as 0.0 with its valid flag off; a caption that ignored the flag would
// show 0.000 instead of "-".
void store(AbstractAsyncStatistics* statistics, std::optional<double> mean,
           std::optional<double> deviation) {
  application::Measurement measurement;
  measurement.meanValid = mean.has_value();
  measurement.mean = mean.value_or(0.0);
  measurement.stddevValid = deviation.has_value();
  measurement.stddev = deviation.value_or(0.0);
  statistics->storeResultAndSignalReadyness(measurement);
}

// Builds the expected geometry line with the application's own formatter, so the tests check where
// the line stands in a caption and not how coordinates or areas are written.
QString geometryLine(const AnnotationItem& annotation) {
  return MeasurementSystemHelper::labelValuePairToString(
      MeasurementSystemHelper::formatGeometryInformation(annotation.geometry()));
}

TEST(AnnotationCaptions, valueTexts) {
  // Language and locale are fixed so that the decimal point and the labels do not depend on the
  // machine running the test.
  ScopedLanguage language(QLocale::c(), Language::EN_US);
  const pdf::Formatter formatter(QLocale::c(), 3);
  // The line break comes first, so a caption can grow by appending such lines without caring what
  // stands before them.
  EXPECT_EQ(exportLayersPdf::makeCaptionLine("Height", "2 m"), "\nHeight: 2 m");
  EXPECT_EQ(exportLayersPdf::makeAttachmentCaptionText("photo.jpg", "Pole"),
            "photo.jpg\nAttachment to Pole");
  EXPECT_EQ(exportLayersPdf::heightWithDeviationToString(formatter, 1.5, 0.25),
            "1.500 m (SD: 0.250 m)");
  EXPECT_EQ(exportLayersPdf::heightWithDeviationToString(formatter, 1.5, std::nullopt), "1.500 m");
  // A deviation without a mean says nothing, so the text falls back to the dash as if both were
  // absent.
  EXPECT_EQ(exportLayersPdf::heightWithDeviationToString(formatter, std::nullopt, 0.25), "-");
  // An index has no unit, but the blank before the unit stays. That explains the two spaces before
  // the bracket and the one inside it.
  EXPECT_EQ(exportLayersPdf::indexWithDeviationToString(formatter, 0.25, 0.5),
            "0.250  (SD: 0.500 )");
  EXPECT_EQ(exportLayersPdf::indexWithDeviationToString(formatter, std::nullopt, std::nullopt),
            "-");
}

// Adds to the report fixture the two things captions and entries depend on: a layer of a chosen
// image type and photo files on disk.
class AnnotationPages : public ReportPagesFixture {
 protected:
  ImageLayerItem* typedLayer(ImageLayerType type) {
    // Serves only to lend its bounding box to the layer made below.
    ImageLayerItem* layer = bareLayer("Layer");
    // the type is fixed at construction: a layer of the wanted type in its place
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName("Typed");
    record.setType(application::LayerType::IMAGE);
    // No such file is written here, which is why the box is set by hand instead of coming from a
    // raster.
    record.setFileName("typed.tif");
    auto* item = new ImageLayerItem(record, type, nullptr, edition::noEdition(), nullptr);
    item->setBoundingBox(layer->boundingBox());
    m_project->insertLayerIntoModel(item);
    return item;
  }
  // A photo in the Data folder, as attachments are; `rotated` stores it
  // landscape with an EXIF orientation that turns it upright.
  QString photo(const QString& name, bool rotated) {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QImageWriter writer(dataFolder() + name, "jpeg");
    // For JPEG the transformation is written as an orientation tag and the pixels stay 400 x 200.
    // A reader that applies the tag gets 200 x 400.
    if (rotated) writer.setTransformation(QImageIOHandler::TransformationRotate90);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    // The bare name is returned because that is what attachments are given; the folder is added
    // only for writing.
    return name;
  }
};

// Builds each expected caption piece by piece in the order name, geometry, grid reference,
// statistics, description, and compares it with the complete text, so a line out of place fails as
// well as a wrong one.
TEST_F(AnnotationPages, captionLines) {
  struct Case {
    const char* name;
    ProductId edition;
    ImageLayerType type;
    bool point;
    const char* annotationName;
    const char* description;
    std::optional<double> mean, deviation;
    Language language;
    QString statistics;  // expected after the geometry line (and the grid line of points)
  };
  // The cases differ in edition, layer type and geometry. The area case stores only the
  // measurement of the whole field, so the visible part has to read "-". The orthomosaic case
  // offers a mean and a deviation and still expects no statistics. The Japanese case expects no
  // blank after the colon and none before the unit, giving "1.500m".
  const Case cases[] = {
      {"emergency response point on a DSM", ProductId::VELMORAQUILLON, ImageLayerType::DSM, true,
       "Pole", "", 1.5, 0.25, Language::EN_US, "\nHeight: 1.500 m (SD: 0.250 m)"},
      {"DSM area, visible part not computed", ProductId::VELMORAOSTREL, ImageLayerType::DSM, false,
       "Field", "Wet corner", 2.0, std::nullopt, Language::EN_US,
       "\nMean height: 2.000 m\nMean height (visible): -"},
      {"index point without deviation", ProductId::VELMORAOSTREL, ImageLayerType::INDEX, true,
       "Sample", "", 0.25, std::nullopt, Language::EN_US, "\nIndex value: 0.250 "},
      {"orthomosaic: no statistics", ProductId::VELMORAQUILLON, ImageLayerType::ORTHOMOSAIC, true,
       "", "", 1.0, 1.0, Language::EN_US, ""},
      {"Japanese: no space after the label's colon", ProductId::VELMORAOSTREL, ImageLayerType::DSM,
       true, "Pole", "", 1.5, std::nullopt, Language::JA_JP, "\nHeight:1.500m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens its own project, because the capabilities used for the caption come from the
    // edition.
    open(c.edition);
    ScopedLanguage language(QLocale::c(), c.language);
    ImageLayerItem* layer = typedLayer(c.type);
    AnnotationItem& annotation =
        annotate(*layer, c.point ? pointAt(47.05, 8.05) : rectangleAt(47.02, 8.02, 0.001, 0.001),
                 c.annotationName);
    annotation.setDescription(c.description);
    // An annotation without statistics is left alone; the expected text then has to do without
    // them too.
    if (annotation.annotationAsyncStatistics())
      store(annotation.annotationAsyncStatistics(), c.mean, c.deviation);
    QString expected;
    // An empty name leaves out the whole line, label included, so the caption starts with the
    // geometry.
    if (*c.annotationName) expected += QString("Name: ") + c.annotationName + "\n";
    expected += geometryLine(annotation);
    // Both conditions are needed: an area in the same edition, or a point in the other one, gets
    // no grid reference.
    if (c.edition == ProductId::VELMORAQUILLON && c.point) {
      expected += "\nUS National Grid Reference: " +
                  UsngUtils::geoCoordToUsngString(annotation.boundingBox().center());
    }
    expected += c.statistics;
    // Two line breaks set the description apart from the measured values by a blank line.
    if (*c.description) expected += QString("\n\n") + c.description;
    EXPECT_EQ(exportLayersPdf::makeAnnotationCaptionText(*layer, &annotation, capabilities()),
              expected);
  }
}

TEST_F(AnnotationPages, lineAnnotationsAndIneligibleIndexPointsHaveNoStatistics) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* dsm = typedLayer(ImageLayerType::DSM);
  LatLngGeometry line;
  line.type = quarn::geometry::GeometryType::LineString;
  line.polygons.emplace_back().outer = {{47.01, 8.01}, {47.02, 8.02}};
  AnnotationItem& path = annotate(*dsm, line, "Path");
  // The layer is a surface model, which gives points and areas a height, so the missing line is
  // due to the geometry being a line.
  EXPECT_EQ(exportLayersPdf::makeAnnotationCaptionText(*dsm, &path, capabilities()),
            "Name: Path\n" + geometryLine(path));
  // an annotation made without layer is not eligible for statistics
  auto loose = std::unique_ptr<AnnotationItem>(
      AnnotationItem::create(pointAt(47.05, 8.05), nullptr, edition::noEdition(), nullptr));
  // Guards the checks below: if the annotation were eligible, they would no longer test the case
  // they are meant for.
  ASSERT_FALSE(loose->isEligibleForStatistics());
  ImageLayerItem* index = typedLayer(ImageLayerType::INDEX);
  // An ineligible point has no value line at all on an index layer, whereas on the surface model
  // the height line stays and reads "-". The annotation was given no name, so both captions start
  // with the geometry.
  EXPECT_EQ(exportLayersPdf::makeAnnotationCaptionText(*index, loose.get(), capabilities()),
            geometryLine(*loose));
  EXPECT_EQ(exportLayersPdf::makeAnnotationCaptionText(*dsm, loose.get(), capabilities()),
            geometryLine(*loose) + "\nHeight: -");
}

// Pins where the empty entries go. One separates an annotation with photos from its neighbour on
// either side, none comes before the first annotation, and two neighbours that both have photos
// share a single one.
TEST_F(AnnotationPages, attachmentsStartRowsOfTheirOwn) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* layer = typedLayer(ImageLayerType::ORTHOMOSAIC);
  const QSize pictureSize(300, 200);
  struct Case {
    const char* name;
    std::vector<int> attachments;  // per annotation a, b, c, d
    QStringList entries;           // "" for an empty entry
  };
  const Case cases[] = {
      {"a, b with two photos, c, d", {0, 2, 0, 0}, {"a", "", "b", "b1", "b2", "", "c", "d"}},
      {"a first annotation with photos has no empty entry before it",
       {1, 0, 0, 0},
       {"a", "a1", "", "b", "c", "d"}},
      {"two in a row with photos", {0, 1, 1, 0}, {"a", "", "b", "b1", "", "c", "c1", "", "d"}},
  };
  // The first photo of an annotation is the landscape one and the second the turned one, so the
  // digit at the end of the title later tells which size to expect.
  const QString upright = photo("upright.jpg", false);
  const QString turned = photo("turned.jpg", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QVector<AnnotationItem*> items;
    for (std::size_t i = 0; i < c.attachments.size(); ++i) {
      const QString name(QChar('a' + int(i)));
      AnnotationItem& item = annotate(*layer, pointAt(47.05, 8.05), name);
      for (int k = 1; k <= c.attachments[i]; ++k)
        item.attachmentModel()->appendExistingAttachment(k == 1 ? upright : turned,
                                                         name + QString::number(k));
      items.append(&item);
    }
    int pictures = 0;
    // The callback stands in for the map renderer. It is counted because photos must not be
    // requested through it.
    const auto entries = exportLayersPdf::makeAnnotationEntries(
        *layer, items, pictureSize,
        [&](const AnnotationItem&) {
          ++pictures;
          return QImage(pictureSize, QImage::Format_RGB32);
        },
        feedback(), capabilities());
    QStringList names;
    for (const ReportDualTableRow& entry : entries) {
      if (entry.isEmpty()) {
        names << "";
        // An empty entry also carries no alignment, so both kinds of filled entry can be told from
        // it.
        EXPECT_EQ(int(entry.alignment), 0);
        continue;
      }
      // The first caption line identifies the entry: "Name: b" is the annotation itself and "b2"
      // its second photo.
      const QString first = entry.text.section('\n', 0, 0);
      if (first.startsWith("Name: ")) {
        names << first.mid(6);
        EXPECT_EQ(entry.alignment, Qt::AlignLeft | Qt::AlignTop);
        EXPECT_EQ(entry.image.size(), pictureSize);
      } else {
        names << first;
        EXPECT_EQ(entry.alignment, Qt::AlignHCenter | Qt::AlignTop);
        // The title's first letter is the annotation's name, so a photo filed under the wrong
        // annotation is caught here.
        EXPECT_EQ(entry.text.section('\n', 1), "Attachment to " + first.left(1));
        // scaled into the picture size, upright as the orientation says
        const QSize expected = first.endsWith('1') ? QSize(300, 150) : QSize(100, 200);
        // The photos keep their proportions within 300 x 200. The 400 x 200 one shrinks by 0.75 to
        // 300 x 150, and the turned one, 200 x 400 once upright, by 0.5 to 100 x 200. Ignoring the
        // orientation would give 300 x 150 for both.
        EXPECT_EQ(entry.image.size(), expected) << first.toStdString();
      }
      EXPECT_EQ(entry.textFlags, Qt::TextWordWrap);
    }
    EXPECT_EQ(names, c.entries);
    // Four annotations give four map pictures, however many photos are attached.
    EXPECT_EQ(pictures, 4);
    // The layer is shared by the cases, so it has to be emptied before the next one adds its own a
    // to d. The pointers in items are not used after this.
    annotationsOf(*layer).deleteAnnotations();
  }
}

// The photos are read on the pool while the map pictures are drawn: once the
// pool is idle during the first picture, every photo has been read, and
// replacing the file then changes none of them.
TEST_F(AnnotationPages, photosAreReadOnThePoolWhileThePicturesAreDrawn) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* layer = typedLayer(ImageLayerType::ORTHOMOSAIC);
  const QSize pictureSize(300, 200);
  // Used for all six attachments, so replacing this one file would show in any photo read too
  // late.
  const QString wide = photo("wide.jpg", false);  // 400 x 200
  QVector<AnnotationItem*> items;
  for (const char* name : {"a", "b", "c"}) {
    AnnotationItem& item = annotate(*layer, pointAt(47.05, 8.05), name);
    item.attachmentModel()->appendExistingAttachment(wide, "first");
    item.attachmentModel()->appendExistingAttachment(wide, "second");
    items.append(&item);
  }
  int pictures = 0;
  const auto entries = exportLayersPdf::makeAnnotationEntries(
      *layer, items, pictureSize,
      [&](const AnnotationItem&) {
        // The wait and the replacement happen during the first picture only, while later pictures
        // have yet to be drawn.
        if (pictures++ == 0) {
          QElapsedTimer clock;
          clock.start();
          // The wait ends after ten seconds at the latest, so a busy pool cannot hang the test.
          while (QThreadPool::globalInstance()->activeThreadCount() > 0 && clock.elapsed() < 10000)
            QThread::msleep(5);
          // The replacement has the opposite shape on purpose: read late, it would be scaled to
          // 100 x 200 instead of 300 x 150, and the size check below would fail.
          QImage tall(200, 400, QImage::Format_RGB32);
          tall.fill(Qt::darkRed);
          EXPECT_TRUE(tall.save(dataFolder() + wide, "jpeg"));
        }
        return QImage(pictureSize, QImage::Format_RGB32);
      },
      feedback(), capabilities());
  EXPECT_EQ(pictures, 3);
  int photos = 0;
  for (const ReportDualTableRow& entry : entries) {
    // Photo entries are centred and annotation entries are left aligned, so the alignment is
    // enough to pick out the photos.
    if (entry.alignment != (Qt::AlignHCenter | Qt::AlignTop)) continue;
    ++photos;
    EXPECT_EQ(entry.image.size(), QSize(300, 150)) << entry.text.toStdString();
  }
  // Three annotations with two photos each. Without this count the size check would also pass if
  // no photo entry had been made.
  EXPECT_EQ(photos, 6);
}

TEST_F(AnnotationPages, anUnreadablePhotoKeepsItsCaption) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* layer = typedLayer(ImageLayerType::ORTHOMOSAIC);
  QFile broken(dataFolder() + "broken.jpg");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a JPEG");
  // The content has to be on disk before the entries are made, since the photo is opened by name.
  broken.close();
  AnnotationItem& item = annotate(*layer, pointAt(47.05, 8.05), "a");
  item.attachmentModel()->appendExistingAttachment("broken.jpg", "Broken");
  const auto entries = exportLayersPdf::makeAnnotationEntries(
      *layer, {&item}, QSize(30, 20),
      [](const AnnotationItem&) { return QImage(30, 20, QImage::Format_RGB32); }, feedback(),
      capabilities());
  // Stops the test before the second entry is accessed if the photo was dropped along with its
  // image.
  ASSERT_EQ(entries.size(), 2);
  // The null image shows that decoding failed, and the caption below must be there all the same,
  // so the reader still learns of the attachment.
  EXPECT_TRUE(entries[1].image.isNull());
  EXPECT_EQ(entries[1].text, "Broken\nAttachment to a");
}

// Says where an annotation should appear in a picture and whether it was really drawn there. The
// position may lie outside the picture, which the caller checks separately.
struct FirstVertex {
  QPointF pixel;
  bool painted;  // a pixel of the annotation's colour near it
};

FirstVertex firstVertexOn(const QImage& picture, const MapViewport& projection,
                          const AnnotationItem& annotation) {
  // The first vertex serves any geometry: it is the point itself for a marker and one corner for
  // an area.
  const QGeoCoordinate vertex = annotation.geometry()->points().first().value<QGeoCoordinate>();
  const QPointF pixel = projection.coordinateToItemPosition(vertex);
  bool painted = false;
  const QColor color = annotation.color();
  // Searches a window of 81 x 81 pixels and stops at the first match. A marker symbol need not
  // cover the exact pixel of its coordinate, so looking at that pixel alone would be too strict.
  for (int dy = -40; dy <= 40 && !painted; ++dy) {
    for (int dx = -40; dx <= 40 && !painted; ++dx) {
      const QPoint p(int(pixel.x()) + dx, int(pixel.y()) + dy);
      // Near an edge part of the window falls outside the picture, where pixelColor has no valid
      // colour to give.
      if (!picture.rect().contains(p)) continue;
      const QColor c = picture.pixelColor(p);
      // Sums the differences of the three channels, which leaves room for blended edges. For
      // #ff5252, that is 255, 82, 82, a pixel of 245, 92, 92 differs by 30 and matches.
      painted = std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) <
                40;
    }
  }
  return {pixel, painted};
}

TEST_F(AnnotationPages, markerPagesOfTheEmergencyEdition) {
  open(ProductId::VELMORAQUILLON);
  ImageLayerItem* layer =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(layer, nullptr);
  // The annotations are placed at fractions of the raster's box, so the test holds no coordinates
  // of its own.
  const QGeoRectangle box = layer->boundingBox();
  const double lat = box.bottomLeft().latitude();
  const double lng = box.bottomLeft().longitude();
  const double dLat = box.height();
  const double dLng = box.width();
  // The point off the layer is later fetched as the model's fourth annotation, so it has to stay
  // the fourth one added.
  annotate(*layer, pointAt(lat + 0.3 * dLat, lng + 0.3 * dLng), "Pole 2", QColor("#ff5252"));
  annotate(*layer, pointAt(lat + 0.7 * dLat, lng + 0.6 * dLng), "Pole 10", QColor("#ff5252"));
  annotate(*layer, rectangleAt(lat + 0.2 * dLat, lng + 0.5 * dLng, 0.2 * dLat, 0.2 * dLng), "Area",
           QColor("#40c4ff"));
  // off the layer: pictured with the extent of a picture's own size in metres
  annotate(*layer, pointAt(lat - 2 * dLat, lng - 2 * dLng), "Far away", QColor("#ff5252"));
  // Keeps requests, projections and pictures in step: the same index refers to the same rendering
  // in all three lists.
  RecordingRenderer recording(m_project->imageManager(), m_map);
  exportLayersPdf::AnnotationsData data;
  data.capabilities = capabilities();
  // Leaves out the basemap, so the expected colours cannot be confused with map tiles and no tiles
  // are needed.
  data.withBasemap = false;
  ProgressSum progress;
  ASSERT_TRUE(exportLayersPdf::renderAnnotations(*layer, data, *m_project->imageManager(), writer(),
                                                 recording, progress.feedback, 0.4f, {}));
  // The share must be used up in full, whatever steps it is reported in. The tolerance allows for
  // adding up floats.
  EXPECT_NEAR(progress.sum(), 0.4, 1e-4);

  // The pictures are expected in sorted order rather than in order of creation, so the expectation
  // is sorted the same way.
  const QVector<AnnotationItem*> sorted = annotations::sort(annotationsOf(*layer).annotations());
  // An assertion, because the loop below uses the sorted index on the recorded lists.
  ASSERT_EQ(recording.pictures.size(), 4);
  const QSize pictureSize = exportLayersPdf::reportPictureSize(
      writer().getOptimalDualTableImageSize(), helpers::screenDevicePixelRatio());
  for (int i = 0; i < sorted.size(); ++i) {
    SCOPED_TRACE(sorted[i]->displayName().toStdString());
    const MapRenderer::Settings& request = recording.requests[i];
    EXPECT_EQ(request.imageSize, pictureSize);
    EXPECT_FALSE(request.showCompass);
    EXPECT_EQ(request.annotationDisplayState,
              application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT);
    // Each picture shows its own annotation alone, even where a neighbour lies within the same
    // extent.
    ASSERT_EQ(request.annotations.size(), 1);
    EXPECT_EQ(request.annotations[0], sorted[i]);
    const FirstVertex vertex =
        firstVertexOn(recording.pictures[i], recording.projections[i], *sorted[i]);
    // Position and paint are checked separately: a vertex inside the picture shows that the region
    // was right, and its colour shows that the annotation was drawn.
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(pictureSize)).contains(vertex.pixel))
        << vertex.pixel.x() << ", " << vertex.pixel.y();
    EXPECT_TRUE(vertex.painted) << vertex.pixel.x() << ", " << vertex.pixel.y();
  }
  // the region asked for the point off the layer spans 0.3 x the picture size in metres
  const int far = sorted.indexOf(annotationsOf(*layer).annotations()[3]);
  const QGeoRectangle farRegion = recording.requests[far].region;
  // At 0.3 m per pixel a picture 600 pixels wide would have to span 180 m. The metre of tolerance
  // covers the conversion between metres and degrees.
  EXPECT_NEAR(farRegion.topLeft().distanceTo(farRegion.topRight()), 0.3 * pictureSize.width(), 1.0);
  EXPECT_NEAR(farRegion.topLeft().distanceTo(farRegion.bottomLeft()), 0.3 * pictureSize.height(),
              1.0);

  // The report has to be finished before its text and images can be read back from the file.
  const int pages = finishedPages();
  ASSERT_GE(pages, 1);
  const QString text = pageText(1);
  EXPECT_TRUE(text.contains("Markers"));
  // each point's caption carries its grid reference, as UsngUtils writes it
  QString all;
  // The pages are joined because a caption may stand on any of them.
  for (int page = 1; page <= pages; ++page) all += pageText(page);
  // A caption wrapped in its column comes back with line breaks inside it, so blanks are evened
  // out before searching.
  all.replace(QRegularExpression("\\s+"), " ");
  for (const AnnotationItem* annotation : sorted) {
    // The area has no grid reference in its caption and is passed over.
    if (annotation->geometryType() != application::GeometryType::POINT) continue;
    const QString usng = UsngUtils::geoCoordToUsngString(annotation->boundingBox().center());
    EXPECT_TRUE(all.contains("US National Grid Reference: " + usng)) << usng.toStdString() << "\n"
                                                                     << all.toStdString();
  }
  // every picture is in the file, at the size it was rendered
  const auto images = quarn::reporting::testing::pdfImages(pdfPath());
  int ofPictureSize = 0;
  // Counts only images of the expected size, so other images in the PDF do not disturb the result.
  for (const auto& image : images) ofPictureSize += QSize(image.width, image.height) == pictureSize;
  EXPECT_EQ(ofPictureSize, 4);
}

TEST_F(AnnotationPages, aPointOnACoarseRasterStaysInsideItsPicture) {
  open(ProductId::VELMORAOSTREL);
  const QString fine =
      QString::fromStdString(core::testing::dsmCopy(m_folder.path().toStdString()));
  const QString coarse = dataFolder() + "coarse.tif";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Keeps GDAL from writing an .aux.xml file next to the raster.
  environment.insert("GDAL_PAM_ENABLED", "NO");
  QProcess translate;
  translate.setProcessEnvironment(environment);
  // Resamples the surface model to pixels of 3 m. The test needs the gdal_translate program to be
  // found on the machine.
  translate.start("gdal_translate", {"-q", "-tr", "3", "3", fine, coarse});
  // Covers a program that does not start, one that runs longer than a minute and one that reports
  // an error.
  ASSERT_TRUE(translate.waitForFinished(60000) && translate.exitCode() == 0);
  ImageLayerItem* layer = addImageLayer(*m_project, coarse, 1, ImageLayerType::DSM);
  ASSERT_NE(layer, nullptr);
  // Makes sure that the raster really is coarse; with fine pixels the checks below would pass
  // without testing anything.
  ASSERT_NEAR(layer->getGeoTiffImage()->gsd(), 3.0, 0.01);
  const QGeoCoordinate centre = layer->boundingBox().center();
  annotate(*layer, pointAt(centre.latitude(), centre.longitude()), "Centre", QColor("#ff5252"));
  // In this edition a layer without a colour filter gets no annotation pages, so without this call
  // no picture would be recorded.
  makeColorFilter(*layer);
  RecordingRenderer recording(m_project->imageManager(), m_map);
  exportLayersPdf::AnnotationsData data;
  data.capabilities = capabilities();
  data.withBasemap = false;
  ASSERT_TRUE(exportLayersPdf::renderAnnotations(*layer, data, *m_project->imageManager(), writer(),
                                                 recording, feedback(), 0.0f, {QColor("#ff5252")}));
  ASSERT_EQ(recording.pictures.size(), 1);
  const QSize size = recording.requests[0].imageSize;
  // Uses the projection of the recorded picture itself, so the position is where that rendering
  // put the point.
  const QPointF pixel = recording.projections[0].coordinateToItemPosition(centre);
  // the point is near the middle, not in the picture's corner
  EXPECT_NEAR(pixel.x(), size.width() / 2.0, size.width() * 0.1);
  // A tenth of the picture to either side is allowed, which tells the middle from a corner without
  // depending on rounding to whole raster pixels.
  EXPECT_NEAR(pixel.y(), size.height() / 2.0, size.height() * 0.1);
  EXPECT_EQ(writer().pageCount(), 1);
  writer().discard();
}

TEST_F(AnnotationPages, anAgricultureLayerWithoutColourFilterGetsNoPages) {
  open(ProductId::VELMORAOSTREL);
  ImageLayerItem* layer =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(layer, nullptr);
  const QGeoCoordinate centre = layer->boundingBox().center();
  annotate(*layer, pointAt(centre.latitude(), centre.longitude()), "P", QColor("#ff5252"));
  exportLayersPdf::AnnotationsData data;
  data.capabilities = capabilities();
  data.withBasemap = false;
  // A layer without a filter counts as handled, not as an error: the call succeeds and adds
  // nothing.
  EXPECT_TRUE(exportLayersPdf::renderAnnotations(*layer, data, *m_project->imageManager(), writer(),
                                                 renderer(), feedback(), 0.3f,
                                                 {QColor("#ff5252")}));
  EXPECT_EQ(writer().pageCount(), 0);
  // The filter is the one thing that changes between the two calls, so the page counted below is
  // owed to it.
  makeColorFilter(*layer);
  EXPECT_TRUE(exportLayersPdf::renderAnnotations(*layer, data, *m_project->imageManager(), writer(),
                                                 renderer(), feedback(), 0.3f,
                                                 {QColor("#ff5252")}));
  EXPECT_EQ(writer().pageCount(), 1);
  writer().discard();
}

TEST_F(AnnotationPages, noRasterNoAnnotationsOrCancelled) {
  open(ProductId::VELMORAQUILLON);
  ImageLayerItem* bare = bareLayer("Bare");
  // Gives the layer something to show, so the missing raster is what makes the export fail.
  annotate(*bare, pointAt(47.05, 8.05), "P");
  ImageLayerItem* layer =
      rasterLayer(core::testing::brightonOrthomosaic, ImageLayerType::ORTHOMOSAIC);
  ASSERT_NE(layer, nullptr);
  exportLayersPdf::AnnotationsData data;
  data.capabilities = capabilities();
  data.withBasemap = false;
  {
    ProgressSum progress;
    quarn::testing::LogCapture log(LogLevel::ERROR);
    // The one case here that returns false. Its share of progress is still reported in full, so
    // the whole report can reach its end although this layer failed.
    EXPECT_FALSE(exportLayersPdf::renderAnnotations(*bare, data, *m_project->imageManager(),
                                                    writer(), renderer(), progress.feedback, 0.3f,
                                                    {}));
    EXPECT_NEAR(progress.sum(), 0.3, 1e-6);
    // The message has to appear exactly once and name the layer's id.
    EXPECT_EQ(log.count(LogLevel::ERROR, "Export: Image layer requires map image data: " +
                                             bare->idAsString().toStdString()),
              1u);
  }
  {
    // The raster layer has no annotation yet at this point, so the order of these blocks matters.
    ProgressSum progress;
    EXPECT_TRUE(exportLayersPdf::renderAnnotations(*layer, data, *m_project->imageManager(),
                                                   writer(), renderer(), progress.feedback, 0.3f,
                                                   {}));
    // Exactly zero: a layer with nothing to show reports no progress, unlike the failing one
    // above.
    EXPECT_EQ(progress.sum(), 0.0);
  }
  // With an annotation in place, the cancellation is the remaining reason for the next call to add
  // no page.
  annotate(
      *layer,
      pointAt(layer->boundingBox().center().latitude(), layer->boundingBox().center().longitude()),
      "P");
  feedback().cancel();
  EXPECT_TRUE(exportLayersPdf::renderAnnotations(*layer, data, *m_project->imageManager(), writer(),
                                                 renderer(), feedback(), 0.3f, {}));
  // The same writer served all three calls, so this one check covers the failed, the empty and the
  // cancelled export.
  EXPECT_EQ(writer().pageCount(), 0);
  writer().discard();
}

}  // namespace
