// The operations of the annotation backend that bring many annotations at
// once: vector files, read in the background or at once, geotagged photos
// and the explode of a multipolygon; and the deletability test.

#include <QFileInfo>
#include <QFutureInterface>
#include <QGeoPolygon>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/helpers/annotation/GeometryNotificationCodes.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/AnnotationVisualTypeFilterModel.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/EditableAnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/VisualGeometry.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/annotation/AnnotationImport.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::AnnotationDisplayState;
using application::GeometryType;
using geometry::VisualGeometryType;
using quarn::log::LogLevel;
namespace mixpanel = application::mixpanel;
using mixpanel::MixpanelEventType;
using mixpanel::MixpanelProperty;
using mixpanel::ValueSetMethod;

namespace {

void add(mixpanel::MixpanelRecorder& usageEvents, MixpanelEventType event,
         MixpanelProperty property, int n) {
  // With ADD the number goes on top of what the event already holds, so several imports in one
  // project sum up: 3 and then 2 give 5.
  usageEvents.updateMixpanelEvent(event, property, n, ValueSetMethod::ADD);
}

// Counts of the items read, by geometry type; safe on a worker thread.
void recordImportedCounts(mixpanel::MixpanelRecorder& usageEvents,
                          std::map<GeometryType, int>& counts) {
  // Looked up with find, not with [], so that asking for a type the file did not hold gives 0 and
  // adds no entry to the map.
  const auto count = [&](GeometryType type) {
    const auto found = counts.find(type);
    return found == counts.end() ? 0 : found->second;
  };
  const MixpanelEventType closed = MixpanelEventType::PROJECT_CLOSED;
  add(usageEvents, closed, MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_POINT_ANNOTATIONS,
      count(GeometryType::POINT));
  add(usageEvents, closed, MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_LINE_ANNOTATIONS,
      count(GeometryType::LINE));
  add(usageEvents, closed, MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_POLYGON_ANNOTATIONS,
      count(GeometryType::POLYGON));
  add(usageEvents, closed, MixpanelProperty::TOTAL_NUMBER_OF_IMPORTED_MULTIPOLYGON_ANNOTATIONS,
      count(GeometryType::MULTIPOLYGON));
  // SET, as this is a yes-or-no flag and not a running total like the four above.
  usageEvents.updateMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                  MixpanelProperty::IMPORTED_MULTIPOLYGON,
                                  count(GeometryType::MULTIPOLYGON) > 0, ValueSetMethod::SET);
}

// Unnamed items take the file's base name: one alone takes it as it is,
// several take it made unique against the model and each other: the base
// when free, then the base and the first free number from 2. As names only
// grow, the search goes on from the last number given, not from 2 again.
void nameAfterFile(const AnnotationModel& model,
                   std::vector<std::unique_ptr<AnnotationItem>>& items, const QString& base) {
  // Raw pointers into `items`, which keeps the ownership; they hold because nothing here adds to
  // or removes from the vector.
  std::vector<AnnotationItem*> unnamed;
  for (const auto& item : items) {
    if (item->displayName().isEmpty()) unnamed.push_back(item.get());
  }
  if (unnamed.size() == 1) {
    unnamed.front()->setDisplayName(base);
    return;
  }
  QSet<QString> names;
  for (const AnnotationItem* annotation : model.annotations()) {
    names.insert(annotation->displayName());
  }
  int number = 2;
  // Example with base "field", two unnamed items and a model that holds "field" and "field 2": the
  // first item finds both taken and becomes "field 3", leaving number at 4; the second becomes
  // "field 4". With "field" still free, the first would take it bare and the second would start
  // the search at 2.
  for (AnnotationItem* item : unnamed) {
    QString name = base;
    if (names.contains(name)) {
      while (names.contains(QString("%1 %2").arg(base).arg(number))) ++number;
      name = QString("%1 %2").arg(base).arg(number++);
    }
    item->setDisplayName(name);
    names.insert(name);
  }
}

