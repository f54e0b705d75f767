/*
 * Checks how GeoJSON files and geotagged photos become annotations, and which rules guard deleting
 * and exploding them. The fixture connects a backend to a controller, a notification service and a
 * busy state, all working on a data folder of the test. A test first installs an edition, writes
 * or picks its input files and calls the backend. It then reads the result from the model rows,
 * the collected notice codes and the files left in the data folder. The helpers at the top produce
 * independent reference values: file digests, and GPS positions read by the exiv2 tool.
 */
#include "domain/core/services/annotation/AnnotationImport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/tests/OwnerLayer.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::AnnotationDisplayState;
using application::GeometryType;
using geometry::VisualGeometryType;
using notification::Code;
using quarn::log::LogLevel;

// Gives an empty array when the file can't be opened, and the 32 raw digest bytes otherwise. The
// tests compare digests to show that a file was copied byte for byte or was left untouched.
QByteArray sha256(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&file);
  return hash.result();
}

// Signed degrees of one GPS tag pair as exiv2 prints its raw rationals.
double exiv2Degrees(const QString& path, const QString& tag) {
  QProcess exiv2;
  // With -Pkv a line holds a key and its value, and -g keeps the keys that match the pattern.
  // "GPSLatitude" also matches "GPSLatitudeRef", so one run gives both the rationals and the
  // hemisphere.
  exiv2.start("exiv2", {"-Pkv", "-g", "GPS" + tag, path});
  exiv2.waitForFinished(30000);
  double value = 0.0;
  bool negative = false;
  for (const QString& line : QString::fromUtf8(exiv2.readAllStandardOutput()).split('\n')) {
    // simplified() collapses the column padding, so the number of parts tells the lines apart: two
    // for the hemisphere letter, four for the key with degrees, minutes and seconds.
    const QStringList parts = line.simplified().split(' ');
    if (parts.size() == 2 && parts[0].endsWith(tag + "Ref")) {
      negative = parts[1] == "S" || parts[1] == "W";
    } else if (parts.size() == 4 && parts[0].endsWith(tag)) {
      double scale = 1.0;
      // The divisor runs 1, 60, 3600. For "50/1 49/1 3000/100" the sum is 50 + 49/60 + 30/3600 =
      // 50.825.
      for (int i = 1; i < 4; ++i, scale *= 60.0) {
        const QStringList ratio = parts[i].split('/');
        value += ratio[0].toDouble() / ratio[1].toDouble() / scale;
      }
    }
  }
  // The sign is applied after the loop, so it doesn't matter whether the hemisphere line comes
  // before or after the value line.
  return negative ? -value : value;
}

// A position counts as known once either coordinate reaches a magnitude of 1 degree, so a point
// close to latitude 0 and longitude 0 is taken as no position at all.
TEST(GeotaggedPositions, aPositionNearZeroOrNotANumberIsNone) {
  struct Case {
    double latitude, longitude;
    bool known;
  };
  // The pairs sit on both sides of the limit: (-0.99, 0.99) is refused while (1.0, 0.0) and (0.0,
  // -1.0) pass, so 1 itself is included. One NaN is enough to refuse a pair, even beside a valid
  // 47.0.
  const Case cases[] = {{0.5, 0.5, false}, {0.0, 0.0, false}, {-0.99, 0.99, false},
                        {1.0, 0.0, true},  {0.0, -1.0, true}, {50.8, -0.1, true},
                        {NAN, 8.0, false}, {47.0, NAN, false}};
  for (const Case& c : cases) {
    // The loop checks every case on the same source line, so the trace is what identifies the
    // failing pair.
    SCOPED_TRACE(testing::Message() << c.latitude << ", " << c.longitude);
    EXPECT_EQ(annotations::hasGpsPosition(c.latitude, c.longitude), c.known);
  }
}

