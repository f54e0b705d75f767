/*
 * Turns the ticked boundaries and obstacles into one geometry group, hands it to
 * writeGeometryGroup and reports the outcome through usage events and notices. The project and the
 * map service arrive through setters in either order; whichever comes second lets
 * rebuildChecklists create m_checklists, and until then doExport returns at once. An export runs
 * in one call, through checkedGroup, the check of the target, the write and recordEvent.
 * m_highlightingOverlay remembers where this controller switched the highlight on, so that a
 * change of project or the destructor can switch it off again.
 */
#include "domain/export/controllers/BoundariesController.h"

#include <string>

#include "Common/utils/Log.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/boundarychecklists/BoundariesObstaclesController.h"
#include "domain/core/services/notificationservice/NotificationHandler.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/export/controllers/VectorExportTarget.h"
#include "domain/export/utils/ExportPathBuilder.h"
#include "domain/export/utils/GeometryFileHelper.h"

namespace application::exports {
namespace {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

// Kept to ten characters, which shapefiles store unchanged.
constexpr const char* kClientKey = "CLIENT_NAM";
constexpr const char* kFarmKey = "FARM_NAME";
constexpr const char* kFieldKey = "FIELD_NAME";
constexpr const char* kPolygonTypeKey = "POLYGONTYP";

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

BoundariesController::BoundariesController(QObject* parent) : GeometryController(parent) {
  // Connected here, before a listener from outside can be, so this slot runs first: other handlers
  // of projectChanged already find the new project's checklists.
  connect(this, &BoundariesController::projectChanged, this,
          &BoundariesController::onProjectChanged);
}

BoundariesController::~BoundariesController() {
  // The overlay is not owned here and may live on with its highlight set; the QPointer is null if
  // it has gone already.
  if (m_highlightingOverlay) m_highlightingOverlay->setHighlightSelectedBoundary(false);
}

void BoundariesController::setProject(Project* project) {
  if (m_project == project) return;
  m_project = project;
  emit projectChanged();
}

void BoundariesController::setNotificationService(NotificationService* notices) {
  if (notices == m_notificationService) return;
  m_notificationService = notices;
  emit notificationServiceChanged();
}

void BoundariesController::setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents) {
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

void BoundariesController::setMapService(MapService* mapService) {
  if (m_mapService == mapService) return;
  m_mapService = mapService;
  emit mapServiceChanged();
  rebuildChecklists();
}

// The pointer comes from the present m_checklists, which a rebuild replaces; read it again on
// modelsChanged rather than keeping it.
CheckableItemModel* BoundariesController::boundariesModel() const {
  return m_checklists ? m_checklists->boundariesModel() : nullptr;
}

CheckableItemModel* BoundariesController::obstaclesModel() const {
  return m_checklists ? m_checklists->obstaclesModel() : nullptr;
}

void BoundariesController::onProjectChanged() {
  if (m_project == nullptr) return;
  rebuildChecklists();
  MapOverlayController* overlay = m_project->mapOverlayController();
  // m_project already names the new project here, so the earlier overlay can be reached through
  // the remembered pointer alone. If both projects give the same overlay, it is not switched off
  // just to be switched on again.
  if (m_highlightingOverlay && m_highlightingOverlay != overlay) {
    m_highlightingOverlay->setHighlightSelectedBoundary(false);
  }
  m_highlightingOverlay = overlay;
  if (overlay != nullptr) overlay->setHighlightSelectedBoundary(true);
}

void BoundariesController::rebuildChecklists() {
  if (m_project == nullptr || m_mapService == nullptr) return;
  // The assignment destroys the former lists and their ticks after the new ones are built;
  // modelsChanged follows, when the getters already return the new models. No parent is passed, as
  // the unique_ptr is the owner.
  m_checklists = std::make_unique<BoundariesObstaclesController>(m_project->boundaryModel(),
                                                                 *m_mapService, nullptr);
  emit modelsChanged();
}

void BoundariesController::selectAndCenter(QUuid id) {
  if (m_checklists) m_checklists->selectAndCenter(id);
}

// Needs m_checklists and m_project, which doExport has checked. The shapes are gathered first; the
// project-wide columns are then read once and set on every shape.
GeometryController::LatLngGroup BoundariesController::checkedGroup(
    AttributesFormat attributesFormat) const {
  LatLngGroup group;
  for (const BoundaryItem* item : m_checklists->validCheckedItems("BoundariesController")) {
    auto geometry = item->geometry()->toQuarnGeometry(false);
    // The two attribute sets exclude each other: a shape carries either its own "name" or the four
    // columns set below.
    if (attributesFormat != AttributesFormat::MJDCOMPATIBLE) {
      geometry.setAttribute("name", utf8(item->displayName()));
    }
    group.geometries.push_back(std::move(geometry));
  }
  if (attributesFormat == AttributesFormat::MJDCOMPATIBLE) {
    const data::storage::Project& record = m_project->projectData()->storageObject();
    const std::string client = utf8(m_project->groupValue(ProjectGroupType::CLIENT));
    const std::string farm = utf8(m_project->groupValue(ProjectGroupType::FARM));
    // The field is the project's own name, while client and farm are groups that the project
    // belongs to.
    const std::string field = utf8(record.getName());
    for (auto& geometry : group.geometries) {
      geometry.setAttribute(kClientKey, client);
      geometry.setAttribute(kFarmKey, farm);
      geometry.setAttribute(kFieldKey, field);
      // Text rather than a number, and the same for boundaries and obstacles, so this column does
      // not tell them apart.
      geometry.setAttribute(kPolygonTypeKey, std::string("0"));
    }
  }
  return group;
}

void BoundariesController::doExport(QUrl destinationPath, GeometryFormat geometryFormat,
                                    AttributesFormat attributesFormat) {
  // Returns silently, since the notification service may be the very thing that is not set.
  if (m_project == nullptr || m_notificationService == nullptr || m_usageEvents == nullptr ||
      !m_checklists)
    return;
  // These counts are of ticks, whereas the group holds what validCheckedItems returned; the usage
  // events may thus name more items than the file has shapes.
  const int boundaries = m_checklists->boundariesModel()->numberOfCheckedItems();
  const int obstacles = m_checklists->obstaclesModel()->numberOfCheckedItems();
  // The suffix is settled first, so that the check of the target and the write both see the final
  // file name.
  const QString path = exportPathBuilder::buildFileName(
      destinationPath.toLocalFile(),
      GeometryFileHelper::geometryFormatToExtension(geometryFormat, true));

  const LatLngGroup group = checkedGroup(attributesFormat);
  QString refusal = vectorExport::refusedTargetReason(path, m_project->folders().dataFolder());
  // A refused target takes precedence: with a bad path and nothing ticked, the user is told about
  // the path.
  if (refusal.isEmpty() && group.geometries.empty()) {
    refusal = tr("No boundary or obstacle with a shape is checked.");
  }
  if (!refusal.isEmpty()) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "BoundariesController: export refused: " << refusal.toStdString();
    // A refusal is recorded as a failed export too, so every call that passes the first check
    // leaves its events.
    recordEvent(geometryFormat, boundaries, obstacles, Result::FAILED);
    notification::handler::showNotificationWithArgument(
        *m_notificationService, notification::Code::EXPORT_FAILED_WITH_MESSAGE, refusal);
    return;
  }

  const ResultWrapper written = writeGeometryGroup(group, path, geometryFormat);
  recordEvent(geometryFormat, boundaries, obstacles, written.result);
  if (written == Result::SUCCESS) {
    vectorExport::finishSuccessfulExport(m_project, *m_notificationService, path);
    return;
  }
  // Any result but SUCCESS is logged; just FAILED and INCOMPLETE also raise a notice.
  QUARN_LOG(quarn::log::LogLevel::ERROR)
      << "Could not write geometry file. Error: " << written.message.toStdString();
  if (written == Result::FAILED) {
    m_notificationService->showNotification(notification::Type::ERROR,
                                            notification::Code::EXPORT_FAILED);
  } else if (written == Result::INCOMPLETE) {
    m_notificationService->showNotification(notification::Type::ERROR,
                                            notification::Code::EXPORT_INCOMPLETE);
  }
}

// Both events have the type ITEMS_EXPORTED and finishing names nothing but that type, so the first
// must be finished before the second is started. With 3 boundaries and 0 obstacles ticked, two
// events still go out, the second with a count of 0.
void BoundariesController::recordEvent(GeometryFormat format, int boundaries, int obstacles,
                                       Result result) const {
  // One event per checklist, so that each count keeps its own type.
  vectorExport::startItemsExportedEvent(
      *m_usageEvents, {{MixpanelProperty::EXPORT_TYPE, QVariant::fromValue(ExportType::BORDERS)},
                       {MixpanelProperty::EXPORTED_FORMATS, QVariant::fromValue(format)},
                       {MixpanelProperty::EXPORT_BOUNDARIES_COUNT, boundaries},
                       {MixpanelProperty::EXPORT_RESULT, QVariant::fromValue(result)}});
  m_usageEvents->finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);
  vectorExport::startItemsExportedEvent(
      *m_usageEvents, {{MixpanelProperty::EXPORT_TYPE, QVariant::fromValue(ExportType::OBSTACLES)},
                       {MixpanelProperty::EXPORTED_FORMATS, QVariant::fromValue(format)},
                       {MixpanelProperty::EXPORT_OBSTACLES_COUNT, obstacles},
                       {MixpanelProperty::EXPORT_RESULT, QVariant::fromValue(result)}});
  m_usageEvents->finishMixpanelEvent(MixpanelEventType::ITEMS_EXPORTED);
}

ResultWrapper BoundariesController::writeShapefile(const QString& path, LatLngGroup group) const {
  return fileService::writeShapefile(path, std::move(group),
                                     fileService::WriteMode::BOUNDARY_EXPORT, QString());
}

}  // namespace application::exports
