// The core registrator seen from QML and from Qt's meta-type system: what QML
// may create, the reasons it is refused the rest, the enumerations it reads,
// and the values that queued signals and QVariants carry by name.

#include "domain/core/qml/QmlRegistrator.h"

#include <gtest/gtest.h>

#include <QMetaType>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QVariant>

#include <string>
#include <unordered_map>

#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/states/ProcessReport.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Uuid.h"
#include "testing/QmlCreation.h"
#include "testing/QtPrinters.h"

using desktop::testing::createdOrErrors;
using desktop::testing::createFromQml;

namespace {

// Signals declared by the names the meta-type system is asked for, so that
// queued connections look the argument types up by those names.
class ValueSender : public QObject {
  Q_OBJECT

 signals:
  // The argument types are spelled out with their namespaces because moc records them as written,
  // and a queued connection looks them up by that text.
  void text(std::string value);
  void uuid(application::Uuid value);
  void dataset(quarn::pipeline::DatasetReport report);
  void process(quarn::pipeline::ProcessReport report);
  void tags(std::unordered_map<std::string, std::string> tags);

 public:
  std::string receivedText;
  application::Uuid receivedUuid;
  // The reports are not compared by content, so a flag records that one arrived.
  bool receivedDataset = false;
  bool receivedProcess = false;
  std::unordered_map<std::string, std::string> receivedTags;

 public slots:
  void onText(std::string value) { receivedText = value; }
  void onUuid(application::Uuid value) { receivedUuid = value; }
  void onDataset(quarn::pipeline::DatasetReport) { receivedDataset = true; }
  void onProcess(quarn::pipeline::ProcessReport) { receivedProcess = true; }
  void onTags(std::unordered_map<std::string, std::string> tags) { receivedTags = tags; }
};

// Registers the types once for the suite, because the registrations belong to the process and not
// to an engine. The engine is a member, so each test gets a new one and a context property set in
// one test does not reach another.
class CoreQmlRegistratorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { core::QmlRegistrator().registerTypes(); }

  // Puts the backend import in front of `body` and returns "created" or the error text. The body
  // may begin with further imports, since they still come before the first element.
  QString made(const QString& body) {
    return createdOrErrors(engine, QStringLiteral("import com.velmora.Backend 1.0\n") + body);
  }

  QQmlEngine engine;
};

// Each type is refused with an exact message: the engine's stock sentence, or the reason given for
// the enum holders. A type that is not registered at all fails with a different error, so this
// table also notices a registration that was lost. LocalizationService and GpsPositioner come from
// registrators that the core one calls.
TEST_F(CoreQmlRegistratorTest, qmlCreatesOnlyTheCreatableTypesAndNamesTheReasonForTheOthers) {
  const QString notCreatable = QStringLiteral("Element is not creatable.");
  const QString onlyAnEnum = QStringLiteral("Error: This is only an enum");
  const struct {
    const char* type;
    QString result;
  } cases[] = {
      {"LocalizationService", notCreatable},
      {"ApplicationEnum", onlyAnEnum},
      {"Notification", onlyAnEnum},
      {"GeometryEnum", onlyAnEnum},
      {"CheckableItemModel", notCreatable},
      {"LayerSettingsController", notCreatable},
      {"ProjectSidebarController", notCreatable},
      {"MeasurementBackend", notCreatable},
      {"MeasurementItem", notCreatable},
      {"AbstractAsyncStatistics", notCreatable},
      {"AbstractLayerItemWithImage", notCreatable},
      {"LayerAsyncStatistics", notCreatable},
      {"AnnotationAsyncStatistics", notCreatable},
      {"AnnotationModel", notCreatable},
      {"ImageLayerItem", notCreatable},
      {"GeometryItem", notCreatable},
      {"AnnotationItem", notCreatable},
      {"AnnotationBackend", notCreatable},
      {"Project", notCreatable},
      {"BoundaryBackend", notCreatable},
      {"BoundaryItem", notCreatable},
      {"EditableBoundaryItem", notCreatable},
      {"EditableGeometryItem", notCreatable},
      {"SortedDisplayNamesModel", notCreatable},
      {"EditingToolsSettings", notCreatable},
      {"BoundariesObstaclesController", notCreatable},
      {"BusyStateController", notCreatable},
      {"ProgressService", notCreatable},
      {"NotificationService", notCreatable},
      {"MixpanelRecorder", notCreatable},
      {"AbstractLayerItem", notCreatable},
      {"LayersListFilterModel", notCreatable},
      {"BoundaryModel", notCreatable},
      {"MapImageData", notCreatable},
      {"HistogramLegendData", notCreatable},
      {"ColorMapData", notCreatable},
      {"EditableAnnotationItem", notCreatable},
      {"MapOverlayController", notCreatable},
      {"GpsPositioner", notCreatable},
      {"IndexService", notCreatable},
      {"IndexGeneratorBackend", notCreatable},
      {"IndexCalculatorBackend", notCreatable},
      {"AttachmentController", notCreatable},
      {"ProjectToolbarController", notCreatable},
      {"MapItemPicker", notCreatable},
      {"Attachment", onlyAnEnum},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // An empty element is enough, because the engine refuses the type before properties matter.
    EXPECT_EQ(made(QString::fromLatin1(c.type) + " {}"), c.result);
  }
}

