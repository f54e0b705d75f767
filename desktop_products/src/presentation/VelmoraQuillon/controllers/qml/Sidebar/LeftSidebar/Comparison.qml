// The left sidebar's page while two maps are compared: side by side or one
// over the other parted at the divider, and the layer of each half. The
// left map shows the project's selected layer, the right one its layer for
// the right map.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Pane {
    id: page

    required property Project project
    readonly property string leftName: project && project.selectedLayer ? project.selectedLayer.displayName : ""
    readonly property string rightName: project && project.rightMapSelectedLayer
                                        ? project.rightMapSelectedLayer.displayName : ""

    objectName: "comparisonPage"
    implicitWidth: 300

    component LayerChoice: ComboBox {
        id: choice
        property string chosenName: ""
        signal layerChosen(var id)
        Layout.fillWidth: true
        model: page.project ? page.project.layersModel : null
        textRole: "displayName"
        valueRole: "id"
        currentIndex: count > 0 && chosenName !== "" ? find(chosenName) : -1
        onActivated: layerChosen(valueAt(index))
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            text: qsTr("Compare")
            font.bold: true
            font.pointSize: 14
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                model: [
                    { name: "sideBySideButton", text: qsTr("Side by side"),
                      button: ApplicationEnum.ProjectToolbarButtonId.DOUBLE_SCREEN,
                      mode: ApplicationEnum.MapDisplayMode.DOUBLE },
                    { name: "splitButton", text: qsTr("Split"),
                      button: ApplicationEnum.ProjectToolbarButtonId.SPLIT_SCREEN,
                      mode: ApplicationEnum.MapDisplayMode.SPLIT }
                ]
                delegate: Button {
                    objectName: modelData.name
                    Layout.fillWidth: true
                    text: modelData.text
                    highlighted: page.project !== null && page.project.mapDisplayMode === modelData.mode
                    enabled: page.project !== null && page.project.toolbarController !== null
                    onClicked: page.project.toolbarController.buttonClicked(modelData.button)
                }
            }
        }

        Label { text: qsTr("Left map") }
        LayerChoice {
            objectName: "leftLayerChoice"
            chosenName: page.leftName
            onLayerChosen: page.project.setSelectedLayer(id)
        }

        Label { text: qsTr("Right map") }
        LayerChoice {
            objectName: "rightLayerChoice"
            chosenName: page.rightName
            onLayerChosen: page.project.setRightMapSelectedLayer(id)
        }

        Item { Layout.fillHeight: true }
    }
}
