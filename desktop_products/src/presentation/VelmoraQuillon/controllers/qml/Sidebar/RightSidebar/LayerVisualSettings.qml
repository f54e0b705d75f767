// The colour settings of an index or elevation layer: its histogram legend,
// the colour map, the range of values shown in colour and whether values
// outside it are drawn. Ranges are typed in the user's units and checked
// against the raster's own range before they are applied and stored.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import com.velmora.AppWidgets 1.0

ColumnLayout {
    id: settings

    property AbstractLayerItem imageLayer: null
    // The application's measurement-system helper: the legend's units.
    property MeasurementSystemHelper measurementSystem: null

    readonly property ColorMapData colorMap: imageLayer && imageLayer.colorMapData !== undefined ? imageLayer.colorMapData : null
    readonly property HistogramLegendData legendData: imageLayer && imageLayer.histogramLegendData !== undefined
                                                      ? imageLayer.histogramLegendData : null
    readonly property int legendType: legendData ? legendData.legendType : ApplicationEnum.LegendType.NONE
    readonly property var modes: imageLayer && imageLayer.supportedColorMapModes !== undefined
                                 ? imageLayer.supportedColorMapModes() : []
    property string rangeError: ""

    objectName: "layerVisualSettings"
    spacing: 8

    function toUnits(value) {
        return measurementSystem ? measurementSystem.legendValueToMeasurementUnits(value, legendType) : value
    }
    function fromUnits(value) {
        return measurementSystem ? measurementSystem.legendValueFromMeasurementUnits(value, legendType) : value
    }
    // A typed number in the C notation; NaN for anything else.
    function typedNumber(text) {
        const trimmed = text.trim()
        return /^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)$/.test(trimmed) ? Number(trimmed) : NaN
    }
    function shownValue(value) {
        return isNaN(value) ? "" : Number(toUnits(value)).toFixed(2)
    }

    // Applies the typed range when both ends are numbers inside the raster's
    // range and the minimum lies below the maximum; else says why not.
    function applyRange() {
        if (colorMap === null)
            return
        const low = fromUnits(typedNumber(minField.text))
        const high = fromUnits(typedNumber(maxField.text))
        const floor = colorMap.imageMinValue
        const ceiling = colorMap.imageMaxValue
        // The fields show two decimals: a bound typed as shown stays inside.
        const slack = Math.abs(fromUnits(0.005) - fromUnits(0))
        if (isNaN(low) || isNaN(high)) {
            rangeError = qsTr("Type a number for both ends of the range.")
        } else if (low >= high) {
            rangeError = qsTr("The minimum must be below the maximum.")
        } else if (low < floor - slack || high > ceiling + slack) {
            rangeError = qsTr("The range must lie between %1 and %2.")
                         .arg(shownValue(floor)).arg(shownValue(ceiling))
        } else {
            rangeError = ""
            colorMap.userSetMinValue = Math.max(low, floor)
            colorMap.userSetMaxValue = Math.min(high, ceiling)
            colorMap.saveUserSetMinMaxValue()
        }
        minField.text = Qt.binding(function() { return settings.shownValue(settings.colorMap ? settings.colorMap.userSetMinValue : NaN) })
        maxField.text = Qt.binding(function() { return settings.shownValue(settings.colorMap ? settings.colorMap.userSetMaxValue : NaN) })
    }

    HistogramLegendSource {
        id: legendSource
        histogramLegendData: settings.legendData
        colorMapData: settings.colorMap
    }

    HistogramLegend {
        objectName: "histogramLegend"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        values: legendSource.values
        legendColor: "#e0e0e0"
        backgroundColor: "transparent"
        padding: 4
        // The values are fitted by pixel size.
        legendFont.pixelSize: 12
    }

    Label {
        text: qsTr("Color map")
        opacity: 0.7
    }
    ComboBox {
        id: modeChoice
        objectName: "colorModeChoice"
        Layout.fillWidth: true
        enabled: settings.colorMap !== null
        model: settings.modes.map(function(mode) {
            return { "mode": mode, "name": settings.colorMap ? settings.colorMap.displayNameFromMode(mode) : "" }
        })
        textRole: "name"
        // By name: the modes reach QML as values that do not compare with the
        // colour map's own.
        currentIndex: {
            if (settings.colorMap === null)
                return -1
            const shown = settings.colorMap.modeDisplayName
            for (let i = 0; i < model.length; ++i) {
                if (model[i].name === shown)
                    return i
            }
            return -1
        }
        onActivated: settings.colorMap.mode = settings.modes[index]
    }

    Label {
        text: settings.measurementSystem && settings.legendType !== ApplicationEnum.LegendType.NONE
              ? qsTr("Range (%1)").arg(settings.measurementSystem.legendUnitsText(settings.legendType))
              : qsTr("Range")
        opacity: 0.7
    }
    RowLayout {
        Layout.fillWidth: true
        TextField {
            id: minField
            objectName: "rangeMinField"
            Layout.fillWidth: true
            enabled: settings.colorMap !== null
            selectByMouse: true
            text: settings.shownValue(settings.colorMap ? settings.colorMap.userSetMinValue : NaN)
            onAccepted: settings.applyRange()
        }
        Label { text: "\u2013" }
        TextField {
            id: maxField
            objectName: "rangeMaxField"
            Layout.fillWidth: true
            enabled: settings.colorMap !== null
            selectByMouse: true
            text: settings.shownValue(settings.colorMap ? settings.colorMap.userSetMaxValue : NaN)
            onAccepted: settings.applyRange()
        }
    }
    Label {
        objectName: "rangeError"
        Layout.fillWidth: true
        visible: settings.rangeError !== ""
        text: settings.rangeError
        wrapMode: Text.WordWrap
        color: "#e53935"
    }

    CheckBox {
        objectName: "outOfRangeTransparentBox"
        text: qsTr("Hide values outside the range")
        enabled: settings.colorMap !== null
        checked: settings.colorMap !== null
                 && settings.colorMap.outOfBoundsMode === ApplicationEnum.ColorMapOutOfBoundsMode.TRANSPARENT
        onToggled: settings.colorMap.outOfBoundsMode = checked
                   ? ApplicationEnum.ColorMapOutOfBoundsMode.TRANSPARENT
                   : ApplicationEnum.ColorMapOutOfBoundsMode.SOLID
    }
    CheckBox {
        objectName: "equalizeBox"
        text: qsTr("Equalize the histogram")
        enabled: settings.colorMap !== null
        checked: settings.colorMap !== null
                 && settings.colorMap.equalizationMode === ApplicationEnum.ColorMapEqualizationMode.ENABLED
        onToggled: settings.colorMap.equalizationMode = checked
                   ? ApplicationEnum.ColorMapEqualizationMode.ENABLED
                   : ApplicationEnum.ColorMapEqualizationMode.DISABLED
    }
    Button {
        objectName: "resetColorMapButton"
        text: qsTr("Reset")
        enabled: settings.colorMap !== null && settings.imageLayer !== null
        onClicked: {
            settings.rangeError = ""
            settings.colorMap.setDefault(settings.imageLayer.imageLayerType)
        }
    }
}
