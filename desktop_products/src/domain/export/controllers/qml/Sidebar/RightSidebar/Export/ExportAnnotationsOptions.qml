// The "Annotations" panel of the export sidebar ("Markers" where the
// edition calls them so), named as the export menu entry that opens it: the
// open project's annotations to check (all at first), the vector format, and
// the export into a file the user names. In
// the agriculture edition a second list picks the layer whose annotations
// are listed.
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
    required property NotificationService notificationService
    // The application's recorder of usage events.
    required property MixpanelRecorder usageEvents
    // The application's settings service: the folder export dialogs open in.
    required property ApplicationSettingsService settings
    // The edition calls its annotations markers.
    property bool mapWording: false
    readonly property alias controller: annotations
    readonly property var markers: annotations.annotationsModel
    readonly property var annotatedLayers: annotations.layers
    readonly property bool anyChecked: markers !== null && markers.numberOfCheckedItems > 0
    // application::exports::GeometryFormat, in the order of the format list.
    readonly property var formats: [0, 1, 2]
    readonly property var formatFilters: [[qsTr("Zipped shapefile (*.zip)")],
                                          [qsTr("GeoJSON (*.geojson)")],
                                          [qsTr("KML (*.kml)")]]

    objectName: "exportAnnotationsOptions"
    implicitWidth: 300

    ExportAnnotationsController {
        id: annotations
        objectName: "exportAnnotationsController"
        project: panel.project
        busyStateController: panel.busyStateController
        notificationService: panel.notificationService
        usageEvents: panel.usageEvents
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        ExportPageHeader {
            sidebarController: panel.sidebarController
            title: panel.mapWording ? qsTr("Markers") : qsTr("Annotations")
        }

        Label {
            visible: layerPicker.count > 0
            text: qsTr("Layer")
        }
        ComboBox {
            id: layerPicker
            objectName: "markersLayer"
            Layout.fillWidth: true
            visible: count > 0
            model: panel.annotatedLayers
            textRole: "name"
            currentIndex: panel.annotatedLayers !== null
                          ? Math.max(0, panel.annotatedLayers.indexOfFirstCheckedItem()) : -1
            onActivated: panel.annotatedLayers.setItemExclusivelyChecked(index)
        }

        RowLayout {
            Label {
                Layout.fillWidth: true
                text: qsTr("%1 of %2 checked").arg(panel.markers ? panel.markers.numberOfCheckedItems : 0)
                                               .arg(markerList.count)
            }
            Button {
                objectName: "markersCheckAll"
                flat: true
                text: qsTr("All")
                enabled: markerList.count > 0
                onClicked: panel.markers.checkAll()
            }
            Button {
                objectName: "markersUncheckAll"
                flat: true
                text: qsTr("None")
                enabled: panel.anyChecked
                onClicked: panel.markers.uncheckAll()
            }
        }

        ListView {
            id: markerList
            objectName: "markersList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 240)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Shown while the content is cut, so that more is seen to follow, and
            // not at all while it all shows (the size is 0 until the view is laid out).
            ScrollBar.vertical: ScrollBar {
                id: markerBar
                policy: ScrollBar.AlwaysOn
                visible: size > 0 && size < 1
            }
            model: panel.markers
            delegate: CheckBox {
                // Beside the bar while it shows, which then covers no row.
                width: markerList.width - (markerBar.visible ? markerBar.width : 0)
                objectName: "markerCheck" + index
                text: model.name
                checked: model.checked
                enabled: model.enabled
                onToggled: panel.markers.setItemChecked(index, checked)
            }
        }
        Label {
            objectName: "markersNone"
            visible: markerList.count === 0
            opacity: 0.7
            text: panel.mapWording ? qsTr("No markers to export.") : qsTr("No annotations to export.")
        }

        Label { text: qsTr("Format") }
        ComboBox {
            id: format
            objectName: "markersFormat"
            Layout.fillWidth: true
            model: [qsTr("Shapefile (zipped)"), qsTr("GeoJSON"), qsTr("KML")]
        }

        Button {
            objectName: "markersExport"
            Layout.fillWidth: true
            text: qsTr("Export")
            enabled: panel.anyChecked
            onClicked: destination.open()
        }

        Item { Layout.fillHeight: true }
    }

    Ost.OstFolderMemoryFileDialog {
        id: destination
        settings: panel.settings
        title: panel.mapWording ? qsTr("Export markers") : qsTr("Export annotations")
        selectExisting: false
        nameFilters: panel.formatFilters[format.currentIndex]
        onAccepted: annotations.doExport(fileUrl, panel.formats[format.currentIndex])
    }
}
