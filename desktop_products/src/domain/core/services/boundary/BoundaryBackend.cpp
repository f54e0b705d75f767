/*
 * Runs the drawing, reuse, editing, import, removal and selection of field boundaries and
 * obstacles. Drawing and editing work on an editable copy, and the project's own item is created
 * or changed once the user finishes; cancelling drops the copy. Flags tell whether a boundary is
 * being added or edited and whether its geometry or its content is in hand, and the map cursor and
 * the cancel question follow from them. A start method sets up copy and flags, finishing the
 * geometry leads on to the content, and finish or cancel clears both. Failures reach the user as
 * notices, and outcomes are recorded in a usage event.
 */
#include "domain/core/services/boundary/BoundaryBackend.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QSize>

#include <memory>
#include <vector>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/ProjectData.h"
#include "domain/core/helpers/annotation/GeometryNotificationCodes.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/EditableBoundaryItem.h"
#include "domain/core/models/EditableGeometryItem.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationwindow/NotificationWindowBackend.h"
#include "domain/core/services/project/BoundaryService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace codes = helpers::geometry::notificationCode;
namespace mixpanel = application::mixpanel;
using application::GeometryType;
using boundary::ShapeFileErrorCode;
using geometry::VisualGeometryType;
using mixpanel::MixpanelEventType;
using mixpanel::MixpanelProperty;
using quarn::log::LogLevel;

namespace {

// Drawing, reuse, import and reset all report under this one event; its properties tell them
// apart.
constexpr MixpanelEventType kBoundaryEvent = MixpanelEventType::FIELD_BOUNDARY_EDITING_FINISHED;

// Accepts null and a boundary without geometry, both giving UNSET, so callers need no check of
// their own.
VisualGeometryType visualTypeOf(const BoundaryItem* boundary) {
  const GeometryItem* geometry = boundary ? boundary->geometry() : nullptr;
  return geometry ? geometry->visualType() : VisualGeometryType::UNSET;
}

// Sets `flag` on the pending project event and starts the boundary event
// with `flag` alone set.
void startBoundaryEvent(mixpanel::MixpanelRecorder& usageEvents, MixpanelProperty flag,
                        VisualGeometryType visualType, double areaHa) {
  usageEvents.updateMixpanelEvent(MixpanelEventType::PROJECT_CLOSED, flag);
  // Each of the five origin properties gets an explicit value: with BOUNDARY_REUSED as `flag`,
  // that one is true and the other four are false.
  auto is = [flag](MixpanelProperty property) { return property == flag; };
  usageEvents.initMixpanelEvent(
      kBoundaryEvent,
      {{MixpanelProperty::BOUNDARY_IMPORTED, is(MixpanelProperty::BOUNDARY_IMPORTED)},
       {MixpanelProperty::BOUNDARY_DRAWN, is(MixpanelProperty::BOUNDARY_DRAWN)},
       {MixpanelProperty::BOUNDARY_EDITED, is(MixpanelProperty::BOUNDARY_EDITED)},
       {MixpanelProperty::BOUNDARY_RESET, is(MixpanelProperty::BOUNDARY_RESET)},
       {MixpanelProperty::BOUNDARY_REUSED, is(MixpanelProperty::BOUNDARY_REUSED)},
       {MixpanelProperty::GEOMETRY_VISUAL_TYPE, QVariant::fromValue(visualType)},
       {MixpanelProperty::BOUNDARY_AREA, areaHa}});
}

// The reset mark has to be set while the event is still open, so the update comes before the
// finish.
void finishResetBoundaryEvent(mixpanel::MixpanelRecorder& usageEvents) {
  usageEvents.updateMixpanelEvent(kBoundaryEvent, MixpanelProperty::BOUNDARY_RESET);
  usageEvents.finishMixpanelEvent(kBoundaryEvent);
}

double hectares(const BoundaryItem& boundary) {
  return MeasurementSystemHelper::areaToHectares(boundary.area());
}

// A notice of `code` with `argument` in place of "%1" when its text has
// one; a YES callback when given.
void show(NotificationService& notices, notification::Type type, notification::Code code,
          const QString& argument, std::function<void()> onYes = {}) {
  NotificationData notice = notices.composeNotification(type, code, 0);
  // QString::arg() logs a warning when the text has no place marker, hence the test first.
  if (notice.message.contains(QLatin1String("%1"))) notice.message = notice.message.arg(argument);
  // An empty function must not be registered: calling an empty std::function throws.
  if (onYes) notice.callbacks[notification::YES] = std::move(onYes);
  notices.show(notice);
}

// Codes of a boundary whose geometry has no visual type are those of a
// field boundary.
VisualGeometryType noticeTypeOf(const BoundaryItem* boundary) {
  const VisualGeometryType type = visualTypeOf(boundary);
  return type == VisualGeometryType::UNSET ? VisualGeometryType::BOUNDARY : type;
}

}  // namespace

