// "Image type selection": a drop held TIF and JPG files; the user keeps one
// type. Cancel leaves the scan as it is.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: root

    required property Project project
    property ProcessingInterface processing: project && project.customProperties ? project.customProperties.processing : null
    readonly property ScanImagesBackend scanBackend: processing ? processing.scanImagesBackend : null
    readonly property ScanImagesSummary summary: scanBackend ? scanBackend.scanImagesSummary : null

    // The host goes to the project's next state.
    signal cancelled()
    signal closed()

    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue
    objectName: "restrictScannedImageTypeDialog"
    width: 400
    height: column.implicitHeight + 40
    radius: 6
    color: palette.neutralDarker
    border.color: palette.neutralAlmostDark

    DarkPalette { id: palette }
    StyleFonts { id: fonts }
    ButtonGroup { id: choice }

    Column {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 10

        Text {
            text: qsTr("Select which image type you want to import:")
            color: palette.neutralLightest
            font.family: fonts.boldFamilies
            font.pixelSize: 14
        }
        Repeater {
            model: [{"type": ScanImages.TIF, "extension": FileExtensionHelper.TIF},
                    {"type": ScanImages.JPG, "extension": FileExtensionHelper.JPG}]
            delegate: Column {
                property alias checked: radio.checked
                RadioButton {
                    id: radio
                    objectName: modelData.type === ScanImages.TIF ? "tifChoice" : "jpgChoice"
                    ButtonGroup.group: choice
                    text: FileExtensionHelper.asString(modelData.extension)
                    checked: root.summary !== null
                             && (modelData.type === ScanImages.TIF) === root.summary.hasMoreTifThanJpgImages()
                }
                Text {
                    leftPadding: 40
                    text: root.summary ? root.summary.imageFileStatsForScannedImageType(
                                             modelData.type, ScanImages.NOT_SHOW) : ""
                    color: palette.neutralLight
                    font.family: fonts.regularFamilies
                    font.pixelSize: 12
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            Button {
                objectName: "restrictCancel"
                text: qsTr("Cancel")
                flat: true
                onClicked: {
                    root.cancelled()
                    root.closed()
                }
            }
            Button {
                objectName: "restrictContinue"
                text: qsTr("Continue")
                highlighted: true
                onClicked: {
                    root.scanBackend.restrictToScannedImageType(
                                choice.checkedButton && choice.checkedButton.objectName === "tifChoice"
                                ? ScanImages.TIF : ScanImages.JPG)
                    root.closed()
                }
            }
        }
    }
}
