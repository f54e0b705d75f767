// The project view's left sidebar: the page of the open project's state.
import QtQuick 2.15
import com.velmora.Backend 1.0

SidebarFrame {
    id: root

    objectName: "projectLeftSidebar"
    controller: leftController

    ProjectLeftSidebarController {
        id: leftController
        project: root.project
    }
}