BoundaryBackend::BoundaryBackend(BoundaryModel& boundaryModel, MapService& mapService,
                                 ProjectData& projectData, NotificationService& notices,
                                 application::mixpanel::MixpanelRecorder& usageEvents,
                                 const application::paths::Folders& folders, QObject* parent)
    : QObject(parent),
      m_boundaryModel(boundaryModel),
      m_mapService(mapService),
      m_projectData(projectData),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_folders(folders) {
  // Cursor and area validity hang on the class's own signals. Flags therefore have to be changed
  // through setEditState() and the copy through setEditableBoundary(); writing the members
  // directly would leave both stale.
  connect(this, &BoundaryBackend::editStatesChanged, this, &BoundaryBackend::updateCursorFromState);
  connect(this, &BoundaryBackend::editableBoundaryChanged, this,
          &BoundaryBackend::relayAreaValidity);
}

BoundaryBackend::~BoundaryBackend() = default;

// The phase flags alone do not count as a mode: a phase means something only together with ADDING
// or EDITING, which is why both phase queries below also ask this.
bool BoundaryBackend::inMode() const {
  return m_editStates & (boundary::ADDING | boundary::EDITING);
}

bool BoundaryBackend::editingBoundary() const { return inMode(); }

bool BoundaryBackend::editingBoundaryContent() const {
  return m_editStates.testFlag(boundary::CONTENT_PHASE) && inMode();
}

bool BoundaryBackend::editingBoundaryGeometry() const {
  return m_editStates.testFlag(boundary::GEOMETRY_PHASE) && inMode();
}

// While adding, the cross stays until the content phase begins, so it is there before the first
// point is placed. While editing, it needs the geometry phase and a polygon. For example, ADDING
// alone gives the cross, and ADDING with CONTENT_PHASE gives the arrow.
void BoundaryBackend::updateCursorFromState() {
  Qt::CursorShape cursor = Qt::ArrowCursor;
  if (addingBoundary()) {
    if (!m_editStates.testFlag(boundary::CONTENT_PHASE)) cursor = Qt::CrossCursor;
  } else if (m_editStates.testFlag(boundary::EDITING) &&
             m_editStates.testFlag(boundary::GEOMETRY_PHASE) && m_editableBoundary &&
             m_editableBoundary->geometry() &&
             m_editableBoundary->geometry()->type() == GeometryType::POLYGON) {
    cursor = Qt::CrossCursor;
  }
  m_mapService.setMapCursor(cursor);
}

// Runs for each new copy, and also when the copy is released, where there is nothing to connect.
// The connections belong to the copy and its geometry as senders, so Qt drops them when those are
// destroyed.
void BoundaryBackend::relayAreaValidity() {
  if (!m_editableBoundary) return;
  auto connectGeometry = [this] {
    if (EditableGeometryItem* geometry = m_editableBoundary->geometry()) {
      // Qt::UniqueConnection keeps the signal from being relayed twice if the same geometry is met
      // again. It works only with a member function as the slot, not with a lambda.
      connect(geometry, &EditableGeometryItem::areaSizeValidChanged, this,
              &BoundaryBackend::boundaryAreaValidChanged, Qt::UniqueConnection);
    }
  };
  connectGeometry();
  // A restored geometry replaces the edited one.
  connect(m_editableBoundary, &BoundaryItem::geometryChanged, this, connectGeometry);
}

