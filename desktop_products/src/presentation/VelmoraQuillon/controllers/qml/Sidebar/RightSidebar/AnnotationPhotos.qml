// The photos of the edited annotation (kept in the agriculture edition):
// attaching, viewing, renaming and removing them. Removing asks first (the
// attachment controller asks).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

ColumnLayout {
    id: photos

    required property AnnotationItem edited
    // The edited annotation's attachment controller, null where photos are not kept.
    required property AttachmentController attachments
    required property MediaController mediaController

    signal dialogRequested(string dialog, var properties)

    objectName: "annotationPhotos"
    visible: attachments !== null
    spacing: 2

    Dialogs.FileDialog {
        id: attachmentDialog
        objectName: "attachPhotoDialog"
        title: qsTr("Attach a photo")
        folder: photos.attachments ? photos.attachments.lastImportPath : ""
        nameFilters: [qsTr("Images (*.png *.jpg *.jpeg *.svg *.PNG *.JPG *.JPEG)"), qsTr("All files (*)")]
        onAccepted: {
            // A refused photo gets its notice from the controller; any other
            // kind of file gets the unsupported-type one.
            if (photos.attachments !== null && !photos.attachments.addAttachment(fileUrl)
                    && !/\.(png|svg|jpe?g)$/i.test(fileUrl.toString()))
                photos.attachments.notifyUnsupportedAttachmentType(fileUrl.toString())
        }
    }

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
            onClicked: photos.mediaController.showImagesWithMediaOverlay(photos.edited.attachmentModel)
        }
    }
    ListView {
        id: photoList
        objectName: "photoList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 160)
        clip: true
        // Both inputs change when editing ends, in no fixed order.
        model: photos.attachments !== null && photos.edited !== null ? photos.edited.attachmentModel : null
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
                onClicked: photos.dialogRequested("RENAME_ATTACHMENT", {
                    "attachmentController": photos.attachments,
                    "attachmentId": model.id,
                    "currentName": model.displayName })
            }
            ToolButton {
                objectName: "removePhotoButton"
                text: "\u2715"
                onClicked: photos.attachments.confirmRemove(model.id)
            }
        }
    }
}