TEST_F(CoreQmlRegistratorTest, theSingletonsAndTheStyleTypesAreThere) {
  // An unregistered name raises a ReferenceError in the handler, and a null singleton reaches the
  // throw.
  EXPECT_EQ(made("import QtQml 2.15\n"
                 "QtObject { Component.onCompleted: if (!Misc || !FileExtensionHelper) throw 0 }"),
            "created");
  // Calls createdOrErrors directly, so the style module is shown to work without the backend
  // import that made() would add.
  EXPECT_EQ(createdOrErrors(engine, "import com.velmora.Style 1.0\nDarkPalette {}"), "created");
  // Creatable, given what QML must hand each on creation.
  EXPECT_EQ(made("AnnotationCopyController { project: null; notificationService: null }"),
            "created");
  EXPECT_EQ(made("MapImageUpdateService { project: null; mapService: null; "
                 "busyStateController: null; progressService: null; "
                 "notificationService: null }"),
            "created");
  EXPECT_EQ(made("EditableGeometryItemController { editableGeometryItem: null; "
                 "mapItemPicker: null }"),
            "created");
}

// Reads one value through each of three enum holders, and a second one from ApplicationEnum, to
// show that the enumerations are reachable by their scoped names.
TEST_F(CoreQmlRegistratorTest, qmlReadsTheEnumerationsOfTheEnumHolders) {
  auto object = createFromQml(engine, R"(
      import QtQml 2.15
      import com.velmora.Backend 1.0
      QtObject {
        property var values: [ApplicationEnum.ApplicationPage.DASHBOARD,
                              ApplicationEnum.ProjectType.STORAGE_DOCUMENT,
                              GeometryEnum.VisualGeometryType.OBSTACLE,
                              Notification.Type.INVALID]
      })");
  // Stops the test here, since the next line dereferences the object.
  ASSERT_NE(object, nullptr);
  const QVariantList values = object->property("values").toList();
  // The numbers are the values of the four enumerators in the order listed above. A name that QML
  // cannot resolve gives undefined or an error, not a number, so it fails as well.
  EXPECT_EQ(values, (QVariantList{3, 1, 4, -1}));
}

TEST_F(CoreQmlRegistratorTest, qmlSeesAListOfGeometryTypesAsAnArray) {
  using application::GeometryType;
  // Set before the object is created, because its bindings read geometryTypes while it is being
  // built.
  engine.rootContext()->setContextProperty(
      "geometryTypes",
      QVariant::fromValue(QList<GeometryType>{GeometryType::POINT, GeometryType::POLYGON}));
  auto object = createFromQml(engine, R"(
      import QtQml 2.15
      QtObject { property int count: geometryTypes.length; property int second: geometryTypes[1] })");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->property("count").toInt(), 2);
  // Reading index 1 shows that the elements arrive in order and convert to int. The length alone
  // would not tell.
  EXPECT_EQ(object->property("second").toInt(), static_cast<int>(GeometryType::POLYGON));
}