// Takes over `editable`, which may be null, and gives up the previous copy. Passing the copy
// already held would schedule it for deletion while it is still in use.
void BoundaryBackend::setEditableBoundary(EditableBoundaryItem* editable) {
  // Deletion waits for the event loop, so a handler further up the call stack that still uses the
  // old copy can return first. The member is replaced before the signal, so listeners see the new
  // copy.
  if (m_editableBoundary) m_editableBoundary->deleteLater();
  m_editableBoundary = editable;
  emit editableBoundaryChanged();
}

void BoundaryBackend::releaseEditableBoundary() {
  if (!m_editableBoundary) return;
  setEditableBoundary(nullptr);
}

// The project's item behind the copy, found by id on each call because it may have been removed
// since the edit began. While adding there is no such item: a reused copy must not lead back to
// the boundary it was made from.
BoundaryItem* BoundaryBackend::editedBoundary() const {
  if (!m_editableBoundary || addingBoundary()) return nullptr;
  return m_boundaryModel.getBoundary(m_editableBoundary->id());
}

// The validator belongs to the geometry of the current copy, so it has to be set after the copy
// exists; without one the call does nothing. A geometry that replaces this one does not get the
// validator from here.
void BoundaryBackend::setBoundaryValidator(std::function<bool(int)> validator) {
  if (!m_editableBoundary || !m_editableBoundary->geometry()) return;
  m_editableBoundary->geometry()->setAreaValidator(std::move(validator));
}

// The visual type is set before the flag, so listeners to the state change already read the right
// one. No copy exists yet; addBoundaryGeometry() makes it from the first coordinate.
void BoundaryBackend::addBoundaryStart(VisualGeometryType visualType) {
  setSelectedVisualType(visualType);
  setEditState(boundary::ADDING, true);
}

void BoundaryBackend::addBoundaryGeometry(QGeoCoordinate coordinate) {
  releaseEditableBoundary();
  const bool obstacle = m_selectedVisualType == VisualGeometryType::OBSTACLE;
  const QString name = helpers::uniqueDisplayName(
      m_projectData.boundaryNames(), obstacle ? tr("Obstacle") : tr("Boundary"), false);
  auto* editable = new EditableBoundaryItem(name, coordinate, this);
  // Any selected type other than OBSTACLE, UNSET included, is drawn as a field boundary.
  const VisualGeometryType drawn =
      obstacle ? VisualGeometryType::OBSTACLE : VisualGeometryType::BOUNDARY;
  editable->geometry()->setVisualType(drawn);
  // The copy is in place before the phase flag is raised, because the flag's signal makes
  // listeners look at the copy.
  setEditableBoundary(editable);
  setEditState(boundary::GEOMETRY_PHASE, true);
  // The area is not known yet. The -1.0 is overwritten with the hectares when editBoundaryFinish()
  // completes the boundary.
  startBoundaryEvent(m_usageEvents, MixpanelProperty::BOUNDARY_DRAWN, drawn, -1.0);
}

void BoundaryBackend::reuseBoundary(QUuid id) {
  releaseEditableBoundary();
  const BoundaryItem* source = m_boundaryModel.getBoundary(id);
  if (!source || !source->geometry()) return;
  auto* editable = new EditableBoundaryItem(*source, this);
  // Source and copy will stand side by side in the project, so the copy needs a name of its own.
  editable->setDisplayName(
      helpers::uniqueDisplayName(m_projectData.boundaryNames(), source->displayName(), false));
  setEditableBoundary(editable);
  // ADDING rather than EDITING makes editBoundaryFinish() create a new item and leave the source
  // untouched.
  setEditState(boundary::ADDING, true);
  setEditState(boundary::GEOMETRY_PHASE, true);
  startBoundaryEvent(m_usageEvents, MixpanelProperty::BOUNDARY_REUSED, visualTypeOf(editable),
                     -1.0);
}

