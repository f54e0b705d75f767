// The published QML files and the hosts that load them, in a QGuiApplication
// on the X server of xvfb-run.

#include <gtest/gtest.h>

#include <QFile>
#include <QMetaEnum>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/overlay/OverlayQml.h"
#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Style.h"
#include "testing/WindowTesting.h"

namespace {

using application::MapOverlay;
using application::OverlayControllerDialog;

// Qt's messages (console.error of QML among them) while it lives.
class MessageCapture {
 public:
  // Qt takes a plain function as its handler, so the object is reached through the static pointer.
  // That allows one capture at a time: a second would take over the pointer and clear it when
  // destroyed. Messages are collected here and not passed on to the previous handler.
  MessageCapture() {
    s_capture = this, m_previous = qInstallMessageHandler(&MessageCapture::handle);
  }
  // The previous handler is back in place before the pointer is cleared, and handle drops the text
  // if it finds the pointer null.
  ~MessageCapture() {
    qInstallMessageHandler(m_previous);
    s_capture = nullptr;
  }
  QStringList messages() const { return m_messages; }

 private:
  static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (s_capture != nullptr) s_capture->m_messages << text;
  }
  static inline MessageCapture* s_capture = nullptr;
  QtMessageHandler m_previous = nullptr;
  QStringList m_messages;
};

constexpr const char* kWindowHost = "qrc:/overlay/OverlayHost.qml";
constexpr const char* kMapHost = "qrc:/overlay/MapOverlayHost.qml";

// A host's table from the values of an enumeration to their pages.
struct PageTable {
  const char* host;
  const char* property;
  // The table's keys are these values written as decimal strings, since a QML map has string keys.
  QMetaEnum values;
};

const PageTable kPageTables[] = {
    {kMapHost, "pages", QMetaEnum::fromType<application::MapOverlay>()},
    {kWindowHost, "overlayPages", QMetaEnum::fromType<application::WindowOverlay>()},
    {kWindowHost, "dialogPages", QMetaEnum::fromType<OverlayControllerDialog>()},
};

// A fresh host's property.
QVariant hostProperty(QQmlEngine& engine, const char* host, const char* property) {
  QQmlComponent component(&engine, QUrl(host));
  // create() hands the object to the caller, so it is deleted on return, after the property has
  // been read into a QVariant.
  std::unique_ptr<QObject> object(component.create());
  EXPECT_NE(object, nullptr) << component.errorString().toStdString();
  // EXPECT_NE does not end the function, so a host that failed to load yields an invalid QVariant
  // here, which callers see as an empty string or map.
  return object ? object->property(property) : QVariant();
}

// Every page the hosts load, and the hosts.
QStringList publishedPaths(QQmlEngine& engine) {
  QStringList paths{kWindowHost, kMapHost,
                    hostProperty(engine, kWindowHost, "notificationPage").toString()};
  for (const PageTable& table : kPageTables) {
    for (const QVariant& page : hostProperty(engine, table.host, table.property).toMap()) {
      paths << page.toString();
    }
  }
  // A page named by several values is then checked only once.
  paths.removeDuplicates();
  return paths;
}

class OverlayHostTest : public ::testing::Test {
 protected:
  // Runs once before the first test, because the resources and types must be registered before an
  // engine loads a host that uses them. The registrations hold for the whole process.
  static void SetUpTestSuite() {
    overlay::initQmlResources();
    style::registerQmlTypes();  // the host's dim takes the palette's colour
    core::QmlRegistrator().registerTypes();  // the types the hosts declare their inputs by
  }

