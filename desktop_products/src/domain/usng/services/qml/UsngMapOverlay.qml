// The US National Grid over one map: the outline of every visible cell of
// the controller's grid backend, the highlighted cell on top, and, while
// the controller's labels switch is on, the cell labels. The backend gives
// map pixels relative to the map centre, so the lines' origin sits at the
// middle of the map and the labels cover the map. Without a controller, or
// with a controller without a backend, nothing is drawn. While the grid is
// shown the overlay tells the controller where the cursor is: the map centre
// when the grid appears, then the position under the mouse (the centre while
// the mouse is off the map) whenever the mouse or the map centre moves.
import QtQuick 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Item {
    id: overlay

    property var map: null
    // The edition's grid controller; its `color` is that of the lines and
    // label texts.
    property UsngControllerInterface controller: null
    readonly property UsngRenderBackend backend: controller ? controller.usngRenderBackend : null
    readonly property bool labelsVisible: controller !== null && controller.stringsVisible === true

    property color color: controller ? controller.color : palette.primaryBlue
    property color highlightColor: palette.dataHoverFucsiaColor
    property color labelBackgroundColor: palette.neutralDarkest
    property font labelFont: Qt.font({ family: fonts.lightFamilies, pointSize: 13 })

    objectName: "usngMapOverlay"
    anchors.fill: map ? map : undefined

    function reportCursor(underMouse) {
        if (backend === null || map === null)
            return
        const position = underMouse && cursor.hovered
                ? map.toCoordinate(cursor.point.position, false) : map.center
        controller.setUsngCodeFromCursorPos(position)
    }

    onBackendChanged: reportCursor(false)
    Component.onCompleted: reportCursor(false)

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    // Passive: the map keeps its own mouse handling.
    HoverHandler {
        id: cursor
        onPointChanged: overlay.reportCursor(true)
    }

    Connections {
        target: overlay.map
        function onCenterChanged() { overlay.reportCursor(true) }
    }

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
