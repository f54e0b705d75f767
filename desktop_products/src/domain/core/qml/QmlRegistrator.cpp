/*
 * Registers the C++ types that the QML pages use, and the values that travel through QVariants and
 * queued signals. registerTypes() is the entry point and runs the steps in order: style types, the
 * core modules' resources, types under the backend URI, value types, then the localization and
 * cloud types. The registrations are global to the process, so they have to be done before a QML
 * document that imports the module is loaded. How a type is registered decides what QML may do
 * with it: create it, name it without creating it, or merely handle objects that C++ hands over.
 */
#include "domain/core/qml/QmlRegistrator.h"

#include <QAbstractItemModel>
#include <QQmlPropertyMap>
#include <QSet>
#include <QString>
#include <QtQml>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Meridane/pipeline/scan/DatasetReport.h"
#include "Meridane/pipeline/states/ProcessReport.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Uuid.h"
#include "application/desktop_common/VisualGeometryType.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "application/desktop_common/qml/QmlMisc.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/cloud/QmlRegistrator.h"
#include "domain/cloud/SignedInUserInterface.h"
#include "domain/core/edition/QmlCapabilities.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/helpers/image/ReadImage.h"
#include "domain/core/helpers/image/requests/DynamicMapImageRequester.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/helpers/statistics/AnnotationAsyncStatistics.h"
#include "domain/core/helpers/statistics/LayerAsyncStatistics.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AbstractLayerItemModel.h"
#include "domain/core/models/AbstractLayerItemWithImage.h"
#include "domain/core/models/AbstractListFilterModel.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/Attachment.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/CustomIndexModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/EditableBoundaryItem.h"
#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/HistogramLegendSource.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListFilterModel.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/models/MeasurementItem.h"
#include "domain/core/models/SortedDisplayNamesModel.h"
#include "domain/core/models/licenses/ThirdPartyLicenseModel.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotationcopy/AnnotationCopyController.h"
#include "domain/core/services/attachment/AttachmentController.h"
#include "domain/core/services/boundary/BoundaryBackend.h"
#include "domain/core/services/boundarychecklists/BoundariesObstaclesController.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/geometryediting/EditableGeometryEditingToolsSettings.h"
#include "domain/core/services/geometryediting/EditableGeometryItemController.h"
#include "domain/core/services/image/ImageInformation.h"
#include "domain/core/services/indexcalculator/IndexCalculatorBackend.h"
#include "domain/core/services/indexgenerator/IndexGeneratorBackend.h"
#include "domain/core/services/indexservice/IndexService.h"
#include "domain/core/services/map/MapQml.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/mapimage/MapImageUpdateService.h"
#include "domain/core/services/measurement/MeasurementBackend.h"
#include "domain/core/services/measurement/MeasurementQml.h"
#include "domain/core/services/notification/NotificationEnums.h"
#include "domain/core/services/notificationservice/NotificationData.h"
#include "domain/core/services/notificationservice/NotificationQml.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/core/services/overlay/OverlayController.h"
#include "domain/core/services/overlay/OverlayQml.h"
#include "domain/core/services/pagecontrollers/LayerSettingsController.h"
#include "domain/core/services/pagecontrollers/MediaController.h"
#include "domain/core/services/pagecontrollers/ProjectSidebarController.h"
#include "domain/core/services/picker/MapItemPicker.h"
#include "domain/core/services/progress/ProgressQml.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/services/toolbar/ProjectToolbarController.h"
#include "domain/localization/services/CountryModel.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"
#include "domain/zonation/services/ZonationQml.h"

