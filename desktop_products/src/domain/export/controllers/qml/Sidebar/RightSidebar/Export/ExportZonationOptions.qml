// The "Zones" panel of the export sidebar: the open project's zone layers to
// check (the selected one at first), the vector format, and the export into
// a folder the user chooses, where a folder named after the project takes
// one file per layer.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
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
    readonly property alias controller: zonation
    readonly property var zoneLayers: zonation.layersToExportModel
    readonly property int checkedCount: zoneLayers ? zoneLayers.numberOfCheckedItems : 0
    // application::exports::GeometryFormat and the shapefile's packing, in
    // the order of the format list.
    readonly property var formats: [
        { text: qsTr("Shapefile (zipped)"), format: 0, zipped: true },
        { text: qsTr("Shapefile (files)"), format: 0, zipped: false },
        { text: qsTr("GeoJSON"), format: 1, zipped: true },
        { text: qsTr("KML"), format: 2, zipped: true }
    ]

    objectName: "exportZonationOptions"
    implicitWidth: 300

    ExportZonationController {
        id: zonation
        objectName: "exportZonationController"
        project: panel.project
        busyStateController: panel.busyStateController
        progressService: panel.progressService
        notificationService: panel.notificationService
        usageEvents: panel.usageEvents
    }

    Component.onCompleted: {
        if (zonation.initialSelectedLayerIndex >= 0)
            zoneLayers.setItemChecked(zonation.initialSelectedLayerIndex, true)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        ExportPageHeader {
            sidebarController: panel.sidebarController
            title: qsTr("Zones")
        }

        ListView {
            id: layerList
            objectName: "zoneLayersList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 240)
            clip: true
            model: panel.zoneLayers
            delegate: CheckBox {
                width: layerList.width
                objectName: "zoneLayerCheck" + index
                text: model.name
                checked: model.checked
                enabled: model.enabled
                onToggled: panel.zoneLayers.setItemChecked(index, checked)
            }
        }
        Label {
            objectName: "zoneLayersNone"
            Layout.fillWidth: true
            visible: layerList.count === 0
            wrapMode: Text.WordWrap
            opacity: 0.7
            text: qsTr("The project has no zone layers yet.")
        }

        Label { text: qsTr("Format") }
        ComboBox {
            id: format
            objectName: "zonesFormat"
            Layout.fillWidth: true
            textRole: "text"
            model: panel.formats
        }

        Button {
            objectName: "zonesExport"
            Layout.fillWidth: true
            text: qsTr("Export")
            enabled: panel.checkedCount > 0
            onClicked: destination.open()
        }

        Item { Layout.fillHeight: true }
    }

    Dialogs.FileDialog {
        id: destination
        title: qsTr("Export zones into a folder")
        selectFolder: true
        onAccepted: {
            const chosen = panel.formats[format.currentIndex]
            zonation.zipped = chosen.zipped
            zonation.setExportGeometryFormat(chosen.format)
            zonation.doExport(fileUrl)
        }
    }
}
