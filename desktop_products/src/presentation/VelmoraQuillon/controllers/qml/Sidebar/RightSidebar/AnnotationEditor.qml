// The form of the edited annotation (the backend edits a copy): name, colour,
// fill, the shape on the map, in the agriculture edition its description and
// photos, then save, cancel or delete. Deleting asks first (the backend asks).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

ColumnLayout {
    id: editor

    required property AnnotationBackend annotations
    // The backend's editable copy, null while nothing is edited.
    required property AnnotationItem edited
    required property AnnotationTexts texts
    required property MediaController mediaController
    required property bool annotationDetails
    readonly property AttachmentController attachments: edited && annotationDetails ? edited.attachmentController : null

    signal dialogRequested(string dialog, var properties)

    objectName: "annotationEditPanel"
    visible: edited !== null
    spacing: 6

    StyleAnnotation { id: styleAnnotation }

    TextField {
        objectName: "annotationNameField"
        Layout.fillWidth: true
        placeholderText: qsTr("Name")
        text: editor.edited ? editor.edited.labelText : ""
        selectByMouse: true
        onTextEdited: editor.edited.labelText = text
    }

    Label {
        text: editor.edited ? editor.texts.typeName(editor.edited.geometry ? editor.edited.geometry.type : 0)
                              + "  " + editor.texts.sizeText(editor.edited.geometry) : ""
        opacity: 0.7
    }

    RowLayout {
        spacing: 6
        Repeater {
            model: styleAnnotation.colorObjectsList
            delegate: Rectangle {
                readonly property bool chosen: editor.edited !== null && Qt.colorEqual(editor.edited.color, modelData.color)
                objectName: "annotationColor" + modelData.colorNameTitleCase
                width: 26
                height: 26
                radius: 13
                color: modelData.color
                border.width: chosen ? 3 : 1
                border.color: chosen ? "white" : "#60000000"
                MouseArea { anchors.fill: parent; onClicked: editor.edited.color = modelData.color }
            }
        }
    }

    Switch {
        objectName: "annotationFilledSwitch"
        text: qsTr("Filled")
        visible: editor.annotationDetails && editor.edited !== null && editor.edited.geometry !== null
                 && (editor.edited.geometry.type === ApplicationEnum.GeometryType.POLYGON
                     || editor.edited.geometry.type === ApplicationEnum.GeometryType.MULTIPOLYGON)
        checked: editor.edited !== null && editor.edited.filled
        onToggled: editor.edited.filled = checked
    }

    TextArea {
        objectName: "annotationDescriptionField"
        Layout.fillWidth: true
        visible: editor.annotationDetails
        placeholderText: qsTr("Description")
        wrapMode: TextEdit.Wrap
        text: editor.edited ? editor.edited.description : ""
        onTextChanged: if (editor.edited && text !== editor.edited.description) editor.edited.description = text
    }

    Button {
        objectName: "editShapeButton"
        text: qsTr("Edit shape")
        enabled: editor.edited !== null && editor.edited.geometry !== null && editor.edited.isEditGeometrySupported
        onClicked: editor.annotations.editAnnotationGeometryStart()
    }
    Label {
        objectName: "shapeTooBigNotice"
        Layout.fillWidth: true
        visible: editor.edited !== null && editor.edited.geometry !== null && !editor.edited.isEditGeometrySupported
        wrapMode: Text.WordWrap
        color: "#FFB74D"
        text: qsTr("This shape has more than 1,000 points: its name, colour and photos can be changed, its shape cannot.")
    }

    AnnotationPhotos {
        Layout.fillWidth: true
        edited: editor.edited
        attachments: editor.attachments
        mediaController: editor.mediaController
        onDialogRequested: editor.dialogRequested(dialog, properties)
    }

    Item { Layout.fillHeight: true }

    RowLayout {
        Layout.fillWidth: true
        Button {
            objectName: "saveAnnotationButton"
            text: qsTr("Save")
            highlighted: true
            enabled: editor.edited !== null && editor.edited.labelText.trim() !== ""
            onClicked: editor.annotations.editAnnotationFinish()
        }
        Button {
            objectName: "cancelAnnotationButton"
            text: qsTr("Cancel")
            onClicked: editor.annotations.editAnnotationCancel()
        }
        Item { Layout.fillWidth: true }
        Button {
            objectName: "deleteAnnotationButton"
            text: qsTr("Delete")
            visible: editor.annotations !== null && !editor.annotations.addingAnnotation
            enabled: editor.edited !== null && editor.annotations.isDeletable(editor.edited.geometry)
            onClicked: editor.annotations.removeAnnotation(editor.edited.id)
        }
    }
}
