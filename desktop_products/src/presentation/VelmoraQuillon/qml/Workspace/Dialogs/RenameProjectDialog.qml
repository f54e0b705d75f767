// Renames a project: the name it was asked for with (the dialog values are
// the project's id and current name) in a field; "OK" is offered for a new
// name that is a valid file name, and hands it to the projects service,
// which reports a failure itself. Under the field, why a name is refused.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Dialog {
    id: dialog

    required property ApplicationProjectsService projects
    property string projectId: ""
    property string currentName: ""
    readonly property string newName: nameField.text.trim()
    readonly property string nameProblem: Misc.nameProblem(nameField.text, Misc.SEPARATOR_ONLY)
    readonly property bool nameValid: nameProblem === "" && newName !== currentName

    objectName: "renameProjectDialog"
    title: qsTr("Rename project")
    modal: true
    // The page dims as under a notice.
    Overlay.modal: Rectangle { color: dimColours.modalDim }
    DarkPalette { id: dimColours }
    anchors.centerIn: parent
    width: 420
    Material.theme: Material.Dark

    footer: DialogButtonBox {
        Button {
            objectName: "renameProjectOkButton"
            text: qsTr("OK")
            flat: true
            enabled: dialog.nameValid
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "renameProjectCancelButton"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
    onOpened: nameField.forceActiveFocus()
    onAccepted: if (nameValid && projects !== null) projects.renameProject(projectId, currentName, newName)

    Column {
        width: parent.width
        spacing: 4
        TextField {
            id: nameField
            objectName: "projectNameField"
            width: parent.width
            text: dialog.currentName
            selectByMouse: true
            onAccepted: if (dialog.nameValid) dialog.accept()
        }
        Label {
            objectName: "projectNameProblem"
            width: parent.width
            visible: text !== ""
            text: dialog.nameProblem
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Material.color(Material.Red, Material.Shade300)
        }
    }
}
