// "Import files": drone images, a folder of them, or a previously created
// orthomosaic or elevation model. One file dialog serves the three buttons;
// its name filters come from the controller for the chosen mode. Images and
// folders dropped on the page are scanned together.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import "qrc:/OstWidgets" as Ost
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: root

    required property Project project
    required property NotificationService notificationService
    // The application's settings service: the folder import dialogs open in.
    property ApplicationSettingsService settings: null
    // application::ImportImagesMode
    readonly property int imagesMode: 1
    readonly property int folderMode: 2
    readonly property int geoTiffMode: 3
    property int dialogMode: imagesMode
    readonly property alias controller: importController

    // Opens the file dialog in `mode`.
    function choose(mode) {
        dialogMode = mode
        fileDialog.open()
    }

    objectName: "importImages"
    width: 320
    implicitHeight: column.implicitHeight + 40
    color: colors.neutralDarker
    Material.theme: Material.Dark
    Material.accent: colors.primaryBlue

    DarkPalette { id: colors }
    StyleFonts { id: fonts }

    // The file types depend on the project's edition: the calls below read
    // importController.project so that they follow it.
    ImportImagesController {
        id: importController
        project: root.project
        notificationService: root.notificationService
        processingService: root.project && root.project.customProperties
                           ? root.project.customProperties.processing : null
    }

    Ost.OstFolderMemoryFileDialog {
        id: fileDialog
        objectName: "importFileDialog"
        settings: root.settings
        folderSetting: "lastFileImportPath"
        title: root.dialogMode === root.folderMode ? qsTr("Import folder")
             : root.dialogMode === root.geoTiffMode ? qsTr("Import orthomosaic")
             : qsTr("Import images")
        selectFolder: root.dialogMode === root.folderMode
        selectMultiple: root.dialogMode === root.imagesMode
        nameFilters: importController.project ? importController.getNameFilters(root.dialogMode)
                                              : []
        onAccepted: importController.import(root.dialogMode,
                                            root.dialogMode === root.imagesMode ? fileUrls : [fileUrl])
    }

    DropArea {
        id: dropArea
        objectName: "importDropArea"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: {
            if (!drop.hasUrls || drop.urls.length === 0)
                return
            drop.acceptProposedAction()
            importController.import(root.imagesMode, drop.urls)
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: dropArea.containsDrag
        color: "transparent"
        border.color: colors.primaryBlue
        border.width: 2
    }

    Column {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 12

        Text {
            text: qsTr("Import files")
            color: colors.neutralLightest
            font.family: fonts.boldFamilies
            font.pixelSize: 16
        }
        Text {
            width: column.width
            wrapMode: Text.Wrap
            text: qsTr("Import drone flight images to create a map")
            color: colors.neutralLight
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
        Repeater {
            model: [
                { name: "importImagesButton", text: qsTr("Import images"), mode: root.imagesMode },
                { name: "importFolderButton", text: qsTr("Import folder"), mode: root.folderMode }
            ]
            delegate: ImportButton {
                objectName: modelData.name
                title: modelData.text
                caption: importController.project
                         ? importController.getExtensionsCaption(modelData.mode) : ""
                onClicked: root.choose(modelData.mode)
            }
        }
        Rectangle {
            width: column.width
            height: 1
            color: colors.neutralAlmostDark
        }
        Text {
            width: column.width
            wrapMode: Text.Wrap
            text: qsTr("Open previously created orthomosaic")
            color: colors.neutralLight
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
        ImportButton {
            objectName: "importOrthomosaicButton"
            title: qsTr("Import orthomosaic")
            caption: importController.project
                     ? importController.getExtensionsCaption(root.geoTiffMode) : ""
            onClicked: root.choose(root.geoTiffMode)
        }
    }

    component ImportButton: Button {
        id: button
        property string title
        property string caption
        width: column.width
        height: 56
        highlighted: true
        contentItem: Column {
            spacing: 2
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.title
                color: colors.neutralLightest
                font.family: fonts.boldFamilies
                font.pixelSize: 13
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: button.caption
                color: colors.neutralLight
                font.family: fonts.regularFamilies
                font.pixelSize: 11
            }
        }
    }
}
