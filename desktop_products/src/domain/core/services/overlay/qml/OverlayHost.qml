// Shows over the whole window the pages of what the overlay controller
// chooses: its overlay, the notification window while one is shown, and its
// dialog, made on `dialogParent` and destroyed when it closes.
//
// Every overlay, notice and dialog is made with the same inputs, of which it
// declares as `required property` those it uses (the others are not handed
// to it):
//   overlayController  OverlayController: a dialog is closed through it
//   project            Project: the open project, or null
// and the application's services in `services`, by name (the window's
// Services.pageInputs()). A dialog is handed the values it was asked for
// with too, each under its name, as a property of its own type; an input
// above of the same name wins.
// A dialog that is a Popup (Dialog among them) or a platform dialog is
// opened; one that is an item is shown in the middle of the window, over
// the dim that takes the page's clicks.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Style 1.0
import com.velmora.Backend 1.0

Item {
    id: host

    property OverlayController controller: null
    property Project project: null
    property var services: ({})
    property bool notificationVisible: false
    property Item dialogParent: host
    property var dialog: null

    // The page of each ApplicationEnum.WindowOverlay value but NONE.
    property var overlayPages: ({
        [ApplicationEnum.WindowOverlay.ANNOTATION_ATTACHMENTS]: "qrc:/AnnotationAttachmentsViewer.qml"
    })
    // The page of each ApplicationEnum.OverlayControllerDialog value but NONE.
    property var dialogPages: ({
        [ApplicationEnum.OverlayControllerDialog.RENAME_ATTACHMENT]: "qrc:/Workspace/Dialogs/RenameAttachmentDialog.qml",
        [ApplicationEnum.OverlayControllerDialog.RENAME_PROJECT]: "qrc:/Workspace/Dialogs/RenameProjectDialog.qml",
        [ApplicationEnum.OverlayControllerDialog.PROCESSING_SETTINGS]: "qrc:/Sidebar/LeftSidebar/Import/ProcessingSettingsDialog.qml",
        [ApplicationEnum.OverlayControllerDialog.RESTRICT_SCANNED_IMAGE_TYPE]: "qrc:/import/RestrictScannedImageTypeDialog.qml",
        [ApplicationEnum.OverlayControllerDialog.SCAN_IMAGES_WARNINGS]: "qrc:/import/ScanImagesWarningsDialog.qml",
        [ApplicationEnum.OverlayControllerDialog.FILE_DIALOG]: "qrc:/Workspace/Dialogs/FileDialog.qml",
        [ApplicationEnum.OverlayControllerDialog.RELEASE_NOTES]: "qrc:/Dashboard/ReleaseNotesDialog.qml",
        [ApplicationEnum.OverlayControllerDialog.SILVER_MARTEN_USER_CONSENT]: "qrc:/Components/SilverMarten/UserConsentDialog.qml"
    })
    readonly property string notificationPage: "qrc:/NotificationWindow.qml"
    readonly property string overlayPage: controller !== null ? pageIn(overlayPages, controller.overlay) : ""

    // The page of `value` in `pages`; empty when it has none.
    function pageIn(pages, value) {
        const page = pages[value]
        return page !== undefined ? page : ""
    }

    function inputs() {
        const values = Object.assign({}, services)
        values.overlayController = controller
        values.project = project
        return values
    }
    function dialogInputs() {
        return Object.assign({}, controller !== null ? controller.dialogProperties : ({}), inputs())
    }

    function openDialog(page) {
        closeDialog()
        if (page === "")
            return
        const component = Qt.createComponent(page)
        const object = component.status === Component.Ready ? component.createObject(dialogParent, dialogInputs()) : null
        if (object === null) {
            console.error("Object creation failed for dialog " + page)
            return
        }
        for (const name of ["closed", "accepted", "rejected"]) {
            if (object[name] !== undefined)
                object[name].connect(dialogClosed)
        }
        dialog = object
        if (object instanceof Popup) {
            object.open()
        } else if (object instanceof Item) {
            object.parent = dialogLayer
            object.x = Qt.binding(function() { return Math.round((dialogLayer.width - object.width) / 2) })
            object.y = Qt.binding(function() { return Math.round((dialogLayer.height - object.height) / 2) })
            object.visible = true
            object.forceActiveFocus()
        } else {
            object.open()
        }
    }

    function closeDialog() {
        const open = dialog
        dialog = null
        if (open !== null)
            open.destroy()
    }

    function dialogClosed() {
        if (dialog === null)
            return
        closeDialog()
        controller.showDialog(ApplicationEnum.OverlayControllerDialog.NONE)
    }

    function loadOverlay() {
        if (overlayPage === "")
            windowOverlay.source = ""
        else
            windowOverlay.setSource(overlayPage, inputs())
    }

    anchors.fill: parent
    onOverlayPageChanged: loadOverlay()
    onProjectChanged: loadOverlay()
    onServicesChanged: loadOverlay()
    Component.onCompleted: loadOverlay()

    DarkPalette { id: palette }

    Loader {
        id: windowOverlay
        objectName: "windowOverlay"
        anchors.fill: parent
    }

    // Under a dialog that is an item, over the page, whose clicks it takes.
    Rectangle {
        id: dialogLayer
        objectName: "dialogLayer"
        anchors.fill: parent
        color: palette.modalDim
        visible: host.dialog instanceof Item
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }

    Loader {
        id: notice
        objectName: "notificationWindow"
        anchors.fill: parent
        readonly property bool shown: host.notificationVisible && host.controller !== null
        function load() {
            if (shown)
                setSource(host.notificationPage, host.inputs())
            else
                source = ""
        }
        onShownChanged: load()
        Component.onCompleted: load()
        onLoaded: if (item instanceof Popup) item.open()
    }

    Connections {
        target: host.controller
        function onDialogChanged() { host.openDialog(host.pageIn(host.dialogPages, host.controller.dialog)) }
    }
}
