// The "Import details" sidebar of a scan: the errors when the scan found any,
// else the image source, file statistics, acquisition and reflectance
// targets, the buttons that add more images, and at the bottom the
// processing settings and "Start processing". Images and folders dropped on
// it are added to the scan; going back to the import page, or "Discard
// images", drops the scan. It reaches the scan through
// `processing` (the project's processing service) and asks its host, by
// signals, for the dialogs and file dialogs it opens.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: root

    required property Project project
    property ProcessingInterface processing: project && project.customProperties ? project.customProperties.processing : null
    property bool showWipUi: false
    property bool scanAcceptsTiff: false
    readonly property ScanImagesBackend scanBackend: processing ? processing.scanImagesBackend : null
    readonly property ScanImagesSummary summary: scanBackend ? scanBackend.scanImagesSummary : null
    readonly property bool hasError: scanBackend !== null && scanBackend.importedDataHasError
    readonly property bool reportShown: scanBackend !== null && scanBackend.datasetReportAvailable
                                        && !hasError
    readonly property string allowedSuffixes: {
        if (!scanBackend) {
            return FileExtensionHelper.asString(scanAcceptsTiff ? FileExtensionHelper.TIF_AND_JPG
                                                                : FileExtensionHelper.JPG)
        }
        return FileExtensionHelper.asString(
                    scanBackend.allowedImageExtension === FileExtensionHelper.JPG
                    ? FileExtensionHelper.JPG : FileExtensionHelper.TIF)
    }
    readonly property string nameFilter: !scanAcceptsTiff
        ? qsTr("JPEG images") + FileExtensionHelper.fileDialogNameFilter(FileExtensionHelper.JPG)
        : qsTr("Allowed images") + FileExtensionHelper.fileDialogNameFilter(
              scanBackend ? scanBackend.allowedImageExtension : FileExtensionHelper.TIF_AND_JPG)

    // The host opens the dialog: "RESTRICT_SCANNED_IMAGE_TYPE" or
    // "SCAN_IMAGES_WARNINGS" without values, "PROCESSING_SETTINGS" with
    // {"mode": ProcessingSettings.NEW or EDIT}. The host hands a value to the
    // dialog's property of the same name, so the key is that property's name.
    signal dialogRequested(string dialog, var properties)
    // The host opens a file dialog and answers with filesChosen.
    signal fileDialogRequested(bool folderMode, string nameFilter)

    function filesChosen(urls) {
        if (scanBackend && urls.length > 0) {
            scanBackend.addFilesOrFolder(urls)
        }
    }
    // Leaving the summary for the import page drops the scanned images.
    function discardScan() {
        if (project)
            project.goToNextProjectState()
    }
    function startProcessing() {
        if (scanBackend.warningsModel && scanBackend.warningsModel.rowCount() > 0) {
            dialogRequested("SCAN_IMAGES_WARNINGS", {})
        } else {
            processing.startProcessing(false)
        }
    }

    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue
    objectName: "importDetailsSidebar"
    width: 320
    height: 640
    color: palette.neutralDarker

    Connections {
        target: root.scanBackend
        function onShowRestrictScannedImageTypeDialog() {
            root.dialogRequested("RESTRICT_SCANNED_IMAGE_TYPE", {})
        }
        function onShowProcessingSettings() {
            root.dialogRequested("PROCESSING_SETTINGS", {"mode": ProcessingSettings.NEW})
        }
    }

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    component Heading: Text {
        color: palette.neutralLight
        font.family: fonts.boldFamilies
        font.pixelSize: 13
    }
    component Body: Text {
        width: parent.width
        color: palette.neutralLightest
        font.family: fonts.regularFamilies
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }

    DropArea {
        id: dropArea
        objectName: "importDetailsDropArea"
        anchors.fill: parent
        keys: ["text/uri-list"]
        enabled: root.reportShown
        onDropped: {
            if (!drop.hasUrls || drop.urls.length === 0)
                return
            drop.acceptProposedAction()
            root.filesChosen(drop.urls)
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: dropArea.containsDrag
        color: "transparent"
        border.color: palette.primaryBlue
        border.width: 2
    }

    Row {
        id: header
        x: 16
        y: 14
        spacing: 8
        Button {
            objectName: "importDetailsBack"
            text: "‹"
            flat: true
            width: 28
            height: 28
            enabled: root.project !== null
            onClicked: root.discardScan()
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Import details")
            color: palette.neutralLightest
            font.family: fonts.boldFamilies
            font.pixelSize: 16
        }
    }

    Flickable {
        id: flick
        objectName: "importDetailsView"
        anchors.top: header.bottom
        anchors.topMargin: 12
        anchors.bottom: footer.top
        x: 16
        width: root.width - 32
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Shown while the content is cut, so that more is seen to follow, and
        // not at all while it all shows (the size is 0 until the view is laid out).
        ScrollBar.vertical: ScrollBar {
            id: scrollBar
            policy: ScrollBar.AlwaysOn
            visible: size > 0 && size < 1
        }

        Column {
            id: content
            // Beside the bar, which then covers no text. The room is kept
            // while the bar hides: the column's height, which the width sets
            // by wrapping the texts, decides whether the bar shows.
            width: flick.width - scrollBar.width
            spacing: 8

            Heading {
                objectName: "importErrorsTitle"
                visible: root.hasError
                text: qsTr("We are sorry.")
            }
            Repeater {
                objectName: "importErrors"
                model: root.hasError ? root.scanBackend.errorsModel : null
                delegate: Column {
                    width: content.width
                    spacing: 4
                    Body {
                        text: model.summary
                        textFormat: Text.RichText
                    }
                    Button {
                        visible: model.entryType === ScanImagesSummaryModel.UNSUPPORTED_CAMERAS
                                 && model.isExtraDataUrl
                        flat: true
                        text: qsTr("Learn more")
                        onClicked: Qt.openUrlExternally(model.extraData)
                    }
                }
            }

            Heading { visible: root.reportShown; text: qsTr("Image source") }
            TextEdit {
                objectName: "imageSource"
                visible: root.reportShown
                width: content.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                color: palette.neutralLightest
                font.family: fonts.regularFamilies
                font.pixelSize: 13
                text: root.summary ? root.summary.imagesImportFolders : ""
            }
            Heading { visible: root.reportShown; text: qsTr("Image file information") }
            Body {
                objectName: "imageFileStats"
                visible: root.reportShown
                text: root.summary ? root.summary.imagesFileStatsString : ""
            }
            Heading { visible: root.reportShown && root.showWipUi; text: qsTr("Acquisition") }
            Body {
                visible: root.reportShown && root.showWipUi
                text: root.summary ? root.summary.imageAcquisitionString : ""
            }
            Heading {
                visible: reflectance.text !== ""
                text: qsTr("Reflectance targets")
            }
            Body {
                id: reflectance
                objectName: "reflectanceTargets"
                visible: text !== ""
                text: root.scanBackend ? root.scanBackend.reflectanceTargetDetectionDescription : ""
            }
            Rectangle {
                visible: root.reportShown
                width: content.width
                height: 1
                color: palette.neutralAlmostDark
            }
            Heading { visible: root.reportShown; text: qsTr("Add more images") }
            // Side by side where both fit, one under the other where a
            // language's texts are longer.
            Flow {
                visible: root.reportShown
                width: content.width
                spacing: 12
                Repeater {
                    model: [{"label": qsTr("Import images"), "folder": false},
                            {"label": qsTr("Import folder"), "folder": true}]
                    delegate: Column {
                        spacing: 2
                        Button {
                            objectName: modelData.folder ? "importFolderButton" : "importImagesButton"
                            text: modelData.label
                            onClicked: root.fileDialogRequested(modelData.folder, root.nameFilter)
                        }
                        Text {
                            text: root.allowedSuffixes
                            color: palette.neutralLight
                            font.family: fonts.regularFamilies
                            font.pixelSize: 11
                        }
                    }
                }
            }
            Button {
                objectName: "discardScanButton"
                text: qsTr("Discard images")
                flat: true
                enabled: root.project !== null
                onClicked: root.discardScan()
            }
        }
    }

    Row {
        id: footer
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 16
        spacing: 12
        RoundButton {
            objectName: "processingSettingsButton"
            visible: root.scanBackend !== null && root.scanBackend.datasetReportAvailable
            icon.source: "qrc:/import/images/settings.svg"
            onClicked: root.dialogRequested("PROCESSING_SETTINGS", {"mode": ProcessingSettings.EDIT})
        }
        Button {
            objectName: "startProcessingButton"
            text: qsTr("Start processing")
            highlighted: true
            enabled: root.reportShown
            onClicked: root.startProcessing()
        }
    }
}
