// The zonation sidebar and the preview over a map (QtLocation without
// basemap) on the application's OpenGL 4.1 core context. The map-image
// service's part, the zone raster as an image of the image provider, is
// played by the test from the renderer's own tiles.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <memory>

#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/image/ImageProvider.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/services/ZonationBackend.h"
#include "domain/zonation/services/ZonationLayerFactory.h"
#include "domain/zonation/services/ZonationQml.h"
#include "domain/zonation/services/ZonationRenderer.h"
#include "domain/zonation/testing/ZoneGeometries.h"
#include "testing/JourneyTesting.h"
#include "testing/WindowTesting.h"

namespace {

using namespace zonationTesting;

// Loads the zonation QML pages into real windows and checks what a user would see: pixel colours
// for the map preview, and label texts, positions and enabled states for the sidebar and zone
// table. A test builds a backend or layer, hands it to QML as a context property, loads a small
// wrapper window through the fixture, then finds items by object name and reads them or types into
// them. Context properties have to be set before loading, because the wrappers read them while
// being created. The constant exists for its initialiser, which sets the surface format during
// static initialisation, ahead of the tests.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Sums the distances of the three colour channels, ignoring alpha, so the result runs from 0 to
// 765. Pure red against #ff6600 gives 0 + 102 + 0 = 102.
int difference(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
         std::abs(qBlue(pixel) - colour.blue());
}

class ZonationWindowTest : public indexTesting::IndexLayersTest {
 protected:
  // The application's style, whose fonts the sidebar's widths are made for.
  static void SetUpTestSuite() {
    // Qt Quick Controls fixes its style when the controls are first loaded, so this runs once per
    // suite, before a page is opened.
    QQuickStyle::setStyle("Material");
    core::QmlRegistrator().registerTypes();  // the types the pages declare their inputs by
  }
  // The base fixture goes first. The GDAL drivers and the QML resources follow, because tests
  // write and read rasters and load pages from qrc:/zonation/. GDALAllRegister may be repeated for
  // each test without harm.
  void SetUp() override {
    IndexLayersTest::SetUp();
    GDALAllRegister();
    zonation::initQmlResources();
  }
  void TearDown() override {
    // Destroys the windows, their bindings and an image provider holding m_manager before the base
    // class takes its own state down.
    m_engine.reset();
    IndexLayersTest::TearDown();
  }

  // Returns null when the QML fails to parse or create, when its root is not a window, or when the
  // window is not exposed within Qt's default timeout, so callers assert on the result. The engine
  // adds a root object per successful load, hence last(). The engine keeps ownership of the
  // window, and the pointer is valid until m_engine is reset.
  QQuickWindow* load(const QByteArray& qml) {
    m_engine->loadData(qml);
    if (m_engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().last());
    if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }

  // The zonation sidebar page over `backend`, made with its inputs as the
  // sidebar frame makes its pages.
  QQuickWindow* showSidebar(ZonationBackend& backend) {
    // The context does not take ownership: the backend stays with the calling test and has to live
    // as long as the page is used.
    m_engine->rootContext()->setContextProperty("theBackend", &backend);
    return load(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 320; height: 420; visible: true
          QtObject { id: controller; property var backend: theBackend
                     function generateZonation() {} }
          Loader {
            objectName: "sidebar"; anchors.fill: parent
            Component.onCompleted: setSource("qrc:/zonation/Zonation.qml",
                                             { project: null, zonation: controller })
          }
        })");
  }

  // The sidebar's zone table of `zones`, in the units the helper follows, as
  // wide as the sidebar leaves it (360 pixels less its margins).
  QQuickWindow* showZoneTable(ZonationLayerItem* zones) {
    m_engine->rootContext()->setContextProperty("theZones", zones);
    // The page gets the shared helper itself, so a change of units made after loading can reach a
    // table that is already open.
    m_engine->rootContext()->setContextProperty("theUnits", MeasurementSystemHelper::instance());
    return load(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 336; height: 240; visible: true
          Loader {
            anchors.fill: parent
            Component.onCompleted: setSource("qrc:/zonation/ZoneTable.qml",
                                             { zoneLayer: theZones, measurementSystem: theUnits })
          }
        })");
  }

  // GoogleTest makes a new fixture object for each test, so context properties, image providers
  // and windows do not carry over from one test to the next.
  std::unique_ptr<QQmlApplicationEngine> m_engine = std::make_unique<QQmlApplicationEngine>();
};

