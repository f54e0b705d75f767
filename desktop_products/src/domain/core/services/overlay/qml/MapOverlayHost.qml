// Over one map: the overlay that the project's map overlay controller names
// for its state. The host is to fill the map.
//
// Every overlay is made with the same inputs, of which it declares as
// `required property` those it uses (the others are not handed to it):
//   map      the Map it draws over, filling it
//   project  Project: the open project
// and the application's services in `services`, by name (the project
// view's Services.pageInputs()). The overlay is made again when any input changes.
import QtQuick 2.15
import com.velmora.Backend 1.0

Loader {
    id: host

    // A MapOverlayController.
    property QtObject controller: null
    property Project project: null
    property Item map: null
    property var services: ({})
    readonly property string overlayPath: controller !== null ? controller.overlayPath : ""

    function load() {
        if (overlayPath === "" || map === null) {
            source = ""
            return
        }
        const inputs = Object.assign({}, services)
        inputs.map = map
        inputs.project = project
        setSource(overlayPath, inputs)
    }

    objectName: "mapOverlayHost"
    active: overlayPath !== "" && map !== null
    onOverlayPathChanged: load()
    onMapChanged: load()
    onProjectChanged: load()
    onServicesChanged: load()
    Component.onCompleted: load()
}
