// The "Boundaries" panel of the export sidebar (agriculture edition): the
// open project's boundaries and obstacles to check, the vector format and
// the attribute scheme, and the export of the checked ones into one file the
// user names. A click on an entry's name shows it on the map.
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
    required property NotificationService notificationService
    // The application's recorder of usage events.
    required property MixpanelRecorder usageEvents
    required property MapService mapService
    readonly property alias controller: boundaries
    readonly property int checkedCount:
        (boundaries.boundariesModel ? boundaries.boundariesModel.numberOfCheckedItems : 0)
        + (boundaries.obstaclesModel ? boundaries.obstaclesModel.numberOfCheckedItems : 0)
    // application::exports::GeometryFormat, in the order of the format list.
    readonly property var formats: [0, 1, 2]
    readonly property var formatFilters: [[qsTr("Zipped shapefile (*.zip)")],
                                          [qsTr("GeoJSON (*.geojson)")],
                                          [qsTr("KML (*.kml)")]]

    objectName: "exportBoundariesOptions"
    implicitWidth: 300

    ExportBoundariesController {
        id: boundaries
        objectName: "exportBoundariesController"
        project: panel.project
        notificationService: panel.notificationService
        usageEvents: panel.usageEvents
        mapService: panel.mapService
    }

    component CheckList: ColumnLayout {
        id: list
        property string title
        property string prefix
        property var checklist: null
        Layout.fillWidth: true
        RowLayout {
            Label {
                Layout.fillWidth: true
                text: list.title
                font.bold: true
            }
            Button {
                objectName: list.prefix + "CheckAll"
                flat: true
                text: qsTr("All")
                enabled: entries.count > 0
                onClicked: list.checklist.checkAll()
            }
        }
        ListView {
            id: entries
            objectName: list.prefix + "List"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 160)
            clip: true
            model: list.checklist
            delegate: CheckBox {
                width: entries.width
                objectName: list.prefix + "Check" + index
                text: model.name
                checked: model.checked
                enabled: model.enabled
                onToggled: list.checklist.setItemChecked(index, checked)
            }
        }
        Label {
            visible: entries.count === 0
            opacity: 0.7
            text: qsTr("None in this project.")
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        ExportPageHeader {
            sidebarController: panel.sidebarController
            title: qsTr("Boundaries")
        }

        CheckList {
            title: qsTr("Field boundaries")
            prefix: "exportBoundaries"
            checklist: boundaries.boundariesModel
        }
        CheckList {
            title: qsTr("Obstacles")
            prefix: "exportObstacles"
            checklist: boundaries.obstaclesModel
        }

        Label { text: qsTr("Format") }
        ComboBox {
            id: format
            objectName: "boundariesFormat"
            Layout.fillWidth: true
            model: [qsTr("Shapefile (zipped)"), qsTr("GeoJSON"), qsTr("KML")]
        }
        Label { text: qsTr("Attributes") }
        ComboBox {
            id: attributes
            objectName: "boundariesAttributes"
            Layout.fillWidth: true
            // application::exports::AttributesFormat REGULAR 0, MJDCOMPATIBLE 1
            model: [qsTr("Name of each polygon"), qsTr("Client, farm and field")]
        }

        Button {
            objectName: "boundariesExport"
            Layout.fillWidth: true
            text: qsTr("Export")
            enabled: panel.checkedCount > 0
            onClicked: destination.open()
        }

        Item { Layout.fillHeight: true }
    }

    Dialogs.FileDialog {
        id: destination
        title: qsTr("Export boundaries")
        selectExisting: false
        nameFilters: panel.formatFilters[format.currentIndex]
        onAccepted: boundaries.doExport(fileUrl, panel.formats[format.currentIndex], attributes.currentIndex)
    }
}
