// The selected annotation: its size and the layer's values under it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Frame {
    id: details

    required property AnnotationItem selected
    required property AnnotationTexts texts
    required property MeasurementSystemHelper measurementSystem
    required property MediaController mediaController
    readonly property AbstractAsyncStatistics statistics: selected ? selected.annotationAsyncStatistics : null
    // Asked again whenever the annotation's statistics object is made anew.
    readonly property bool eligible: statistics !== null && selected !== null
                                     && selected.isEligibleForStatistics()

    objectName: "annotationDetails"
    visible: selected !== null

    onStatisticsChanged: if (statistics !== null && eligible) statistics.requestStatistics()
    onEligibleChanged: if (statistics !== null && eligible) statistics.requestStatistics()

    ColumnLayout {
        width: parent.width
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: details.selected ? details.selected.displayName : ""
            textFormat: Text.PlainText
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            objectName: "annotationSize"
            visible: text !== ""
            text: details.selected ? details.texts.sizeText(details.selected.geometry) : ""
        }
        Label {
            objectName: "annotationStatistics"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: {
                const s = details.statistics
                if (!details.eligible || s === null) {
                    // A line covers no pixels on any layer.
                    const line = details.selected !== null && details.selected.geometry
                            && details.selected.geometry.type === ApplicationEnum.GeometryType.LINE
                    return line
                            ? qsTr("Mean and deviation are given for points and areas on elevation and index layers")
                            : qsTr("Mean and deviation are given on elevation and index layers")
                }
                if (!s.ready)
                    return qsTr("Computing statistics…")
                const value = function(valid, v) {
                    if (!valid)
                        return "–"
                    return s.legendType() === ApplicationEnum.LegendType.LENGTH
                            ? details.measurementSystem.lengthToString(v, 2) : v.toFixed(3)
                }
                // The area of the pixels counted, which the shape's sides cut: not
                // the shape's own area given above, so it is named apart.
                return qsTr("Mean: %1\nDeviation: %2\nArea of pixels measured: %3")
                        .arg(value(s.meanValid(), s.mean()))
                        .arg(value(s.stddevValid(), s.stddev()))
                        .arg(s.areaValid() ? details.measurementSystem.areaToString(s.area(), 3) : "–")
            }
        }
        Button {
            objectName: "viewSelectedPhotosButton"
            text: qsTr("View photos")
            visible: details.selected !== null && details.selected.attachmentModel.rowCount() > 0
            onClicked: details.mediaController.showImagesWithMediaOverlay(details.selected.attachmentModel)
        }
    }
}