void BoundaryBackend::editBoundaryStart(QUuid id) {
  const bool busy =
      inMode() && (m_editStates & (boundary::CONTENT_PHASE | boundary::GEOMETRY_PHASE));
  if (!busy) {
    startEditing(id);
    return;
  }
  // The answer may come after this object is gone; the guarded pointer then reads null and the
  // callback does nothing.
  QPointer<BoundaryBackend> self(this);
  askForCancel([self, id](notification::Option answer) {
    // askForCancel() clears the old edit before it calls back, so startEditing() raises the flags
    // afresh and its new copy is not released by that clean-up. Any answer but YES leaves the
    // current edit as it is.
    if (self && answer == notification::YES) self->startEditing(id);
  });
}

void BoundaryBackend::startEditing(const QUuid& id) {
  m_boundaryModel.setSelectedBoundaryId(id);
  const BoundaryItem* boundary = m_boundaryModel.getBoundary(id);
  // Nothing to edit: an edit without its copy could not be finished.
  if (!boundary || !boundary->geometry()) return;
  // The copy comes before the flags, whose signals reach listeners that read it.
  setEditableBoundary(new EditableBoundaryItem(*boundary, this));
  setEditState(boundary::EDITING, true);
  setEditState(boundary::CONTENT_PHASE, true);
}

// Reached from the content phase, the existing copy is kept, so a name already changed there
// survives. Without a copy, one is made from the selected boundary.
void BoundaryBackend::editBoundaryGeometryStart() {
  if (!m_editableBoundary) {
    const BoundaryItem* selected = m_boundaryModel.selectedBoundary();
    if (!selected || !selected->geometry()) return;
    setEditableBoundary(new EditableBoundaryItem(*selected, this));
  }
  setEditState(boundary::CONTENT_PHASE, false);
  setEditState(boundary::GEOMETRY_PHASE, true);
}

void BoundaryBackend::editGeometryFinish() {
  if (m_editableBoundary && m_editableBoundary->geometry()) {
    EditableGeometryItem* geometry = m_editableBoundary->geometry();
    // Winding order and the highest and lowest point depend on the points, so they are brought up
    // to date once point editing ends and before the geometry is marked completed.
    geometry->applyCorrectWindingOrder();
    geometry->recalculateHighestLowestPoint();
    geometry->setCompleted(true);
  }
  setEditState(boundary::GEOMETRY_PHASE, false);
  setEditState(boundary::CONTENT_PHASE, true);
}

// Nothing changes until the user answers YES. The question's code is chosen now, from the state at
// the time of asking.
void BoundaryBackend::editGeometryCancel() {
  QPointer<BoundaryBackend> self(this);
  notification::handler::showWarningNotificationOnCancel(
      m_notices,
      [self](notification::Option answer) {
        if (!self || answer != notification::YES) return;
        self->restoreGeometryOrDropDrawing();
      },
      cancelNotificationCode());
}

// A boundary being added has no earlier geometry to return to, so the whole drawing is dropped. An
// edited one gets its geometry rebuilt from the project's item and goes back to the content phase,
// with the copy's other changes kept.
void BoundaryBackend::restoreGeometryOrDropDrawing() {
  if (addingBoundary()) {
    releaseEditableBoundary();
    setEditState(boundary::ADDING, false);
    finishResetBoundaryEvent(m_usageEvents);
  } else {
    const BoundaryItem* source = editedBoundary();
    if (source && source->geometry()) {
      m_editableBoundary->setGeometry(
          GeometryItem::create(source->geometry()->toQuarnGeometry(true), this));
    }
    // Content goes on before geometry goes off below, so listeners do not see an edit without a
    // phase in between.
    setEditState(boundary::CONTENT_PHASE, true);
  }
  setEditState(boundary::GEOMETRY_PHASE, false);
}

