#include "domain/core/services/annotation/AnnotationController.h"

#include "application/desktop_quillon_assembly/entities/Product.h"

using application::AnnotationDisplayState;

AnnotationController::AnnotationController(const QString& annotationFileName,
                                           AnnotationDisplayState displayState, QObject* parent)
    : QObject(parent),
      m_displayState(Product::isVelmoraQuillon() ? AnnotationDisplayState::VISIBLE : displayState),
      m_showThumbnail(displayState == AnnotationDisplayState::VISIBLE),
      m_annotationFileName(annotationFileName) {
  connect(this, &AnnotationController::annotationDisplayStateChanged, this,
          &AnnotationController::followDisplayStateWithThumbnails);
}

AnnotationController::~AnnotationController() = default;

bool AnnotationController::hasAnnotations() const { return false; }

void AnnotationController::setAnnotationDisplayState(AnnotationDisplayState state) {
  if (state == m_displayState) return;
  const AnnotationDisplayState old = m_displayState;
  m_displayState = state;
  emit annotationDisplayStateChanged(old);
}

void AnnotationController::setShowThumbnail(bool show) {
  if (show == m_showThumbnail) return;
  m_showThumbnail = show;
  emit showThumbnailChanged();
}

void AnnotationController::followDisplayStateWithThumbnails(AnnotationDisplayState oldState) {
  if (m_displayState != AnnotationDisplayState::INVISIBLE) {
    if (oldState == AnnotationDisplayState::INVISIBLE) setShowThumbnail(true);
  } else {
    setShowThumbnail(false);
  }
}

bool AnnotationController::operator==(const AnnotationController& other) const {
  return m_displayState == other.m_displayState &&
         m_annotationFileName == other.m_annotationFileName;
}
