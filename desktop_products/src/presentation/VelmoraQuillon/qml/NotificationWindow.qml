// The notice as the overlay host shows it, over the whole window: the
// application's notification window in the middle of a dimmed layer that
// takes every click, bound to the facade's notification backend.
import QtQuick 2.15

Rectangle {
    id: layer

    readonly property QtObject backend: typeof AppManager !== "undefined"
                                        ? AppManager.notificationWindowBackend : null

    objectName: "noticeLayer"
    color: "#99000000"

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Loader {
        anchors.centerIn: parent
        focus: true
        source: "qrc:/qml/NotificationWindow.qml"
        onLoaded: item.backend = Qt.binding(function() { return layer.backend })
    }
}
