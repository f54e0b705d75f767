// The statistics of an image layer: mean, standard deviation and area of
// all its pixels and of the pixels shown in colour (index and elevation
// layers), or the covered area of an orthomosaic. They are asked for when
// shown and filled in as they arrive; elevations show in the user's units.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

ColumnLayout {
    id: statistics

    property AbstractLayerItem imageLayer: null
    // The application's measurement-system helper.
    property MeasurementSystemHelper measurementSystem: null

    readonly property bool isImage: imageLayer !== null && imageLayer.layerAsyncStatistics !== undefined
    readonly property bool coloured: isImage && imageLayer.imageLayerType !== ApplicationEnum.ImageLayerType.ORTHOMOSAIC
    readonly property AbstractAsyncStatistics all: isImage ? imageLayer.layerAsyncStatistics : null
    readonly property AbstractAsyncStatistics shown: coloured ? imageLayer.layerAsyncStatisticsVisible : null
    // Elevations are lengths; the legend data says so as a plain number.
    readonly property int legendType: isImage && imageLayer.histogramLegendData
                                      ? imageLayer.histogramLegendData.legendType
                                      : ApplicationEnum.LegendType.NONE

    objectName: "layerStatistics"
    spacing: 6

    function request() {
        if (all)
            all.requestStatistics()
        if (shown)
            shown.requestStatistics()
    }
    onAllChanged: request()
    onShownChanged: request()
    Component.onCompleted: request()

    // The text of one figure of `figures`: "mean", "stddev" or "area".
    function figureText(figures, which) {
        if (figures === null || !figures.ready)
            return qsTr("Computing\u2026")
        const valid = which === "mean" ? figures.meanValid()
                    : which === "stddev" ? figures.stddevValid() : figures.areaValid()
        if (!valid)
            return "\u2013"
        const number = which === "mean" ? figures.mean()
                     : which === "stddev" ? figures.stddev() : figures.area()
        if (which === "area")
            return measurementSystem ? measurementSystem.areaToString(number, 2) : number.toFixed(2)
        return measurementSystem ? measurementSystem.formatLegendValue(number, legendType)
                                 : number.toFixed(3)
    }

    Repeater {
        model: [
            { "title": statistics.coloured ? qsTr("Whole layer") : qsTr("Covered ground"),
              "prefix": "layerStatistics", "source": statistics.all, "shown": statistics.isImage },
            { "title": qsTr("Shown in color"),
              "prefix": "shownStatistics", "source": statistics.shown, "shown": statistics.coloured }
        ]
        delegate: ColumnLayout {
            id: part
            readonly property AbstractAsyncStatistics source: modelData.source
            Layout.fillWidth: true
            visible: modelData.shown
            spacing: 4

            Label {
                text: modelData.title
                font.bold: true
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12

                Label { visible: statistics.coloured; text: qsTr("Mean"); opacity: 0.7 }
                Label {
                    objectName: modelData.prefix + "Mean"
                    visible: statistics.coloured
                    text: statistics.figureText(part.source, "mean")
                }
                Label { visible: statistics.coloured; text: qsTr("Standard deviation"); opacity: 0.7 }
                Label {
                    objectName: modelData.prefix + "Deviation"
                    visible: statistics.coloured
                    text: statistics.figureText(part.source, "stddev")
                }
                Label { text: qsTr("Area"); opacity: 0.7 }
                Label {
                    objectName: modelData.prefix + "Area"
                    text: statistics.figureText(part.source, "area")
                }
            }
        }
    }
}
