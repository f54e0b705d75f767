// Sets a processing preview's way of drawing up once, out of sight, while
// the project's map is shown: a few transparent pixels through the layers'
// colour shader, mipmapped and placed by a perspective transform as the
// previews of ProcessImagesImageRepeater are. A software renderer compiles
// the shader for that sampling the first time it draws it, for a quarter of
// a second or more; the main thread would wait for that frame at the first
// preview of a run.
import QtQuick 2.15
import com.velmora.AppWidgets 1.0
import "qrc:/appwidgets"

Item {
    objectName: "previewDrawingSetUp"
    width: clear.width
    height: clear.height
    // With a perspective part, as a preview's footprint has, the node is
    // drawn alone, not merged into a batch, with the program for that.
    transform: Matrix4x4 {
        matrix: Qt.matrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1e-6, 0, 0, 1)
    }

    MipmappedImage {
        id: clear
        visible: false
        source: "qrc:/import/images/clear.png"
    }
    // Every pixel is transparent: the shader draws none of them.
    ColorMapShader {
        anchors.fill: clear
        source: clear
    }
}
