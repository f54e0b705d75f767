import QtQuick 2.15
import com.velmora.Style 1.0

// One area annotation on the map: its border in the annotation's colour
// (with the highlight stripe while it is highlighted), the polygon under
// edit bordered the same with the stripe always on, the dashed frame when
// asked for. It puts itself on the map when made and takes itself off when
// destroyed.
OstComplexMapPolygon {
    id: marker

    property color borderColor: "transparent"
    property bool highlighted: false
    property bool boundingBoxVisible: false
    property color highlightColor: palette.neutralLightest
    property real borderWidth: 2

    border.highlightColor: highlightColor
    border.highlightEnabled: highlighted
    border.width: borderWidth
    border.color: borderColor
    editableBorder.width: borderWidth
    editableBorder.highlightEnabled: true
    editableBorder.highlightColor: highlightColor
    editableBorder.color: borderColor
    boundingBox.visible: boundingBoxVisible

    DarkPalette { id: palette }

    Component.onCompleted: if (map) map.addMapItem(marker)
    Component.onDestruction: if (map) map.removeMapItem(marker)
}
