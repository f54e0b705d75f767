// A sidebar of the project view: shows the page its controller names,
// hands the controller to that page as `sidebarController`, and shrinks to
// nothing while the controller reports it collapsed or names no page.
import QtQuick 2.15
import QtQuick.Controls 2.15

Pane {
    id: frame

    // A ProjectSidebarController (left or right).
    property QtObject controller: null
    property real expandedWidth: 360
    readonly property alias page: pageLoader.item

    readonly property bool hasPage: controller !== null && String(controller.sidebarContentPath) !== ""
    width: hasPage && !controller.sidebarCollapsed ? expandedWidth : 0
    visible: width > 0
    padding: 0
    clip: true

    Loader {
        id: pageLoader
        objectName: "sidebarPageLoader"
        anchors.fill: parent
        source: frame.controller ? frame.controller.sidebarContentPath : ""
        onLoaded: {
            if (item.hasOwnProperty("sidebarController"))
                item.sidebarController = frame.controller
        }
    }
}