// Follows a layer from its zones to screen pixels: render it, publish its raster under the layer's
// id, show it through the overlay, then sample the grabbed window at positions given in metres.
TEST_F(ZonationWindowTest, thePreviewShowsTheZoneColoursWhereTheZonesAre) {
  // One id ties the parts together: the layer, the renderer, the image in the manager and the
  // image source all use it. With a different id in one of them the overlay would ask for an image
  // that is not there.
  const QUuid id = QUuid::createUuid();
  std::unique_ptr<ZonationLayerItem> item = ZonationLayerFactory().createLayer(
      edition::noEdition(), ringAndIsland(), m_manager, {}, id, "zon_preview.zip", "Zonation");
  item->setDataFolder(data());
  bool rendered = false;
  // The callback comes with the outcome and sets the flag by reference, so the test has to wait
  // here. A render reporting false leaves the flag unset and ends as a failure after the full 60
  // seconds.
  item->renderIntoFile({}, [&rendered](bool ok) { rendered = ok; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return rendered; }, 60000));

  // What the map-image service serves for the layer: its raster as an image.
  ZonationRenderer renderer(item->zoneData(), id, data(), "unused", nullptr);
  // The same geometry sizes the tile and converts the polygons, which keeps both in one pixel
  // frame. A single tile at offset (0, 0) with the full geometry size yields the whole raster as
  // one image.
  const auto geometry = renderer.calculateGeometry();
  auto polygons = renderer.convertPolygons(geometry).polygons;
  m_manager->addQImage(application::Uuid(id),
                       renderer.renderTile(geometry, polygons, QPoint(0, 0), geometry.size));
  // Comes after addQImage, so that the image is already in the manager when the layer's source
  // starts to name it.
  item->mapImageData()->updateImageSource(id);

  auto* provider = new ImageProvider;  // the engine owns it
  // The manager is set and the provider registered before loading, since image URLs are resolved
  // through the engine's providers once the page asks for them.
  provider->setCurrentImageManager(m_manager);
  m_engine->addImageProvider(ImageProvider::imageProviderId(), provider);
  m_engine->rootContext()->setContextProperty("thePreview", item.get());
  const QGeoCoordinate centre = item->boundingBox().center();
  // The preview starts as null and is handed over later by showPreview, which allows a grab of the
  // bare map first. The centre is written with nine decimals because arg's default of six
  // significant digits would leave four decimals on a two-digit latitude, an error of up to
  // several metres.
  QQuickWindow* window = load(QStringLiteral(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import QtLocation 5.15
      import QtPositioning 5.15
      Window {
        width: 640; height: 480; visible: true
        QtObject { id: backend; property var generatedZonationLayerItem: null }
        QtObject { id: controller; objectName: "controller"; property var backend: backend }
        Map {
          id: map; objectName: "map"; anchors.fill: parent
          color: "#e8e8e8"; copyrightsVisible: false
          plugin: Plugin { name: "itemsoverlay" }
          center: QtPositioning.coordinate(%1, %2); zoomLevel: 17
        }
        Loader {
          // Made with its inputs, as the map overlay host makes its overlays.
          Component.onCompleted: setSource("qrc:/zonation/ZonateMapOverlay.qml",
                                           { map: map, project: null, zonation: controller })
        }
        function showPreview() { backend.generatedZonationLayerItem = thePreview }
      })")
                                  .arg(centre.latitude(), 0, 'f', 9)
                                  .arg(centre.longitude(), 0, 'f', 9)
                                  .toUtf8());
  ASSERT_NE(window, nullptr);
  auto* map = desktop::testing::findItem(window->contentItem(), "map");
  ASSERT_NE(map, nullptr);
  // Both the first grab and the later fromCoordinate calls depend on an initialised map, so the
  // test does not go on until it reports ready.
  ASSERT_TRUE(QTest::qWaitFor([&] { return map->property("mapReady").toBool(); }, 5000));
  const QImage before = desktop::testing::grab(*window);
  QMetaObject::invokeMethod(window, "showPreview");
  // Gives the event loop time to create the overlay, fetch its image and draw it before the frame
  // under test is taken.
  QTest::qWait(300);
  const QImage frame = desktop::testing::grab(*window);
  desktop::testing::saveScreenshot("Zonation_preview", frame);

  // Turns metres into a coordinate, asks the map for its position and scales that to the grabbed
  // image. The map fills the window, so map and window positions agree. They are logical pixels
  // while the image has device pixels: at a ratio of 2, (100, 80) is read at (200, 160). The false
  // argument turns off clipping to the viewport.
  const auto pixelAt = [&](double east, double north) {
    const auto position = ringFromMetres({{east, north}})[0];
    QPointF pixel;
    QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, pixel),
                              Q_ARG(QGeoCoordinate, QGeoCoordinate(position.lat, position.lng)),
                              Q_ARG(bool, false));
    const qreal ratio = frame.devicePixelRatio();
    return frame.pixel(int(pixel.x() * ratio), int(pixel.y() * ratio));
  };
  struct Case {
    const char* where;
    double east, north;
    QColor colour;
  };
  // Each area is sampled at two separate points, so a raster that is displaced or wrongly scaled
  // can show up as a wrong colour at one of them even if the other still matches.
  const Case cases[] = {{"ring", 25, 25, QColor("#ff0000")},
                        {"ring, other side", 175, 180, QColor("#ff0000")},
                        {"island", 100, 100, QColor("#ff6600")},
                        {"island corner", 60, 140, QColor("#ff6600")},
                        {"outside", -40, -40, QColor("#e8e8e8")},
                        {"outside, north-east", 240, 240, QColor("#e8e8e8")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // The limit of 30 leaves room for blending and rounding yet keeps the colours apart: red and
    // orange differ by 102, and the grey background is 487 from red and 385 from orange.
    EXPECT_LE(difference(pixelAt(c.east, c.north), c.colour), 30);
  }
  // The bare map has its plain background at the centre, which shows that the zone colours found
  // above came with the preview. Nothing is blended there, so the limit is tighter.
  EXPECT_LE(difference(before.pixel(before.width() / 2, before.height() / 2), QColor("#e8e8e8")),
            6);
}

