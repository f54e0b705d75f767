// A raster layer's map image on the map: the image the map-image service
// keeps read for this map's view, placed by the layer's map-image data, and
// coloured by the layer's colour map when it has one (index and elevation
// layers; an orthomosaic shows in its own colours).
import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import "qrc:/appwidgets"
import com.velmora.Backend 1.0

MapQuickItem {
    id: root

    // The image of a layer, or of the index calculator's preview, and the
    // colour map that colours it (null for an image in its own colours).
    property MapImageData mapImageData: null
    property ColorMapData colorMapData: null

    objectName: "mapImage"
    visible: mapImageData !== null && mapImageData.imageSource !== ""
    coordinate: mapImageData ? mapImageData.coordinate : QtPositioning.coordinate()
    zoomLevel: mapImageData ? mapImageData.zoomLevel : 0
    anchorPoint: Qt.point(0, 0)
    sourceItem: Item {
        width: image.width
        height: image.height
        transform: Matrix4x4 { matrix: root.mapImageData ? root.mapImageData.transform : Qt.matrix4x4() }
        Image {
            id: image
            objectName: "mapImageImage"
            source: root.mapImageData ? root.mapImageData.imageSource : ""
            smooth: false
            // Each read gets a source of its own; nothing to keep.
            cache: false
            visible: !shader.colouring
        }
        ColorMapShader {
            id: shader
            anchors.fill: image
            source: image
            colorMap: root.colorMapData
            visible: colouring
        }
    }
}
