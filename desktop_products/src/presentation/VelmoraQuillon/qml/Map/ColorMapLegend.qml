// The legend of a colour map over the map: the title (the layer's name),
// the colours of the colour mode from low to high and the values at either
// end, the user's range where one is set, else the shown range of the
// raster. Hidden while the colour map is missing or not valid (an
// orthomosaic shows in its own colours).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Style 1.0

Pane {
    id: legend

    property QtObject colorMap: null
    property string title: ""

    readonly property bool shown: colorMap !== null && colorMap.isValid
    readonly property var colours: shown ? colorMap.gradientColors : []
    readonly property real low: shown ? (isNaN(colorMap.userSetMinValue) ? colorMap.tailRemovedMinValue
                                                                         : colorMap.userSetMinValue) : NaN
    readonly property real high: shown ? (isNaN(colorMap.userSetMaxValue) ? colorMap.tailRemovedMaxValue
                                                                          : colorMap.userSetMaxValue) : NaN

    function valueText(value) {
        return isNaN(value) ? "–" : Number(value).toLocaleString(Qt.locale(), "f", 3)
    }

    visible: shown
    width: 240
    padding: 8
    opacity: 0.92

    DarkPalette { id: palette }

    background: Rectangle {
        color: palette.neutralDarker
        radius: 4
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            objectName: "colorMapLegendTitle"
            Layout.fillWidth: true
            text: legend.title
            elide: Text.ElideRight
            font.bold: true
        }

        Canvas {
            id: ramp
            objectName: "colorMapLegendRamp"
            Layout.fillWidth: true
            Layout.preferredHeight: 12
            onPaint: {
                const context = getContext("2d")
                context.reset()
                const colours = legend.colours
                if (colours.length === 0)
                    return
                const gradient = context.createLinearGradient(0, 0, width, 0)
                for (let i = 0; i < colours.length; ++i)
                    gradient.addColorStop(colours.length > 1 ? i / (colours.length - 1) : 0, colours[i])
                context.fillStyle = gradient
                context.fillRect(0, 0, width, height)
            }
            onWidthChanged: requestPaint()
            Connections {
                target: legend
                function onColoursChanged() { ramp.requestPaint() }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "colorMapLegendLow"
                text: legend.valueText(legend.low)
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "colorMapLegendHigh"
                text: legend.valueText(legend.high)
            }
        }
    }
}