// Looks up the names as text, the way a string-based connection does. Some were passed to
// qRegisterMetaType explicitly and others come from the type's declaration, so both kinds of
// registration are covered.
TEST_F(CoreQmlRegistratorTest, theValuesAreKnownByTheirNames) {
  for (const char* name :
       {"std::string", "std::unordered_map<std::string, std::string>", "application::Uuid",
        "quarn::pipeline::DatasetReport", "quarn::pipeline::ProcessReport", "ImageLayerItem*",
        "ImageInformation", "NotificationData", "NotificationDataPtr", "QSet<QString>",
        "readImage::Result", "BusyStateController::BusyState", "application::ImportImagesMode",
        "application::LayerCreationType", "AbstractLayerItemWithImage*",
        "QList<application::GeometryType>", "QmlMisc::InvalidCharsOption",
        "LayerSettingsController::Tab", "MeasurementBackend::State", "Attachment::Type",
        "FileExtensionHelper::Extension", "notification::Code",
        "geometry::VisualGeometryType", "application::ProjectToolbarButtonId",
        "application::MapOverlay", "application::WindowOverlay",
        // the localization and cloud modules' own
        "localization::Language", "cloud::entities::UserInfo"}) {
    // Does not stop at the first unknown name, so one run lists the missing ones together.
    EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
  }
}

// Sends one value of each type through the event queue and checks what arrives. The sender is also
// the receiver, so the connection type is given explicitly: an automatic connection within one
// thread would call the slot directly and need no meta-type.
TEST_F(CoreQmlRegistratorTest, queuedSignalsCarryTheValuesRegisteredByName) {
  ValueSender sender;
  for (const auto& [signal, slot] :
       {std::pair{SIGNAL(text(std::string)), SLOT(onText(std::string))},
        std::pair{SIGNAL(uuid(application::Uuid)), SLOT(onUuid(application::Uuid))},
        std::pair{SIGNAL(dataset(quarn::pipeline::DatasetReport)),
                  SLOT(onDataset(quarn::pipeline::DatasetReport))},
        std::pair{SIGNAL(process(quarn::pipeline::ProcessReport)),
                  SLOT(onProcess(quarn::pipeline::ProcessReport))},
        std::pair{SIGNAL(tags(std::unordered_map<std::string, std::string>)),
                  SLOT(onTags(std::unordered_map<std::string, std::string>))}}) {
    // For an argument type unknown by name, connect() itself fails. The assertion then names the
    // signal, and the test ends before anything is emitted.
    ASSERT_TRUE(QObject::connect(&sender, signal, &sender, slot, Qt::QueuedConnection)) << signal;
  }
  const application::Uuid id = application::Uuid::createUuid();
  emit sender.text("brighton");
  emit sender.uuid(id);
  emit sender.dataset(quarn::pipeline::DatasetReport());
  emit sender.process(quarn::pipeline::ProcessReport());
  emit sender.tags({{"camera", "M3M"}});
  EXPECT_TRUE(sender.receivedText.empty());  // not before the event loop runs
  // Delivers the queued calls, which hold copies of the arguments made at the time of emitting.
  QCoreApplication::processEvents();
  EXPECT_EQ(sender.receivedText, "brighton");
  EXPECT_EQ(sender.receivedUuid, id);
  EXPECT_TRUE(sender.receivedDataset);
  EXPECT_TRUE(sender.receivedProcess);
  // at() throws when the key is missing, so a map that arrives empty fails the test and does not
  // yield an empty string.
  EXPECT_EQ(sender.receivedTags.at("camera"), "M3M");

  // Builds a QVariant from the type's number and a pointer, which copies the string by way of its
  // meta-type. This is how a value known only by its name at run time is stored.
  const std::string field = "field";
  const QVariant text(QMetaType::type("std::string"), &field);
  EXPECT_STREQ(text.typeName(), "std::string");
  // The stored object is read through an untyped pointer, so the cast is valid only for the type
  // checked on the line before.
  EXPECT_EQ(*static_cast<const std::string*>(text.constData()), field);
}

}  // namespace

#include "CoreQmlRegistratorTest.moc"
