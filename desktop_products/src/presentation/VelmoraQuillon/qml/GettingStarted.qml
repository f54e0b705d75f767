// A short panel for a user without projects: it offers to create the first
// one; closing it returns to the start page.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: panel

    property ApplicationProjectsService projects: null
    property ApplicationPageService pages: null
    property Product product: null
    property bool mapWording: false

    objectName: "gettingStarted"
    color: palette.neutralDarkest
    focus: true

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, 520)
        spacing: 20

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: panel.product ? panel.product.logoTextHorizontalPath : ""
            sourceSize.height: 56
            fillMode: Image.PreserveAspectFit
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Getting started")
            color: palette.neutralLightest
            font.family: fonts.boldFamilies
            font.pixelSize: 24
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: panel.mapWording
                  ? qsTr("Create a map from your drone images: start with a new map and add the images of a flight.")
                  : qsTr("Create a project from your drone images: start with a new project and add the images of a flight.")
            color: palette.neutralLight
            font.family: fonts.regularFamilies
            font.pixelSize: 14
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Button {
                objectName: "createFirstProjectButton"
                highlighted: true
                text: panel.mapWording ? qsTr("New map") : qsTr("New project")
                enabled: panel.projects !== null
                onClicked: panel.projects.createEmptyProject(ApplicationEnum.ProjectGroupType.NONE, "")
            }
            Button {
                objectName: "closeGettingStartedButton"
                flat: true
                text: qsTr("Close")
                enabled: panel.pages !== null
                onClicked: panel.pages.currentPage = ApplicationEnum.ApplicationPage.DASHBOARD
            }
        }
    }
}
