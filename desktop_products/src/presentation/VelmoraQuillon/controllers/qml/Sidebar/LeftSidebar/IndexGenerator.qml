// The left sidebar's page while the project makes index layers: the source
// layer (the project's layers of two bands or more), the built-in indices
// its bands allow, to be checked, and "Generate", which makes a layer of
// each checked index under the window's progress bar (its cancel stops the
// run). The indices the source's bands do not allow are named with the
// bands they need. In the agriculture edition the page also opens the
// custom index calculator.
//
// The project's index tools are its custom property "indices"; the
// generator exists while the project is in the index mode.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Pane {
    id: page

    required property Project project
    required property bool customIndexFormulas

    readonly property IndexService indices: project && project.customProperties
                                            ? project.customProperties.indices || null : null
    readonly property IndexGeneratorBackend generator: indices ? indices.indexGeneratorBackend : null
    readonly property LayersListFilterModel sources: generator ? generator.sourceLayersModel : null
    readonly property CheckableItemModel choices: generator ? generator.availableIndicesModel : null
    readonly property int checkedCount: choices ? choices.numberOfCheckedItems : 0

    // The bands each built-in index needs, by its name.
    readonly property var neededBands: ({
        "BNDVI": qsTr("near-infrared and blue"),
        "GNDVI": qsTr("near-infrared and green"),
        "LCI": qsTr("near-infrared, red edge and red"),
        "MCARI": qsTr("near-infrared, red and green"),
        "NDRE": qsTr("near-infrared and red edge"),
        "NDVI": qsTr("near-infrared and red"),
        "SIPI2": qsTr("near-infrared, red and green"),
        "TGI": qsTr("red, green and blue"),
        "Thermal": qsTr("thermal infrared"),
        "VARI": qsTr("red, green and blue")
    })

    // How an index is named on the page: by its letters, but for the one
    // whose name is a word, which is translated.
    function shownName(name) {
        return name === "Thermal" ? qsTr("Thermal") : name
    }

    // The built-in indices the selected source does not offer, each with
    // the bands it needs.
    function unavailableIndices() {
        if (choices === null)
            return []
        const offered = {}
        for (let row = 0; row < choices.rowCount(); ++row)
            offered[choices.data(choices.index(row, 0), 257)] = true
        const missing = []
        for (const name in neededBands) {
            if (!offered[name])
                missing.push(shownName(name) + " (" + neededBands[name] + ")")
        }
        return missing
    }

    objectName: "indexGeneratorPage"
    implicitWidth: 300

    DarkPalette { id: palette }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            text: qsTr("Indices")
            font.bold: true
            font.pointSize: 14
        }

        Label { text: qsTr("Source layer") }
        ComboBox {
            objectName: "indexSourceLayerChoice"
            Layout.fillWidth: true
            model: page.sources
            textRole: "displayName"
            currentIndex: page.sources ? page.sources.selectedIndex : -1
            enabled: count > 1
            onActivated: page.indices.setIndexGeneratorSelectedSourceLayer(index)
        }

        Label {
            objectName: "noIndexSourceNotice"
            Layout.fillWidth: true
            visible: page.generator !== null && page.sources !== null && page.sources.rowCount() === 0
            wrapMode: Text.WordWrap
            text: qsTr("No layer of this project has two bands or more. Indices are made from "
                       + "an orthomosaic's colour or multispectral bands.")
        }

        Label {
            text: qsTr("Indices to make")
            visible: indexList.count > 0
        }
        ListView {
            id: indexList
            objectName: "indexChoices"
            Layout.fillWidth: true
            // All of them when the sidebar is tall enough, else scrolled.
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            Layout.maximumHeight: contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: page.choices
            delegate: CheckDelegate {
                objectName: "indexChoice_" + model.name
                width: ListView.view.width
                height: 40
                text: page.shownName(model.name)
                checked: model.checked
                onToggled: page.choices.setItemChecked(index, checked)
            }
        }

        Label {
            id: unavailable
            objectName: "unavailableIndicesNotice"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: palette.neutralLight
            property var names: []
            visible: names.length > 0 && page.sources !== null && page.sources.rowCount() > 0
            text: qsTr("Not offered, the layer lacks the bands they need: %1.").arg(names.join(", "))
            function refresh() { names = page.unavailableIndices() }
            Component.onCompleted: refresh()
            Connections {
                target: page.choices
                function onModelReset() { unavailable.refresh() }
                function onRowsInserted() { unavailable.refresh() }
                function onRowsRemoved() { unavailable.refresh() }
            }
            Connections {
                target: page
                function onChoicesChanged() { unavailable.refresh() }
            }
        }

        Button {
            objectName: "generateIndicesButton"
            Layout.fillWidth: true
            highlighted: true
            text: page.checkedCount > 1 ? qsTr("Generate %1 indices").arg(page.checkedCount)
                                        : qsTr("Generate")
            enabled: page.checkedCount > 0
            onClicked: page.indices.generateIndices()
        }

        Button {
            objectName: "customIndexButton"
            Layout.fillWidth: true
            visible: page.customIndexFormulas
            enabled: page.indices !== null && page.sources !== null && page.sources.rowCount() > 0
            text: qsTr("Custom formula…")
            onClicked: page.indices.initIndexCalculatorBackend()
        }

        Item { Layout.fillHeight: true }
    }
}
