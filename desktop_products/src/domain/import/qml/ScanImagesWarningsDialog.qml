// "Detected issues in your dataset": the scan's warnings before processing.
// A missing thermal calibration file can be located (the host shows the
// file dialog and answers with thermalFileChosen); the row then shows a
// tick until the dialog closes, when the report is refreshed.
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
    property bool updateDatasetReportOnClose: false
    property string locatedSerial: ""

    // The host opens a file dialog for the calibration file named `fileName`.
    signal locateRequested(string fileName)
    signal closed()

    function thermalFileChosen(url) {
        scanBackend.setAlderwickThermDatFilePath(url, locatedSerial)
        updateDatasetReportOnClose = true
        cancelButton.forceActiveFocus()
    }
    function close(process) {
        if (process) {
            processing.startProcessing(false)
        }
        if (updateDatasetReportOnClose) {
            scanBackend.updateDatasetReport()
            updateDatasetReportOnClose = false
        }
        closed()
    }

    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue
    objectName: "scanImagesWarningsDialog"
    width: 700
    height: column.implicitHeight + 40
    radius: 6
    color: palette.neutralDarker
    border.color: palette.neutralAlmostDark
    Keys.onEscapePressed: close(false)
    onVisibleChanged: if (visible) processButton.forceActiveFocus()
    Component.onCompleted: processButton.forceActiveFocus()

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    Column {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 14

        Row {
            spacing: 10
            Rectangle {
                width: 30
                height: 30
                radius: 15
                color: "#E08A00"
                Image {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    source: "qrc:/import/images/warning.svg"
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Detected issues in your dataset")
                color: palette.neutralLightest
                font.family: fonts.boldFamilies
                font.pixelSize: 16
            }
        }

        ScrollView {
            width: column.width
            height: Math.min(250, list.contentHeight)
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            clip: true
            ListView {
                id: list
                objectName: "warningsList"
                model: root.scanBackend ? root.scanBackend.warningsModel : null
                spacing: 12
                delegate: Item {
                    id: row
                    readonly property bool thermal:
                        model.entryType === ScanImagesSummaryModel.ALDERWICK_THERM_DAT_MISSING
                    readonly property bool located: thermal && model.extraData === ""
                    objectName: "warningRow" + index
                    width: list.width
                    height: rowColumn.implicitHeight
                    Column {
                        id: rowColumn
                        x: 20
                        width: row.width - 40
                        spacing: 4
                        Text {
                            text: model.summary
                            color: palette.neutralLightest
                            font.family: fonts.boldFamilies
                            font.pixelSize: 13
                        }
                        Item {
                            width: rowColumn.width
                            height: Math.max(fullText.implicitHeight, action.height)
                            Text {
                                id: fullText
                                objectName: "warningText" + index
                                width: parent.width - action.width - 10
                                wrapMode: Text.Wrap
                                textFormat: Text.RichText
                                color: palette.neutralLight
                                font.family: fonts.regularFamilies
                                font.pixelSize: 12
                                //: %1 is a file name
                                text: row.located ? qsTr("Correct %1 file found!").arg(
                                                        root.scanBackend.alderwickThermDatFileName)
                                                  : model.description
                            }
                            Item {
                                id: action
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                width: locate.visible ? locate.width : tick.visible ? 25
                                     : learnMore.visible ? learnMore.width : 0
                                height: locate.visible ? locate.height : 25
                                Button {
                                    id: locate
                                    objectName: "locateButton" + index
                                    visible: row.thermal && !row.located
                                    flat: true
                                    text: qsTr("Locate")
                                    onClicked: {
                                        root.locatedSerial = model.extraData
                                        root.locateRequested(root.scanBackend.alderwickThermDatFileName)
                                    }
                                }
                                Image {
                                    id: tick
                                    objectName: "locatedTick" + index
                                    visible: row.located
                                    width: 25
                                    height: 25
                                    source: "qrc:/import/images/tick.svg"
                                }
                                Button {
                                    id: learnMore
                                    visible: model.entryType === ScanImagesSummaryModel.UNSUPPORTED_CAMERAS
                                             && model.isExtraDataUrl
                                    flat: true
                                    text: qsTr("Learn more")
                                    onClicked: Qt.openUrlExternally(model.extraData)
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 10
            Button {
                id: cancelButton
                objectName: "warningsCancel"
                text: qsTr("Cancel")
                flat: true
                onClicked: root.close(false)
            }
            Button {
                id: processButton
                objectName: "warningsProcess"
                //: Button text for the button that starts the image processing, a verb
                text: qsTr("Process")
                highlighted: true
                onClicked: root.close(true)
            }
        }
    }
}
