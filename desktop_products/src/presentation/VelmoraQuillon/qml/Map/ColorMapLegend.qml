// The legend of a colour map over the map: the title (the layer's name), the
// histogram of the raster's values in the layer's colours, the colour bar
// and the values of the raster's range under it, with markers at the ends of
// the user's range where asked. Hidden while the colour map is missing or not
// valid (an orthomosaic shows in its own colours).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.AppWidgets 1.0
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Pane {
    id: legend

    property ColorMapData colorMap: null
    // The layer's histogram and legend type.
    property HistogramLegendData legendData: null
    property string title: ""
    property bool showUserSetIndicator: false

    readonly property bool shown: colorMap !== null && colorMap.isValid

    visible: shown
    width: 450
    padding: 2
    opacity: 0.92

    DarkPalette { id: palette }

    background: Rectangle {
        color: palette.neutralDarker
        radius: 4
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        Label {
            objectName: "colorMapLegendTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 6
            Layout.topMargin: 4
            text: legend.title
            elide: Text.ElideRight
            font.bold: true
        }

        HistogramLegendSource {
            id: legendSource
            histogramLegendData: legend.legendData
            colorMapData: legend.colorMap
        }

        HistogramLegend {
            objectName: "colorMapLegendHistogram"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            values: legendSource.values
            showHistogram: legend.visible
            showUserSetIndicator: legend.showUserSetIndicator
            padding: 4
            legendColor: "#e0e0e0"
            backgroundColor: "transparent"
            // The values are fitted by pixel size.
            legendFont.pixelSize: 13
        }
    }
}
