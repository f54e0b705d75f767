/*
 * Publishes the current overlay and dialog through two setters that store a value and signal only
 * when it differs from the old one. Dialog requests pass through showDialog, and a file dialog
 * request adds a one-shot connection to the response signal before it does so. Project state
 * changes drive the overlay and, outside ANNOTATE, also clear the dialog.
 */
#include "domain/core/services/overlay/OverlayController.h"

#include <memory>

using application::OverlayControllerDialog;
using application::ProjectState;
using application::WindowOverlay;

OverlayController::OverlayController(QObject* parent) : QObject(parent) {}

void OverlayController::showDialog(OverlayControllerDialog dialog, const QVariantMap& properties) {
  // Stored before setDialog, because a receiver connected directly to dialogChanged reads the
  // properties while the signal is being emitted.
  m_dialogProperties = properties;
  setDialog(dialog);
}

void OverlayController::showFileDialog(std::function<void(const QUrl&)> onAccepted,
                                       std::function<void()> onRejected) {
  Q_ASSERT(onAccepted && onRejected);
  // The lambda needs the handle that connect returns only after the lambda exists, so both share
  // it through this pointer.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(this, &OverlayController::sendFileDialogResponse, this,
                        [connection, onAccepted = std::move(onAccepted),
                         onRejected = std::move(onRejected)](const QUrl& folder) {
                          // Disconnected before the callback runs, so a response emitted from
                          // inside the callback cannot answer this request twice.
                          QObject::disconnect(*connection);
                          if (folder.isEmpty()) {
                            onRejected();
                          } else {
                            onAccepted(folder);
                          }
                        });
  showDialog(OverlayControllerDialog::FILE_DIALOG);
}

void OverlayController::onProjectStateChanged(ProjectState, ProjectState newState) {
  if (newState == ProjectState::ANNOTATE) {
    setOverlay(WindowOverlay::ANNOTATION_ATTACHMENTS);
    return;
  }
  setOverlay(WindowOverlay::NONE);
  // The host closes the dialog on this; still naming it would let the next
  // request for the same dialog go unseen.
  setDialog(OverlayControllerDialog::NONE);
}

void OverlayController::setOverlay(WindowOverlay overlay) {
  if (overlay == m_overlay) return;
  m_overlay = overlay;
  emit overlayChanged();
}

void OverlayController::setDialog(OverlayControllerDialog dialog) {
  if (dialog == m_dialog) return;
  m_dialog = dialog;
  emit dialogChanged();
}
