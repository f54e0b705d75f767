import QtQuick 2.15

// A dashed polyline over the map.
OstMapPolyline {
    lineStyle: Qt.CustomDashLine
    dashPattern: [4, 4]
}
