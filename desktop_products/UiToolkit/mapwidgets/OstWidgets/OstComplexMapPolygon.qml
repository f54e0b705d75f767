import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import com.velmora.Widgets 1.0 as NativeWidgets

// Area polygons drawn by the native item, which covers the map and is placed
// at the map centre; the shaders place the polygons from origin and zoom.
MapQuickItem {
    id: root

    required property Map map
    property alias geoPolygons: polygonItem.geoPolygons
    property alias color: polygonItem.color
    property alias filled: polygonItem.filled
    property alias border: polygonItem.border
    property alias editableBorder: polygonItem.editableBorder
    property alias editableIndex: polygonItem.editableIndex
    property alias isValid: polygonItem.isValid
    property alias boundingBox: polygonItem.boundingBox
    property alias fillType: polygonItem.fillType
    property alias holeType: polygonItem.holeType
    property alias fillTexturePath: polygonItem.fillTexturePath
    property alias holeTexturePath: polygonItem.holeTexturePath
    property alias polygonItem: polygonItem

    anchorPoint: Qt.point(0, 0)
    coordinate: map ? map.center : QtPositioning.coordinate()
    zoomLevel: map ? map.zoomLevel : 0

    sourceItem: NativeWidgets.ComplexMapPolygonItem {
        id: polygonItem
        z: root.z
        zoomLevel: root.map ? root.map.zoomLevel : 0
        origin: root.map ? root.map.center : QtPositioning.coordinate()
        visibleRegion: root.map ? root.map.visibleRegion : QtPositioning.rectangle()
        width: root.map ? root.map.width : 0
        height: root.map ? root.map.height : 0
        geoPolygons: []
        filled: true
        color: "transparent"
        fillTexturePath: ""
        holeTexturePath: ""
        editableIndex: -1
    }
}
