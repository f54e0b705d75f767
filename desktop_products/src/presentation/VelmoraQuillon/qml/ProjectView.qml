// The view of the open project: the toolbar, the left and right sidebars of
// the project's state, and between them the maps with the overlay of the
// state and the snapshot frame. The sidebars' pages and the map's overlays
// are given the open project and the window's `services`.
import QtQuick 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "qrc:/Sidebar"

Rectangle {
    id: view

    required property Services services
    readonly property Project project: services ? services.projects.currentProject : null
    // While work runs the sidebars' content, the toolbar and the maps'
    // animations are off; while it forbids the map, the maps are too.
    readonly property BusyStateController busyState: services ? services.busyStateController : null
    readonly property bool busy: busyState !== null && busyState.isBusy
    readonly property bool blocked: busyState !== null && busyState.isBlocked

    objectName: "projectView"
    color: palette.neutralDarkest
    focus: true

    DarkPalette { id: palette }

    // The zones the zonation mode computed and shows before they are applied.
    readonly property ZonationController zonation: project && project.customProperties
                                                   && project.customProperties.zonation
                                                   ? project.customProperties.zonation : null
    readonly property ZonationLayerItem zonesPreview: zonation && zonation.backend
                                                      ? zonation.backend.generatedZonationLayerItem : null

    // Keeps the image of the layer shown on each map read for that map's
    // view, and of the zones previewed over the left one.
    MapImageUpdateService {
        objectName: "mapImageUpdates"
        project: view.project
        mapService: view.services ? view.services.mapService : null
        busyStateController: view.busyState
        progressService: view.services ? view.services.progressService : null
        notificationService: view.services ? view.services.notificationService : null
        overlayLayer: view.zonesPreview
    }

    ProjectToolbar {
        id: toolbarBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        enabled: !view.busy
        services: view.services
        project: view.project
        sidebar: rightSidebar.controller
        roomBelow: view.height - height
    }

    ProjectLeftSidebar {
        id: leftSidebar
        objectName: "leftSidebar"
        anchors { left: parent.left; top: toolbarBar.bottom; bottom: parent.bottom }
        project: view.project
        services: view.services
        contentEnabled: !view.busy
    }

    ProjectRightSidebar {
        id: rightSidebar
        objectName: "rightSidebar"
        anchors { right: parent.right; top: toolbarBar.bottom; bottom: parent.bottom }
        project: view.project
        services: view.services
        contentEnabled: !view.busy
    }

    ProjectMapArea {
        anchors { left: leftSidebar.right; right: rightSidebar.left; top: toolbarBar.bottom; bottom: parent.bottom }
        services: view.services
        project: view.project
        busy: view.busy
        blocked: view.blocked
    }
}
