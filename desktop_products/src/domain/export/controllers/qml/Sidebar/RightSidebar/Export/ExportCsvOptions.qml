// The "Statistics" panel of the export sidebar: the open project's DSM and
// index layers to check, the decimal separator of the numbers, and the export
// into a folder the user picks. Pressing a layer's name selects it on the map.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/OstWidgets" as Ost
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Pane {
    id: panel

    required property Project project
    // The right sidebar's controller, through which the page's header
    // leads back to the export menu.
    required property ProjectSidebarController sidebarController
    required property BusyStateController busyStateController
    required property ProgressService progressService
    required property NotificationService notificationService
    // The application's recorder of usage events.
    required property MixpanelRecorder usageEvents
    // The application's settings service: the folder export dialogs open in.
    required property ApplicationSettingsService settings
    // The edition calls its projects maps and its annotations markers.
    property bool mapWording: false
    readonly property alias controller: csv
    readonly property var layers: csv.layersModel
    readonly property bool anyChecked: layers !== null && layers.numberOfCheckedItems > 0
    // The separators the export takes, as shown and as passed.
    readonly property var separators: [".", ","]

    objectName: "exportCsvOptions"
    implicitWidth: 300

    ExportCsvController {
        id: csv
        objectName: "exportCsvController"
        project: panel.project
        busyStateController: panel.busyStateController
        progressService: panel.progressService
        notificationService: panel.notificationService
        usageEvents: panel.usageEvents
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        ExportPageHeader {
            sidebarController: panel.sidebarController
            title: qsTr("Statistics")
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            opacity: 0.7
            objectName: "csvDescription"
            text: panel.mapWording
                  ? qsTr("Layer and marker statistics of the checked layers, as CSV files.")
                  : qsTr("Layer and annotation statistics of the checked layers, as CSV files.")
        }

        RowLayout {
            Label { text: qsTr("Layers"); Layout.fillWidth: true }
            Button {
                objectName: "csvCheckAll"
                flat: true
                text: qsTr("All")
                enabled: layerList.count > 0
                onClicked: panel.layers.checkAll()
            }
            Button {
                objectName: "csvUncheckAll"
                flat: true
                text: qsTr("None")
                enabled: panel.anyChecked
                onClicked: panel.layers.uncheckAll()
            }
        }

        ListView {
            id: layerList
            objectName: "csvLayerList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 240)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Shown while the content is cut, so that more is seen to follow, and
            // not at all while it all shows (the size is 0 until the view is laid out).
            ScrollBar.vertical: ScrollBar {
                id: layerBar
                policy: ScrollBar.AlwaysOn
                visible: size > 0 && size < 1
            }
            model: panel.layers
            delegate: RowLayout {
                // Beside the bar while it shows, which then covers no row.
                width: layerList.width - (layerBar.visible ? layerBar.width : 0)
                CheckBox {
                    objectName: "csvLayerCheck" + index
                    checked: model.checked
                    enabled: model.enabled
                    onToggled: panel.layers.setItemChecked(index, checked)
                }
                Label {
                    objectName: "csvLayerName"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: model.name
                    font.bold: index === csv.selectedLayerIndex
                    MouseArea {
                        anchors.fill: parent
                        onClicked: csv.setSelectedLayer(index)
                    }
                }
            }
        }
        Label {
            objectName: "csvNoLayers"
            visible: layerList.count === 0
            opacity: 0.7
            text: panel.mapWording ? qsTr("The map has no elevation or index layer.")
                                   : qsTr("The project has no elevation or index layer.")
        }

        Label { text: qsTr("Decimal separator") }
        ComboBox {
            id: separator
            objectName: "csvDecimalSeparator"
            Layout.fillWidth: true
            model: [qsTr("Point (1.5)"), qsTr("Comma (1,5)")]
        }

        Label {
            objectName: "csvNothingTicked"
            Layout.fillWidth: true
            visible: layerList.count > 0 && !panel.anyChecked
            wrapMode: Text.WordWrap
            opacity: 0.7
            text: qsTr("Tick the layers whose statistics to export.")
        }
        Button {
            objectName: "csvExport"
            Layout.fillWidth: true
            text: qsTr("Export")
            // Nothing ticked: there is nothing to write, so no folder is asked for.
            enabled: panel.project !== null && panel.anyChecked
            onClicked: destination.open()
        }

        Item { Layout.fillHeight: true }
    }

    Ost.OstFolderMemoryFileDialog {
        id: destination
        settings: panel.settings
        title: qsTr("Export statistics into")
        selectFolder: true
        onAccepted: csv.doExport(fileUrl, panel.separators[separator.currentIndex])
    }
}
