#include "domain/core/services/overlay/OverlayController.h"

#include <memory>

using application::OverlayControllerDialog;
using application::ProjectState;

OverlayController::OverlayController(QObject* parent) : QObject(parent) {
  setNotificationPath(QStringLiteral("qrc:/NotificationWindow.qml"));
}

QString OverlayController::dialogPathFor(OverlayControllerDialog dialog) {
  switch (dialog) {
    case OverlayControllerDialog::RENAME_ATTACHMENT:
      return QStringLiteral("qrc:/Workspace/Dialogs/RenameAttachmentDialog.qml");
    case OverlayControllerDialog::RENAME_PROJECT:
      return QStringLiteral("qrc:/Workspace/Dialogs/RenameProjectDialog.qml");
    case OverlayControllerDialog::PROCESSING_SETTINGS:
      return QStringLiteral("qrc:/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml");
    case OverlayControllerDialog::RESTRICT_SCANNED_IMAGE_TYPE:
      return QStringLiteral("qrc:/import/RestrictScannedImageTypeDialog.qml");
    case OverlayControllerDialog::SCAN_IMAGES_WARNINGS:
      return QStringLiteral("qrc:/import/ScanImagesWarningsDialog.qml");
    case OverlayControllerDialog::FILE_DIALOG:
      return QStringLiteral("qrc:/Workspace/Dialogs/FileDialog.qml");
    case OverlayControllerDialog::RELEASE_NOTES:
      return QStringLiteral("qrc:/Dashboard/ReleaseNotesDialog.qml");
    case OverlayControllerDialog::SILVER_MARTEN_USER_CONSENT:
      return QStringLiteral("qrc:/Components/SilverMarten/UserConsentDialog.qml");
    default:
      return QString();
  }
}

void OverlayController::setOverlayPath(const QString& path) {
  if (path == m_overlayPath) return;
  m_overlayPath = path;
  emit overlayPathChanged();
}

void OverlayController::setDialogPath(const QString& path) {
  if (path == m_dialogPath) return;
  m_dialogPath = path;
  emit dialogPathChanged();
}

void OverlayController::setNotificationPath(const QString& path) {
  if (path == m_notificationPath) return;
  m_notificationPath = path;
  emit notificationPathChanged();
}

void OverlayController::setDialogProperties(const QVariantMap& properties) {
  m_dialogProperties = properties;
}

void OverlayController::showDialog(OverlayControllerDialog dialog, const QVariantMap& properties) {
  setDialogProperties(properties);
  m_dialog = dialog;
  setDialogPath(dialogPathFor(dialog));
}

void OverlayController::showFileDialog(std::function<void(const QUrl&)> onAccepted,
                                       std::function<void()> onRejected) {
  Q_ASSERT(onAccepted && onRejected);
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(this, &OverlayController::sendFileDialogResponse, this,
                        [connection, onAccepted = std::move(onAccepted),
                         onRejected = std::move(onRejected)](const QUrl& folder) {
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
    setOverlayPath(QStringLiteral("qrc:/AnnotationAttachmentsViewer.qml"));
    return;
  }
  setOverlayPath(QString());
  setDialogPath(QString());
}