// The reading part of an import for `layer` (may be null), on any thread;
// the items end on `target`, where the model that takes them lives.
annotations::ParseResult readImport(mixpanel::MixpanelRecorder& usageEvents, const QString& path,
                                    const ImageLayerItem* layer,
                                    const edition::Capabilities& capabilities,
                                    VisualGeometryType visualType, QThread* target) {
  // Obstacles are read with keepHoles false. When the reader then reports an incomplete read,
  // parseFrom sets HOLES_REMOVED, which mergeImport turns into a warning.
  annotations::ParseResult parsed = annotations::parseFrom(
      path, layer, capabilities,
      [&usageEvents](std::map<GeometryType, int>& counts) {
        // parseFrom calls this before it returns, so the counts are recorded on the reading thread
        // and cover items that mergeImport may still drop for an invalid area.
        recordImportedCounts(usageEvents, counts);
      },
      visualType != VisualGeometryType::OBSTACLE);
  // Without a layer the items would stay on the thread that read them.
  for (const auto& item : parsed.items) {
    // Qt lets an object be pushed to another thread from its own thread but not pulled from
    // outside, so the move belongs here, at the end of the read, and not in the merge. The items
    // were created without a parent, which moveToThread also requires.
    if (item->thread() != target) item->moveToThread(target);
  }
  return parsed;
}

}  // namespace

// The controller is a QObject child of its layer, so the parent is the layer. The cast gives null
// when that layer is no image layer, and the import then reads its items without one.
const ImageLayerItem* AnnotationBackend::controllerLayer() const {
  return m_annotationController
             ? qobject_cast<const ImageLayerItem*>(m_annotationController->parent())
             : nullptr;
}

// A controller whose file is missing also gets a new model here, because
// annotations::annotationModel answers null for it; creating the model clears the missing flag.
// The signal is sent just for a model made here, not for one found. Null means there is no
// controller.
AnnotationModel* AnnotationBackend::getOrCreateAnnotationModel() {
  if (!m_annotationController) return nullptr;
  if (AnnotationModel* model = annotations::annotationModel(m_annotationController)) return model;
  AnnotationModel* model = annotations::createAnnotationModel(m_annotationController);
  emit annotationModelChanged();
  return model;
}

// Takes over the items. The selection goes to the model's last row after the insertion, so with an
// empty vector an annotation that was there before gets selected.
void AnnotationBackend::addAndSelectLast(AnnotationModel& model,
                                         std::vector<std::unique_ptr<AnnotationItem>> items) {
  model.addAnnotations(std::move(items));
  if (model.rowCount() > 0) model.selectAnnotation(model.getAnnotation(model.rowCount() - 1)->id());
}

void AnnotationBackend::importAnnotations(QUrl filePath) { importAnnotationsAsync(filePath); }

// Prepares the model on this thread, has the file read in the background and merges the result
// afterwards. The returned future finishes once the merge is done, and is already canceled and
// finished when there is no controller to import into.
QFuture<void> AnnotationBackend::importAnnotationsAsync(const QUrl& filePath) {
  // Shared with the merge step, so the handle outlives this call and the application stays blocked
  // until the merge sets it to IDLE.
  std::shared_ptr<BusyStateHandle> busy;
  if (m_busyState) {
    busy = m_busyState->createNewBusyStateHandle();
    busy->setBusyState(BusyStateController::BLOCKED);
  }
  auto done = std::make_shared<QFutureInterface<void>>();
  done->reportStarted();
  // The model is made before the read starts, so that the merge finds one to fill. It stays,
  // empty, if the file then gives nothing.
  if (!getOrCreateAnnotationModel()) {
    done->reportCanceled();
    done->reportFinished();
    return done->future();
  }
  const QString path = filePath.toLocalFile();
  const ImageLayerItem* layer = controllerLayer();
  // Taken here, on the calling side: inside the job, the current thread would be the reader's and
  // not the one the model lives on.
  QThread* target = thread();
  // Captures no `this`, as it runs beside the backend's own work: path and capabilities are
  // copies, and the recorder is the one member it refers to.
  auto work = [&usageEvents = m_usageEvents, path, layer, capabilities = m_capabilities, target] {
    return readImport(usageEvents, path, layer, capabilities, VisualGeometryType::ANNOTATION,
                      target);
  };
  auto merge = [this, path, busy, done](jobs::JobResult<annotations::ParseResult> read) {
    // A read that threw merges as a file that gives nothing.
    annotations::ParseResult parsed;
    if (read.hasValue()) parsed = std::move(read.value());
    mergeImport(std::move(parsed), path, VisualGeometryType::ANNOTATION);
    // Unblocked after the merge and before the future finishes, so whoever waits on the future
    // finds the items merged and the busy state back at IDLE.
    if (busy) busy->setBusyState(BusyStateController::IDLE);
    done->reportFinished();
  };
  jobs::runJob(this, std::move(work), std::move(merge)).detach();
  return done->future();
}

