// The layer selected for one map, drawn on that map: a raster layer through
// its map image, a zone layer through the zones' colour raster. The item is
// made again when the layer changes and when the map is made again (a new
// basemap) or gets ready; it is a child of the map and goes with it.
import QtQuick 2.15
import com.velmora.Backend 1.0

QtObject {
    id: root

    property var map: null
    property AbstractLayerItem layer: null
    property var shown: null

    readonly property Component rasterComponent: Qt.createComponent("MapImage.qml")
    readonly property Component zonesComponent:
        Qt.createComponent("qrc:/zonation/MapZones.qml")

    function componentFor(layer) {
        switch (layer.layerType) {
        case ApplicationEnum.LayerType.IMAGE: return rasterComponent
        case ApplicationEnum.LayerType.ZONATION: return zonesComponent
        default: return null
        }
    }

    function clear() {
        if (shown === null)
            return
        if (map)
            map.removeMapItem(shown)
        shown.destroy()
        shown = null
    }

    function refresh() {
        clear()
        if (!map || !map.mapReady || !layer)
            return
        const component = componentFor(layer)
        if (component === null)
            return
        shown = component.createObject(map)
        if (shown === null) {
            console.error("The layer cannot be drawn: " + component.errorString())
            return
        }
        shown.mapImageData = Qt.binding(function() { return root.layer ? root.layer.mapImageData : null })
        if (layer.layerType === ApplicationEnum.LayerType.IMAGE)
            shown.colorMapData = Qt.binding(function() {
                return root.layer && root.layer.colorMapData !== undefined ? root.layer.colorMapData : null
            })
        map.addMapItem(shown)
    }

    onLayerChanged: refresh()
    onMapChanged: refresh()
    readonly property Connections mapReadiness: Connections {
        target: root.map
        function onMapReadyChanged() { root.refresh() }
    }
}
