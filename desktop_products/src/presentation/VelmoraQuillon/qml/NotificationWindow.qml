// The notice as the overlay host shows it, over the whole window: the
// application's notification window in the middle of a dimmed layer that
// takes every click, bound to the facade's notification backend.
import QtQuick 2.15
import com.velmora.Style 1.0
import "qrc:/qml" as Notices
import com.velmora.Backend 1.0

Rectangle {
    id: layer

    required property NotificationWindowBackend notificationWindowBackend

    objectName: "noticeLayer"
    color: palette.modalDim

    DarkPalette { id: palette }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Notices.NotificationWindow {
        anchors.centerIn: parent
        focus: true
        backend: layer.notificationWindowBackend
    }
}