// Three outcomes: a failed creation keeps copy and flags for another try, an item removed
// meanwhile ends the edit without writing, and otherwise the item is selected, the event closed
// and the state cleared. A failed save still counts as finished, after a notice.
void BoundaryBackend::editBoundaryFinish() {
  if (!m_editableBoundary) return;
  BoundaryItem* item = nullptr;
  if (addingBoundary()) {
    // Without a boundary the drawing stays, to be finished or cancelled.
    item = createBoundaryItem(m_editableBoundary->geometry(), m_editableBoundary->displayName());
    if (!item) return;
  } else {
    item = editedBoundary();
    if (!item) {
      // Removed meanwhile: nothing to write the edit into.
      setEditState(boundary::EDITING, false);
      setEditState(boundary::CONTENT_PHASE, false);
      releaseEditableBoundary();
      return;
    }
    // An unchanged copy causes no rename, no new geometry and no save. Otherwise name and geometry
    // are both written to the item before saveBoundary() is called.
    if (m_editableBoundary->isModified(item)) {
      m_projectData.renameItem(item->id(), m_editableBoundary->displayName());
      m_usageEvents.updateMixpanelEvent(kBoundaryEvent, MixpanelProperty::BOUNDARY_RENAMED);
      item->setGeometry(
          GeometryItem::create(m_editableBoundary->geometry()->toQuarnGeometry(true), this));
      if (!m_boundaryModel.saveBoundary(item->id())) {
        show(m_notices, notification::Type::ERROR, codes::failedSave(noticeTypeOf(item)),
             item->displayName());
      }
    }
  }
  m_boundaryModel.setSelectedBoundaryId(item->id());
  if (item->geometry()) {
    // SET replaces the value the event started with; the area is read from the finished item, not
    // from the copy.
    m_usageEvents.updateMixpanelEvent(kBoundaryEvent, MixpanelProperty::BOUNDARY_AREA,
                                      hectares(*item), mixpanel::ValueSetMethod::SET);
  }
  m_usageEvents.finishMixpanelEvent(kBoundaryEvent);
  // Flags not in use are cleared too, which is harmless because setEditState() signals real
  // changes only. The copy goes last, so handlers of these signals still find it.
  setEditState(boundary::ADDING, false);
  setEditState(boundary::EDITING, false);
  setEditState(boundary::CONTENT_PHASE, false);
  releaseEditableBoundary();
}

// Returns null, after a notice, when no boundary could be made. A boundary that was made but not
// saved is still returned and stays in the project, so a result is no proof of a saved file.
BoundaryItem* BoundaryBackend::createBoundaryItem(const GeometryItem* geometry,
                                                  const QString& name) {
  const VisualGeometryType visualType =
      geometry ? geometry->visualType() : VisualGeometryType::BOUNDARY;
  // Starting out as a failure lets a null `geometry` take the same path as a failed creation.
  boundary::LoadedBoundary created{nullptr, ShapeFileErrorCode::UNSUPPORTED_GEOMETRY};
  if (geometry) created = boundary::createBoundary(geometry->toQuarnGeometry(true), name);
  if (created.result != ShapeFileErrorCode::NONE || !created.boundary) {
    show(m_notices, notification::Type::ERROR, codes::failedCreate(visualType), name);
    return nullptr;
  }
  // The project data takes the item over in addItem() below; from here until then nothing else
  // owns it, so no early return may be put in between.
  BoundaryItem* item = created.boundary.release();
  const QUuid id = item->id();
  item->setDataFolder(m_folders.dataFolder());
  // No data file yet: the models must not take it for a missing one.
  item->setProcessing(true);
  m_projectData.addItem(item);
  item->setProcessing(false);
  emit boundaryCreated(1);
  if (!m_boundaryModel.saveBoundary(id)) {
    QUARN_LOG(LogLevel::ERROR) << "BoundaryBackend: Could not save boundary " << name.toStdString();
    // Unsaved, it would be gone at the next start: the user must know.
    show(m_notices, notification::Type::ERROR, codes::failedSave(visualType), name);
  }
  return item;
}

