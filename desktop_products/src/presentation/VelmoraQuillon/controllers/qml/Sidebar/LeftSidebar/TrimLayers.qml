// The left sidebar's page of the trimming mode: the boundary to trim with,
// the image layers it touches (the selected layer ticked), and the run that
// cuts the ticked layers into new layers of the project. The run shows in the
// global progress bar, which can cancel it; at its end the project goes on to
// its boundaries. The page's service lives as long as the page.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Pane {
    id: page

    required property Project project
    required property BusyStateController busyStateController
    required property ProgressService progressService
    required property NotificationService notificationService
    // The application's recorder of usage events.
    required property MixpanelRecorder usageEvents
    readonly property TrimLayersService service: trimController.service
    readonly property SortedDisplayNamesModel boundaries: service ? service.sortedBoundaryModel : null
    readonly property CheckableItemModel layers: service ? service.layersToTrimModel : null

    objectName: "trimLayersPage"
    implicitWidth: 300

    TrimLayersController {
        id: trimController
        project: page.project
        busyStateController: page.busyStateController
        progressService: page.progressService
        notificationService: page.notificationService
        usageEvents: page.usageEvents
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            text: qsTr("Trim layers")
            font.bold: true
            font.pointSize: 14
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Cut layers to a boundary. Each trimmed layer is added to the project; the original stays as it is.")
        }

        Label { text: qsTr("Boundary") }
        ComboBox {
            id: boundaryChoice
            objectName: "trimBoundaryChoice"
            Layout.fillWidth: true
            model: page.boundaries
            textRole: "displayName"
            currentIndex: page.boundaries ? page.boundaries.selectedProxyIndex : -1
            displayText: count === 0 ? qsTr("No boundary yet") : currentText
            enabled: count > 0
            onActivated: page.boundaries.selectedProxyIndex = index
        }

        Label { text: qsTr("Layers") }
        ListView {
            id: layerList
            objectName: "trimLayerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.layers
            delegate: CheckBox {
                objectName: "trimLayer_" + model.name
                width: ListView.view.width
                text: model.name
                checked: model.checked
                enabled: model.enabled
                onToggled: model.checked = checked
            }
            Label {
                objectName: "noLayerToTrim"
                anchors.fill: parent
                visible: layerList.count === 0
                wrapMode: Text.Wrap
                text: boundaryChoice.count === 0 ? qsTr("Import or draw a boundary first.")
                                                 : qsTr("No layer lies under this boundary.")
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "trimBackButton"
                text: qsTr("Back")
                onClicked: page.project.projectState = ApplicationEnum.ProjectState.BOUNDARY
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "trimButton"
                text: qsTr("Trim")
                highlighted: true
                enabled: page.layers !== null && page.layers.numberOfCheckedItems > 0
                onClicked: page.service.doTrim()
            }
        }
    }
}
