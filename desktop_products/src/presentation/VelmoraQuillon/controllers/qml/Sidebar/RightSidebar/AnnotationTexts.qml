// The words the annotation pages give an annotation's type and size, in the
// user's measurement system.
import QtQml 2.15
import com.velmora.Backend 1.0

QtObject {
    required property MeasurementSystemHelper measurementSystem

    function typeName(type) {
        switch (type) {
        case ApplicationEnum.GeometryType.POINT: return qsTr("Point")
        case ApplicationEnum.GeometryType.LINE: return qsTr("Line")
        case ApplicationEnum.GeometryType.POLYGON: return qsTr("Area")
        case ApplicationEnum.GeometryType.MULTIPOLYGON: return qsTr("Areas")
        default: return ""
        }
    }
    function sizeText(geometry) {
        if (geometry === null || measurementSystem === null)
            return ""
        if (geometry.type === ApplicationEnum.GeometryType.LINE)
            return measurementSystem.lengthToString(geometry.sizeInMetric, 3)
        if (geometry.type === ApplicationEnum.GeometryType.POLYGON
                || geometry.type === ApplicationEnum.GeometryType.MULTIPOLYGON)
            return measurementSystem.areaToString(geometry.sizeInMetric, 3)
        return ""
    }
}
