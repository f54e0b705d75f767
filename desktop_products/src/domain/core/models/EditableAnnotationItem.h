#pragma once

// The annotation the map works on while the user adds or edits one: its
// shape is an editable geometry, and QML may write its name (through the
// shortened label), colour, fill and description. An edit works on a copy,
// which carries the id of the annotation it was made from, so that the
// backend can ask isModified and put a new annotation in its place; the
// annotation itself stays untouched until then. Outside the
// emergency-response edition the copy also has an attachment controller over
// its attachment model. An annotation under editing gets no statistics.
// Main thread; the editable geometry and the controller are children.

#include <QColor>
#include <QGeoCoordinate>
#include <QString>
#include <QUuid>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/EditableGeometryItem.h"

class ApplicationSettings;
class AttachmentController;
class GeometryItem;
class ImageLayerItem;
class NotificationService;

namespace application::mixpanel {
class MixpanelRecorder;
}

class EditableAnnotationItem : public AnnotationItem {
  Q_OBJECT
  Q_PROPERTY(QString labelText READ labelText WRITE setDisplayName NOTIFY displayNameChanged)
  Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
  Q_PROPERTY(EditableGeometryItem* geometry READ geometry NOTIFY geometryChanged)
  Q_PROPERTY(AttachmentController* attachmentController READ attachmentController CONSTANT)

 public:
  // An empty annotation without a geometry (a fresh id, the defaults of
  // AnnotationItem); the layer is not owned and may be null.
  // Its attachments keep their last import folder in `settings` and raise
  // their notices on `notices` and their usage on `usageEvents`, which must
  // outlive the item; for `capabilities` see AnnotationItem.
  EditableAnnotationItem(const ImageLayerItem* imageLayerItem,
                         const edition::Capabilities& capabilities, ApplicationSettings& settings,
                         NotificationService& notices,
                         application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent);
  // A new annotation of `type` whose first vertex is `first`.
  EditableAnnotationItem(const ImageLayerItem* imageLayerItem,
                         const edition::Capabilities& capabilities, application::GeometryType type,
                         const QGeoCoordinate& first, ApplicationSettings& settings,
                         NotificationService& notices,
                         application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent);
  // Both copies below take the capabilities of `annotation`.
  // An editable copy of `annotation` on its own layer.
  EditableAnnotationItem(const AnnotationItem& annotation, ApplicationSettings& settings,
                         NotificationService& notices,
                         application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent);
  // An editable copy of `annotation` for `imageLayerItem`: its id, name,
  // colour, visual type and an editable copy of its geometry; outside the
  // emergency-response edition also description, fill and attachments,
  // which refer to the same files until applyReusedAttachments.
  EditableAnnotationItem(const AnnotationItem& annotation, const ImageLayerItem* imageLayerItem,
                         ApplicationSettings& settings, NotificationService& notices,
                         application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent);

  // Replaces the id without a signal.
  void setId(const QUuid& id) { storeId(id); }

  EditableGeometryItem* geometry() const override { return m_editableGeometry; }
  // A new editable copy of `source` becomes the geometry; the previous one
  // and `source` are deleted later. The statistics stay as they are. A null
  // source leaves the item without a geometry.
  void setGeometry(GeometryItem* source) override;
  // A new geometry of `type` from its first vertex; the previous one is
  // deleted later.
  void setGeometry(application::GeometryType type, const QGeoCoordinate& first);

  // Null in the emergency-response edition.
  AttachmentController* attachmentController() const { return m_attachmentController; }
  // Gives the attachments taken over from another annotation files of their
  // own, then a fresh id: the copy becomes an annotation of its own.
  void applyReusedAttachments();

  bool isEditableGeometryModified() const;
  // Whether applying the edit would change `annotation`: the geometry, the
  // name or the colour at 8 bits per channel; in the agriculture edition
  // also the attachments, the fill or the description. True for null.
  bool isModified(const AnnotationItem* annotation) const;
  // A different count, or a pair in order whose display or file names
  // differ; attachment ids are not compared. True for null.
  bool isAttachementsModified(const AnnotationItem* annotation) const;

  bool isEligibleForStatistics() const override { return false; }

 private:
  void replaceEditableGeometry(EditableGeometryItem* geometry);

  EditableGeometryItem* m_editableGeometry = nullptr;
  AttachmentController* m_attachmentController = nullptr;
};
