// Over the map while the user writes a custom index: the calculator's panel
// (source layer, its band names, the index name, the formula with the
// formula's error marked where it is, the stored formulas to reuse or
// delete, preview, generate and close) and the preview on the map with its
// legend.
//
// The project's index tools are its custom property "indices"; the
// calculator exists from "Custom formula…" on the index page until its
// formula is applied or the user leaves the mode.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "qrc:/Map"

Item {
    id: overlay

    required property Item map
    required property Project project

    readonly property IndexService indices: project && project.customProperties
                                            ? project.customProperties.indices || null : null
    readonly property IndexCalculatorBackend calculator: indices ? indices.indexCalculatorBackend : null
    readonly property string formula: calculator ? calculator.formula : ""
    readonly property string error: calculator && formula !== "" ? calculator.formulaError : ""
    readonly property int errorPosition: calculator ? calculator.formulaErrorPosition : -1
    readonly property string indexName: calculator ? calculator.indexName : ""
    readonly property bool duplicate: calculator !== null && indexName !== "" && formula !== ""
                                      && calculator.isIndexDuplicate(indexName, formula)

    // The formula around the error, at most this many characters each side.
    readonly property int excerptReach: 16

    objectName: "indexCalculatorOverlay"

    DarkPalette { id: palette }

    // The preview's map image and colour map.
    readonly property MapImageData previewImage: calculator ? calculator.previewMapImageData : null
    readonly property ColorMapData previewColorMap: calculator ? calculator.previewColorMapData : null

    property var shownPreview: null
    readonly property Component previewComponent: Qt.createComponent("qrc:/Map/MapImage.qml")

    function refreshPreview() {
        if (shownPreview) {
            if (map)
                map.removeMapItem(shownPreview)
            shownPreview.destroy()
            shownPreview = null
        }
        if (!map || !map.mapReady || previewComponent.status !== Component.Ready)
            return
        shownPreview = previewComponent.createObject(map)
        shownPreview.mapImageData = Qt.binding(function() { return overlay.previewImage })
        shownPreview.colorMapData = Qt.binding(function() { return overlay.previewColorMap })
        shownPreview.objectName = "indexPreviewImage"
        map.addMapItem(shownPreview)
    }

    // The calculator names its source's bands once a source is chosen: the
    // one it starts with is chosen again.
    function chooseStartingSource() {
        if (calculator && calculator.bandNames.length === 0 && calculator.sourceLayersModel.selectedIndex >= 0)
            indices.setIndexCalculatorSelectedSourceLayer(calculator.sourceLayersModel.selectedIndex)
    }
    onCalculatorChanged: chooseStartingSource()

    onMapChanged: refreshPreview()
    Component.onCompleted: {
        chooseStartingSource()
        refreshPreview()
    }
    Component.onDestruction: if (shownPreview) { shownPreview.destroy() }
    Connections {
        target: overlay.map
        function onMapReadyChanged() { overlay.refreshPreview() }
    }
    // The calculator empties its formula when the source changes.
    Connections {
        target: overlay.calculator
        function onFormulaChanged() {
            if (formulaField.text !== overlay.calculator.formula)
                formulaField.text = overlay.calculator.formula
        }
    }

    Pane {
        id: panel
        objectName: "indexCalculatorPanel"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 12 }
        width: 380
        padding: 12
        enabled: overlay.calculator !== null

        background: Rectangle {
            color: palette.neutralDarker
            radius: 4
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 6

            Label {
                text: qsTr("Custom index")
                font.bold: true
                font.pointSize: 14
            }

            Label { text: qsTr("Source layer") }
            ComboBox {
                objectName: "customIndexSourceLayerChoice"
                Layout.fillWidth: true
                model: overlay.calculator ? overlay.calculator.sourceLayersModel : null
                textRole: "displayName"
                currentIndex: model ? model.selectedIndex : -1
                enabled: count > 1
                onActivated: overlay.indices.setIndexCalculatorSelectedSourceLayer(index)
            }
            Label {
                objectName: "customIndexBandNames"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: palette.neutralLight
                text: overlay.calculator
                      ? qsTr("Bands: %1").arg(overlay.calculator.bandNames.join(", ")) : ""
            }

            Label { text: qsTr("Name") }
            TextField {
                id: nameField
                objectName: "customIndexNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Index name")
                selectByMouse: true
                onTextEdited: overlay.calculator.indexName = text
            }

            Label { text: qsTr("Formula") }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 96
                clip: true

                TextArea {
                    id: formulaField
                    objectName: "customIndexFormulaField"
                    wrapMode: TextEdit.WrapAnywhere
                    selectByMouse: true
                    font.family: "monospace"
                    // A formula of the formula language, whose words are not translated,
                    // short enough for the field in the field's font.
                    placeholderText: "(nir - red) / (nir + red)"
                    onTextChanged: if (overlay.calculator && overlay.calculator.formula !== text)
                                       overlay.calculator.formula = text

                    // Under the character at fault.
                    Rectangle {
                        objectName: "customIndexErrorMarker"
                        readonly property rect at: overlay.errorPosition >= 0
                                                   && overlay.errorPosition < formulaField.length
                                                   ? formulaField.positionToRectangle(overlay.errorPosition)
                                                   : Qt.rect(0, 0, 0, 0)
                        visible: overlay.error !== "" && overlay.errorPosition >= 0
                        x: at.x
                        y: at.y + at.height - 2
                        width: Math.max(6, formulaField.positionToRectangle(overlay.errorPosition + 1).x - at.x)
                        height: 3
                        color: "#e5484d"
                    }
                }
            }

            Label {
                objectName: "customIndexFormulaError"
                Layout.fillWidth: true
                visible: overlay.error !== ""
                wrapMode: Text.WordWrap
                color: "#e5484d"
                text: overlay.errorPosition >= 0
                      ? qsTr("%1 at character %2").arg(overlay.error).arg(overlay.errorPosition + 1)
                      : overlay.error
            }
            // The formula around the error, with a caret under the character
            // at fault.
            Label {
                objectName: "customIndexErrorExcerpt"
                Layout.fillWidth: true
                visible: overlay.error !== "" && overlay.errorPosition >= 0
                font.family: "monospace"
                textFormat: Text.PlainText
                color: palette.neutralLightest
                text: {
                    if (!visible)
                        return ""
                    const from = Math.max(0, overlay.errorPosition - overlay.excerptReach)
                    const to = Math.min(overlay.formula.length, overlay.errorPosition + overlay.excerptReach)
                    const lead = from > 0 ? "…" : ""
                    const excerpt = lead + overlay.formula.substring(from, to) + (to < overlay.formula.length ? "…" : "")
                    return excerpt + "\n" + " ".repeat(lead.length + overlay.errorPosition - from) + "^"
                }
            }
            Label {
                objectName: "customIndexDuplicateNotice"
                Layout.fillWidth: true
                visible: overlay.duplicate
                wrapMode: Text.WordWrap
                color: "#e5484d"
                text: qsTr("A stored index already has this name with another formula.")
            }

            Label {
                text: qsTr("Stored formulas")
                visible: storedList.count > 0
            }
            ListView {
                id: storedList
                objectName: "storedFormulas"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 40
                clip: true
                model: overlay.calculator ? overlay.calculator.customIndexFilterModel : null
                delegate: ItemDelegate {
                    id: stored
                    objectName: "storedFormula_" + model.name
                    width: ListView.view.width
                    text: model.name + "  " + model.formula
                    onClicked: {
                        nameField.text = model.name
                        overlay.calculator.indexName = model.name
                        formulaField.text = model.formula
                    }
                    ToolButton {
                        objectName: "deleteStoredFormula_" + model.name
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: "\u2715"
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Delete this formula")
                        onClicked: overlay.calculator.deleteCustomIndexFromDatabase(model.id)
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "previewCustomIndexButton"
                    text: qsTr("Preview")
                    enabled: overlay.calculator !== null && overlay.formula !== "" && overlay.error === ""
                    onClicked: overlay.indices.previewCustomIndex()
                }
                Button {
                    objectName: "generateCustomIndexButton"
                    highlighted: true
                    text: qsTr("Generate")
                    enabled: overlay.calculator !== null && overlay.formula !== "" && overlay.error === ""
                             && overlay.indexName !== "" && !overlay.duplicate
                    onClicked: overlay.indices.applyCustomIndex()
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "closeCustomIndexButton"
                    flat: true
                    text: qsTr("Close")
                    onClicked: overlay.project.projectState = ApplicationEnum.ProjectState.DEFAULT
                }
            }
        }
    }

    ColorMapLegend {
        objectName: "indexPreviewLegend"
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        visible: shown && overlay.previewImage !== null && overlay.previewImage.imageSource !== ""
        colorMap: overlay.previewColorMap
        legendData: overlay.calculator ? overlay.calculator.previewHistogramLegendData : null
        title: overlay.indexName !== "" ? qsTr("Preview: %1").arg(overlay.indexName) : qsTr("Preview")
    }
}
