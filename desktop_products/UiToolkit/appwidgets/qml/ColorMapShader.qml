// Colours a layer's map image by the layer's colour map. The map image of an
// index or elevation layer is grey: its red channel is the raster value over
// the raster's own range. The shader takes the value back, hides it when it
// lies outside the user's range and the colour map says TRANSPARENT, looks
// the grey level up in the colour map's lookup image and draws it in the
// colours of the colour mode. Pixels less than 0.99 opaque draw nothing.
// Without a valid colour map, or with the mode INVALID (orthomosaics), the
// map image shows in its own colours.
import QtQuick 2.15
import com.velmora.Backend 1.0

ShaderEffect {
    id: root

    // The map image: an Image or another texture provider.
    property var source: null
    // The layer's colour map, or null.
    property ColorMapData colorMap: null
    // The lookup image, one grey level per row: by default the colour map's.
    property url lookupSource: colouring ? colorMap.colorConversionShaderImageSource : ""

    readonly property bool colouring: colorMap !== null && colorMap.isValid
    readonly property var lookup: lookupImage

    readonly property real mode: colouring ? colorMap.mode : -2
    readonly property real userSetMinValue: colouring ? colorMap.userSetMinValue : 0
    readonly property real userSetMaxValue: colouring ? colorMap.userSetMaxValue : 0
    readonly property real imageMinValue: colouring ? colorMap.imageMinValue : 0
    readonly property real imageMaxValue: colouring ? colorMap.imageMaxValue : 0
    // A red component of -1 means: no out-of-range test.
    readonly property vector4d outOfBoundsColor: colouring && colorMap.outOfBoundsMode === 0
                                                 ? Qt.vector4d(0, 0, 0, 0)
                                                 : Qt.vector4d(-1, 0, 0, 0)
    readonly property real widthInMeters: colouring ? colorMap.turboColorModeData.widthInMeters : 0
    readonly property real heightInMeters: colouring ? colorMap.turboColorModeData.heightInMeters : 0
    readonly property real altitudeScale: colouring ? colorMap.turboColorModeData.altitudeScale : 0

    fragmentShader: "qrc:/appwidgets/shaders/colorMap.frag"

    // One texel per grey level: never blended with its neighbours.
    Image {
        id: lookupImage
        objectName: "colorMapLookup"
        visible: false
        smooth: false
        cache: false
        source: root.lookupSource
    }
}
