// The sidebar of the zonation mode: the source layer, the quality level and
// the number of classes, Generate and Apply, and once zones are computed
// their table, where the rates are typed. Every change of a selection goes
// straight to the backend, which discards the preview. A number of classes
// may also be typed, and counts as it is typed; one outside the offered
// range is refused with its reason, and nothing can be generated meanwhile.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Pane {
    id: sidebar

    required property Project project
    property var zonation: project && project.customProperties ? project.customProperties.zonation : null
    // The MeasurementSystemHelper, for the zones' units.
    property MeasurementSystemHelper measurementSystem: null
    readonly property var backend: zonation ? zonation.backend : null
    readonly property var preview: backend ? backend.generatedZonationLayerItem : null
    // Why the typed number of classes cannot be used; empty when it can.
    property string classProblem: ""
    // What the last computation came to, when it did not succeed.
    property string outcome: ""

    function chooseClassCount(text) {
        if (!backend)
            return
        const offered = backend.availableClasses
        const index = offered.indexOf(text.trim())
        if (index >= 0) {
            classProblem = ""
            backend.selectedClassIndex = index
            return
        }
        const count = parseInt(text, 10)
        const fewest = parseInt(offered[0], 10)
        const most = parseInt(offered[offered.length - 1], 10)
        if (isNaN(count) || count < fewest)
            classProblem = qsTr("At least %1 zones are needed.").arg(fewest)
        else
            classProblem = qsTr("At most %1 zones can be made.").arg(most)
    }

    objectName: "zonationSidebar"
    implicitWidth: 280

    Connections {
        target: sidebar.backend
        // application::Result: FAILED 1, CANCELLED 2.
        function onComputingZonationFinished(result) {
            if (result === 1)
                sidebar.outcome = qsTr("The zones could not be computed from this layer.")
            else if (result === 2)
                sidebar.outcome = qsTr("The computation was cancelled.")
            else
                sidebar.outcome = ""
        }
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        // The laid-out height: the zone table's headers wrap to the width,
        // so the implicit height changes while the layout settles.
        contentHeight: column.height
        clip: true

        ColumnLayout {
            id: column
            width: flickable.width
            spacing: 8

            RowLayout {
                ToolButton {
                    objectName: "zonationBack"
                    text: "‹"
                    onClicked: if (sidebar.project) sidebar.project.goToNextProjectState()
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
                // The user's choice only: the box's own reset to the first
                // entry, when its list arrives, must not undo the backend's
                // preselection of the project's selected layer.
                onActivated: if (sidebar.backend) sidebar.backend.selectedLayerIndex = index
            }
            Label {
                objectName: "zonationNoLayer"
                Layout.fillWidth: true
                visible: sidebar.backend !== null && sidebar.backend.availableLayerNames.length === 0
                wrapMode: Text.WordWrap
                text: qsTr("The project has no single-band layer to make zones from.")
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
                id: classes
                objectName: "zonationClasses"
                Layout.fillWidth: true
                editable: true
                validator: IntValidator { bottom: 0; top: 999 }
                model: sidebar.backend ? sidebar.backend.availableClasses : []
                currentIndex: sidebar.backend ? sidebar.backend.selectedClassIndex : -1
                onCurrentIndexChanged: if (sidebar.backend && currentIndex >= 0) sidebar.backend.selectedClassIndex = currentIndex
                onActivated: sidebar.classProblem = ""
                // What the field shows is what is generated: a typed number
                // counts at once, without Return.
                onEditTextChanged: sidebar.chooseClassCount(editText)
            }
            Label {
                objectName: "zonationClassProblem"
                Layout.fillWidth: true
                visible: sidebar.classProblem !== ""
                wrapMode: Text.WordWrap
                color: "#ff8a80"
                text: sidebar.classProblem
            }

            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "zonationGenerate"
                    text: qsTr("Generate")
                    enabled: sidebar.backend !== null && sidebar.classProblem === ""
                             && sidebar.backend.availableLayerNames.length > 0
                    onClicked: {
                        sidebar.outcome = ""
                        sidebar.zonation.generateZonation()
                    }
                }
                Button {
                    objectName: "zonationApply"
                    text: qsTr("Apply")
                    enabled: sidebar.preview !== null
                    onClicked: sidebar.zonation.applyZonation()
                }
            }
            Label {
                objectName: "zonationOutcome"
                Layout.fillWidth: true
                visible: sidebar.outcome !== ""
                wrapMode: Text.WordWrap
                text: sidebar.outcome
            }

            ZoneTable {
                Layout.fillWidth: true
                visible: sidebar.preview !== null
                zoneLayer: sidebar.preview
                measurementSystem: sidebar.measurementSystem
            }
        }
    }
}