// Reads and merges on the calling thread, with neither busy state nor future, and lets the caller
// choose the visual type; the background import reads plain annotations.
void AnnotationBackend::importAnnotationsSync(QUrl filePath, VisualGeometryType visualType) {
  if (!getOrCreateAnnotationModel()) return;
  const QString path = filePath.toLocalFile();
  mergeImport(
      readImport(m_usageEvents, path, controllerLayer(), m_capabilities, visualType, thread()),
      path, visualType);
}

// The common end of both imports. It drops unusable items, names and styles the rest, adds them,
// records usage, shows the notices and saves. The order matters: names and settings are in place
// before the model takes the items over.
void AnnotationBackend::mergeImport(annotations::ParseResult parsed, const QString& path,
                                    VisualGeometryType visualType) {
  // Asked for again instead of passed in: between the start of a background read and its merge the
  // controller's model can have changed or gone.
  AnnotationModel* model = annotations::annotationModel(m_annotationController);
  if (!model) return;
  if (parsed.status & annotations::FAILED) {
    m_usageEvents.updateMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                      MixpanelProperty::IMPORT_ANNOTATION_FAILED);
    const notification::Code code = helpers::geometry::notificationCode::failedImport(visualType);
    // A visual type without a failure message of its own ends without a notification; the failure
    // is recorded all the same.
    if (code != notification::Code::NONE)
      m_notices.showNotification(notification::Type::ERROR, code);
    return;
  }
  std::vector<std::unique_ptr<AnnotationItem>> items;
  for (auto& item : parsed.items) {
    // Filtered before the naming, so a dropped item uses up no name: of two unnamed items with one
    // invalid, the other counts as alone and takes the bare file name.
    if (!item->geometry() || !item->geometry()->isAreaValid()) {
      QUARN_LOG(LogLevel::WARNING) << "Failed to calculate area of annotation being imported. "
                                      "Annotation is being ignored.";
      continue;
    }
    items.push_back(std::move(item));
  }
  if (items.empty()) return;
  // baseName stops at the first dot: "field.north.geojson" gives "field".
  nameAfterFile(*model, items, QFileInfo(path).baseName());
  for (const auto& item : items)
    VisualGeometryFactory::setGeometrySettingsByType(item.get(), visualType);
  // The rows gained are counted instead of the items, because the vector has been moved away by
  // the time the number is needed.
  const int rowsBefore = model->rowCount();
  addAndSelectLast(*model, std::move(items));

  const MixpanelEventType modeExited = MixpanelEventType::ANNOTATION_MODE_EXITED;
  const MixpanelEventType closed = MixpanelEventType::PROJECT_CLOSED;
  m_usageEvents.updateMixpanelEvent(modeExited, MixpanelProperty::IMPORTED_ANNOTATION);
  m_usageEvents.updateMixpanelEvent(closed, MixpanelProperty::IMPORTED_ANNOTATION);
  add(m_usageEvents, closed, MixpanelProperty::NUMBER_OF_IMPORTED_ANNOTATIONS,
      model->rowCount() - rowsBefore);

  // The status is a set of bits tested one by one, so a single file can bring several of these
  // notices.
  if (parsed.status & annotations::HOLES_REMOVED) {
    m_notices.showNotification(notification::Type::WARNING,
                               notification::Code::OBSTACLES_HOLES_NOT_SUPPORTED);
  }
  if (parsed.status & annotations::MULTIPLE_LINES) {
    m_notices.showNotification(notification::Type::WARNING,
                               notification::Code::MULTIGEOMETRIES_NOT_SUPPORTED);
  }
  if (parsed.status & annotations::ENTRIES_SKIPPED) {
    m_usageEvents.updateMixpanelEvent(modeExited, MixpanelProperty::IMPORT_ANNOTATION_INCOMPLETE);
    m_notices.showNotification(notification::Type::ALERT,
                               notification::Code::IMPORT_ANNOTATION_PARTIALLY_IMPORTED);
  }
  if (!m_annotationController) return;
  saveAnnotations();
  // Without the view toggle the state is set to VISIBLE after every import that gets here. With
  // it, just an invisible state is changed, and another state the user chose is kept.
  if (!m_capabilities.annotationsShownByViewToggle ||
      m_displayState == AnnotationDisplayState::INVISIBLE) {
    m_annotationController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
  }
}

