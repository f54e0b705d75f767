// The share history page of the project sidebar: the project's earlier
// uploads, newest first, each with its links. The back action and Esc
// return the sidebar to the share page.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Page {
    id: root

    required property Project project
    required property AuthenticationProviderInterface authProvider
    required property ProjectSidebarController sidebarController
    readonly property alias controller: historyController

    function back() {
        sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.SHARE_TO_CLOUD)
    }

    focus: true
    Keys.onEscapePressed: root.back()

    ShareHistoryController {
        id: historyController
        project: root.project
        authProvider: root.authProvider
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "backButton"
                text: "\u2039"
                font.pixelSize: 22
                onClicked: root.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Share history")
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Previous uploads to Brenmark from this project.")
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: "#d0d0d0"
        }
        ListView {
            id: list
            objectName: "historyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 10
            model: historyController.sharedProjects
            ScrollBar.vertical: ScrollBar {}
            delegate: ShareHistoryItem {
                width: list.width - 12
                projectName: model.projectName
                privateLink: model.link
                publicLink: model.publicLink
                editableLink: model.editableLink
                orthoLayerName: model.orthoLayerName
                dsmLayerName: model.dsmLayerName
                indexLayerName: model.indexLayerName
                uploadDate: model.uploadDate
                separatorVisible: index > 0
                onLinksRequested: linkPopup.showTripleLinksAndProject(privateLink, publicLink,
                                                                      editableLink, projectName)
            }
            Label {
                objectName: "emptyHistoryLabel"
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("No uploads exist yet.")
            }
        }
    }

    UploadFinishPopup {
        id: linkPopup
        objectName: "linkPopup"
        height: 340
        linkAccessTipVisible: false
    }
}