// The backend over a controller of a storage folder of the test; the
// edition is installed by each test.
class AnnotationImportTest : public application::testing::CoreFoldersTest {
 protected:
  // The folder has to exist before a test writes its input there, and the layer must know it
  // before the controller saves anything. The backend gets its controller last, when both are
  // ready.
  void SetUp() override {
    CoreFoldersTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(data()));
    layer.setDataFolder(data());
    // Records the notices in the order they are raised. A null pointer carries no notice and is
    // skipped, so the list can be compared directly with the expected codes.
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) notices.push_back(*notice);
                     });
    backend.setAnnotationController(&controller);
  }
  void useEdition(application::ProductId id) {
    // Assigns into the existing capabilities object that the controller and backend were built
    // with. That lets a test change the edition halfway, as the photo test does, without building
    // a new backend.
    capabilities() = application::testing::capabilitiesOf(id);
  }
  // File names are appended to this path directly, so it has to end with a separator.
  QString data() const { return folders().dataFolder(); }
  void writeText(const QString& name, const QByteArray& text) {
    QFile file(data() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The QFile destructor flushes and closes the file on return, so an import started right after
    // reads the full text.
    file.write(text);
  }
  // Sorted by name and without subfolders, so that two listings taken at different times can be
  // compared as they are.
  QStringList dataFiles() const { return QDir(data()).entryList(QDir::Files, QDir::Name); }
  std::vector<Code> codes() const {
    std::vector<Code> result;
    for (const NotificationData& notice : notices) result.push_back(notice.code);
    return result;
  }
  // Lists the names in row order, which the tests use to check the order of insertion too. A
  // controller without a model gives an empty list.
  QStringList names() const {
    QStringList result;
    const AnnotationModel* model = controller.annotationModel();
    for (int row = 0; model && row < model->rowCount(); ++row) {
      result << model->getAnnotation(row)->displayName();
    }
    return result;
  }

  // The order of the members matters. The backend is built from references and pointers to the
  // ones above it, so they must be constructed before it and destroyed after it.
  MapService mapService{settings()};
  OverlayController overlayController;
  annotationtest::OwnerLayer layer;
  AnnotationController controller{"", AnnotationDisplayState::VISIBLE, capabilities(), &layer};
  NotificationService m_notices;  // where the backend raises its notices
  application::mixpanel::testing::MixpanelEventRecorder
      m_usageEvents;  // where it records its usage
  BusyStateController m_busy{0, nullptr};  // what the imports show busy on
  AnnotationBackend backend{capabilities(), overlayController, mapService, settings(),
                            m_notices,      m_usageEvents,     &m_busy,    nullptr};
  std::vector<NotificationData> notices;
  // Declared last and so destroyed first, which ends the connection made in SetUp while the
  // notices list it fills still exists.
  QObject m_receiver;
};

// Builds a FeatureCollection of small polygons beside each other. Without names the properties
// stay empty, which forces the import to find names itself. With a hole, every polygon gets an
// inner ring that lies well inside its outer one.
QByteArray squares(int count, bool named, bool hole) {
  QByteArray json = R"({"type":"FeatureCollection","features":[)";
  for (int i = 0; i < count; ++i) {
    // Squares are 0.01 degrees wide and start 0.02 degrees apart, so they never touch. For i = 1
    // the outer ring spans longitude 8.020 to 8.030 and the hole 8.022 to 8.024.
    const double x = 8.0 + 0.02 * i;
    // Chained arg() calls fill the lowest remaining marker first, so their order must follow the
    // numbers. The corner markers %3 and %4 appear several times and are replaced everywhere at
    // once. Both rings repeat their first point at the end, as GeoJSON asks of a polygon ring.
    json +=
        QString(R"(%1{"type":"Feature","properties":{%2},"geometry":{"type":"Polygon",)"
                R"("coordinates":[[[%3,47.0],[%4,47.0],[%4,47.01],[%3,47.01],[%3,47.0]]%5]}})")
            .arg(i ? "," : "")
            .arg(named ? QString(R"("name":"Plot %1")").arg(i) : QString())
            .arg(x, 0, 'f', 3)
            .arg(x + 0.01, 0, 'f', 3)
            .arg(hole ? QString(",[[%1,47.002],[%1,47.004],[%2,47.004],[%2,47.002],[%1,47.002]]")
                            .arg(x + 0.002, 0, 'f', 3)
                            .arg(x + 0.004, 0, 'f', 3)
                      : QString())
            .toUtf8();
  }
  return json + "]}";
}

