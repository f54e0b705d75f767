// A sidebar of the project view: shows the page its controller names, and
// shrinks to nothing while the controller reports it collapsed or names no
// page.
//
// Every page is made with the same inputs, of which it declares as
// `required property` those it uses (the others are not handed to it):
//   project            Project: the open project
//   sidebarController  ProjectSidebarController: this sidebar's controller,
//                      through which the page switches the sidebar's content
// and the application's services, by their names in `services`.
// The page is made again when the project changes. A page asks for a dialog
// by its signal dialogRequested(name, properties); the frame has the overlay
// controller (among the services) open it. A page asks for files by its
// signal fileDialogRequested(folderMode, nameFilter); the frame's file
// chooser answers with the page's filesChosen(urls) when the user accepts.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/OstWidgets" as Ost
import com.velmora.Backend 1.0

Pane {
    id: frame

    // The left or the right sidebar's.
    property ProjectSidebarController controller: null
    property Project project: null
    property Services services: null
    property real expandedWidth: 360
    // Off while work runs: the page shows, greyed, and takes no input.
    property bool contentEnabled: true
    // Off: a page named while the sidebar is collapsed is made only when the
    // sidebar opens. For pages made again on every layer selection, which
    // would otherwise hold the window at each selection for nothing shown.
    property bool pageWhileCollapsed: true
    readonly property alias page: pageLoader.item
    readonly property string pagePath: controller !== null ? String(controller.sidebarContentPath) : ""

    readonly property bool hasPage: pagePath !== ""
    readonly property bool collapsed: controller !== null && controller.sidebarCollapsed
    width: hasPage && !collapsed ? expandedWidth : 0
    visible: width > 0
    padding: 0
    clip: true

    onPagePathChanged: pageLoader.load()
    onProjectChanged: pageLoader.load()
    onServicesChanged: pageLoader.load()
    onCollapsedChanged: {
        if (!collapsed && pageLoader.status === Loader.Null)
            pageLoader.load()
    }

    Loader {
        id: pageLoader
        objectName: "sidebarPageLoader"
        anchors.fill: parent
        enabled: frame.contentEnabled
        opacity: enabled ? 1 : 0.5

        function load() {
            if (frame.pagePath === "" || (frame.collapsed && !frame.pageWhileCollapsed)) {
                source = ""
                return
            }
            const inputs = frame.services ? frame.services.pageInputs() : {}
            inputs.project = frame.project
            inputs.sidebarController = frame.controller
            setSource(frame.pagePath, inputs)
        }

        Component.onCompleted: load()
    }

    // The dialogs a page may ask for, by name.
    readonly property var dialogs: ({
        "PROCESSING_SETTINGS": ApplicationEnum.OverlayControllerDialog.PROCESSING_SETTINGS,
        "RENAME_ATTACHMENT": ApplicationEnum.OverlayControllerDialog.RENAME_ATTACHMENT,
        "RESTRICT_SCANNED_IMAGE_TYPE": ApplicationEnum.OverlayControllerDialog.RESTRICT_SCANNED_IMAGE_TYPE,
        "SCAN_IMAGES_WARNINGS": ApplicationEnum.OverlayControllerDialog.SCAN_IMAGES_WARNINGS
    })

    Connections {
        target: pageLoader.item
        ignoreUnknownSignals: true
        function onDialogRequested(dialog, properties) {
            if (frame.dialogs[dialog] === undefined || !frame.services) {
                console.error("No dialog " + dialog + " to open for " + frame.pagePath)
                return
            }
            frame.services.overlayController.showDialog(frame.dialogs[dialog], properties)
        }
        function onFileDialogRequested(folderMode, nameFilter) {
            fileChooser.selectFolder = folderMode
            fileChooser.selectMultiple = !folderMode
            fileChooser.nameFilters = folderMode || nameFilter === "" ? [] : [nameFilter]
            fileChooser.open()
        }
    }

    // Starts in the folder last used for an import, and keeps the one
    // chosen now.
    Ost.OstFolderMemoryFileDialog {
        id: fileChooser
        objectName: "sidebarFileDialog"
        settings: frame.services ? frame.services.settings : null
        folderSetting: "lastFileImportPath"
        title: selectFolder ? qsTr("Import folder") : qsTr("Import images")
        onAccepted: {
            const page = pageLoader.item
            if (page && typeof page.filesChosen === "function")
                page.filesChosen(selectFolder ? [fileUrl] : fileUrls)
        }
    }
}