TEST_F(ZonationWindowTest, theSidebarOffersTheBackendsChoices) {
  indexTesting::writeBandsRaster(root() + "/index.tif", {quarn::image::BandType::UNKNOWN});
  // Both layers use the same one-band file and differ in name. The sidebar is expected to
  // preselect the first one added.
  addSourceLayer(root() + "/index.tif", "NDVI");
  addSourceLayer(root() + "/index.tif", "DSM");
  // These objects are declared ahead of the backend that is given them, so they are destroyed
  // after it.
  const quarn::config::Config config;
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  ZonationBackend backend(config, m_manager, progress, notices, usageEvents, m_layers.get(),
                          nullptr, folders(), nullptr);
  QQuickWindow* window = showSidebar(backend);
  ASSERT_NE(window, nullptr);
  QTest::qWait(100);
  desktop::testing::saveScreenshot("Zonation_sidebar", desktop::testing::grab(*window));
  auto* classes = desktop::testing::findItem(window->contentItem(), "zonationClasses");
  ASSERT_NE(classes, nullptr);
  EXPECT_EQ(classes->property("currentText").toString(), "2");
  // Six entries starting at 2 offer the class numbers 2 to 7.
  EXPECT_EQ(classes->property("count").toInt(), 6);
  auto* source = desktop::testing::findItem(window->contentItem(), "zonationSourceLayer");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->property("currentText").toString(), "NDVI");
  // Changes the control and reads the backend, so the page has to pass the choice on. Index 3
  // stands for 3 + 2 = 5 classes.
  classes->setProperty("currentIndex", 3);
  EXPECT_EQ(backend.selectedClassIndex(), 3);
  EXPECT_EQ(backend.getSelectedClassNumber(), 5);
  auto* apply = desktop::testing::findItem(window->contentItem(), "zonationApply");
  ASSERT_NE(apply, nullptr);
  // Nothing has been generated in this test, so there is no result to apply.
  EXPECT_FALSE(apply->property("enabled").toBool());
}

