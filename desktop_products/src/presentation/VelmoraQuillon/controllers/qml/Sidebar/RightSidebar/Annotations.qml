// The right sidebar's page of the selected layer, in the tabs the layer
// settings offer for it: the colour settings with the legend, the layer's
// statistics, a zone layer's zones with their rates, and its annotations. Listing: the
// switches that show the annotations and their labels, the colour filter,
// importing from vector files (and, in the agriculture edition, geotagged
// photos), deleting all, and the list with each annotation's colour, name,
// type and photo count; a click selects one, and the selected one shows its
// size and statistics. Editing (the backend edits a copy): name, colour,
// fill, the shape on the map, in the agriculture edition its description and
// photos, then save or cancel. Every deletion asks first (the backend and
// the attachment controller ask).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import QtQuick.Layouts 1.15
import QtQml 2.15  // after QtQuick: its Binding has restoreMode
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Pane {
    id: page

    required property Project project
    required property NotificationService notificationService
    required property ProjectRightSidebarController sidebarController
    required property MeasurementSystemHelper measurementSystem
    required property MediaController mediaController
    property bool annotationDetails: false
    property bool annotationsOnOrthomosaicOnly: true
    property bool fieldBoundaries: false
    readonly property AnnotationBackend annotations: project ? project.annotationBackend : null
    readonly property QtObject selectedLayer: project ? project.selectedLayer : null
    readonly property LayerSettingsController layerSettings: sidebarController && sidebarController.layerSettingsContoller
                                              ? sidebarController.layerSettingsContoller : null
    readonly property int tab: layerSettings ? layerSettings.selectedTab : LayerSettingsController.NONE
    readonly property var tabs: [
        { "tab": LayerSettingsController.ZONATION, "name": "zonesTab", "text": qsTr("Zones") },
        { "tab": LayerSettingsController.VISUAL, "name": "visualTab", "text": qsTr("Legend") },
        { "tab": LayerSettingsController.ANNOTATE, "name": "annotateTab", "text": qsTr("Annotations") },
        { "tab": LayerSettingsController.INFO, "name": "infoTab", "text": qsTr("Statistics") }
    ].filter(function(entry) {
        return layerSettings !== null && (layerSettings.selectableTabs & entry.tab) !== 0
    })
    readonly property bool annotationsShown: tab !== LayerSettingsController.VISUAL
                                             && tab !== LayerSettingsController.INFO
                                             && tab !== LayerSettingsController.ZONATION
    readonly property AnnotationModel model: annotations ? annotations.annotationModel : null
    readonly property AnnotationItem selected: model ? model.selectedAnnotation : null
    readonly property QtObject edited: annotations && annotations.editingAnnotationContent
                                       ? annotations.editableAnnotation : null
    readonly property QtObject attachments: edited && annotationDetails ? edited.attachmentController : null
    // The colours the list is narrowed to; none narrows nothing.
    property var colorFilter: []

    signal dialogRequested(string dialog, var properties)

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

    objectName: "annotationsPage"
    implicitWidth: 300

    StyleAnnotation { id: styleAnnotation }

    AnnotationCopyController {
        id: copier
        project: page.project
        notificationService: page.notificationService
    }

    Dialogs.FileDialog {
        id: importDialog
        objectName: "importAnnotationsDialog"
        title: qsTr("Import annotations")
        nameFilters: [qsTr("Geometry files (*.geojson *.json *.kml *.zip)")]
        onAccepted: page.annotations.importAnnotations(fileUrl)
    }
    Dialogs.FileDialog {
        id: photosDialog
        objectName: "importPhotosDialog"
        title: qsTr("Import geotagged photos")
        selectMultiple: true
        nameFilters: [qsTr("Photos (*.jpg *.jpeg *.JPG *.JPEG)")]
        onAccepted: page.annotations.importGeoTaggedImagesAsPointAnnotations(fileUrls)
    }
    Dialogs.FileDialog {
        id: attachmentDialog
        objectName: "attachPhotoDialog"
        title: qsTr("Attach a photo")
        folder: page.attachments ? page.attachments.lastImportPath : ""
        nameFilters: [qsTr("Images (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)"), qsTr("All files (*)")]
        onAccepted: {
            // A refused photo gets its notice from the controller; any other
            // kind of file gets the unsupported-type one.
            if (page.attachments !== null && !page.attachments.addAttachment(fileUrl)
                    && !/\.(png|svg|jpe?g)$/i.test(fileUrl.toString()))
                page.attachments.notifyUnsupportedAttachmentType(fileUrl.toString())
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "annotationsTitle"
            text: page.edited ? qsTr("Edit annotation")
                  : page.tab === LayerSettingsController.VISUAL ? qsTr("Legend")
                  : page.tab === LayerSettingsController.INFO ? qsTr("Statistics")
                  : page.tab === LayerSettingsController.ZONATION ? qsTr("Zones") : qsTr("Annotations")
            font.bold: true
            font.pointSize: 14
        }

        Label {
            Layout.fillWidth: true
            text: page.project && page.project.selectedLayer ? page.project.selectedLayer.displayName : ""
            elide: Text.ElideRight
            opacity: 0.7
        }

        // While an annotation is edited, its form alone shows.
        RowLayout {
            objectName: "layerSettingsTabs"
            Layout.fillWidth: true
            visible: page.tabs.length > 1 && page.edited === null
            spacing: 2
            Repeater {
                model: page.tabs
                delegate: Button {
                    objectName: modelData.name
                    Layout.fillWidth: true
                    flat: true
                    text: modelData.text
                    highlighted: page.tab === modelData.tab
                    onClicked: page.layerSettings.selectedTab = modelData.tab
                }
            }
        }

        LayerVisualSettings {
            Layout.fillWidth: true
            visible: page.tab === LayerSettingsController.VISUAL && page.edited === null
            imageLayer: visible ? page.selectedLayer : null
            measurementSystem: page.measurementSystem
        }

        LayerStatistics {
            Layout.fillWidth: true
            visible: page.tab === LayerSettingsController.INFO && page.edited === null
            imageLayer: visible ? page.selectedLayer : null
            measurementSystem: page.measurementSystem
        }

        // Only zone layers have this tab; their table comes with the zonation
        // pages, so it is loaded by name.
        Loader {
            id: zoneTable
            objectName: "layerZoneTable"
            Layout.fillWidth: true
            active: page.tab === LayerSettingsController.ZONATION && page.edited === null
                    && page.selectedLayer !== null && page.selectedLayer.zones !== undefined
            visible: active
            source: "qrc:/zonation/ZoneTable.qml"
        }
        Binding {
            target: zoneTable.item
            property: "zoneLayer"
            value: page.selectedLayer
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: zoneTable.item
            property: "measurementSystem"
            value: page.measurementSystem
            restoreMode: Binding.RestoreNone
        }
        Binding {
            target: zoneTable.item
            property: "storesRates"
            value: true
            restoreMode: Binding.RestoreNone
        }

        Item {
            Layout.fillHeight: true
            visible: !page.annotationsShown && page.edited === null
        }

        // ---- listing ----
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.edited === null && page.annotationsShown
            spacing: 4

            Switch {
                objectName: "showAnnotationsSwitch"
                text: qsTr("Show annotations")
                enabled: page.model !== null && page.model.rowCount > 0
                checked: page.annotations !== null && page.annotations.annotationDisplayState !== ApplicationEnum.AnnotationDisplayState.INVISIBLE
                onToggled: page.annotations.setAnnotationDisplayStateOnController(
                               checked ? ApplicationEnum.AnnotationDisplayState.VISIBLE
                                       : ApplicationEnum.AnnotationDisplayState.INVISIBLE)
            }
            Switch {
                objectName: "showLabelsSwitch"
                text: qsTr("Show labels")
                enabled: page.annotations !== null && page.annotations.annotationDisplayState !== ApplicationEnum.AnnotationDisplayState.INVISIBLE
                checked: page.annotations !== null && page.annotations.annotationDisplayState === ApplicationEnum.AnnotationDisplayState.VISIBLE
                onToggled: page.annotations.setAnnotationDisplayStateOnController(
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
                        readonly property bool chosen: page.colorFilter.some(function(c) { return Qt.colorEqual(c, modelData.color) })
                        objectName: "colorFilter" + modelData.colorNameTitleCase
                        width: 22
                        height: 22
                        radius: 11
                        color: modelData.color
                        border.width: chosen ? 3 : 1
                        border.color: chosen ? "white" : "#60000000"
                        MouseArea { anchors.fill: parent; onClicked: page.toggleColorFilter(modelData.color) }
                    }
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 4
                Button {
                    objectName: "importAnnotationsButton"
                    text: qsTr("Import…")
                    enabled: page.annotations !== null
                    onClicked: importDialog.open()
                }
                Button {
                    objectName: "importPhotosButton"
                    text: qsTr("Photos…")
                    visible: page.annotationDetails
                    enabled: page.annotations !== null
                    onClicked: photosDialog.open()
                }
                Button {
                    id: copyButton
                    objectName: "copyAnnotationsButton"
                    text: qsTr("Copy…")
                    checkable: true
                    // Hidden where every layer shows the orthomosaic's
                    // annotations: a copy would only repeat them.
                    visible: !page.annotationsOnOrthomosaicOnly
                    enabled: annotationList.count > 0
                }
                Button {
                    objectName: "deleteAllAnnotationsButton"
                    text: qsTr("Delete all")
                    enabled: annotationList.count > 0
                    onClicked: page.annotations.removeAllAnnotation()
                }
            }

            // Every annotation of the layer copied onto the ticked layers, or
            // its areas made boundaries.
            Frame {
                objectName: "copyAnnotationsPanel"
                Layout.fillWidth: true
                visible: copyButton.checked && annotationList.count > 0

                ColumnLayout {
                    width: parent.width
                    spacing: 2
                    Label { text: qsTr("Copy all annotations to"); opacity: 0.7 }
                    Repeater {
                        model: copyButton.checked ? copier.copyToLayersModel : null
                        delegate: CheckBox {
                            objectName: "copyTarget_" + model.name
                            text: model.name
                            checked: model.checked
                            enabled: model.enabled
                            onToggled: copier.copyToLayersModel.setItemChecked(index, checked)
                        }
                    }
                    RowLayout {
                        Button {
                            objectName: "copyToLayersButton"
                            text: qsTr("Copy")
                            enabled: copier.copyToLayersModel.numberOfCheckedItems > 0
                            onClicked: {
                                copier.doCopyToCheckedLayers()
                                copyButton.checked = false
                            }
                        }
                        Button {
                            objectName: "copyToBoundariesButton"
                            text: qsTr("Make boundaries")
                            visible: page.fieldBoundaries
                            enabled: copier.copyToBoundariesLayerEnabled
                            onClicked: {
                                copier.doCopyToBoundaries()
                                copyButton.checked = false
                            }
                        }
                    }
                }
            }

            ListView {
                id: annotationList
                objectName: "annotationList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: page.annotations ? page.annotations.sortedAnnotationModel : null
                delegate: ItemDelegate {
                    readonly property bool shown: page.colorShown(model.color)
                    objectName: "annotationEntry_" + model.displayName
                    width: ListView.view.width
                    height: shown ? implicitHeight : 0
                    visible: shown
                    text: model.displayName
                    highlighted: page.selected !== null && String(page.selected.id) === String(model.id)
                    onClicked: page.annotations.toggleSelectAnnotation(model.id)
                    onDoubleClicked: page.annotations.editAnnotationStart(model.id)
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
                                text: model.geometry ? page.typeName(model.geometry.type) : ""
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
                            objectName: "editAnnotationButton"
                            text: "\u270e"
                            onClicked: page.annotations.editAnnotationStart(model.id)
                        }
                        ToolButton {
                            objectName: "removeAnnotationButton"
                            text: "\u2715"
                            onClicked: page.annotations.removeAnnotation(model.id)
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
                    text: qsTr("No annotations on this layer yet. Use Annotate to add points, lines and areas.")
                }
            }

            // The selected annotation: its size and the layer's values under it.
            Frame {
                id: details
                readonly property AbstractAsyncStatistics statistics: page.selected ? page.selected.annotationAsyncStatistics : null
                // Asked again whenever the annotation's statistics object is made anew.
                readonly property bool eligible: statistics !== null && page.selected !== null
                                                 && page.selected.isEligibleForStatistics()
                objectName: "annotationDetails"
                Layout.fillWidth: true
                visible: page.selected !== null

                onStatisticsChanged: if (statistics !== null && eligible) statistics.requestStatistics()
                onEligibleChanged: if (statistics !== null && eligible) statistics.requestStatistics()

                ColumnLayout {
                    width: parent.width
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: page.selected ? page.selected.displayName : ""
                        textFormat: Text.PlainText
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "annotationSize"
                        visible: text !== ""
                        text: page.selected ? page.sizeText(page.selected.geometry) : ""
                    }
                    Label {
                        objectName: "annotationStatistics"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        text: {
                            const s = details.statistics
                            if (!details.eligible || s === null)
                                return qsTr("Mean and deviation are given on elevation and index layers")
                            if (!s.ready)
                                return qsTr("Computing statistics…")
                            const value = function(valid, v) {
                                if (!valid)
                                    return "–"
                                return s.legendType() === ApplicationEnum.LegendType.LENGTH
                                        ? page.measurementSystem.lengthToString(v, 2) : v.toFixed(3)
                            }
                            // The area of the pixels counted, which the shape's sides cut: not
                            // the shape's own area given above, so it is named apart.
                            return qsTr("Mean: %1\nDeviation: %2\nPixels measured: %3")
                                    .arg(value(s.meanValid(), s.mean()))
                                    .arg(value(s.stddevValid(), s.stddev()))
                                    .arg(s.areaValid() ? page.measurementSystem.areaToString(s.area(), 3) : "–")
                        }
                    }
                    Button {
                        objectName: "viewSelectedPhotosButton"
                        text: qsTr("View photos")
                        visible: page.selected !== null && page.selected.attachmentModel.rowCount() > 0
                        onClicked: page.mediaController.showImagesWithMediaOverlay(page.selected.attachmentModel)
                    }
                }
            }
        }

        // ---- editing ----
        ColumnLayout {
            objectName: "annotationEditPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.edited !== null
            spacing: 6

            TextField {
                objectName: "annotationNameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Name")
                text: page.edited ? page.edited.labelText : ""
                selectByMouse: true
                onTextEdited: page.edited.labelText = text
            }

            Label {
                text: page.edited ? page.typeName(page.edited.geometry ? page.edited.geometry.type : 0)
                                    + "  " + page.sizeText(page.edited.geometry) : ""
                opacity: 0.7
            }

            RowLayout {
                spacing: 6
                Repeater {
                    model: styleAnnotation.colorObjectsList
                    delegate: Rectangle {
                        readonly property bool chosen: page.edited !== null && Qt.colorEqual(page.edited.color, modelData.color)
                        objectName: "annotationColor" + modelData.colorNameTitleCase
                        width: 26
                        height: 26
                        radius: 13
                        color: modelData.color
                        border.width: chosen ? 3 : 1
                        border.color: chosen ? "white" : "#60000000"
                        MouseArea { anchors.fill: parent; onClicked: page.edited.color = modelData.color }
                    }
                }
            }

            Switch {
                objectName: "annotationFilledSwitch"
                text: qsTr("Filled")
                visible: page.annotationDetails && page.edited !== null && page.edited.geometry !== null
                         && (page.edited.geometry.type === ApplicationEnum.GeometryType.POLYGON
                             || page.edited.geometry.type === ApplicationEnum.GeometryType.MULTIPOLYGON)
                checked: page.edited !== null && page.edited.filled
                onToggled: page.edited.filled = checked
            }

            TextArea {
                objectName: "annotationDescriptionField"
                Layout.fillWidth: true
                visible: page.annotationDetails
                placeholderText: qsTr("Description")
                wrapMode: TextEdit.Wrap
                text: page.edited ? page.edited.description : ""
                onTextChanged: if (page.edited && text !== page.edited.description) page.edited.description = text
            }

            Button {
                objectName: "editShapeButton"
                text: qsTr("Edit shape")
                enabled: page.edited !== null && page.edited.geometry !== null && page.edited.isEditGeometrySupported
                onClicked: page.annotations.editAnnotationGeometryStart()
            }
            Label {
                objectName: "shapeTooBigNotice"
                Layout.fillWidth: true
                visible: page.edited !== null && page.edited.geometry !== null && !page.edited.isEditGeometrySupported
                wrapMode: Text.WordWrap
                color: "#FFB74D"
                text: qsTr("This shape has more than 1,000 points: its name, colour and photos can be changed, its shape cannot.")
            }

            // Photos of the edited annotation (kept in the agriculture edition).
            ColumnLayout {
                objectName: "annotationPhotos"
                Layout.fillWidth: true
                visible: page.attachments !== null
                spacing: 2

                RowLayout {
                    Label { text: qsTr("Photos"); font.bold: true; Layout.fillWidth: true }
                    Button {
                        objectName: "attachPhotoButton"
                        text: qsTr("Attach…")
                        onClicked: attachmentDialog.open()
                    }
                    Button {
                        objectName: "viewPhotosButton"
                        text: qsTr("View")
                        enabled: photoList.count > 0
                        onClicked: page.mediaController.showImagesWithMediaOverlay(page.edited.attachmentModel)
                    }
                }
                ListView {
                    id: photoList
                    objectName: "photoList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(contentHeight, 160)
                    clip: true
                    model: page.attachments !== null ? page.edited.attachmentModel : null
                    delegate: RowLayout {
                        width: ListView.view.width
                        Image {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 30
                            source: model.attachmentFileExists ? model.attachmentFileUrl : ""
                            sourceSize.width: 80
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                        Label {
                            objectName: "photoName_" + index
                            Layout.fillWidth: true
                            text: model.displayName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        ToolButton {
                            objectName: "renamePhotoButton"
                            text: "\u270e"
                            onClicked: page.dialogRequested("RENAME_ATTACHMENT", {
                                "attachmentController": page.attachments,
                                "attachmentId": model.id,
                                "currentName": model.displayName })
                        }
                        ToolButton {
                            objectName: "removePhotoButton"
                            text: "\u2715"
                            onClicked: page.attachments.confirmRemove(model.id)
                        }
                    }
                }
            }

            Item { Layout.fillHeight: true }

            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "saveAnnotationButton"
                    text: qsTr("Save")
                    highlighted: true
                    enabled: page.edited !== null && page.edited.labelText.trim() !== ""
                    onClicked: page.annotations.editAnnotationFinish()
                }
                Button {
                    objectName: "cancelAnnotationButton"
                    text: qsTr("Cancel")
                    onClicked: page.annotations.editAnnotationCancel()
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "deleteAnnotationButton"
                    text: qsTr("Delete")
                    visible: page.annotations !== null && !page.annotations.addingAnnotation
                    enabled: page.edited !== null && page.annotations.isDeletable(page.edited.geometry)
                    onClicked: page.annotations.removeAnnotation(page.edited.id)
                }
            }
        }
    }
}
