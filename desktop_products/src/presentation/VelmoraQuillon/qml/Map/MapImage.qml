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

    // A layer with an image, or the index calculator's preview: anything
    // with a mapImageData and, maybe, a colorMapData.
    property QtObject shownLayer: null
    readonly property MapImageData mapImage: shownLayer ? shownLayer.mapImageData : null

    objectName: "mapImage"
    visible: mapImage !== null && mapImage.imageSource !== ""
    coordinate: mapImage ? mapImage.coordinate : QtPositioning.coordinate()
    zoomLevel: mapImage ? mapImage.zoomLevel : 0
    anchorPoint: Qt.point(0, 0)
    sourceItem: Item {
        width: image.width
        height: image.height
        transform: Matrix4x4 { matrix: root.mapImage ? root.mapImage.transform : Qt.matrix4x4() }
        Image {
            id: image
            objectName: "mapImageImage"
            source: root.mapImage ? root.mapImage.imageSource : ""
            smooth: false
            // Each read gets a source of its own; nothing to keep.
            cache: false
            visible: !shader.colouring
        }
        ColorMapShader {
            id: shader
            anchors.fill: image
            source: image
            colorMap: root.shownLayer && root.shownLayer.colorMapData !== undefined
                      ? root.shownLayer.colorMapData : null
            visible: colouring
        }
    }
}
