/*
 * Showing and hiding run the same three setters in one order: overlay visibility, state, model.
 * The first two drop equal values, while the model setter has no such check, so a repeated show
 * emits only attachmentModelChanged.
 */
#include "domain/core/services/pagecontrollers/MediaController.h"

#include "domain/core/models/AttachmentModel.h"

MediaController::MediaController(QObject* parent) : QObject(parent) {}

void MediaController::setState(application::MediaControllerState state) {
  if (state == m_state) return;
  m_state = state;
  emit stateChanged();
}

void MediaController::setControlOverlayVisible(bool visible) {
  if (visible == m_controlOverlayVisible) return;
  m_controlOverlayVisible = visible;
  emit controlOverlayVisibleChanged();
}

void MediaController::setAttachmentModel(AttachmentModel* model) {
  m_attachmentModel = model;
  emit attachmentModelChanged();
}

void MediaController::showImagesWithMediaOverlay(AttachmentModel* attachmentModel) {
  setControlOverlayVisible(true);
  setState(application::MediaControllerState::IMAGE);
  setAttachmentModel(attachmentModel);
}

// The pointer is cleared last, so a directly connected listener of the first two signals still
// reads the old model.
void MediaController::hideMediaOverlay() {
  setControlOverlayVisible(false);
  setState(application::MediaControllerState::NONE);
  setAttachmentModel(nullptr);
}
