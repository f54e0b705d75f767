// Over one map: the page of the overlay that the project's map overlay
// controller chooses for its state. The host is to fill the map.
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

    property MapOverlayController controller: null
    property Project project: null
    property Item map: null
    property var services: ({})
    // The page of each ApplicationEnum.MapOverlay value but NONE.
    property var pages: ({
        [ApplicationEnum.MapOverlay.DEFAULT]: "qrc:/import/DefaultMapOverlay.qml",
        [ApplicationEnum.MapOverlay.INDEX_CALCULATOR]: "qrc:/MapOverlays/IndexCalculatorMapOverlay.qml",
        [ApplicationEnum.MapOverlay.MEASUREMENT]: "qrc:/measurement/MeasurementMapOverlay.qml",
        [ApplicationEnum.MapOverlay.ZONATION]: "qrc:/zonation/ZonateMapOverlay.qml",
        [ApplicationEnum.MapOverlay.ANNOTATION]: "qrc:/Workspace/MapOverlays/AnnotateMapOverlay.qml",
        [ApplicationEnum.MapOverlay.SCAN_IMAGES]: "qrc:/import/ScanImagesMapOverlay.qml",
        [ApplicationEnum.MapOverlay.SATELLITE_IMPORT]: "qrc:/BottomPanel/SatelliteDataImport.qml"
    })
    readonly property string page: controller !== null && pages[controller.overlay] !== undefined
                                   ? pages[controller.overlay] : ""

    function load() {
        if (page === "" || map === null) {
            source = ""
            return
        }
        const inputs = Object.assign({}, services)
        inputs.map = map
        inputs.project = project
        setSource(page, inputs)
    }

    objectName: "mapOverlayHost"
    active: page !== "" && map !== null
    onPageChanged: load()
    onMapChanged: load()
    onProjectChanged: load()
    onServicesChanged: load()
    Component.onCompleted: load()
}
