import QtQuick 2.15

// Over one map: the overlay the project's map overlay controller names for
// its state, given the map when it asks for one.
Loader {
    property var controller: null
    property var map: null

    active: controller !== null && controller.overlayPath !== ""
    source: active ? controller.overlayPath : ""
    onLoaded: if ("map" in item) item.map = map
}
