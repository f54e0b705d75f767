#pragma once

// What the window shows on top of everything: the modal dialog chosen by an
// application::OverlayControllerDialog value (with a property map for it), a
// full-window overlay chosen by the project's state, and a shared file dialog
// whose answer reaches the callers' callbacks. It only publishes values; the
// QML host knows the file of each and loads it. One per application; GUI
// thread only.

#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"

class OverlayController : public QObject {
  Q_OBJECT
  Q_PROPERTY(application::WindowOverlay overlay READ overlay NOTIFY overlayChanged)
  Q_PROPERTY(application::OverlayControllerDialog dialog READ dialog NOTIFY dialogChanged)
  Q_PROPERTY(QVariantMap dialogProperties READ dialogProperties CONSTANT)

 public:
  explicit OverlayController(QObject* parent = nullptr);

  application::WindowOverlay overlay() const { return m_overlay; }
  application::OverlayControllerDialog dialog() const { return m_dialog; }
  QVariantMap dialogProperties() const { return m_dialogProperties; }

  // Replaces the dialog's properties; signals only when the dialog changes,
  // so asking again for the dialog shown only hands it new properties.
  Q_INVOKABLE void showDialog(application::OverlayControllerDialog dialog,
                              const QVariantMap& properties = QVariantMap());

  // Opens the shared file dialog. The next response calls `onRejected` when
  // it carries no folder, else `onAccepted` with it; both must be callable.
  // Every request made before that response is answered by it.
  void showFileDialog(std::function<void(const QUrl&)> onAccepted,
                      std::function<void()> onRejected);

 signals:
  void overlayChanged();
  void dialogChanged();
  // From the file dialog: the chosen folder; without one (the form without
  // an argument) when it was cancelled.
  void sendFileDialogResponse(const QUrl& selectedFolder = QUrl());

 public slots:
  // The attachment viewer while annotating; in every other state neither an
  // overlay nor a dialog. The open project connects its state changes here.
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);

 private:
  void setOverlay(application::WindowOverlay overlay);
  void setDialog(application::OverlayControllerDialog dialog);

  application::WindowOverlay m_overlay = application::WindowOverlay::NONE;
  application::OverlayControllerDialog m_dialog = application::OverlayControllerDialog::NONE;
  QVariantMap m_dialogProperties;
};
