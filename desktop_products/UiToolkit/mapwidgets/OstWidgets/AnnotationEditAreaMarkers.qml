import QtQuick 2.15
import QtQml 2.15
import QtQml.Models 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

// The area annotations of the annotation backend on one map while the
// backend shows annotations: one marker per polygon or multipolygon of its
// model, filled in its colour at the fill alpha when the annotation is
// filled, its holes and fill drawn as its visual type asks, the selected one
// highlighted. While an existing annotation is edited it is the selected one
// (the backend selects what it edits), and it is drawn from the backend's
// editable copy instead, above the others; so is a new area being added.
// During a geometry edit the copy's polygon under the editing controller
// is drawn on top of its other polygons, and the overlay publishes whether
// that polygon is valid as drawn.
Item {
    id: overlay

    property var map: null
    // The project's annotations.
    property AnnotationBackend annotationBackend: null
    // The controller of the edited geometry, or null.
    property EditableGeometryItemController editingController: null
    property color highlightColor: palette.neutralLightest
    property real borderWidth: 2
    property real fillAlpha: 0.3
    // Whether the polygon under edit is valid as the map item drew it.
    property bool editedGeometryValid: true

    readonly property bool shown: annotationBackend !== null
                                  && annotationBackend.annotationDisplayState !== 0
    readonly property QtObject model: annotationBackend ? annotationBackend.annotationModel : null
    readonly property QtObject selectedGeometry: model && model.selectedAnnotation
                                                 ? model.selectedAnnotation.geometry : null
    readonly property QtObject edited: annotationBackend && annotationBackend.editingAnnotation
                                       ? annotationBackend.editableAnnotation : null
    readonly property bool editingExisting: edited !== null && !annotationBackend.addingAnnotation

    function isArea(geometry) {
        // application::GeometryType POLYGON 3, MULTIPOLYGON 4
        return geometry !== null && (geometry.type === 3 || geometry.type === 4)
    }
    function fillColor(color) {
        return Qt.rgba(color.r, color.g, color.b, overlay.fillAlpha)
    }

    DarkPalette { id: palette }

    Instantiator {
        model: overlay.shown ? overlay.model : null
        // The roles of one annotation; its marker is the entry's own.
        delegate: QtObject {
            id: entry
            required property var geometry
            required property color color
            required property bool isFilled
            required property bool isVisible
            required property bool geometryIsBeingEdited
            required property int visualGeometryType
            readonly property bool selected: geometry === overlay.selectedGeometry
            readonly property bool drawn: overlay.isArea(geometry) && isVisible
                                          && !geometryIsBeingEdited
                                          && !(selected && overlay.editingExisting)

            property Item marker: AnnotationAreaMarker {
                map: overlay.map
                z: overlay.z
                visible: entry.drawn
                geoPolygons: entry.drawn ? entry.geometry.geoPolygons : []
                color: overlay.fillColor(entry.color)
                filled: entry.isFilled
                borderColor: entry.color
                highlighted: entry.selected
                highlightColor: overlay.highlightColor
                borderWidth: overlay.borderWidth
                fillType: VisualGeometryTypeHelper.visualAttributeFillType(entry.visualGeometryType)
                holeType: VisualGeometryTypeHelper.visualAttributeHoleType(entry.visualGeometryType)
                fillTexturePath: VisualGeometryTypeHelper.visualAttributeFillTexture(
                                     entry.visualGeometryType)
                holeTexturePath: VisualGeometryTypeHelper.visualAttributeHoleTexture(
                                     entry.visualGeometryType)
            }
        }
    }

    AnnotationAreaMarker {
        id: editedMarker
        objectName: "editedAreaMarker"

        readonly property QtObject geometry: overlay.edited ? overlay.edited.geometry : null
        readonly property bool drawn: overlay.shown && overlay.isArea(geometry)
        readonly property int visualType: geometry ? geometry.visualType : 0

        map: overlay.map
        z: overlay.z + 1
        visible: drawn
        geoPolygons: drawn ? geometry.geoPolygons : []
        color: overlay.fillColor(overlay.edited ? overlay.edited.color : "transparent")
        filled: overlay.edited ? overlay.edited.filled : false
        borderColor: overlay.edited ? overlay.edited.color : "transparent"
        highlighted: true
        highlightColor: overlay.highlightColor
        borderWidth: overlay.borderWidth
        boundingBoxVisible: drawn && geoPolygons.length > 1
        editableIndex: drawn && overlay.annotationBackend.editingGeometry
                       && overlay.editingController ? overlay.editingController.polygonIndex : -1
        fillType: VisualGeometryTypeHelper.visualAttributeFillType(visualType)
        holeType: VisualGeometryTypeHelper.visualAttributeHoleType(visualType)
        fillTexturePath: VisualGeometryTypeHelper.visualAttributeFillTexture(visualType)
        holeTexturePath: VisualGeometryTypeHelper.visualAttributeHoleTexture(visualType)

        function publishValidity() {
            overlay.editedGeometryValid = editableIndex < 0 || isValid
        }
        onIsValidChanged: publishValidity()
        onEditableIndexChanged: publishValidity()
    }
}