// Makes one point annotation per usable photo, with the photo attached, which is why an edition
// without annotation details is turned away first.
void AnnotationBackend::importGeoTaggedImagesAsPointAnnotations(QList<QUrl> filePaths) {
  if (!m_capabilities.annotationDetails) {
    QUARN_LOG(LogLevel::NOTICE) << "Annotations take no attachments: the images are not imported.";
    return;
  }
  AnnotationModel* model = getOrCreateAnnotationModel();
  if (!model) return;
  annotations::ParseResult created =
      annotations::createFrom(filePaths, m_settings.getLastAnnotationColor(), controllerLayer(),
                              m_capabilities, m_settings, m_notices, m_usageEvents);
  // Compared as a whole value and not bit by bit as in mergeImport. A partial result shows its
  // alert and goes on to add what was created; a failed one ends here.
  if (created.status == annotations::ENTRIES_SKIPPED) {
    m_notices.showNotification(
        notification::Type::ALERT,
        notification::Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_PARTIALLY_IMPORTED);
  } else if (created.status == annotations::FAILED) {
    m_notices.showNotification(notification::Type::ERROR,
                               notification::Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_FAILED);
    return;
  }
  // Read before the items are moved into the model, as the vector can't be relied on afterwards.
  const int n = static_cast<int>(created.items.size());
  const MixpanelEventType closed = MixpanelEventType::PROJECT_CLOSED;
  add(m_usageEvents, closed, MixpanelProperty::NUMBER_OF_ADDED_ANNOTATIONS, n);
  add(m_usageEvents, closed, MixpanelProperty::NUMBER_OF_IMPORTED_GEOTAGGED_IMAGES, n);
  m_usageEvents.updateMixpanelEvent(closed, MixpanelProperty::ANNOTATIONS_HAVE_ATTACHMENT);
  m_usageEvents.updateMixpanelEvent(closed, MixpanelProperty::IMPORTED_ANNOTATION);
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                    MixpanelProperty::IMPORTED_ANNOTATION);
  addAndSelectLast(*model, std::move(created.items));
  saveAnnotations();
  if (m_annotationController && m_displayState == AnnotationDisplayState::INVISIBLE) {
    m_annotationController->setAnnotationDisplayState(AnnotationDisplayState::VISIBLE);
  }
}

// Keeps at least one boundary top in the model. With two tops either may go; with one left the
// answer is false. Geometry of another type, or none at all, is deletable, while a top without a
// model to count in is not.
bool AnnotationBackend::isDeletable(GeometryItem* geometryItem) {
  if (!geometryItem || geometryItem->visualType() != VisualGeometryType::BOUNDARY_TOPS) return true;
  AnnotationModel* model = annotations::annotationModel(m_annotationController);
  if (!model) return false;
  // A filter on the stack without a parent: it counts the matching rows and is gone on return,
  // leaving the model as it was.
  AnnotationVisualTypeFilterModel tops(model, nullptr);
  tops.addAcceptedGeometryType(VisualGeometryType::BOUNDARY_TOPS);
  return tops.rowCount() >= 2;
}

