// Along the bottom of the map while the project is in its satellite import
// mode, over the selected boundary that the map shows alone. No satellite
// imagery service is set up in this application, so the panel says that
// nothing can be imported, and "Close" returns to the project's map.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Item {
    id: root

    required property Project project

    objectName: "satelliteDataImport"
    anchors.fill: parent
    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    Rectangle {
        id: panel
        objectName: "satelliteDataImportPanel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: content.implicitHeight + 32
        color: palette.neutralDarker

        Row {
            id: content
            x: 16
            y: 16
            width: panel.width - 32
            spacing: 16

            Column {
                width: content.width - closeButton.width - content.spacing
                spacing: 4
                Text {
                    text: qsTr("Satellite imagery")
                    color: palette.neutralLightest
                    font.family: fonts.boldFamilies
                    font.pixelSize: 16
                }
                Text {
                    objectName: "satelliteDataUnavailable"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("No satellite imagery service is available, so no imagery can be imported for this area.")
                    color: palette.neutralLight
                    font.family: fonts.regularFamilies
                    font.pixelSize: 13
                }
            }
            Button {
                id: closeButton
                objectName: "satelliteDataImportClose"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Close")
                highlighted: true
                enabled: root.project !== null
                onClicked: root.project.projectState = ApplicationEnum.ProjectState.DEFAULT
            }
        }
    }
}
