// The project view's left sidebar: the page of the open project's state.
import QtQuick 2.15
import com.velmora.Backend 1.0

SidebarFrame {
    id: root

    property alias project: leftController.project

    objectName: "projectLeftSidebar"
    controller: leftController

    ProjectLeftSidebarController {
        id: leftController
        project: null
    }
}
