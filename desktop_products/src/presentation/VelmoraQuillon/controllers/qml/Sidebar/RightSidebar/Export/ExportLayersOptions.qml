// The "Layers" page of the export sidebar: the visual and elevation layers
// to export, each box with the name of the layer it stands for, then the "Export settings" pop-up with overviews, image scale,
// the approximate size and the folder to export into.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/OstWidgets" as Ost
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Pane {
    id: page

    required property Project project
    required property BusyStateController busyStateController
    required property ProgressService progressService
    required property NotificationService notificationService
    // The application's recorder of usage events.
    required property MixpanelRecorder usageEvents
    // The right sidebar's controller: setSidebarContent(content) shows a page.
    required property ProjectRightSidebarController sidebarController
    // The application's settings service: the folder export dialogs open in.
    required property ApplicationSettingsService settings
    // The edition calls its orthomosaic the visual layer and its surface
    // model the elevation layer.
    required property bool mapWording
    readonly property alias controller: exportLayers
    readonly property alias settingsPopup: exportSettings
    readonly property bool anySelected: exportLayers.visualLayerSelected
                                        || exportLayers.elevationLayerSelected

    // application::SidebarContent EXPORT_LAYERS: the export menu.
    readonly property int exportMenu: 10

    function back() {
        if (sidebarController) sidebarController.setSidebarContent(exportMenu)
    }
    function proceed() {
        if (anySelected) exportSettings.open()
    }

    objectName: "exportLayersOptions"
    implicitWidth: 300
    focus: true
    Keys.onEscapePressed: back()
    Keys.onReturnPressed: proceed()
    Keys.onEnterPressed: proceed()

    ExportLayersController {
        id: exportLayers
        project: page.project
        busyStateController: page.busyStateController
        progressService: page.progressService
        notificationService: page.notificationService
        usageEvents: page.usageEvents
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        ToolButton {
            objectName: "exportLayersBack"
            text: "\u2039 " + qsTr("Layers")
            font.bold: true
            font.pointSize: 14
            onClicked: page.back()
        }

        Label { text: qsTr("Select layers") }
        // A box without its layer says why it takes no tick.
        Ost.OstDisabledReason {
            Layout.fillWidth: true
            reason: page.mapWording ? qsTr("There is no visual layer yet")
                                    : qsTr("There is no orthomosaic yet")
            CheckBox {
                objectName: "exportVisual"
                width: parent.width
                text: page.mapWording ? qsTr("Visual") : qsTr("Orthomosaic")
                enabled: exportLayers.containsVisualLayer
                checked: exportLayers.visualLayerSelected
                onToggled: exportLayers.visualLayerSelected = checked
            }
        }
        Label {
            objectName: "exportVisualLayerName"
            Layout.fillWidth: true
            Layout.leftMargin: 32
            visible: exportLayers.visualLayer !== null
            text: visible ? exportLayers.visualLayer.displayName : ""
            Layout.topMargin: -8  // right under its box
            elide: Text.ElideRight
            opacity: 0.7
        }
        Ost.OstDisabledReason {
            Layout.fillWidth: true
            reason: page.mapWording ? qsTr("There is no elevation layer yet")
                                    : qsTr("There is no surface model yet")
            CheckBox {
                objectName: "exportElevation"
                width: parent.width
                text: page.mapWording ? qsTr("Elevation") : qsTr("Surface Model")
                enabled: exportLayers.containsElevationLayer
                checked: exportLayers.elevationLayerSelected
                onToggled: exportLayers.elevationLayerSelected = checked
            }
        }
        Label {
            objectName: "exportElevationLayerName"
            Layout.fillWidth: true
            Layout.leftMargin: 32
            visible: exportLayers.elevationLayer !== null
            text: visible ? exportLayers.elevationLayer.displayName : ""
            Layout.topMargin: -8  // right under its box
            elide: Text.ElideRight
            opacity: 0.7
        }

        Button {
            objectName: "exportLayersContinue"
            Layout.fillWidth: true
            text: qsTr("Continue")
            enabled: page.anySelected
            onClicked: page.proceed()
        }

        Item { Layout.fillHeight: true }
    }

    Popup {
        id: exportSettings
        objectName: "exportSettingsPopup"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 320
        modal: true
        // The page dims as under a notice.
        Overlay.modal: Rectangle { color: dimColours.modalDim }
        DarkPalette { id: dimColours }
        focus: true
        // Escape, Return and Enter belong to the page again.
        onClosed: page.forceActiveFocus()

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            Label {
                text: qsTr("Export settings")
                font.bold: true
                font.pointSize: 13
            }

            Label { text: qsTr("Overviews (image pyramids)") }
            ComboBox {
                objectName: "exportOverviews"
                Layout.fillWidth: true
                model: [qsTr("No overviews"), qsTr("Embedded overviews")]
                currentIndex: exportLayers.options ? exportLayers.options.overviewsType : 0
                onActivated: exportLayers.options.overviewsType = index
            }

            Label { text: qsTr("Image scale") }
            RowLayout {
                ButtonGroup { id: scales }
                Repeater {
                    // application::exports::ImageScale: SCALE_25, SCALE_50, SCALE_100.
                    model: ["25%", "50%", "100%"]
                    delegate: Button {
                        objectName: "exportScale" + index
                        text: modelData
                        checkable: true
                        ButtonGroup.group: scales
                        checked: exportLayers.options && exportLayers.options.scaleType === index
                        onClicked: exportLayers.options.scaleType = index
                    }
                }
            }

            RowLayout {
                Label { text: qsTr("Total export size (approx.):") }
                Label {
                    objectName: "exportSize"
                    font.bold: true
                    text: exportLayers.estimatedFileSize < 1
                          ? qsTr("Calculating…")
                          : "~" + Misc.formattedDataSize(exportLayers.estimatedFileSize)
                }
            }

            Button {
                objectName: "exportLayersExport"
                Layout.fillWidth: true
                text: qsTr("Export")
                highlighted: true
                onClicked: folder.open()
            }
        }
    }

    Ost.OstFolderMemoryFileDialog {
        id: folder
        objectName: "exportFolderDialog"
        settings: page.settings
        title: qsTr("Export layers to")
        selectFolder: true
        onAccepted: {
            exportSettings.close()
            exportLayers.doExport(fileUrl)
        }
    }
}
