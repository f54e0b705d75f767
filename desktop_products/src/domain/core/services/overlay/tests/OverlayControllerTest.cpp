/*
 * Exercises OverlayController without any QML: the tests play the host by emitting the file
 * dialog's response themselves and read the result from the getters and signal spies. They cover
 * dialog requests, the one-shot answers of the file dialog and the effect of project states on
 * both published values. Where a spy is created after some setup, its count covers only the steps
 * that follow.
 */
#include "domain/core/services/overlay/OverlayController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using application::OverlayControllerDialog;
using application::ProjectState;
using application::WindowOverlay;

TEST(OverlayController, aDialogIsNamedWithTheValuesItWasAskedFor) {
  OverlayController controller;
  QSignalSpy changed(&controller, &OverlayController::dialogChanged);
  // Each value differs from the one before it, starting from the initial NONE, so the three
  // requests give three signals. Asking for NONE is how a dialog is closed.
  for (const auto dialog : {OverlayControllerDialog::RENAME_PROJECT,
                            OverlayControllerDialog::FILE_DIALOG, OverlayControllerDialog::NONE}) {
    SCOPED_TRACE(static_cast<int>(dialog));
    controller.showDialog(dialog, {{"key", static_cast<int>(dialog)}});
    EXPECT_EQ(controller.dialog(), dialog);
    EXPECT_EQ(controller.dialogProperties().value("key").toInt(), static_cast<int>(dialog));
  }
  EXPECT_EQ(changed.count(), 3);
}

TEST(OverlayController, showingTheSameDialogAgainOnlyReplacesItsProperties) {
  OverlayController controller;
  QSignalSpy changed(&controller, &OverlayController::dialogChanged);
  controller.showDialog(OverlayControllerDialog::RENAME_PROJECT, {{"name", "a"}});
  controller.showDialog(OverlayControllerDialog::RENAME_PROJECT, {{"name", "b"}});
  EXPECT_EQ(changed.count(), 1);
  // The new properties are there although no second signal announced them.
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
  EXPECT_EQ(controller.dialog(), OverlayControllerDialog::FILE_DIALOG);
  // Carries an empty URL and so counts as a cancel. It also ends the request, which is why the
  // folder sent next reaches no callback and accepted stays 0.
  emit controller.sendFileDialogResponse();
  emit controller.sendFileDialogResponse(QUrl::fromLocalFile("/tmp"));
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(accepted, 0);

  // Two callers before one answer: both get it.
  controller.showFileDialog(onAccepted, onRejected);
  // The dialog is still FILE_DIALOG, so this request signals nothing, yet it adds a second
  // connection of its own.
  controller.showFileDialog(onAccepted, onRejected);
  emit controller.sendFileDialogResponse(QUrl::fromLocalFile("/data"));
  // Both requests were used up by the answer before, so rejected keeps the 1 from the first half
  // of the test.
  emit controller.sendFileDialogResponse();
  EXPECT_EQ(accepted, 2);
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(chosen, QUrl::fromLocalFile("/data"));
}

TEST(OverlayController, annotatingShowsTheAttachmentViewerAndLeavingClosesAll) {
  OverlayController controller;
  controller.showDialog(OverlayControllerDialog::RENAME_ATTACHMENT);
  controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::ANNOTATE);
  EXPECT_EQ(controller.overlay(), WindowOverlay::ANNOTATION_ATTACHMENTS);
  // Entering ANNOTATE sets the overlay and leaves an open dialog alone.
  EXPECT_EQ(controller.dialog(), OverlayControllerDialog::RENAME_ATTACHMENT);

  QSignalSpy overlay(&controller, &OverlayController::overlayChanged);
  QSignalSpy dialog(&controller, &OverlayController::dialogChanged);
  controller.onProjectStateChanged(ProjectState::ANNOTATE, ProjectState::DEFAULT);
  // Overlay and dialog are already NONE after the first change, so this one is silent and each spy
  // stays at 1.
  controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MEASURE);
  EXPECT_EQ(controller.overlay(), WindowOverlay::NONE);
  EXPECT_EQ(controller.dialog(), OverlayControllerDialog::NONE);
  EXPECT_EQ(overlay.count(), 1);
  EXPECT_EQ(dialog.count(), 1);
}

// The host closed the dialog when the state was left: asking for it again
// must reach the host.
TEST(OverlayController, aDialogClosedByLeavingAStateOpensAgainWhenAskedFor) {
  OverlayController controller;
  controller.showDialog(OverlayControllerDialog::RENAME_PROJECT);
  controller.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::INDEX);
  // Created after the state change, so the one signal counted is that of the second request and
  // not of the first opening or the clearing.
  QSignalSpy dialog(&controller, &OverlayController::dialogChanged);
  controller.showDialog(OverlayControllerDialog::RENAME_PROJECT);
  EXPECT_EQ(dialog.count(), 1);
  EXPECT_EQ(controller.dialog(), OverlayControllerDialog::RENAME_PROJECT);
}

}  // namespace
