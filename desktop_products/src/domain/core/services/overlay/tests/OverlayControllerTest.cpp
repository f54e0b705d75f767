#include "domain/core/services/overlay/OverlayController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using application::OverlayControllerDialog;
using application::ProjectState;

TEST(OverlayController, eachDialogOpensItsFile) {
  struct Case {
    OverlayControllerDialog dialog;
    const char* path;
  };
  const Case cases[] = {
      {OverlayControllerDialog::NONE, ""},
      {OverlayControllerDialog::RENAME_ATTACHMENT,
       "qrc:/Workspace/Dialogs/RenameAttachmentDialog.qml"},
      {OverlayControllerDialog::RENAME_PROJECT, "qrc:/Workspace/Dialogs/RenameProjectDialog.qml"},
      {OverlayControllerDialog::PROCESSING_SETTINGS,
       "qrc:/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml"},
      {OverlayControllerDialog::RESTRICT_SCANNED_IMAGE_TYPE,
       "qrc:/import/RestrictScannedImageTypeDialog.qml"},
      {OverlayControllerDialog::SCAN_IMAGES_WARNINGS,
       "qrc:/import/ScanImagesWarningsDialog.qml"},
      {OverlayControllerDialog::FILE_DIALOG, "qrc:/Workspace/Dialogs/FileDialog.qml"},
      {OverlayControllerDialog::RELEASE_NOTES, "qrc:/Dashboard/ReleaseNotesDialog.qml"},
      {OverlayControllerDialog::SILVER_MARTEN_USER_CONSENT,
       "qrc:/Components/SilverMarten/UserConsentDialog.qml"},
      {static_cast<OverlayControllerDialog>(8), ""},
  };
  OverlayController controller;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.dialog));
    controller.showDialog(c.dialog, {{"key", static_cast<int>(c.dialog)}});
    EXPECT_EQ(controller.dialogPath(), QString(c.path));
    EXPECT_EQ(controller.dialog(), c.dialog);
    EXPECT_EQ(controller.dialogProperties().value("key").toInt(), static_cast<int>(c.dialog));
  }
}

TEST(OverlayController, showingTheSameDialogAgainOnlyReplacesItsProperties) {
  OverlayController controller;
  EXPECT_EQ(controller.notificationPath(), "qrc:/NotificationWindow.qml");
  QSignalSpy path(&controller, &OverlayController::dialogPathChanged);
  controller.showDialog(OverlayControllerDialog::RENAME_PROJECT, {{"name", "a"}});
  controller.showDialog(OverlayControllerDialog::RENAME_PROJECT, {{"name", "b"}});
  EXPECT_EQ(path.count(), 1);
  EXPECT_EQ(controller.dialogProperties().value("name"), "b");
}

TEST(OverlayController, theFileDialogAnswersOnceOnAcceptAndOnCancel) {
  OverlayController controller;
  int accepted = 0, rejected = 0;
  QUrl chosen;
  auto onAccepted = [&](const QUrl& url) {
    ++accepted;
    chosen = url;
  };
  auto onRejected = [&] { ++rejected; };

  controller.showFileDialog(onAccepted, onRejected);
  EXPECT_EQ(controller.dialogPath(), "qrc:/Workspace/Dialogs/FileDialog.qml");
  emit controller.sendFileDialogResponse();
  emit controller.sendFileDialogResponse(QUrl::fromLocalFile("/tmp"));
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(accepted, 0);

  // Two callers before one answer: both get it.
  controller.showFileDialog(onAccepted, onRejected);
  controller.showFileDialog(onAccepted, onRejected);
  emit controller.sendFileDialogResponse(QUrl::fromLocalFile("/data"));
  emit controller.sendFileDialogResponse();
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(chosen, QUrl::fromLocalFile("/data"));
}

TEST(OverlayController, annotatingShowsTheAttachmentViewerAndLeavingClosesAll) {
  OverlayController controller;
  controller.showDialog(OverlayControllerDialog::RENAME_ATTACHMENT);
  controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  EXPECT_EQ(controller.overlayPath(), "qrc:/AnnotationAttachmentsViewer.qml");
  EXPECT_FALSE(controller.dialogPath().isEmpty());

  QSignalSpy overlay(&controller, &OverlayController::overlayPathChanged);
  QSignalSpy dialog(&controller, &OverlayController::dialogPathChanged);
  controller.onProjectStateChanged(ProjectState::ANNOTATE, ProjectState::DEFAULT);
  controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MEASURE);
  EXPECT_TRUE(controller.overlayPath().isEmpty());
  EXPECT_TRUE(controller.dialogPath().isEmpty());
  EXPECT_EQ(overlay.count(), 1);
  EXPECT_EQ(dialog.count(), 1);
}

}  // namespace
