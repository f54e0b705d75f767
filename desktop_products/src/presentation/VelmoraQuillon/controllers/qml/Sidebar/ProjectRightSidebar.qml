// The project view's right sidebar: the annotations page, the export and
// share pages, chosen from the open project's state and selected layer.
import QtQuick 2.15
import com.velmora.Backend 1.0

SidebarFrame {
    id: root

    objectName: "projectRightSidebar"
    controller: rightController
    pageWhileCollapsed: false

    ProjectRightSidebarController {
        id: rightController
        project: root.project
    }
}
