#pragma once

// Which QML files the window shows on top of everything: the modal dialog
// chosen by an application::OverlayControllerDialog value (with a property
// map for it), a full-window overlay, the notification window, and a shared
// file dialog whose answer reaches the callers' callbacks. It only publishes
// paths; the QML host loads what they name. One per application; GUI thread
// only.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

#include "application/desktop_common/ApplicationEnums.h"

class OverlayController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString overlayPath READ overlayPath NOTIFY overlayPathChanged)
  Q_PROPERTY(QString dialogPath READ dialogPath NOTIFY dialogPathChanged)
  Q_PROPERTY(QString notificationPath READ notificationPath NOTIFY notificationPathChanged)
  Q_PROPERTY(QVariantMap dialogProperties READ dialogProperties CONSTANT)

 public:
  explicit OverlayController(QObject* parent = nullptr);

  // The resource path a dialog value opens; empty for NONE and unknown values.
  static QString dialogPathFor(application::OverlayControllerDialog dialog);

  QString overlayPath() const { return m_overlayPath; }
  QString dialogPath() const { return m_dialogPath; }
  QString notificationPath() const { return m_notificationPath; }
  QVariantMap dialogProperties() const { return m_dialogProperties; }
  application::OverlayControllerDialog dialog() const { return m_dialog; }

  // The path setters emit only on a change; setDialogProperties never.
  void setOverlayPath(const QString& path);
  void setDialogPath(const QString& path);
  void setNotificationPath(const QString& path);
  void setDialogProperties(const QVariantMap& properties);

  Q_INVOKABLE void showDialog(application::OverlayControllerDialog dialog,
                              const QVariantMap& properties = QVariantMap());

  // Opens the shared file dialog. The next response calls `onRejected` when
  // it carries no folder, else `onAccepted` with it; both must be callable.
  // Every request made before that response is answered by it.
  void showFileDialog(std::function<void(const QUrl&)> onAccepted,
                      std::function<void()> onRejected);

 signals:
  void overlayPathChanged();
  void dialogPathChanged();
  void notificationPathChanged();
  // From the file dialog: the chosen folder; without one (the form without
  // an argument) when it was cancelled.
  void sendFileDialogResponse(const QUrl& selectedFolder = QUrl());

 public slots:
  // The attachment viewer while annotating; in every other state neither an
  // overlay nor a dialog. The open project connects its state changes here.
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);

 private:
  application::OverlayControllerDialog m_dialog = application::OverlayControllerDialog::NONE;
  QVariantMap m_dialogProperties;
  QString m_notificationPath;
  QString m_overlayPath;
  QString m_dialogPath;
};
