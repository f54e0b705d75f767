// The US National Grid over one map: the outline of every visible cell of
// the controller's grid backend, the highlighted cell on top, and, while
// the controller's labels switch is on, the cell labels. The backend gives
// map pixels relative to the map centre, so the lines' origin sits at the
// middle of the map and the labels cover the map. Without a controller, or
// with a controller without a backend, nothing is drawn.
import QtQuick 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Item {
    id: overlay

    property var map: null
    // The grid controller: `backend` (the UsngRenderBackend, null while the
    // grid is off), `color` (of lines and label texts) and `labelsVisible`.
    property QtObject controller: null
    readonly property UsngRenderBackend backend: controller ? controller.backend : null
    readonly property bool labelsVisible: controller !== null && controller.labelsVisible === true

    property color color: controller ? controller.color : palette.primaryBlue
    property color highlightColor: palette.dataHoverFucsiaColor
    property color labelBackgroundColor: palette.neutralDarkest
    property font labelFont: Qt.font({ family: fonts.lightFamilies, pointSize: 13 })

    objectName: "usngMapOverlay"
    anchors.fill: map ? map : undefined

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    UsngQuickItem {
        objectName: "usngGridLines"
        x: overlay.width / 2
        y: overlay.height / 2
        usngRenderBackend: overlay.backend
        color: overlay.color
        highlightColor: overlay.highlightColor
    }

    Loader {
        anchors.fill: parent
        active: overlay.labelsVisible && overlay.backend !== null
        sourceComponent: UsngReferenceCodes {
            objectName: "usngCellLabels"
            usngRenderBackend: overlay.backend
            color: overlay.color
            highlightColor: overlay.highlightColor
            outlineColor: overlay.labelBackgroundColor
            font: overlay.labelFont
        }
    }
}
