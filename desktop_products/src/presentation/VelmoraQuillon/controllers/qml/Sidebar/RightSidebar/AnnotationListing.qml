// The annotations of the selected layer: the switches that show them and
// their labels, the colour filter, importing from vector files (and, in the
// agriculture edition, geotagged photos), copying, deleting all, and the list
// with each annotation's colour, name, type and photo count. A click selects
// one, and the selected one shows its details below the list. Where
// annotations are called markers, the texts say so and a row's button also
// centres the map on its marker.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

ColumnLayout {
    id: listing

    required property Project project
    required property NotificationService notificationService
    required property AnnotationBackend annotations
    required property AnnotationTexts texts
    required property MeasurementSystemHelper measurementSystem
    required property MediaController mediaController
    required property bool annotationDetails
    required property bool annotationsOnOrthomosaicOnly
    required property bool fieldBoundaries
    // The edition calls annotations markers, and each row offers to
    // centre the map on its marker.
    required property bool markerWording
    readonly property AnnotationModel model: annotations ? annotations.annotationModel : null
    readonly property AnnotationItem selected: model ? model.selectedAnnotation : null
    // The colours the list is narrowed to; none narrows nothing.
    property var colorFilter: []

    function colorShown(color) {
        if (colorFilter.length === 0)
            return true
        for (let i = 0; i < colorFilter.length; ++i) {
            if (Qt.colorEqual(colorFilter[i], color))
                return true
        }
        return false
    }
    function toggleColorFilter(color) {
        const kept = colorFilter.filter(function(c) { return !Qt.colorEqual(c, color) })
        colorFilter = kept.length === colorFilter.length ? colorFilter.concat([color]) : kept
    }

    spacing: 4

    StyleAnnotation { id: styleAnnotation }

    Dialogs.FileDialog {
        id: importDialog
        objectName: "importAnnotationsDialog"
        title: listing.markerWording ? qsTr("Import markers") : qsTr("Import annotations")
        nameFilters: [qsTr("Geometry files (*.geojson *.json *.kml *.zip)")]
        onAccepted: listing.annotations.importAnnotations(fileUrl)
    }
    Dialogs.FileDialog {
        id: photosDialog
        objectName: "importPhotosDialog"
        title: qsTr("Import geotagged photos")
        selectMultiple: true
        nameFilters: [qsTr("Photos (*.jpg *.jpeg *.JPG *.JPEG)")]
        onAccepted: listing.annotations.importGeoTaggedImagesAsPointAnnotations(fileUrls)
    }

    Switch {
        objectName: "showAnnotationsSwitch"
        text: listing.markerWording ? qsTr("Show markers") : qsTr("Show annotations")
        enabled: listing.model !== null && listing.model.rowCount > 0
        checked: listing.annotations !== null && listing.annotations.annotationDisplayState !== ApplicationEnum.AnnotationDisplayState.INVISIBLE
        onToggled: listing.annotations.setAnnotationDisplayStateOnController(
                       checked ? ApplicationEnum.AnnotationDisplayState.VISIBLE
                               : ApplicationEnum.AnnotationDisplayState.INVISIBLE)
    }
    Switch {
        objectName: "showLabelsSwitch"
        text: qsTr("Show labels")
        enabled: listing.annotations !== null && listing.annotations.annotationDisplayState !== ApplicationEnum.AnnotationDisplayState.INVISIBLE
        checked: listing.annotations !== null && listing.annotations.annotationDisplayState === ApplicationEnum.AnnotationDisplayState.VISIBLE
        onToggled: listing.annotations.setAnnotationDisplayStateOnController(
                       checked ? ApplicationEnum.AnnotationDisplayState.VISIBLE
                               : ApplicationEnum.AnnotationDisplayState.VISIBLE_WITHOUT_TEXT)
    }

    RowLayout {
        objectName: "colorFilter"
        spacing: 6
        Label { text: qsTr("Colours"); opacity: 0.7 }
        Repeater {
            model: styleAnnotation.colorObjectsList
            delegate: Rectangle {
                readonly property bool chosen: listing.colorFilter.some(function(c) { return Qt.colorEqual(c, modelData.color) })
                objectName: "colorFilter" + modelData.colorNameTitleCase
                width: 22
                height: 22
                radius: 11
                color: modelData.color
                border.width: chosen ? 3 : 1
                border.color: chosen ? "white" : "#60000000"
                MouseArea { anchors.fill: parent; onClicked: listing.toggleColorFilter(modelData.color) }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 4
        Button {
            objectName: "importAnnotationsButton"
            text: listing.markerWording ? qsTr("Import markers") : qsTr("Import…")
            enabled: listing.annotations !== null
            onClicked: importDialog.open()
        }
        Button {
            objectName: "importPhotosButton"
            text: qsTr("Photos…")
            visible: listing.annotationDetails
            enabled: listing.annotations !== null
            onClicked: photosDialog.open()
        }
        Button {
            id: copyButton
            objectName: "copyAnnotationsButton"
            text: qsTr("Copy…")
            checkable: true
            // Hidden where every layer shows the orthomosaic's
            // annotations: a copy would only repeat them.
            visible: !listing.annotationsOnOrthomosaicOnly
            enabled: annotationList.count > 0
        }
        Button {
            objectName: "deleteAllAnnotationsButton"
            text: qsTr("Delete all")
            enabled: annotationList.count > 0
            onClicked: listing.annotations.removeAllAnnotation()
        }
    }

    AnnotationCopyPanel {
        Layout.fillWidth: true
        visible: copyButton.checked && annotationList.count > 0
        project: listing.project
        notificationService: listing.notificationService
        fieldBoundaries: listing.fieldBoundaries
        open: copyButton.checked
        onCopied: copyButton.checked = false
    }

    ListView {
        id: annotationList
        objectName: "annotationList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: listing.annotations ? listing.annotations.sortedAnnotationModel : null
        delegate: ItemDelegate {
            readonly property bool shown: listing.colorShown(model.color)
            objectName: "annotationEntry_" + model.displayName
            width: ListView.view.width
            height: shown ? implicitHeight : 0
            visible: shown
            text: model.displayName
            highlighted: listing.selected !== null && String(listing.selected.id) === String(model.id)
            onClicked: listing.annotations.toggleSelectAnnotation(model.id)
            onDoubleClicked: listing.annotations.editAnnotationStart(model.id)
            contentItem: RowLayout {
                spacing: 8
                Rectangle {
                    width: 12
                    height: 12
                    radius: 6
                    color: model.color
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: model.displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        text: model.geometry ? listing.texts.typeName(model.geometry.type) : ""
                        font.pointSize: 9
                        opacity: 0.7
                    }
                }
                Label {
                    visible: model.numberOfAttachments > 0
                    text: qsTr("%n photo(s)", "", model.numberOfAttachments)
                    opacity: 0.7
                }
                ToolButton {
                    objectName: "focusAnnotationButton"
                    visible: listing.markerWording
                    text: "\u25ce"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Focus on marker")
                    onClicked: {
                        listing.annotations.selectAnnotation(model.id)
                        listing.annotations.invokeCenterOnSelectedAnnotation()
                    }
                }
                ToolButton {
                    objectName: "editAnnotationButton"
                    text: "\u270e"
                    onClicked: listing.annotations.editAnnotationStart(model.id)
                }
                ToolButton {
                    objectName: "removeAnnotationButton"
                    text: "\u2715"
                    onClicked: listing.annotations.removeAnnotation(model.id)
                }
            }
        }

        Label {
            objectName: "noAnnotationsLabel"
            anchors.centerIn: parent
            width: parent.width
            visible: annotationList.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: listing.markerWording
                  ? qsTr("No markers yet")
                  : qsTr("No annotations on this layer yet. Use Annotate to add points, lines and areas.")
        }
    }

    AnnotationDetails {
        Layout.fillWidth: true
        selected: listing.selected
        texts: listing.texts
        measurementSystem: listing.measurementSystem
        mediaController: listing.mediaController
    }
}
