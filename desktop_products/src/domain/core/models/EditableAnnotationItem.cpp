/*
 * Builds an annotation that can be edited, either empty, from a first point or as a copy of an
 * existing one, and tells later whether it differs from that one. The constructors all delegate to
 * the first, which prepares the attachments. The geometry is held twice, as m_editableGeometry and
 * through storeGeometry in the base, and both are set together. The annotationDetails capability
 * decides whether description, fill and attachments take part in copying and comparing.
 */
#include "domain/core/models/EditableAnnotationItem.h"

#include "domain/core/ApplicationPaths.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/services/attachment/AttachmentController.h"

EditableAnnotationItem::EditableAnnotationItem(const ImageLayerItem* imageLayerItem,
                                               const edition::Capabilities& capabilities,
                                               ApplicationSettings& settings,
                                               NotificationService& notices,
                                               application::mixpanel::MixpanelRecorder& usageEvents,
                                               QObject* parent)
    : AnnotationItem(imageLayerItem, capabilities, parent) {
  // The folder is set before the controller is given the same attachment model.
  attachmentModel()->setDataFolder(application::paths::Folders(settings).dataFolder());
  if (capabilities.annotationDetails) {
    m_attachmentController =
        new AttachmentController(attachmentModel(), settings, notices, usageEvents, this);
  }
}

EditableAnnotationItem::EditableAnnotationItem(
    const ImageLayerItem* imageLayerItem, const edition::Capabilities& capabilities,
    application::GeometryType type, const QGeoCoordinate& first, ApplicationSettings& settings,
    NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents,
    QObject* parent)
    : EditableAnnotationItem(imageLayerItem, capabilities, settings, notices, usageEvents, parent) {
  // The typed pointer is kept beside the base's one because asking for modified() needs the
  // editable class.
  m_editableGeometry = new EditableGeometryItem(type, first, this);
  storeGeometry(m_editableGeometry);
}

EditableAnnotationItem::EditableAnnotationItem(const AnnotationItem& annotation,
                                               ApplicationSettings& settings,
                                               NotificationService& notices,
                                               application::mixpanel::MixpanelRecorder& usageEvents,
                                               QObject* parent)
    : EditableAnnotationItem(annotation, annotation.imageLayerItem(), settings, notices,
                             usageEvents, parent) {}

// The layer is passed apart from the annotation, so a copy can be made for a layer other than the
// source's; the overload above passes the source's own.
EditableAnnotationItem::EditableAnnotationItem(const AnnotationItem& annotation,
                                               const ImageLayerItem* imageLayerItem,
                                               ApplicationSettings& settings,
                                               NotificationService& notices,
                                               application::mixpanel::MixpanelRecorder& usageEvents,
                                               QObject* parent)
    : EditableAnnotationItem(imageLayerItem, annotation.capabilities(), settings, notices,
                             usageEvents, parent) {
  const GeometryItem* source = annotation.geometry();
  if (source) {
    // A new geometry owned by this item is built, so edits do not reach the source annotation.
    m_editableGeometry = new EditableGeometryItem(source, this);
    storeGeometry(m_editableGeometry);
  }
  setId(annotation.id());
  setDisplayName(annotation.displayName());
  setColor(annotation.color());
  if (source) m_editableGeometry->setVisualType(source->visualType());
  // Without annotationDetails the copy ends here; isModified leaves out the same fields, so the
  // gap does not count as a change.
  if (!capabilities().annotationDetails) return;
  setDescription(annotation.description());
  setFilled(annotation.filled());
  // Attachments are added in the source's order, which matters because isAttachementsModified
  // compares them position by position.
  for (const Attachment& attachment : annotation.attachmentModel()->attachments()) {
    attachmentModel()->appendExistingAttachment(attachment.fileName(), attachment.displayName());
  }
}

void EditableAnnotationItem::replaceEditableGeometry(EditableGeometryItem* geometry) {
  // Deletion is deferred to the event loop, so code still using the old geometry in the current
  // call does not hold a dangling pointer. The new one is stored before geometryChanged, so
  // listeners read the new one.
  if (m_editableGeometry) m_editableGeometry->deleteLater();
  m_editableGeometry = geometry;
  storeGeometry(m_editableGeometry);
  emit geometryChanged();
}

void EditableAnnotationItem::setGeometry(GeometryItem* source) {
  replaceEditableGeometry(source ? new EditableGeometryItem(source, this) : nullptr);
  // The source is copied first and then given up: the caller hands it over and must not use it
  // once control returns to the event loop. A null source leaves the item without a geometry.
  if (source) source->deleteLater();
}

void EditableAnnotationItem::setGeometry(application::GeometryType type,
                                         const QGeoCoordinate& first) {
  replaceEditableGeometry(new EditableGeometryItem(type, first, this));
}

void EditableAnnotationItem::applyReusedAttachments() {
  if (m_attachmentController) m_attachmentController->applyReusedAttachments();
  // The new id is given with or without a controller, and after the attachments are applied. From
  // here on the item no longer shares the id of the annotation it was copied from.
  setId(QUuid::createUuid());
}

bool EditableAnnotationItem::isEditableGeometryModified() const {
  return m_editableGeometry && m_editableGeometry->modified();
}

bool EditableAnnotationItem::isModified(const AnnotationItem* annotation) const {
  // With nothing to compare against, the annotation counts as modified.
  if (!annotation) return true;
  // The shape is judged by the editable geometry's own modified flag, not compared with the other
  // annotation's. Colours are compared as packed rgba() values, because QColor's own comparison
  // also tells apart equal colours held in different colour models.
  bool changed = isEditableGeometryModified() || displayName() != annotation->displayName() ||
                 color().rgba() != annotation->color().rgba();
  if (capabilities().annotationDetails) {
    changed = changed || isAttachementsModified(annotation) || filled() != annotation->filled() ||
              description() != annotation->description();
  }
  return changed;
}

bool EditableAnnotationItem::isAttachementsModified(const AnnotationItem* annotation) const {
  if (!annotation) return true;
  const QVector<Attachment>& mine = attachmentModel()->attachments();
  const QVector<Attachment>& theirs = annotation->attachmentModel()->attachments();
  // Equal sizes are what keep theirs[i] in range below. Order counts: the same two files listed
  // the other way round are a modification.
  if (mine.size() != theirs.size()) return true;
  for (int i = 0; i < mine.size(); ++i) {
    if (mine[i].displayName() != theirs[i].displayName() ||
        mine[i].fileName() != theirs[i].fileName()) {
      return true;
    }
  }
  return false;
}
