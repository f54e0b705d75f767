import QtQuick 2.15

// Shows over the whole window what the overlay controller names: its
// overlay, the notification window while one is shown, and the dialog of
// its dialog path, made on `dialogParent` and destroyed when it closes.
Item {
    id: host

    property var controller: null
    property bool notificationVisible: false
    property Item dialogParent: host
    property var dialog: null

    function openDialog(path) {
        closeDialog()
        if (path === "")
            return
        const component = Qt.createComponent(path)
        const object = component.status === Component.Ready ? component.createObject(dialogParent) : null
        if (object === null) {
            console.error("Object creation failed for dialog " + path)
            return
        }
        if ("overlayController" in object)
            object.overlayController = controller
        for (const name of ["closed", "accepted", "rejected"]) {
            if (object[name] !== undefined)
                object[name].connect(dialogClosed)
        }
        dialog = object
        object.open()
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
        controller.showDialog(-1)
    }

    anchors.fill: parent

    Loader {
        objectName: "windowOverlay"
        anchors.fill: parent
        active: host.controller !== null && host.controller.overlayPath !== ""
        source: active ? host.controller.overlayPath : ""
    }

    Loader {
        objectName: "notificationWindow"
        anchors.fill: parent
        active: host.notificationVisible && host.controller !== null
        source: active ? host.controller.notificationPath : ""
        onLoaded: if (item.open !== undefined) item.open()
    }

    Connections {
        target: host.controller
        function onDialogPathChanged() { host.openDialog(host.controller.dialogPath) }
    }
}
