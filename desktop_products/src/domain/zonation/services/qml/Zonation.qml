// The sidebar of the zonation mode: the source layer, the quality level and
// the number of classes, Generate and Apply. Every change of a selection
// goes straight to the backend, which discards the preview.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

Pane {
    id: sidebar

    property var currentProject: null
    property var zonation: currentProject && currentProject.customProperties ? currentProject.customProperties.zonation : null
    readonly property var backend: zonation ? zonation.backend : null

    objectName: "zonationSidebar"
    implicitWidth: 280

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            ToolButton {
                objectName: "zonationBack"
                text: "‹"
                onClicked: if (sidebar.currentProject) sidebar.currentProject.goToNextProjectState()
            }
            Label {
                text: qsTr("Zonation")
                font.bold: true
                font.pointSize: 14
            }
        }

        Label { text: qsTr("Source layer") }
        ComboBox {
            objectName: "zonationSourceLayer"
            Layout.fillWidth: true
            model: sidebar.backend ? sidebar.backend.availableLayerNames : []
            currentIndex: sidebar.backend ? sidebar.backend.selectedLayerIndex : -1
            onCurrentIndexChanged: if (sidebar.backend) sidebar.backend.selectedLayerIndex = currentIndex
        }

        Label { text: qsTr("Quality level") }
        ComboBox {
            objectName: "zonationQuality"
            Layout.fillWidth: true
            model: sidebar.backend ? sidebar.backend.detailOptions : []
            currentIndex: sidebar.backend ? sidebar.backend.selectedDetailIndex : -1
            onCurrentIndexChanged: if (sidebar.backend) sidebar.backend.selectedDetailIndex = currentIndex
        }

        Label { text: qsTr("Number of classes") }
        ComboBox {
            objectName: "zonationClasses"
            Layout.fillWidth: true
            model: sidebar.backend ? sidebar.backend.availableClasses : []
            currentIndex: sidebar.backend ? sidebar.backend.selectedClassIndex : -1
            onCurrentIndexChanged: if (sidebar.backend) sidebar.backend.selectedClassIndex = currentIndex
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "zonationGenerate"
                text: qsTr("Generate")
                enabled: sidebar.backend !== null
                onClicked: sidebar.zonation.generateZonation()
            }
            Button {
                objectName: "zonationApply"
                text: qsTr("Apply")
                enabled: sidebar.backend !== null && sidebar.backend.generatedZonationLayerItem !== null
                onClicked: sidebar.zonation.applyZonation()
            }
        }

        Item { Layout.fillHeight: true }
    }
}