namespace core {
namespace {

// The module that pages import, registered as version 1.0. Changing it here breaks the import line
// of the pages that use it.
constexpr const char* kUri = "com.velmora.Backend";
// The reason that QML reports when a page tries to create one of the enum holders.
// CoreQmlRegistratorTest compares the text word for word.
const QString kOnlyAnEnum = QStringLiteral("Error: This is only an enum");

// Each under its class name.
template <typename... Types>
void registerUncreatable() {
  (qmlRegisterUncreatableType<Types>(kUri, 1, 0, Types::staticMetaObject.className(), QString()),
   ...);
}

// Gives the types no QML name. A page can read the properties and call the methods of such an
// object when C++ supplies it, but cannot declare a property of that type or create one.
template <typename... Types>
void registerAnonymous() {
  (qmlRegisterAnonymousType<Types>(kUri, 1), ...);
}

// Takes the names under which the types were declared to the meta-type system. Types that are
// looked up by a particular spelling pass that name to qRegisterMetaType themselves.
template <typename... Types>
void registerMetaTypes() {
  (qRegisterMetaType<Types>(), ...);
}

// The pages, overlays and images of the core modules, compiled into their
// static libraries.
void initCoreResources() {
  // The linker may leave out parts of a static library that nothing refers to, and resources that
  // register themselves at start-up would go with them. These direct calls keep the modules linked
  // in and must run before a page is loaded from them.
  map::initQmlResources();
  measurement::initQmlResources();
  overlay::initQmlResources();
  progress::registerQmlTypes();
  notification::registerNotificationWindowQmlTypes();
  zonation::initQmlResources();
}

// Registers what QML refers to under kUri. For the types passed to registerUncreatable the C++
// class name is the QML name, so renaming such a class also renames the type in the pages. A class
// moved into a namespace needs a registration with an explicit name instead, because className()
// then includes the namespace.
void registerNamedTypes() {
  // The engine calls the given function to make the instance when a page first uses the singleton,
  // so nothing is constructed here.
  qmlRegisterSingletonType<QmlMisc>(kUri, 1, 0, "Misc", &QmlMisc::createQMLInstance);
  qRegisterMetaType<QmlMisc::InvalidCharsOption>();
  qmlRegisterSingletonType<FileExtensionHelper>(kUri, 1, 0, "FileExtensionHelper",
                                                &FileExtensionHelper::createQMLInstance);
  // A namespace has no instances, so its meta-object is registered to expose the enumerations
  // alone. Pages then write, for example, ApplicationEnum.ApplicationPage.DASHBOARD.
  qmlRegisterUncreatableMetaObject(application::staticMetaObject, kUri, 1, 0, "ApplicationEnum",
                                   kOnlyAnEnum);
  notification::registerQmlTypes();   // "Notification"
  qmlRegisterUncreatableMetaObject(geometry::staticMetaObject, kUri, 1, 0, "GeometryEnum",
                                   kOnlyAnEnum);
  registerUncreatable<CheckableItemModel, LayerSettingsController, ProjectSidebarController>();
  // Registering the class does not make its nested enumeration known as a value type, so Tab is
  // registered separately. The same holds for MeasurementBackend::State and
  // QmlMisc::InvalidCharsOption.
  qRegisterMetaType<LayerSettingsController::Tab>();
  registerUncreatable<MeasurementBackend, MeasurementItem>();
  qRegisterMetaType<MeasurementBackend::State>();
  registerUncreatable<AbstractAsyncStatistics, AbstractLayerItemWithImage, LayerAsyncStatistics,
                      AnnotationAsyncStatistics, AnnotationModel, ImageLayerItem, GeometryItem,
                      AnnotationItem, AnnotationBackend, Project, BoundaryBackend>();
  // Named, so that pages declare the services they take by their types.
  registerUncreatable<MeasurementSystemHelper>();
  // Pages get these models from properties of other objects and bind to them without naming their
  // types.
  registerAnonymous<AbstractLayerItemModel, AbstractListFilterModel,
                    QAbstractItemModel, LayersListModel, AttachmentModel>();
  registerUncreatable<AbstractLayerItem, LayersListFilterModel, BoundaryModel, BoundaryItem,
                      MapImageData, HistogramLegendData, ColorMapData, EditableAnnotationItem>();
  registerUncreatable<EditableBoundaryItem, EditableGeometryItem>();
  // The creatable controller and its uncreatable "EditingToolsSettings".
  EditableGeometryItemController::registerQmlTypes();
  registerUncreatable<SortedDisplayNamesModel, BoundariesObstaclesController>();
  registerAnonymous<TurboColorModeData, ThirdPartyLicenseModel, CustomIndexModel>();
  registerUncreatable<MapService, MapOverlayController, MediaController, OverlayController>();
  registerAnonymous<AbstractProject>();
  registerUncreatable<IndexService, IndexGeneratorBackend, IndexCalculatorBackend,
                      AttachmentController>();
  registerUncreatable<BusyStateController, ProgressService, NotificationService>();
  // className() would give the name with its namespaces, and "::" cannot be part of a QML type
  // name. The plain name is therefore spelled out, as it is for the capabilities and the cloud
  // interfaces below.
  qmlRegisterUncreatableType<application::mixpanel::MixpanelRecorder>(
      kUri, 1, 0, "MixpanelRecorder", QString());
  registerAnonymous<DynamicMapImageRequester>();
  registerUncreatable<ProjectToolbarController, MapItemPicker>();
  qmlRegisterUncreatableType<edition::QmlCapabilities>(kUri, 1, 0, "Capabilities", QString());
  qmlRegisterUncreatableType<cloud::interfaces::CloudAPIProviderInterface>(
      kUri, 1, 0, "CloudAPIProviderInterface", QString());
  qmlRegisterUncreatableType<cloud::interfaces::AuthenticationProviderInterface>(
      kUri, 1, 0, "AuthenticationProviderInterface", QString());
  qmlRegisterUncreatableType<cloud::interfaces::SignedInUserInterface>(
      kUri, 1, 0, "SignedInUserInterface", QString());
  AnnotationCopyController::registerQmlType();
  // Creatable from QML, unlike the types above that are registered as uncreatable or anonymous: a
  // page can declare a HistogramLegendSource element itself.
  qmlRegisterType<HistogramLegendSource>(kUri, 1, 0, "HistogramLegendSource");
  core::services::MapImageUpdateService::registerQmlType();
  // Registered through its meta-object, as the enum holders are, so that pages can read the
  // enumerations of Attachment and an attempt to create one reports that reason.
  qmlRegisterUncreatableMetaObject(Attachment::staticMetaObject, kUri, 1, 0, "Attachment",
                                   kOnlyAnEnum);
}

// The values that QML properties, QVariants and queued signals carry.
void registerValueTypes() {
  using namespace application;
  // A queued signal copies its arguments by way of their meta-type, so an enumeration missing from
  // these lists cannot be delivered through a queued connection that looks it up by name.
  registerMetaTypes<AnnotationDisplayState, PolygonAddingState, AnnotationState,
                    geometry::VisualGeometryType, ApplicationPage, CoordinatesFormat,
                    Attachment::Type, ColorMapEqualizationMode, ColorMapOutOfBoundsMode, ColorMode,
                    DashboardSectionType, ExportType, GeometryType>();
  // Also makes the list convertible to a sequence, which QML reads as an array.
  qRegisterMetaType<QList<GeometryType>>();
  registerMetaTypes<ImageLayerType, LayerType, LegendType, MapPosition, MapDisplayMode, MapType,
                    MapOverlay, MeasurementSystem, MediaControllerState, OverlayControllerDialog,
                    ProductId, ProjectCloseMode, ProjectGroupType, ProjectSortOption, ProjectState,
                    ProjectSyncFilter, ProjectType, Result, SidebarContent, MagicToolState,
                    MagicToolExportType, ProjectToolbarButtonId, WindowOverlay>();
  qRegisterMetaType<notification::Option>("notification::Option");  // a flag, not a Q_ENUM
  registerMetaTypes<notification::Type, notification::Code>();
  // The text has to match the type as signal signatures spell it, namespace included. A
  // string-based queued connection looks the argument up by that name and is refused when the name
  // is unknown.
  qRegisterMetaType<Uuid>("application::Uuid");
  registerMetaTypes<FileExtensionHelper::Extension>();
  qRegisterMetaType<quarn::pipeline::DatasetReport>("quarn::pipeline::DatasetReport");
  qRegisterMetaType<quarn::pipeline::ProcessReport>("quarn::pipeline::ProcessReport");
  qRegisterMetaType<std::string>("std::string");
  // Qt normalizes the spacing in the name, so it is found whether or not a signature has a space
  // after the comma.
  qRegisterMetaType<std::unordered_map<std::string, std::string>>(
      "std::unordered_map<std::string, std::string>");
  // The pointer is a meta-type of its own, apart from the class that was registered as a QML type
  // above.
  qRegisterMetaType<ImageLayerItem*>("ImageLayerItem*");
  // Project.h only declares the map, so its moc cannot register the pointer
  // type that QML reads `customProperties` through.
  qRegisterMetaType<QQmlPropertyMap*>();
  qRegisterMetaType<ImageInformation>("ImageInformation");
  qRegisterMetaType<NotificationData>("NotificationData");
  // The data and its pointer type are two separate meta-types, so registering NotificationData
  // does not cover signals that carry NotificationDataPtr.
  qRegisterMetaType<NotificationDataPtr>("NotificationDataPtr");
  qRegisterMetaType<QSet<QString>>();
  readImage::registerMetaTypes();  // "readImage::Result"
  qRegisterMetaType<BusyStateController::BusyState>("BusyStateController::BusyState");
  registerMetaTypes<ImportImagesMode, LayerCreationType, AbstractLayerItemWithImage*>();
}

}  // namespace

// Run this before QML that uses these types is loaded. A page that is loaded earlier fails on its
// import or on an unknown type.
void QmlRegistrator::registerTypes() {
  style::registerQmlTypes();
  initCoreResources();
  registerNamedTypes();
  registerValueTypes();
  localization::registerQmlTypes();
  // The registrators live until the end of this call, while what they registered stays for the
  // life of the process. Another one added to the list would run after the cloud types, in list
  // order.
  std::vector<std::shared_ptr<cloud::QmlRegistrator>> registrators{
      std::make_shared<cloud::QmlRegistrator>()};
  for (const auto& registrator : registrators) registrator->registerTypes();
}

}  // namespace core
