// The right sidebar's page of the selected layer, in the tabs the layer
// settings offer for it: the colour settings with the legend, the
// annotations, each with its colour, name and attachment count (a click
// selects one on the map, the cross removes it; the backend asks first),
// and the layer's statistics.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Pane {
    id: page

    required property Project project
    required property QtObject sidebarController
    property QtObject measurementSystem: null
    readonly property QtObject annotations: project ? project.annotationBackend : null
    readonly property QtObject selectedLayer: project ? project.selectedLayer : null
    readonly property QtObject layerSettings: sidebarController && sidebarController.layerSettingsContoller
                                              ? sidebarController.layerSettingsContoller : null
    readonly property int tab: layerSettings ? layerSettings.selectedTab : LayerSettingsController.NONE
    readonly property var tabs: [
        { "tab": LayerSettingsController.VISUAL, "name": "visualTab", "text": qsTr("Legend") },
        { "tab": LayerSettingsController.ANNOTATE, "name": "annotateTab", "text": qsTr("Annotations") },
        { "tab": LayerSettingsController.INFO, "name": "infoTab", "text": qsTr("Statistics") }
    ].filter(function(entry) {
        return layerSettings !== null && (layerSettings.selectableTabs & entry.tab) !== 0
    })

    objectName: "annotationsPage"
    implicitWidth: 300

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "annotationsTitle"
            text: page.tab === LayerSettingsController.VISUAL ? qsTr("Legend")
                  : page.tab === LayerSettingsController.INFO ? qsTr("Statistics") : qsTr("Annotations")
            font.bold: true
            font.pointSize: 14
        }

        Label {
            Layout.fillWidth: true
            text: page.project && page.project.selectedLayer ? page.project.selectedLayer.displayName : ""
            elide: Text.ElideRight
            opacity: 0.7
        }

        RowLayout {
            objectName: "layerSettingsTabs"
            Layout.fillWidth: true
            visible: page.tabs.length > 1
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
            visible: page.tab === LayerSettingsController.VISUAL
            imageLayer: visible ? page.selectedLayer : null
            measurementSystem: page.measurementSystem
        }

        LayerStatistics {
            Layout.fillWidth: true
            visible: page.tab === LayerSettingsController.INFO
            imageLayer: visible ? page.selectedLayer : null
            measurementSystem: page.measurementSystem
        }

        Item {
            Layout.fillHeight: true
            visible: page.tab === LayerSettingsController.VISUAL || page.tab === LayerSettingsController.INFO
        }

        ListView {
            id: annotationList
            objectName: "annotationList"
            visible: page.tab !== LayerSettingsController.VISUAL && page.tab !== LayerSettingsController.INFO
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.annotations ? page.annotations.sortedAnnotationModel : null
            delegate: ItemDelegate {
                width: ListView.view.width
                text: model.displayName
                onClicked: page.annotations.selectAnnotation(model.id)
                contentItem: RowLayout {
                    spacing: 8
                    Rectangle {
                        width: 12
                        height: 12
                        radius: 6
                        color: model.color
                    }
                    Label {
                        Layout.fillWidth: true
                        text: model.displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        visible: model.numberOfAttachments > 0
                        text: model.numberOfAttachments
                        opacity: 0.7
                    }
                    ToolButton {
                        objectName: "removeAnnotationButton"
                        text: "\u2715"
                        onClicked: page.annotations.removeAnnotation(model.id)
                    }
                }
            }

            Label {
                objectName: "noAnnotationsLabel"
                anchors.centerIn: parent
                width: parent.width
                visible: annotationList.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("No annotations on this layer yet. Use Annotate to add points, lines and areas.")
            }
        }
    }
}