TEST_F(AnnotationImportTest, unnamedImportsAreNamedAfterTheFile) {
  useEdition(application::ProductId::VELMORAOSTREL);
  writeText("fields.geojson", squares(3, false, false));
  writeText("plot.v2.geojson", squares(1, false, false));
  writeText("named.geojson", squares(2, true, false));
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "named.geojson"));
  // Takes the name "fields" before the file of that name is imported, so the import runs into a
  // name already in use.
  controller.annotationModel()->getAnnotation(0)->setDisplayName("fields");
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "fields.geojson"));
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "plot.v2.geojson"));
  // With "fields" taken, the three unnamed squares continue at 2, 3 and 4. The name of
  // "plot.v2.geojson" is cut at its first dot, which gives "plot", and a single square with a free
  // name gets no number.
  EXPECT_EQ(names(), (QStringList{"fields", "Plot 1", "fields 2", "fields 3", "fields 4", "plot"}));
  EXPECT_TRUE(notices.empty());
  // The selection moves to what was imported last.
  EXPECT_EQ(controller.annotationModel()->selectedAnnotation()->displayName(), QString("plot"));
  // Each import saved the file.
  EXPECT_TRUE(QFile::exists(data() + controller.annotationFileName()));
}

TEST_F(AnnotationImportTest, obstaclesLoseTheirHolesAndFailuresChangeNothing) {
  useEdition(application::ProductId::VELMORAOSTREL);
  writeText("holed.geojson", squares(1, true, true));
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "holed.geojson"),
                                VisualGeometryType::OBSTACLE);
  ASSERT_EQ(controller.annotationModel()->rowCount(), 1);
  const AnnotationItem* obstacle = controller.annotationModel()->getAnnotation(0);
  // An obstacle can't have holes. The import still succeeds with the outer ring and tells the user
  // about the loss through a notice.
  EXPECT_FALSE(obstacle->geometry()->hasHoles());
  EXPECT_EQ(obstacle->geometry()->visualType(), VisualGeometryType::OBSTACLE);
  EXPECT_EQ(codes(), std::vector<Code>{Code::OBSTACLES_HOLES_NOT_SUPPORTED});

  const QString file = controller.annotationFileName();
  // Taken after the good import, so that any write by the failing import below would change the
  // digest.
  const QByteArray before = sha256(data() + file);
  writeText("broken.geojson", "{ not json");
  notices.clear();
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "broken.geojson"));
  EXPECT_EQ(codes(), std::vector<Code>{Code::IMPORT_ANNOTATION_FAILED});
  EXPECT_EQ(notices[0].type, notification::Type::ERROR);
  EXPECT_EQ(controller.annotationModel()->rowCount(), 1);
  EXPECT_EQ(controller.annotationFileName(), file);
  EXPECT_EQ(sha256(data() + file), before);
}

TEST_F(AnnotationImportTest, theBackgroundImportMergesOnTheMainThread) {
  useEdition(application::ProductId::VELMORAOSTREL);
  writeText("fields.geojson", squares(2, true, false));
  QFuture<void> future =
      backend.importAnnotationsAsync(QUrl::fromLocalFile(data() + "fields.geojson"));
  // The import holds the busy state it was handed until it has merged.
  EXPECT_EQ(m_busy.activeBusyHandleCount(), 1);
  // qWaitFor keeps processing events while it waits. Work posted to this thread, such as the
  // merge, needs that to run, and a plain blocking wait would hold it up.
  EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 30000));
  EXPECT_FALSE(future.isCanceled());
  // The busy handle is waited for separately, because it may be released a little after the future
  // reports that it has finished.
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_busy.activeBusyHandleCount() == 0; }, 30000));
  EXPECT_FALSE(m_busy.isBlocked());
  EXPECT_EQ(names(), (QStringList{"Plot 0", "Plot 1"}));
  // Items of the model must belong to the thread that uses the model, even though the file was
  // imported in the background.
  EXPECT_EQ(controller.annotationModel()->getAnnotation(0)->thread(), QThread::currentThread());

  // This backend never gets a controller, so there is nothing to import into. The future it
  // returns is already finished and canceled, and a caller needn't wait.
  AnnotationBackend withoutController(capabilities(), overlayController, mapService, settings(),
                                      m_notices, m_usageEvents, nullptr, nullptr);
  QFuture<void> none =
      withoutController.importAnnotationsAsync(QUrl::fromLocalFile(data() + "fields.geojson"));
  EXPECT_TRUE(none.isFinished());
  EXPECT_TRUE(none.isCanceled());
}