// Decides whether the user has to confirm first; explodeNow does the work, either at once or from
// the notice's OK callback.
void AnnotationBackend::explodeAnnotation() {
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::ANNOTATION_MODE_EXITED,
                                    MixpanelProperty::CREATE_SINGLE_POLYGONS);
  if (!m_annotationController || annotationFileMissing() || !annotationModel() ||
      !m_editableAnnotation || !m_editableAnnotation->geometry()) {
    return;
  }
  const AttachmentModel* attachments = m_editableAnnotation->attachmentModel();
  // Attachments and description are what the parts would lose, since explodeNow passes on name,
  // color and fill. With neither present there is nothing to confirm.
  const bool keepsMetadata = (attachments && attachments->rowCount() > 0) ||
                             !m_editableAnnotation->description().isEmpty();
  const notification::Code code =
      notification::Code::CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS;
  if (!keepsMetadata || m_settings.notificationDisabled(code, QString())) {
    explodeNow();
    return;
  }
  NotificationData notice = m_notices.composeNotification(notification::Type::WARNING, code, 0);
  // The notice can outlive the backend, so the callback holds a QPointer, which turns null on
  // deletion, instead of a bare `this`.
  const QPointer<AnnotationBackend> self(this);
  notice.callbacks[notification::OK] = [self] {
    if (self) self->explodeNow();
  };
  m_notices.show(notice);
}

// Adds one annotation for each polygon of the edited multipolygon; the multipolygon itself is not
// removed by this method.
void AnnotationBackend::explodeNow() {
  AnnotationModel* model = annotationModel();
  EditableAnnotationItem* edited = m_editableAnnotation;
  // Tested again although explodeAnnotation did so: when the user confirms later, the editing may
  // have ended in the meantime.
  if (!model || !edited || !edited->geometry()) return;
  const GeometryItem& geometry = *edited->geometry();
  // Indices are sorted, not polygons, so the edited geometry stays as it is. Centers at 47.2/8.5,
  // 47.5/8.1 and 47.2/8.3 (latitude/longitude) give the order 1, 2, 0.
  std::vector<int> order(static_cast<std::size_t>(geometry.polygonsCount()));
  std::iota(order.begin(), order.end(), 0);
  // North to south; along one latitude, west to east.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const QGeoCoordinate ca = geometry.polygon(a).center();
    const QGeoCoordinate cb = geometry.polygon(b).center();
    if (std::abs(ca.latitude() - cb.latitude()) <= std::numeric_limits<double>::min()) {
      return ca.longitude() < cb.longitude();
    }
    return ca.latitude() > cb.latitude();
  });
  std::vector<std::unique_ptr<AnnotationItem>> parts;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const QGeoPolygon& polygon = geometry.polygon(order[i]);
    quarn::geometry::Geometry<quarn::coordinates::LatLng> part;
    part.type = quarn::geometry::GeometryType::Polygon;
    part.polygons.resize(1);
    for (const QGeoCoordinate& c : polygon.path()) {
      part.polygons[0].outer.push_back(helpers::coordinates::geoCoordToLatLng(c));
    }
    // Holes go along with the polygon they belong to, so a part covers the same area as it did
    // inside the multipolygon.
    for (int hole = 0; hole < polygon.holesCount(); ++hole) {
      std::vector<quarn::coordinates::LatLng> ring;
      for (const QGeoCoordinate& c : polygon.holePath(hole)) {
        ring.push_back(helpers::coordinates::geoCoordToLatLng(c));
      }
      part.polygons[0].inners.push_back(std::move(ring));
    }
    helpers::coordinates::addClosingPoints(part);
    std::unique_ptr<AnnotationItem> item(
        AnnotationItem::create(part, edited->imageLayerItem(), edited->capabilities(), nullptr));
    if (!item) continue;
    // The number is the place in the sorted order, from 0, and not a count of the parts made: if
    // the second of three can't be created, the names end in 0 and 2.
    item->setDisplayName(edited->displayName() + " " + QString::number(i));
    item->setColor(edited->color());
    item->setFilled(edited->filled());
    parts.push_back(std::move(item));
  }
  addAndSelectLast(*model, std::move(parts));
  // Compares the edited copy with its stored annotation. Pending changes go through the regular
  // end of editing; without any, the new parts are saved here and the editable copy is let go.
  if (edited->isModified(model->getAnnotation(edited->id()))) {
    editAnnotationFinish();
    return;
  }
  saveAnnotations();
  releaseEditableAnnotation();
  applyStateAfterEdit();
}
