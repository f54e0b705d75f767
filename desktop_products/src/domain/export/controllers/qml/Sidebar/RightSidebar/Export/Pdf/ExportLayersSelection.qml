// The layers of the PDF report: the title layer always, the elevation layer
// when "Include elevation" is checked. The elevation entry is the one after
// the orthomosaic when the orthomosaic is the first entry, else the first.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

ColumnLayout {
    id: selection

    // The ExportPdfController whose layersToExportModel is shown.
    property var controller: null
    // The controller sets its initial index before it resets the list:
    // these bindings follow the count, which is read again on every change
    // of the list (the list may be filled before this item exists).
    readonly property int elevationRow: layerCount > 0 && controller.initialSelectedLayerIndex === 0 ? 1 : 0
    readonly property bool hasElevation: layerCount > 0
                                         && controller.initialSelectedLayerIndex !== elevationRow
                                         && elevationRow < layerCount
    property int layerCount: 0

    function recount() {
        layerCount = controller ? controller.layersToExportModel.rowCount() : 0
    }

    objectName: "exportLayersSelection"
    onControllerChanged: recount()
    Component.onCompleted: recount()

    Connections {
        target: selection.controller ? selection.controller.layersToExportModel : null
        function onModelReset() { selection.recount() }
        function onRowsInserted() { selection.recount() }
        function onRowsRemoved() { selection.recount() }
    }

    CheckBox {
        objectName: "includeElevation"
        text: qsTr("Include elevation")
        enabled: selection.hasElevation
        checked: false
        onToggled: selection.controller.layersToExportModel.setItemChecked(selection.elevationRow, checked)
    }
}