  // A window showing the overlay host over `controller`.
  QQuickItem* showHost() {
    // Set before the QML is loaded, since onLoaded reads `overlays` as soon as the host is there.
    engine.rootContext()->setContextProperty("overlays", &controller);
    engine.loadData(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        Window {
          width: 640; height: 480; visible: true
          Loader { objectName: "host"; anchors.fill: parent; source: "qrc:/overlay/OverlayHost.qml"
                   onLoaded: item.controller = overlays }
        })");
    // A null result stands for a failed load, a window that was never exposed or a missing host.
    // Callers must check it with ASSERT before going on.
    if (engine.rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    auto* loader = desktop::testing::findItem(window->contentItem(), "host");
    // The item found by name is the Loader; the host is what it loaded.
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
  }

  // Declared before the engine and therefore destroyed after it, so the QML objects that refer to
  // the controller go first.
  OverlayController controller;
  QQmlApplicationEngine engine;
};

TEST_F(OverlayHostTest, everyPublishedFileThatIsCompiledInLoads) {
#ifdef QUARN_EVERY_DESKTOP_QML_FILE_HELD
  GTEST_SKIP() << "this build links every desktop module's QML files into every program";
#endif
  QStringList loaded;
  for (const QString& path : publishedPaths(engine)) {
    // QFile names resources by a leading colon, so the scheme is cut off:
    // "qrc:/overlay/OverlayHost.qml" becomes ":/overlay/OverlayHost.qml".
    if (!QFile::exists(':' + path.mid(4))) continue;  // not part of this program
    SCOPED_TRACE(path.toStdString());
    // The component is only compiled and not created, so a page with required properties can be
    // checked without supplying them.
    QQmlComponent component(&engine, QUrl(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !component.isLoading(); }, 5000));
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    loaded << path;
  }
  // Files that are absent are skipped above, so without these two checks the test would pass with
  // nothing loaded at all.
  EXPECT_TRUE(loaded.contains("qrc:/Workspace/Dialogs/FileDialog.qml"));
  EXPECT_TRUE(loaded.contains("qrc:/overlay/OverlayHost.qml"));
}

TEST_F(OverlayHostTest, everyValueButNoneHasItsPageInItsHost) {
  for (const PageTable& table : kPageTables) {
    SCOPED_TRACE(table.property);
    const QVariantMap pages = hostProperty(engine, table.host, table.property).toMap();
    for (int i = 0; i < table.values.keyCount(); ++i) {
      SCOPED_TRACE(table.values.key(i));
      const QString page = pages.value(QString::number(table.values.value(i))).toString();
      // A page must be missing exactly for -1: a value without an entry gives an empty string, and
      // so does NONE.
      EXPECT_EQ(page.isEmpty(), table.values.value(i) == -1);  // NONE
    }
    // Catches entries beyond the enumeration. With five names, NONE among them, the table must
    // hold four pages.
    EXPECT_EQ(pages.size(), table.values.keyCount() - 1);
  }
}

TEST_F(OverlayHostTest, theFileDialogIsOpenedAndItsAnswerClosesIt) {
  QQuickItem* host = showHost();
  ASSERT_NE(host, nullptr);
  int accepted = 0, rejected = 0;
  // The host reacts to dialogChanged during this call, so its dialog can be read right afterwards
  // without waiting.
  controller.showFileDialog([&](const QUrl&) { ++accepted; }, [&] { ++rejected; });
  auto* dialog = host->property("dialog").value<QObject*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->property("visible").toBool());
  EXPECT_TRUE(dialog->property("selectFolder").toBool());

  // Must be watching before the dialog is rejected, or the destruction could be missed.
  QSignalSpy destroyed(dialog, &QObject::destroyed);
  ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "reject"));
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(accepted, 0);
  // The controller does not reset the dialog on a response, so NONE shows that the host asked for
  // the closing.
  EXPECT_EQ(controller.dialog(), OverlayControllerDialog::NONE);
  // The destruction comes later, from the event loop, which wait() runs for up to two seconds.
  EXPECT_TRUE(destroyed.wait(2000));
  EXPECT_EQ(host->property("dialog").value<QObject*>(), nullptr);
}

