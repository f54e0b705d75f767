#pragma once

// The owner of one layer's annotations: the name of its annotation file in
// the storage folder's Data folder (a bare name; empty when the layer has
// none), how the annotations are shown and whether attachment thumbnails are
// shown on the map. Each image layer item owns one as a child. Main thread.

#include <QObject>
#include <QString>

#include "application/desktop_common/ApplicationEnums.h"

class AnnotationController : public QObject {
  Q_OBJECT

 public:
  // In this edition annotations start VISIBLE whatever is passed; thumbnails
  // start on exactly when `displayState` is VISIBLE.
  AnnotationController(const QString& annotationFileName,
                       application::AnnotationDisplayState displayState, QObject* parent);
  ~AnnotationController() override;

  const QString& annotationFileName() const { return m_annotationFileName; }
  // No signal.
  void setAnnotationFileName(const QString& fileName) { m_annotationFileName = fileName; }
  // Set by a load that found no file.
  bool annotationFileMissing() const { return m_annotationFileMissing; }
  bool hasAnnotations() const;

  application::AnnotationDisplayState annotationDisplayState() const { return m_displayState; }
  // Emits annotationDisplayStateChanged(old state) on a change.
  void setAnnotationDisplayState(application::AnnotationDisplayState state);
  bool showThumbnail() const { return m_showThumbnail; }
  void setShowThumbnail(bool show);

  // Equal display states and file names.
  bool operator==(const AnnotationController& other) const;
  bool operator!=(const AnnotationController& other) const { return !(*this == other); }

 signals:
  void annotationModelChanged();
  void annotationDisplayStateChanged(application::AnnotationDisplayState oldState);
  void annotationSaved();
  void showThumbnailChanged();
  void loadingAnnotationFailed(QString filePath);

 private:
  void followDisplayStateWithThumbnails(application::AnnotationDisplayState oldState);

  application::AnnotationDisplayState m_displayState;
  bool m_showThumbnail;
  QString m_annotationFileName;
  bool m_annotationFileMissing = false;
};
