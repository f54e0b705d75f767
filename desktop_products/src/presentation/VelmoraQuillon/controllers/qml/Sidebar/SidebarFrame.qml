// A sidebar of the project view: shows the page its controller names, and
// shrinks to nothing while the controller reports it collapsed or names no
// page.
//
// Every page is made with the same inputs, of which it declares as
// `required property` those it uses (the others are not handed to it):
//   project            Project: the open project (also as currentProject)
//   sidebarController  ProjectSidebarController: this sidebar's controller,
//                      through which the page switches the sidebar's content
// and the application's services in `services` (ProjectView names them).
// The page is made again when the project changes.
import QtQuick 2.15
import QtQuick.Controls 2.15

Pane {
    id: frame

    // A ProjectSidebarController (left or right).
    property QtObject controller: null
    property QtObject project: null
    property var services: ({})
    property real expandedWidth: 360
    readonly property alias page: pageLoader.item
    readonly property string pagePath: controller !== null ? String(controller.sidebarContentPath) : ""

    readonly property bool hasPage: pagePath !== ""
    width: hasPage && !controller.sidebarCollapsed ? expandedWidth : 0
    visible: width > 0
    padding: 0
    clip: true

    onPagePathChanged: pageLoader.load()
    onProjectChanged: pageLoader.load()
    onServicesChanged: pageLoader.load()

    Loader {
        id: pageLoader
        objectName: "sidebarPageLoader"
        anchors.fill: parent

        function load() {
            if (frame.pagePath === "") {
                source = ""
                return
            }
            const inputs = Object.assign({}, frame.services)
            inputs.project = frame.project
            inputs.currentProject = frame.project
            inputs.sidebarController = frame.controller
            setSource(frame.pagePath, inputs)
        }

        Component.onCompleted: load()
    }
}
