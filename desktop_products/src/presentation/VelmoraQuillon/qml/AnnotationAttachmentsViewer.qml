// Over the window while annotating: the photos attached to an annotation,
// once the media controller is asked to show them; one at a time, with its
// name, the arrows to page through them and a close button.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Item {
    id: viewer

    required property MediaController mediaController
    readonly property bool showing: mediaController !== null
                                    && mediaController.state === ApplicationEnum.MediaControllerState.IMAGE
                                    && mediaController.attachmentModel !== null

    objectName: "attachmentsViewer"
    anchors.fill: parent
    visible: showing

    Rectangle {
        anchors.fill: parent
        color: "#E6101010"
        MouseArea { anchors.fill: parent }
    }

    ListView {
        id: pictures
        objectName: "attachmentPictures"
        anchors { fill: parent; margins: 48 }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        clip: true
        model: viewer.showing ? viewer.mediaController.attachmentModel : null
        delegate: ColumnLayout {
            width: ListView.view.width
            height: ListView.view.height
            Image {
                Layout.fillWidth: true
                Layout.fillHeight: true
                source: model.attachmentFileExists ? model.attachmentFileUrl : ""
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: model.attachmentFileExists ? model.displayName
                                                 : qsTr("%1 (file not found)").arg(model.displayName)
                textFormat: Text.PlainText
                color: "white"
            }
        }
    }

    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 12 }
        spacing: 12
        Button {
            objectName: "previousAttachmentButton"
            text: "\u2039"
            enabled: pictures.currentIndex > 0
            onClicked: pictures.decrementCurrentIndex()
        }
        Button {
            objectName: "nextAttachmentButton"
            text: "\u203a"
            enabled: pictures.currentIndex < pictures.count - 1
            onClicked: pictures.incrementCurrentIndex()
        }
    }

    Button {
        objectName: "closeAttachmentsButton"
        anchors { top: parent.top; right: parent.right; margins: 12 }
        text: qsTr("Close")
        onClicked: viewer.mediaController.hideMediaOverlay()
    }
}
