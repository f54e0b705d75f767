// A zone layer's colour raster on the map: the image the map-image service
// serves for the layer, placed by the layer's map-image data (anchor,
// zoom level and the raster-to-map transform).
import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import com.velmora.Backend 1.0

MapQuickItem {
    id: zones

    property MapImageData mapImageData: null

    objectName: "mapZones"
    // Over the raster layers (at 0), under the area markers and the field
    // boundaries (from 2): the user draws and reads those on the zones.
    z: 1
    visible: mapImageData !== null
    coordinate: mapImageData ? mapImageData.coordinate : QtPositioning.coordinate()
    zoomLevel: mapImageData ? mapImageData.zoomLevel : 0
    anchorPoint: Qt.point(0, 0)
    sourceItem: Item {
        width: image.width
        height: image.height
        transform: Matrix4x4 { matrix: zones.mapImageData ? zones.mapImageData.transform
                                                         : Qt.matrix4x4() }
        Image {
            id: image
            objectName: "mapZonesImage"
            source: zones.mapImageData ? zones.mapImageData.imageSource : ""
            smooth: false
            cache: false
        }
    }
}
