// Renames an attachment of the annotation being edited: the dialog values
// are the edit's attachment controller, the attachment's id and its current
// name; "OK" is offered for a new, non-blank name and hands it to the
// controller, which tidies its blanks.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Dialog {
    id: dialog

    property AttachmentController attachmentController: null
    // The attachment's QUuid, which QML has no type for.
    property var attachmentId
    property string currentName: ""
    readonly property string newName: nameField.text.trim()
    readonly property bool nameValid: attachmentController !== null && newName !== "" && newName !== currentName

    objectName: "renameAttachmentDialog"
    title: qsTr("Rename photo")
    modal: true
    // The page dims as under a notice.
    Overlay.modal: Rectangle { color: dimColours.modalDim }
    DarkPalette { id: dimColours }
    anchors.centerIn: parent
    width: 420
    Material.theme: Material.Dark

    footer: DialogButtonBox {
        Button {
            objectName: "renameAttachmentOkButton"
            text: qsTr("OK")
            flat: true
            enabled: dialog.nameValid
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "renameAttachmentCancelButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
    onOpened: nameField.forceActiveFocus()
    onAccepted: if (nameValid) attachmentController.rename(attachmentId, newName)

    TextField {
        id: nameField
        objectName: "attachmentNameField"
        width: parent.width
        text: dialog.currentName
        selectByMouse: true
        maximumLength: 255
        onAccepted: if (dialog.nameValid) dialog.accept()
    }
}
