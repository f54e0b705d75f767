// The "Snapshot" panel of the export sidebar: extent, output size, format,
// annotation markers and labels, basemap, the estimates of the result and
// the export itself. The panel's controller puts the project into snapshot
// mode while the panel exists; the map overlay shows the frame.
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
    required property MapService mapService
    // The edition calls its annotations markers.
    property bool mapWording: false
    // How much of the map's right side the sidebar covers: none where the
    // map ends at the sidebar, as in the project view, so that the frame of
    // the current view spans the whole map.
    property int menuWidth: 0
    readonly property alias controller: snapshot
    readonly property bool hasLayer: project !== null && project.selectedLayer !== null

    // application::exports enumerations.
    readonly property int currentView: 0
    readonly property int fullMap: 1
    readonly property int jpeg: 0
    readonly property int png: 1
    // application::AnnotationDisplayState.
    readonly property int annotationsInvisible: 0
    readonly property int annotationsVisible: 1
    readonly property int annotationsWithoutText: 2

    objectName: "exportSnapshotOptions"
    implicitWidth: 300

    ExportSnapshotController {
        id: snapshot
        // In this order: the project, then the map service, then the width.
        project: panel.project
        busyStateController: panel.busyStateController
        progressService: panel.progressService
        notificationService: panel.notificationService
        usageEvents: panel.usageEvents
        mapService: panel.mapService
        menuWidth: panel.menuWidth
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        ExportPageHeader {
            sidebarController: panel.sidebarController
            title: qsTr("Snapshot")
        }

        Label { text: qsTr("Extent") }
        RowLayout {
            ButtonGroup { id: extent }
            RadioButton {
                objectName: "snapshotCurrentView"
                text: qsTr("Current view")
                ButtonGroup.group: extent
                checked: snapshot.exportType === panel.currentView
                onToggled: if (checked) snapshot.exportType = panel.currentView
            }
            RadioButton {
                objectName: "snapshotFullMap"
                text: qsTr("Full map")
                ButtonGroup.group: extent
                checked: snapshot.exportType === panel.fullMap
                onToggled: if (checked) snapshot.exportType = panel.fullMap
            }
        }

        Label { text: qsTr("Quality") }
        Slider {
            objectName: "snapshotQuality"
            Layout.fillWidth: true
            from: snapshot.minQuality
            to: snapshot.maxQuality
            value: snapshot.quality
            onMoved: snapshot.quality = value
        }

        Label { text: qsTr("Format") }
        ComboBox {
            objectName: "snapshotFormat"
            Layout.fillWidth: true
            model: ["JPEG", "PNG"]
            currentIndex: snapshot.imageFormat
            onActivated: snapshot.imageFormat = index
        }

        Switch {
            objectName: "snapshotMarkers"
            text: panel.mapWording ? qsTr("Show markers") : qsTr("Show annotations")
            checked: snapshot.annotationsDisplayState !== panel.annotationsInvisible
            onToggled: snapshot.setAnnotationsDisplayState(checked ? panel.annotationsWithoutText
                                                                   : panel.annotationsInvisible)
        }
        Switch {
            objectName: "snapshotLabels"
            text: qsTr("Show labels")
            enabled: snapshot.annotationsDisplayState !== panel.annotationsInvisible
            checked: snapshot.annotationsDisplayState === panel.annotationsVisible
            onToggled: snapshot.setAnnotationsDisplayState(checked ? panel.annotationsVisible
                                                                   : panel.annotationsWithoutText)
        }
        Switch {
            objectName: "snapshotBasemap"
            text: qsTr("Include basemap")
            checked: snapshot.includeBasemap
            onToggled: snapshot.setIncludeBasemap(checked)
        }

        GridLayout {
            columns: 2
            columnSpacing: 12
            Label { text: qsTr("Resolution") }
            Label { objectName: "snapshotGsd"; text: snapshot.estimatedGSD }
            Label { text: qsTr("Dimensions") }
            Label { objectName: "snapshotDimensions"; text: snapshot.estimatedDimensions }
            Label { text: qsTr("File size") }
            Label { objectName: "snapshotFileSize"; text: snapshot.estimatedFileSize }
        }

        Button {
            objectName: "snapshotExport"
            Layout.fillWidth: true
            text: qsTr("Export")
            enabled: panel.hasLayer
            onClicked: destination.open()
        }

        Item { Layout.fillHeight: true }
    }

    Ost.OstFolderMemoryFileDialog {
        id: destination
        settings: panel.settings
        title: qsTr("Save snapshot")
        selectExisting: false
        nameFilters: snapshot.imageFormat === panel.png ? [qsTr("PNG image (*.png)")]
                                                        : [qsTr("JPEG image (*.jpeg *.jpg)")]
        onAccepted: snapshot.doExport(fileUrl)
    }
}
