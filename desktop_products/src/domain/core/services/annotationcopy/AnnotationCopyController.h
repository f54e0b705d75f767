#pragma once

// Copies the annotations of the project's selected layer onto the layers
// the user ticks in a checklist (image and zonation layers with a data
// file), or turns its area annotations into field boundaries. Copies are
// annotations of their own: new ids and attachment files of their own.
// Created by QML, which sets the project and the notices it asks through.
// Main thread.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVector>

class AbstractLayerItem;
class AnnotationItem;
class AnnotationModel;
class CheckableItemModel;
class LayersListModel;
class NotificationService;
class Project;

class AnnotationCopyController : public QObject {
  Q_OBJECT
  Q_PROPERTY(CheckableItemModel* copyToLayersModel READ copyToLayersModel CONSTANT)
  Q_PROPERTY(int initialSelectedLayerIndex READ initialSelectedLayerIndex CONSTANT)
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(bool copyToBoundariesLayerEnabled READ copyToBoundariesLayerEnabled NOTIFY
                 copyToBoundariesLayerEnabledChanged)

 public:
  explicit AnnotationCopyController(QObject* parent = nullptr);
  ~AnnotationCopyController() override;

  // "AnnotationCopyController" in com.velmora.Backend 1.0.
  static void registerQmlType();

  // The target checklist, made (and filled from the project) on first use.
  CheckableItemModel* copyToLayersModel();
  // 0 with targets (and before the first filling), -1 without.
  int initialSelectedLayerIndex() const { return m_initialSelectedLayerIndex; }
  Project* project() const;
  void setProject(Project* project);
  NotificationService* notificationService() const { return m_notices; }
  void setNotificationService(NotificationService* notices);
  // Whether the selected layer has an area annotation.
  bool copyToBoundariesLayerEnabled() const { return m_copyToBoundariesLayerEnabled; }
  void setCopyToBoundariesLayerEnabled(bool enabled);

  // Copies every annotation of the selected layer onto each ticked layer and
  // saves that layer's annotations; a layer whose annotation file is missing
  // is skipped.
  Q_INVOKABLE void doCopyToCheckedLayers();
  // After a question, makes a boundary of each area annotation of the
  // selected layer, under the annotation's name; nothing without notices.
  Q_INVOKABLE void doCopyToBoundaries();

  // Fills the checklist with the image and zonation layers of `layers` that
  // have a data file, the selected layer left out.
  void filterLayers(LayersListModel* layers);
  // Appends to `model` a copy of `annotation` for `layer`, made by the
  // project's annotation backend; nothing without one.
  void copyAnnotationToModel(const AnnotationItem* annotation, AnnotationModel* model,
                             AbstractLayerItem* layer);
  void copyAnnotationToBoundary(const AnnotationItem* annotation);
  void updateCopyOptions();

 signals:
  void projectChanged();
  void notificationServiceChanged();
  void copyToBoundariesLayerEnabledChanged();

 private:
  void onProjectChanged();
  // The selected layer's annotations; empty, with ERROR lines, when it has
  // no controller or no model.
  QVector<AnnotationItem*> sourceAnnotations() const;
  // The ticked entry's layer while the project still lists it; null else.
  AbstractLayerItem* listedLayer(const QVariant& reference) const;
  void copyAreasToBoundaries();

  QPointer<Project> m_project;
  NotificationService* m_notices = nullptr;
  CheckableItemModel* m_targets = nullptr;
  int m_initialSelectedLayerIndex = 0;
  bool m_copyToBoundariesLayerEnabled = false;
  // To the selected layer's annotations, for the boundary option.
  QMetaObject::Connection m_sourceConnection;
};
