#pragma once

// Whether the full-window viewer of annotation attachments is shown, and with
// which attachment model. Hidden: state NONE, no overlay, no model; showing
// images: state IMAGE, overlay visible, a model. The model is announced on
// every show and hide, changed or not, so that the viewer reloads.
// The application facade owns the one instance. Main thread.

#include <QObject>

#include "application/desktop_common/ApplicationEnums.h"

class AttachmentModel;

class MediaController : public QObject {
  Q_OBJECT
  Q_PROPERTY(application::MediaControllerState state READ state WRITE setState NOTIFY stateChanged)
  Q_PROPERTY(bool controlOverlayVisible READ controlOverlayVisible WRITE setControlOverlayVisible
                 NOTIFY controlOverlayVisibleChanged)
  Q_PROPERTY(AttachmentModel* attachmentModel READ attachmentModel NOTIFY attachmentModelChanged)

 public:
  explicit MediaController(QObject* parent);

  application::MediaControllerState state() const { return m_state; }
  bool controlOverlayVisible() const { return m_controlOverlayVisible; }
  // Not owned; its owner clears it (hideMediaOverlay) before the model goes.
  AttachmentModel* attachmentModel() const { return m_attachmentModel; }

  void setState(application::MediaControllerState state);
  void setControlOverlayVisible(bool visible);
  // Always announced.
  void setAttachmentModel(AttachmentModel* model);

  Q_INVOKABLE void showImagesWithMediaOverlay(AttachmentModel* attachmentModel);
  Q_INVOKABLE void hideMediaOverlay();

 signals:
  void stateChanged();
  void controlOverlayVisibleChanged();
  void attachmentModelChanged();

 private:
  application::MediaControllerState m_state = application::MediaControllerState::NONE;
  bool m_controlOverlayVisible = false;
  AttachmentModel* m_attachmentModel = nullptr;
};