TEST_F(AnnotationImportTest, theLastBoundaryTopsCannotBeDeleted) {
  useEdition(application::ProductId::VELMORAOSTREL);
  writeText("one.geojson", squares(1, true, false));
  // No geometry at all counts as deletable.
  EXPECT_TRUE(backend.isDeletable(nullptr));
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "one.geojson"),
                                VisualGeometryType::BOUNDARY_TOPS);
  GeometryItem* tops = controller.annotationModel()->getAnnotation(0)->geometry();
  ASSERT_EQ(tops->visualType(), VisualGeometryType::BOUNDARY_TOPS);
  EXPECT_FALSE(backend.isDeletable(tops));
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "one.geojson"),
                                VisualGeometryType::BOUNDARY_TOPS);
  // The second import adds another boundary top, so the first one is no longer the last and may
  // go.
  EXPECT_TRUE(backend.isDeletable(tops));
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "one.geojson"));
  // Row 2 comes from the third import, which named no type. The rule doesn't hold back such an
  // ordinary annotation.
  EXPECT_TRUE(backend.isDeletable(controller.annotationModel()->getAnnotation(2)->geometry()));
}

TEST_F(AnnotationImportTest, geotaggedPhotosBecomePointsCarryingACopy) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  if (QStandardPaths::findExecutable("exiv2").isEmpty()) GTEST_SKIP() << "no exiv2";
  useEdition(application::ProductId::VELMORAOSTREL);
  const QDir images(QDir(QUARN_SHARED_DATA_DIR).filePath("brighton-beach-dji/images"));
  QList<QUrl> urls;
  QStringList paths;
  // Sorting by name makes row n of the model match paths[n] in the checks below.
  for (const QString& name : images.entryList({"*.JPG"}, QDir::Files, QDir::Name)) {
    paths << images.filePath(name);
    urls << QUrl::fromLocalFile(images.filePath(name));
  }
  ASSERT_EQ(paths.size(), 18);
  const QString noPosition =
      QDir(QUARN_SHARED_DATA_DIR).filePath("dji-mini3pro-chessboard/DJI_0218.JPG");
  // Placed in the middle of the list, so the test also shows that a photo without a position
  // doesn't stop the ones after it: 19 files go in and 18 rows come out.
  urls.insert(5, QUrl::fromLocalFile(noPosition));

  quarn::testing::LogCapture log;
  backend.importGeoTaggedImagesAsPointAnnotations(urls);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "No GPS data found in file '" + noPosition.toStdString()),
            1u);
  ASSERT_EQ(codes(),
            std::vector<Code>{Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_PARTIALLY_IMPORTED});
  EXPECT_EQ(notices[0].type, notification::Type::ALERT);
  const AnnotationModel& model = *controller.annotationModel();
  ASSERT_EQ(model.rowCount(), 18);
  for (int row = 0; row < 18; ++row) {
    SCOPED_TRACE(paths[row].toStdString());
    const AnnotationItem* annotation = model.getAnnotation(row);
    // Names follow the photo files, from DJI_0018 for row 0 to DJI_0035 for row 17.
    EXPECT_EQ(annotation->displayName(), QString("DJI_%1").arg(18 + row, 4, 10, QChar('0')));
    EXPECT_EQ(annotation->geometryType(), GeometryType::POINT);
    const QGeoCoordinate position = annotation->geometry()->geoPolygons().at(0).path().at(0);
    // The tolerance of 1e-7 degrees is about one centimetre of latitude, so rounding passes but a
    // lost fraction of a second doesn't.
    EXPECT_NEAR(position.latitude(), exiv2Degrees(paths[row], "Latitude"), 1e-7);
    EXPECT_NEAR(position.longitude(), exiv2Degrees(paths[row], "Longitude"), 1e-7);
    ASSERT_EQ(annotation->attachmentModel()->attachments().size(), 1);
    // The copy gets a generated name of 36 hexadecimal digits and hyphens, the length of a UUID
    // without braces, and keeps the extension of the photo.
    const QString copy = annotation->attachmentModel()->attachments()[0].fileName();
    EXPECT_TRUE(QRegularExpression("^ann_att_[0-9a-f-]{36}\\.JPG$").match(copy).hasMatch())
        << copy.toStdString();
    EXPECT_EQ(sha256(data() + copy), sha256(paths[row]));
  }
  EXPECT_EQ(model.selectedAnnotation(), model.getAnnotation(17));
  EXPECT_TRUE(QFile::exists(data() + controller.annotationFileName()));

  // The emergency-response edition keeps no attachments: nothing changes.
  useEdition(application::ProductId::VELMORAQUILLON);
  // The listing is taken after the first import, so it already holds the 18 copies and the
  // annotation file. A single new file would make the later comparison fail.
  const QStringList before = dataFiles();
  notices.clear();
  quarn::testing::LogCapture quillonLog;
  backend.importGeoTaggedImagesAsPointAnnotations(urls);
  EXPECT_EQ(quillonLog.count(LogLevel::NOTICE,
                             "Annotations take no attachments: the images are not imported."),
            1u);
  EXPECT_EQ(model.rowCount(), 18);
  EXPECT_EQ(dataFiles(), before);
  EXPECT_TRUE(notices.empty());
}

