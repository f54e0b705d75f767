import QtQuick 2.15
import QtQuick.Dialogs 1.3 as Dialogs

// The shared folder chooser: its answer goes to the overlay controller, which
// hands it to whoever asked.
Dialogs.FileDialog {
    property var overlayController: null

    title: qsTr("Choose a folder")
    selectFolder: true
    onAccepted: if (overlayController) overlayController.sendFileDialogResponse(fileUrl)
    onRejected: if (overlayController) overlayController.sendFileDialogResponse()
}
