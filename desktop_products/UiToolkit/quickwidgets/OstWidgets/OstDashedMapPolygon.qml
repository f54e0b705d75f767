import QtQuick 2.15

// A dashed polygon outline over the map: closed once it has more than two
// points.
OstDashedMapPolyline {
    closed: geoPath.length > 2
}