// A dialog that is an item, not a pop-up: shown in the middle, over the dim
// that every modal dialog and notice lies on, which takes the page's clicks,
// with the values it was asked for among its required inputs, and closed
// through its own signal.
TEST_F(OverlayHostTest, anItemDialogIsShownWithItsValuesAndClosesThroughItsSignal) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile dialogFile(folder.filePath("ItemDialog.qml"));
  ASSERT_TRUE(dialogFile.open(QIODevice::WriteOnly));
  // The item starts out invisible and requires overlayController, so the checks below pass only if
  // the host shows it and hands it the controller.
  dialogFile.write(
      "import QtQuick 2.15\n"
      "Rectangle { property string mode; required property QtObject overlayController\n"
      "  signal closed(); width: 200; height: 100; visible: false }\n");
  // Closing flushes the text to disk before the engine reads the file.
  dialogFile.close();
  QQuickItem* host = showHost();
  ASSERT_NE(host, nullptr);

  // Replaces this host's whole table, so RENAME_PROJECT leads to the file written above and no
  // other dialog has a page.
  host->setProperty(
      "dialogPages",
      QVariantMap{{QString::number(static_cast<int>(OverlayControllerDialog::RENAME_PROJECT)),
                   QUrl::fromLocalFile(dialogFile.fileName()).toString()}});
  controller.showDialog(OverlayControllerDialog::RENAME_PROJECT, {{"mode", "edit"}});
  auto* dialog = host->property("dialog").value<QQuickItem*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->property("mode").toString(), "edit");
  EXPECT_EQ(dialog->property("overlayController").value<QObject*>(), &controller);
  const QPointF middle = dialog->mapToScene(QPointF(dialog->width() / 2, dialog->height() / 2));
  // The window is 640 by 480, so its middle is at (320, 240). The dialog of 200 by 100 then spans
  // x from 220 to 420 and y from 190 to 290, which leaves the point (10, 10) used below beside it.
  EXPECT_EQ(middle, QPointF(320, 240));
  QQuickItem* dim = desktop::testing::findItem(host, "dialogLayer");
  ASSERT_NE(dim, nullptr);
  EXPECT_TRUE(dim->isVisible());
  EXPECT_TRUE(dim->isAncestorOf(dialog));
  EXPECT_EQ(dim->mapRectToScene(QRectF(0, 0, dim->width(), dim->height())), QRectF(0, 0, 640, 480));
  EXPECT_EQ(dim->property("color").value<QColor>(), DarkPalette::getModalDim());
  // A press beside the dialog lands on the dim, not on the page below.
  EXPECT_NE(dim->childAt(10, 10), nullptr);

  QSignalSpy destroyed(dialog, &QObject::destroyed);
  // A signal can be invoked like a method, which here stands for the dialog closing itself.
  ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "closed"));
  EXPECT_EQ(controller.dialog(), OverlayControllerDialog::NONE);
  EXPECT_TRUE(destroyed.wait(2000));
  EXPECT_EQ(host->property("dialog").value<QObject*>(), nullptr);
  // The dim must go with its dialog, or it would keep taking the page's clicks.
  EXPECT_FALSE(dim->isVisible());
}

TEST_F(OverlayHostTest, aDialogThatCannotBeMadeIsLogged) {
  QQuickItem* host = showHost();
  ASSERT_NE(host, nullptr);
  // Installed after the host is up, so messages from loading it are not among those searched. The
  // match below is on a whole message, not on a part of one.
  MessageCapture capture;
  controller.showDialog(OverlayControllerDialog::RENAME_PROJECT);
  EXPECT_TRUE(capture.messages().contains(
      "Object creation failed for dialog qrc:/Workspace/Dialogs/RenameProjectDialog.qml"))
      << capture.messages().join('\n').toStdString();
  EXPECT_EQ(host->property("dialog").value<QObject*>(), nullptr);
}

TEST_F(OverlayHostTest, theMapHostLoadsTheStatesOverlayAndGivesItTheMap) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile overlayFile(folder.filePath("Overlay.qml"));
  ASSERT_TRUE(overlayFile.open(QIODevice::WriteOnly));
  // Both properties are required, so the overlay comes up only if the host supplies map and
  // project; only the map's value is compared below.
  overlayFile.write(
      "import QtQuick 2.15\nItem { required property Item map; required property var project }\n");
  overlayFile.close();

  MapOverlayController mapOverlays;
  engine.rootContext()->setContextProperty("mapOverlays", &mapOverlays);
  engine.loadData(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      Window {
        width: 320; height: 240; visible: true
        Item { id: theMap; objectName: "theMap"; anchors.fill: parent }
        Loader { objectName: "host"; anchors.fill: parent; source: "qrc:/overlay/MapOverlayHost.qml"
                 onLoaded: { item.map = theMap; item.controller = mapOverlays } }
      })");
  ASSERT_FALSE(engine.rootObjects().isEmpty());
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  // This `item` is the host inside the test's Loader, while the host's own `item`, read further
  // down, is the overlay page it has loaded.
  auto* host = desktop::testing::findItem(window->contentItem(), "host")
                   ->property("item")
                   .value<QQuickItem*>();
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->property("active").toBool());

  // The table is replaced while the host is inactive, so the page is already in place when DEFAULT
  // asks for it.
  host->setProperty("pages", QVariantMap{{QString::number(static_cast<int>(MapOverlay::DEFAULT)),
                                          QUrl::fromLocalFile(overlayFile.fileName()).toString()}});
  mapOverlays.setOverlay(MapOverlay::DEFAULT);
  // The page may finish loading later, so the event loop runs until it appears, for at most five
  // seconds.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return host->property("item").value<QObject*>() != nullptr; }, 5000));
  auto* overlayItem = host->property("item").value<QObject*>();
  EXPECT_EQ(overlayItem->property("map").value<QObject*>(),
            desktop::testing::findItem(window->contentItem(), "theMap"));
  mapOverlays.setOverlay(MapOverlay::NONE);
  EXPECT_FALSE(host->property("active").toBool());
}

}  // namespace
