// The links of a shared project: private, public view, public view and
// edit, the chosen one in a read-only field with "Copy link". A public
// choice is offered only when its link exists and differs from the private
// one.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import com.velmora.Style 1.0

Dialog {
    id: root

    property string privateLinkUrl: ""
    property string publicLinkUrl: ""
    property string editableLinkUrl: ""
    property string projectName: ""
    property bool linkAccessTipVisible: true
    readonly property string pickedLink: publicChoice.checked ? publicLinkUrl
                                         : editableChoice.checked ? editableLinkUrl
                                         : privateLinkUrl

    function showTripleLinksAndProject(privateLink, publicLink, editableLink, name) {
        privateLinkUrl = privateLink
        publicLinkUrl = publicLink
        editableLinkUrl = editableLink
        projectName = name
        privateChoice.checked = true
        open()
    }

    width: 475
    height: 400
    modal: true
    // The page dims as under a notice.
    Overlay.modal: Rectangle { color: dimColours.modalDim }
    DarkPalette { id: dimColours }
    anchors.centerIn: Overlay.overlay
    title: qsTr("Brenmark project link")
    standardButtons: Dialog.Close

    component Choice: RadioButton {
        id: choice
        property string label
        property string description
        // The plain text places the indicator; the rich one is shown.
        text: label
        topPadding: 2
        bottomPadding: 2
        contentItem: Text {
            leftPadding: choice.indicator.width + choice.spacing
            text: "<b>" + choice.label + "</b><i> - " + choice.description + "</i>"
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            opacity: choice.enabled ? 1 : 0.4
            verticalAlignment: Text.AlignVCenter
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        ButtonGroup { id: choices }
        Choice {
            id: privateChoice
            objectName: "privateChoice"
            Layout.fillWidth: true
            ButtonGroup.group: choices
            checked: true
            label: qsTr("Private")
            description: qsTr("only you can view and edit the project when logged into Brenmark with your user account")
        }
        Choice {
            id: publicChoice
            objectName: "publicChoice"
            Layout.fillWidth: true
            ButtonGroup.group: choices
            enabled: root.publicLinkUrl !== "" && root.publicLinkUrl !== root.privateLinkUrl
            label: qsTr("Public view")
            description: qsTr("anyone with the link can view the project on Brenmark")
        }
        Choice {
            id: editableChoice
            objectName: "editableChoice"
            Layout.fillWidth: true
            ButtonGroup.group: choices
            enabled: root.editableLinkUrl !== "" && root.editableLinkUrl !== root.privateLinkUrl
            label: qsTr("Public view and edit")
            description: qsTr("anyone with the link can view and edit the project on Brenmark (e.g. add annotations)")
        }
        Label {
            Layout.fillWidth: true
            text: "<i>\"" + root.projectName + "\"</i> " + qsTr("share link")
            textFormat: Text.StyledText
            elide: Text.ElideMiddle
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: linkField
                objectName: "linkField"
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: true
                text: root.pickedLink
            }
            Button {
                objectName: "copyLinkButton"
                text: qsTr("Copy link")
                onClicked: {
                    linkField.selectAll()
                    linkField.copy()
                }
            }
        }
        Label {
            Layout.fillWidth: true
            visible: root.linkAccessTipVisible
            wrapMode: Text.WordWrap
            text: qsTr("Your selected layers have been uploaded successfully to Brenmark and once processed will be available to view via the link.")
        }
        Item { Layout.fillHeight: true }
    }
}