void BoundaryBackend::importBoundaries(QUrl fileUrl, VisualGeometryType visualType) {
  const QString path = fileUrl.toLocalFile();
  // baseName() stops at the first dot: "north.2.shp" gives "north".
  const QString baseName = QFileInfo(path).baseName();
  boundary::CreatedBoundaries created = boundary::createBoundaryFromFile(
      path, m_folders.dataFolder(), visualType != VisualGeometryType::OBSTACLE);

  const struct {
    ShapeFileErrorCode flag;
    notification::Type type;
    notification::Code code;
  } notices[] = {
      {ShapeFileErrorCode::PARSE_FAILED, notification::Type::ERROR,
       notification::Code::FAILED_TO_LOAD_FILE},
      {ShapeFileErrorCode::PARSE_INCOMPLETE, notification::Type::ALERT,
       notification::Code::PARSE_GEOMETRY_INCOMPLETE},
      {ShapeFileErrorCode::UNSUPPORTED_GEOMETRY, notification::Type::ERROR,
       notification::Code::PARSE_GEOMETRY_NO_SUPPORTED_GEOMETRY},
      {ShapeFileErrorCode::HOLES_REMOVED, notification::Type::WARNING,
       notification::Code::OBSTACLES_HOLES_NOT_SUPPORTED},
      {ShapeFileErrorCode::WRITE_FAILED, notification::Type::ERROR,
       notification::Code::FAILED_TO_LOAD_FILE},
  };
  // The result is a set of flags, so one import can raise several notices. Some boundaries may
  // have been read all the same, which is why the emptiness test comes after the loop and not an
  // early return on an error.
  for (const auto& notice : notices) {
    if (created.result.testFlag(notice.flag)) show(m_notices, notice.type, notice.code, path);
  }
  if (created.boundaries.empty()) return;

  QSet<QString> used;
  for (const AbstractLayerItem* boundary : m_boundaryModel.layersWithDataItems()) {
    used.insert(boundary->displayName());
  }
  std::vector<BoundaryItem*> unnamed;
  for (const auto& item : created.boundaries) {
    if (item->displayName().isEmpty()) unnamed.push_back(item.get());
  }
  // A single unnamed boundary takes the plain file name. With several, each new name joins `used`
  // at once, so that the next one differs from it.
  if (unnamed.size() == 1) {
    unnamed.front()->setDisplayName(baseName);
  } else {
    for (BoundaryItem* item : unnamed) {
      const QString name = helpers::uniqueDisplayName(used, baseName, true);
      item->setDisplayName(name);
      used.insert(name);
    }
  }

  QUuid last;
  const int count = int(created.boundaries.size());
  for (auto& item : created.boundaries) {
    if (GeometryItem* geometry = item->geometry()) geometry->setVisualType(visualType);
    // The id is noted before release() empties the pointer. The event is sent after addItem(),
    // because it looks the boundary up in the model by this id.
    last = item->id();
    m_projectData.addItem(item.release());
    sendBoundaryImportMixpanelEvent(last);
  }
  // Only the last imported boundary is selected and shown, and one signal carries the count for
  // the whole file.
  centerOnBoundary(last);
  emit boundaryCreated(count);
}

// An import has no editing stage, so the event is started and finished in one go with the area
// already known.
void BoundaryBackend::sendBoundaryImportMixpanelEvent(const QUuid& id) {
  const BoundaryItem* boundary = m_boundaryModel.getBoundary(id);
  if (!boundary || !boundary->geometry()) return;
  startBoundaryEvent(m_usageEvents, MixpanelProperty::BOUNDARY_IMPORTED, visualTypeOf(boundary),
                     hectares(*boundary));
  m_usageEvents.finishMixpanelEvent(kBoundaryEvent);
}

void BoundaryBackend::askRemoveBoundary(QUuid id) {
  const BoundaryItem* boundary = m_boundaryModel.getBoundary(id);
  if (!boundary) return;
  QPointer<BoundaryBackend> self(this);
  show(m_notices, notification::Type::QUESTION, codes::confirmDelete(noticeTypeOf(boundary)),
       boundary->displayName(), [self, id] {
         if (!self) return;
         // Looked up again by id: the boundary may have been removed while the question was open,
         // and a pointer kept from before could dangle.
         if (const BoundaryItem* still = self->m_boundaryModel.getBoundary(id)) {
           // The record goes first: it must never name a deleted file.
           const QString fileName = still->fileName();
           self->m_projectData.removeItem(id);
           boundary::deleteBoundaryDataFile(self->m_folders.dataFolder(), fileName);
         }
         self->releaseEditableBoundary();
         self->setEditState(boundary::EDITING, false);
         self->setEditState(boundary::CONTENT_PHASE, false);
       });
}

