// The right sidebar's page of the selected layer, in the tabs the layer
// settings offer for it: the colour settings with the legend, the layer's
// statistics, a zone layer's zones with their rates, and its annotations
// (their listing, or while one is edited its form alone).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQml 2.15  // after QtQuick: its Binding has restoreMode
import com.velmora.Backend 1.0

Pane {
    id: page

    required property Project project
    required property NotificationService notificationService
    required property ProjectRightSidebarController sidebarController
    required property MeasurementSystemHelper measurementSystem
    required property MediaController mediaController
    property bool annotationDetails: false
    property bool annotationsOnOrthomosaicOnly: true
    property bool fieldBoundaries: false
    // The edition calls its annotations markers, and each offers to be focused on.
    property bool mapWording: false
    readonly property string annotationsName: mapWording ? qsTr("Markers") : qsTr("Annotations")
    readonly property AnnotationBackend annotations: project ? project.annotationBackend : null
    readonly property AbstractLayerItem selectedLayer: project ? project.selectedLayer : null
    readonly property LayerSettingsController layerSettings: sidebarController && sidebarController.layerSettingsContoller
                                              ? sidebarController.layerSettingsContoller : null
    readonly property int tab: layerSettings ? layerSettings.selectedTab : LayerSettingsController.NONE
    readonly property var tabs: [
        { "tab": LayerSettingsController.ZONATION, "name": "zonesTab", "text": qsTr("Zones") },
        { "tab": LayerSettingsController.VISUAL, "name": "visualTab", "text": qsTr("Legend") },
        { "tab": LayerSettingsController.ANNOTATE, "name": "annotateTab", "text": page.annotationsName },
        { "tab": LayerSettingsController.INFO, "name": "infoTab", "text": qsTr("Statistics") }
    ].filter(function(entry) {
        return layerSettings !== null && (layerSettings.selectableTabs & entry.tab) !== 0
    })
    readonly property bool annotationsShown: tab !== LayerSettingsController.VISUAL
                                             && tab !== LayerSettingsController.INFO
                                             && tab !== LayerSettingsController.ZONATION
    readonly property AnnotationItem edited: annotations && annotations.editingAnnotationContent
                                             ? annotations.editableAnnotation : null

    signal dialogRequested(string dialog, var properties)

    objectName: "annotationsPage"
    implicitWidth: 300

    AnnotationTexts {
        id: annotationTexts
        measurementSystem: page.measurementSystem
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "annotationsTitle"
            text: page.edited ? (page.mapWording ? qsTr("Edit marker") : qsTr("Edit annotation"))
                  : page.tab === LayerSettingsController.VISUAL ? qsTr("Legend")
                  : page.tab === LayerSettingsController.INFO ? qsTr("Statistics")
                  : page.tab === LayerSettingsController.ZONATION ? qsTr("Zones") : page.annotationsName
            font.bold: true
            font.pointSize: 14
        }

        Label {
            Layout.fillWidth: true
            text: page.project && page.project.selectedLayer ? page.project.selectedLayer.displayName : ""
            elide: Text.ElideRight
            opacity: 0.7
        }

        // While an annotation is edited, its form alone shows.
        RowLayout {
            objectName: "layerSettingsTabs"
            Layout.fillWidth: true
            visible: page.tabs.length > 1 && page.edited === null
            spacing: 2
            Repeater {
                model: page.tabs
                delegate: Button {
                    objectName: modelData.name
                    Layout.fillWidth: true
                    flat: true
                    text: modelData.text
                    highlighted: page.tab === modelData.tab
                    onClicked: page.layerSettings.selectedTab = modelData.tab
                }
            }
        }

        LayerVisualSettings {
            Layout.fillWidth: true
            visible: page.tab === LayerSettingsController.VISUAL && page.edited === null
            imageLayer: visible ? page.selectedLayer : null
            measurementSystem: page.measurementSystem
        }

        LayerStatistics {
            Layout.fillWidth: true
            visible: page.tab === LayerSettingsController.INFO && page.edited === null
            imageLayer: visible ? page.selectedLayer : null
            measurementSystem: page.measurementSystem
        }

        // Only zone layers have this tab; their table comes with the zonation
        // pages, so it is loaded by name.
        Loader {
            id: zoneTable
            objectName: "layerZoneTable"
            Layout.fillWidth: true
            active: page.tab === LayerSettingsController.ZONATION && page.edited === null
                    && page.selectedLayer !== null && page.selectedLayer.zones !== undefined
            visible: active
            source: "qrc:/zonation/ZoneTable.qml"
        }
        Binding {
            target: zoneTable.item
            property: "zoneLayer"
            value: page.selectedLayer
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: zoneTable.item
            property: "measurementSystem"
            value: page.measurementSystem
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: zoneTable.item
            property: "storesRates"
            value: true
            restoreMode: Binding.RestoreNone
        }

        Item {
            Layout.fillHeight: true
            visible: !page.annotationsShown && page.edited === null
        }

        AnnotationListing {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.edited === null && page.annotationsShown
            project: page.project
            notificationService: page.notificationService
            annotations: page.annotations
            texts: annotationTexts
            measurementSystem: page.measurementSystem
            mediaController: page.mediaController
            annotationDetails: page.annotationDetails
            annotationsOnOrthomosaicOnly: page.annotationsOnOrthomosaicOnly
            fieldBoundaries: page.fieldBoundaries
            markerWording: page.mapWording
        }

        AnnotationEditor {
            Layout.fillWidth: true
            Layout.fillHeight: true
            annotations: page.annotations
            edited: page.edited
            texts: annotationTexts
            mediaController: page.mediaController
            annotationDetails: page.annotationDetails
            onDialogRequested: page.dialogRequested(dialog, properties)
        }
    }
}