TEST_F(AnnotationImportTest, noUsablePhotoShowsTheFailure) {
  useEdition(application::ProductId::VELMORAOSTREL);
  writeText("notaphoto.jpg", "text");
  backend.importGeoTaggedImagesAsPointAnnotations({QUrl::fromLocalFile(data() + "notaphoto.jpg")});
  EXPECT_EQ(codes(), std::vector<Code>{Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_FAILED});
  EXPECT_EQ(controller.annotationModel()->rowCount(), 0);
  // The input is still the sole file: a failed import leaves neither a copied photo nor an
  // annotation file behind.
  EXPECT_EQ(dataFiles(), QStringList{"notaphoto.jpg"});
}

// Descriptions and attachments stay with the multipolygon: asked first.
TEST_F(AnnotationImportTest, explodingAnAnnotationWithADescriptionAsksFirst) {
  useEdition(application::ProductId::VELMORAOSTREL);
  // One feature made of two squares, 0.1 degrees apart in latitude, with a description that the
  // parts can't inherit.
  QByteArray json =
      R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":)"
      R"({"name":"Field","description":"wheat"},"geometry":{"type":"MultiPolygon",)"
      R"("coordinates":[[[[8.0,47.0],[8.01,47.0],[8.01,47.01],[8.0,47.01],[8.0,47.0]]],)"
      R"([[[8.0,47.1],[8.01,47.1],[8.01,47.11],[8.0,47.11],[8.0,47.1]]]]}}]})";
  writeText("field.geojson", json);
  backend.importAnnotationsSync(QUrl::fromLocalFile(data() + "field.geojson"));
  ASSERT_EQ(controller.annotationModel()->rowCount(), 1);
  // Editing belongs to the annotate state, so the backend is told of the change before the edit
  // starts.
  backend.onProjectStateChanged(application::ProjectState::DEFAULT,
                                application::ProjectState::ANNOTATE);
  backend.editAnnotationStart(controller.annotationModel()->getAnnotation(0)->id());
  ASSERT_EQ(backend.editableAnnotation()->description(), QString("wheat"));
  backend.explodeAnnotation();
  ASSERT_EQ(codes(),
            std::vector<Code>{Code::CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS});
  EXPECT_EQ(notices[0].type, notification::Type::WARNING);
  // Raising the question changes nothing yet; the row count stays at 1 until the user agrees.
  EXPECT_EQ(controller.annotationModel()->rowCount(), 1);
  // Runs the stored callback in place of a click on OK, and that is what carries out the split.
  notices[0].callbacks.at(notification::OK)();
  // The multipolygon stays in its row and the parts follow it, numbered from 0.
  EXPECT_EQ(names(), (QStringList{"Field", "Field 0", "Field 1"}));
  EXPECT_TRUE(controller.annotationModel()->getAnnotation(1)->description().isEmpty());
}

}  // namespace
