// The live previews of a processing run on `map`: one map image per row of
// the run's preview model, each processed image or mosaic tile placed at its
// anchor and warped onto its footprint at the model's zoom. The model is the
// one of the project's processing backend; without a processing service, a
// backend or a model there are no previews. A preview shows its own colours
// through the layers' colour shader, which leaves out the pixels less than
// 0.99 opaque.
import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import com.velmora.AppWidgets 1.0
import com.velmora.Backend 1.0
import "qrc:/appwidgets"

Repeater {
    id: root

    property Project project: null
    property var map: null
    readonly property ProcessingInterface processing: project !== null && project.customProperties
                                             ? project.customProperties.processing || null : null
    readonly property ProcessImagesBackend backend: processing !== null
                                        ? processing.processImagesBackend : null

    objectName: "processImagesImageRepeater"
    model: backend !== null ? backend.processImagesModel : null

    delegate: MapQuickItem {
        id: preview

        readonly property MapImageData mapImage: model.mapImageData
        // The map the item was added to, so that it leaves that one.
        property var shownOn: null

        objectName: "processingPreview"
        visible: mapImage !== null && mapImage.visible
        coordinate: mapImage !== null ? mapImage.coordinate : QtPositioning.coordinate()
        zoomLevel: mapImage !== null ? mapImage.zoomLevel : 0
        anchorPoint: Qt.point(0, 0)
        sourceItem: Item {
            width: image.width
            height: image.height
            transform: Matrix4x4 {
                matrix: preview.mapImage !== null ? preview.mapImage.transform : Qt.matrix4x4()
            }
            // Mipmapped, its levels made as it loads rather than by the
            // renderer when first drawn.
            MipmappedImage {
                id: image
                objectName: "processingPreviewImage"
                visible: false
                source: preview.mapImage !== null ? preview.mapImage.imageSource : ""
            }
            ColorMapShader {
                anchors.fill: image
                source: image
            }
        }

        Component.onCompleted: {
            if (root.map) {
                shownOn = root.map
                shownOn.addMapItem(preview)
            }
        }
        Component.onDestruction: {
            if (shownOn)
                shownOn.removeMapItem(preview)
        }
    }
}