// Each column of the zone table in one unit, named in its header, and the
// unit following the user's system; in German the headers translated and the
// figures written with the German separators.
TEST_F(ZonationWindowTest, theZoneTableShowsEachColumnInOneNamedUnit) {
  Product::setInstance(std::make_unique<application::testing::TestEdition>(
      "VelmoraOstrel", application::ProductId::VELMORAOSTREL));
  LocalizationService units(QStringLiteral("VelmoraOstrel"));
  units.setMeasurementSystem(application::MeasurementSystem::METRIC);
  // The page follows the shared helper, and the helper follows this service. Setting the system on
  // the service later in the loop is what switches the open table.
  MeasurementSystemHelper::instance()->connectLocalizationService(&units);
  std::unique_ptr<ZonationLayerItem> item = ZonationLayerFactory().createLayer(
      application::testing::capabilitiesOf(application::ProductId::VELMORAOSTREL), fieldAndPond(),
      m_manager, {}, QUuid::createUuid(), "zon_table.zip", "Zonation");
  item->setDataFolder(data());
  QQuickWindow* window = showZoneTable(item.get());
  ASSERT_NE(window, nullptr);
  // A missing item yields "(none)", so it fails as a readable text mismatch instead of a null
  // access.
  const auto shown = [&](const char* name) {
    QQuickItem* label = desktop::testing::findItem(window->contentItem(), name);
    return label ? label->property("text").toString() : QStringLiteral("(none)");
  };
  struct Case {
    const char* picture;
    const char* locale;
    localization::Language language;
    application::MeasurementSystem system;
    const char* area;
    const char* rate;
    const char* zone0;
    const char* zone1;
    const char* total;
  };
  // The unit holds for the whole column: 39600 m² stays in square metres beside the 400 m² zone,
  // though alone it would be 3.96 ha. In feet, 400 m² × 10.76391 gives 4305.564. The rate keeps
  // hectares or acres whatever the area column uses.
  const Case cases[] = {
      {"metric", "C", localization::Language::EN_US, application::MeasurementSystem::METRIC,
       "Area [m²]", "Rate [units/ha]", "39600.000", "400.000", " units"},
      {"imperial", "C", localization::Language::EN_US, application::MeasurementSystem::IMPERIAL,
       "Area [ft²]", "Rate [units/ac]", "426250.853", "4305.564", " units"},
      {"de", "de_DE", localization::Language::DE_DE, application::MeasurementSystem::METRIC,
       "Fläche [m²]", "Rate [Einheiten/ha]", "39.600,000", "400,000", " Einheiten"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const localization::testing::ScopedLanguage language(QLocale(c.locale), c.language);
    // Lives for one pass of the loop. The English cases install no translator and show the source
    // texts.
    QTranslator translator;
    const bool german = c.language == localization::Language::DE_DE;
    if (german) {
      ASSERT_TRUE(translator.load(LocalizationService::qmFileName(c.language), ":/"));
      QCoreApplication::installTranslator(&translator);
    }
    units.setMeasurementSystem(c.system);
    // Locale, translator and units are all in place by now, because retranslate re-evaluates the
    // bindings of the open page against whatever is current.
    m_engine->retranslate();
    QTest::qWait(50);
    EXPECT_EQ(shown("zoneAreaHeader"), QString::fromUtf8(c.area));
    EXPECT_EQ(shown("zoneRateHeader"), QString::fromUtf8(c.rate));
    EXPECT_EQ(shown("zoneArea0").toStdString(), c.zone0);
    EXPECT_EQ(shown("zoneArea1").toStdString(), c.zone1);
    EXPECT_TRUE(shown("zonesTotalAmount").endsWith(QString::fromUtf8(c.total)))
        << shown("zonesTotalAmount").toStdString();
    // The headers lie side by side inside the table's width.
    double right = 0;
    // The names are listed from left to right, since each header is compared with the right edge
    // of the one before it.
    for (const char* header : {"zoneNameHeader", "zoneIndexHeader", "zoneAreaHeader",
                               "zoneRateHeader", "zoneAmountHeader"}) {
      QQuickItem* label = desktop::testing::findItem(window->contentItem(), header);
      ASSERT_NE(label, nullptr) << header;
      // Measures the text's content width, not the label's own width, so text spilling out of a
      // narrow column counts. A label at 100 with 60 pixels of text ends at 160, and a next header
      // starting at 155 fails.
      const QRectF box = label->mapRectToScene(
          QRectF(0, 0, label->property("contentWidth").toDouble(), label->height()));
      EXPECT_GE(box.left(), right) << header << " runs into the header before it";
      EXPECT_LE(box.right(), window->width()) << header << " reaches out of the table";
      right = box.right();
    }
    desktop::testing::saveScreenshot(QStringLiteral("Zonation_table_") + c.picture,
                                     desktop::testing::grab(*window));
    // Removed while the translator still exists, so that later pages go back to the source texts.
    if (german) QCoreApplication::removeTranslator(&translator);
  }
  // Ends on metric whatever the last case used, because the helper is shared with the other tests.
  units.setMeasurementSystem(application::MeasurementSystem::METRIC);
}

// A row reads area, rate and amount with the same decimals: 0.20329 ha at
// 120 units/ha shows as 0.203 ha and 24.395 units, and the total follows.
TEST_F(ZonationWindowTest, theZoneTableShowsAreaRateAndAmountWithTheSameDecimals) {
  Product::setInstance(std::make_unique<application::testing::TestEdition>(
      "VelmoraOstrel", application::ProductId::VELMORAOSTREL));
  // The C locale fixes the decimal point, so the expected figures do not depend on the machine's
  // settings.
  const localization::testing::ScopedLanguage language(QLocale::c(),
                                                       localization::Language::EN_US);
  LocalizationService units(QStringLiteral("VelmoraOstrel"));
  units.setMeasurementSystem(application::MeasurementSystem::METRIC);
  MeasurementSystemHelper::instance()->connectLocalizationService(&units);
  ZoneData::LatLngGroup zones;
  zones.geometries.push_back(zone(rectangle(0, 0, 40, 50.8225), 0.2));  // 2032.9 m²
  zones.geometries.push_back(zone(rectangle(100, 0, 200, 100), 0.8));   // 1 ha
  std::unique_ptr<ZonationLayerItem> item = ZonationLayerFactory().createLayer(
      application::testing::capabilitiesOf(application::ProductId::VELMORAOSTREL), zones,
      m_manager, {}, QUuid::createUuid(), "zon_row.zip", "Zonation");
  item->setDataFolder(data());
  // The conversion reads 120 in the helper's current system, so metric has to be set before this
  // call. The rate is given before the page opens, and the table shows it from the start.
  ASSERT_TRUE(item->setZoneRate(0, MeasurementSystemHelper::rateToUnitsPerArea(120.0)));
  QQuickWindow* window = showZoneTable(item.get());
  ASSERT_NE(window, nullptr);
  const auto shown = [&](const char* name) {
    QQuickItem* label = desktop::testing::findItem(window->contentItem(), name);
    return label ? label->property("text").toString() : QStringLiteral("(none)");
  };
  EXPECT_EQ(shown("zoneAreaHeader").toStdString(), "Area [ha]");
  EXPECT_EQ(shown("zoneArea0").toStdString(), "0.203");
  EXPECT_EQ(shown("zoneRate0").toStdString(), "120.000");
  // Shows that the amount comes from the unrounded area: 0.20329 × 120 = 24.3948, shown as 24.395,
  // while the displayed 0.203 would give 24.360.
  EXPECT_EQ(shown("zoneAmount0").toStdString(), "24.395");
  EXPECT_EQ(shown("zoneArea1").toStdString(), "1.000");
  // The second zone was given no rate, so it adds nothing and the total equals the first zone's
  // amount. The areas do add up: 0.20329 + 1 = 1.20329, shown as 1.203.
  EXPECT_EQ(shown("zoneAmount1").toStdString(), "0.000");
  EXPECT_EQ(shown("zonesTotalAmount").toStdString(), "Total amount: 24.395 units");
  EXPECT_EQ(item->totalAreaText().toStdString(), "1.203");
}

// A number of classes counts as it is typed: what the field shows is what
// Generate makes, or Generate is refused with the reason.
TEST_F(ZonationWindowTest, aTypedNumberOfClassesCountsWithoutReturn) {
  indexTesting::writeBandsRaster(root() + "/index.tif", {quarn::image::BandType::UNKNOWN});
  addSourceLayer(root() + "/index.tif", "NDVI");
  const quarn::config::Config config;
  ProgressService progress;
  NotificationService notices;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  ZonationBackend backend(config, m_manager, progress, notices, usageEvents, m_layers.get(),
                          nullptr, folders(), nullptr);
  QQuickWindow* window = showSidebar(backend);
  ASSERT_NE(window, nullptr);
  auto* classes = desktop::testing::findItem(window->contentItem(), "zonationClasses");
  auto* generate = desktop::testing::findItem(window->contentItem(), "zonationGenerate");
  ASSERT_TRUE(classes && generate);
  // Typing goes to the control's content item, its text field, and not to the control itself.
  auto* field = classes->property("contentItem").value<QQuickItem*>();
  // A missing label and a hidden one both read as empty, so an empty expectation means that no
  // reason is visible to the user.
  const auto problem = [&] {
    QQuickItem* label = desktop::testing::findItem(window->contentItem(), "zonationClassProblem");
    return label && label->isVisible() ? label->property("text").toString() : QString();
  };
  struct Case {
    const char* typed;
    QString problem;
    int classes;  // generated; 0: none can be
  };
  // The entries run one after another on the same page. Each valid number follows a refused one,
  // so the test also covers the message going away and Generate being enabled again.
  const Case cases[] = {{"1", "At least 2 zones are needed.", 0},
                        {"5", "", 5},
                        {"50", "At most 7 zones can be made.", 0},
                        {"3", "", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(desktop::testing::typeInto(field, c.typed));
    QTest::qWait(50);
    EXPECT_EQ(problem(), c.problem);
    EXPECT_EQ(generate->isEnabled(), c.classes > 0);
    // For a refused entry the backend's number is left unchecked, since Generate is disabled and
    // cannot use it.
    if (c.classes > 0) {
      EXPECT_EQ(backend.getSelectedClassNumber(), c.classes);
    }
  }
}

// A rate reached with Tab takes what is typed, and is the zone's.
TEST_F(ZonationWindowTest, aRateReachedWithTabTakesWhatIsTyped) {
  Product::setInstance(std::make_unique<application::testing::TestEdition>(
      "VelmoraOstrel", application::ProductId::VELMORAOSTREL));
  const localization::testing::ScopedLanguage language(QLocale::c(),
                                                       localization::Language::EN_US);
  LocalizationService units(QStringLiteral("VelmoraOstrel"));
  units.setMeasurementSystem(application::MeasurementSystem::METRIC);
  MeasurementSystemHelper::instance()->connectLocalizationService(&units);
  std::unique_ptr<ZonationLayerItem> item = ZonationLayerFactory().createLayer(
      application::testing::capabilitiesOf(application::ProductId::VELMORAOSTREL), ringAndIsland(),
      m_manager, {}, QUuid::createUuid(), "zon_rates.zip", "Zonation");
  item->setDataFolder(data());
  QQuickWindow* window = showZoneTable(item.get());
  ASSERT_NE(window, nullptr);
  auto* first = desktop::testing::findItem(window->contentItem(), "zoneRate0");
  auto* second = desktop::testing::findItem(window->contentItem(), "zoneRate1");
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(desktop::testing::typeInto(first, "120"));
  // Tab has two effects here: it leaves the first field, whose 120 is checked on the zone below,
  // and it moves the focus on. The keys after it go to whichever item has the focus, hence the
  // wait.
  QTest::keyClick(window, Qt::Key_Tab);
  ASSERT_TRUE(QTest::qWaitFor([&] { return second->hasActiveFocus(); }, 5000));
  // No key clears the field first. The digits have to replace the text it held, otherwise they
  // would be mixed into the old figure and the result would not read 80.000.
  QTest::keyClick(window, Qt::Key_8);
  QTest::keyClick(window, Qt::Key_0);
  // Leaving the second field completes its entry, and the typed 80 is then shown with three
  // decimals.
  QTest::keyClick(window, Qt::Key_Tab);
  QTest::qWait(50);
  EXPECT_EQ(second->property("text").toString(), "80.000");
  const QVector<MapZone*> zones = item->mapZones();
  // Reads the rates from the layer and converts them back to units per hectare, which shows that
  // the typed values reached the zones and not just the text fields.
  EXPECT_DOUBLE_EQ(MeasurementSystemHelper::ratePerArea(zones[0]->rate(), 3), 120.0);
  EXPECT_DOUBLE_EQ(MeasurementSystemHelper::ratePerArea(zones[1]->rate(), 3), 80.0);
  EXPECT_EQ(zones[1]->amountAsString(), "80.000");  // 80 per hectare over 1 ha
}

}  // namespace