// The order of the tests decides. Adding comes first, as there is no stored item to compare with.
// Changed content comes before the missing-geometry test, so a pure rename is noticed too. The
// geometry phase asks for a revert even if no point was moved. An edit in the content phase with
// nothing changed ends at NONE.
notification::Code BoundaryBackend::cancelNotificationCode() const {
  if (!m_editableBoundary) return notification::Code::NONE;
  const EditableGeometryItem* geometry = m_editableBoundary->geometry();
  const VisualGeometryType visualType = visualTypeOf(m_editableBoundary);
  if (addingBoundary()) return codes::discardUnsavedContent(visualType);
  const BoundaryItem* edited = editedBoundary();
  if (inMode() && m_editStates.testFlag(boundary::CONTENT_PHASE) && edited &&
      m_editableBoundary->isModified(edited)) {
    return codes::discardChanges(visualType);
  }
  if (!geometry) return notification::Code::NONE;
  if (inMode() && m_editStates.testFlag(boundary::GEOMETRY_PHASE)) {
    return codes::confirmRevert(geometry->type());
  }
  return geometry->modified() ? codes::confirmRevert(geometry->type()) : notification::Code::NONE;
}

// On YES the edit is cleared first and `callback` runs afterwards, so it may start a new one. It
// also runs for other answers, with the state untouched, and must check the answer itself. It may
// be empty.
void BoundaryBackend::askForCancel(std::function<void(notification::Option)> callback) {
  QPointer<BoundaryBackend> self(this);
  notification::handler::showWarningNotificationOnCancel(
      m_notices,
      [self, callback = std::move(callback)](notification::Option answer) {
        if (!self) return;
        if (answer == notification::YES) {
          self->setEditState(boundary::ADDING, false);
          self->setEditState(boundary::EDITING, false);
          self->setEditState(boundary::CONTENT_PHASE, false);
          self->releaseEditableBoundary();
          finishResetBoundaryEvent(self->m_usageEvents);
        }
        if (callback) callback(answer);
      },
      cancelNotificationCode());
}

void BoundaryBackend::editBoundaryCancel() { askForCancel(); }

// True means the request was taken up here, not that the state has been left: the question may
// still be open or be answered otherwise. The geometry phase is tested first, as its cancel
// returns an edit to the content phase instead of ending it.
bool BoundaryBackend::exitCurrentState() {
  if (editingBoundaryGeometry()) {
    editGeometryCancel();
    return true;
  }
  // No point has been placed yet, so there is nothing to lose and no need to ask.
  if (addingBoundary() && !m_editableBoundary) {
    setEditState(boundary::ADDING, false);
    return true;
  }
  if (!inMode()) return false;
  askForCancel();
  return true;
}

void BoundaryBackend::selectBoundary(QUuid id) { m_boundaryModel.setSelectedBoundaryId(id); }

void BoundaryBackend::toggleSelectBoundary(QUuid id) {
  // A null id clears the selection, so toggling the selected boundary deselects it.
  selectBoundary(id == m_boundaryModel.selectedBoundaryId() ? QUuid() : id);
}

// Also selects the boundary, even if it has no geometry to show and the map stays where it is.
void BoundaryBackend::centerOnBoundary(QUuid id) {
  selectBoundary(id);
  const BoundaryItem* boundary = m_boundaryModel.getBoundary(id);
  if (!boundary || !boundary->geometry()) return;
  m_mapService.showWholeOnLeftMap(boundary->geometry()->geoBoundingBox());
}

void BoundaryBackend::setOnlyAdding(bool onlyAdding) {
  if (onlyAdding == m_onlyAdding) return;
  m_onlyAdding = onlyAdding;
  emit onlyAddingChanged();
}

void BoundaryBackend::setSelectedVisualType(VisualGeometryType visualType) {
  if (visualType == m_selectedVisualType) return;
  m_selectedVisualType = visualType;
  emit selectedVisualTypeChanged();
}

// Each real change signals at once, so a method that changes several flags exposes the states in
// between. The order of its calls therefore matters to listeners.
void BoundaryBackend::setEditState(boundary::EditState flag, bool on) {
  if (m_editStates.testFlag(flag) == on) return;
  m_editStates.setFlag(flag, on);
  emit editStatesChanged();
}
