// The application's one progress bar, bound to a ProgressBackend: message,
// percentage and remaining time above the bar, and a cancel button while the
// work can be cancelled. Hidden while the backend's bar is, or without one.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Style 1.0
import com.velmora.Backend 1.0

Rectangle {
    id: root

    property ProgressBackend backend: null
    readonly property bool shown: backend !== null && backend.isVisible

    visible: shown
    implicitWidth: 480
    implicitHeight: 56
    color: palette.neutralDarker
    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    Label {
        id: label
        objectName: "progressText"
        anchors { left: parent.left; right: cancel.left; top: parent.top; margins: 8 }
        text: root.backend ? root.backend.text : ""
        color: palette.neutralAlmostLight
        font.family: fonts.regularFamilies
        font.pixelSize: 13
        elide: Text.ElideRight
    }

    ProgressBar {
        id: bar
        objectName: "progressBar"
        anchors { left: parent.left; right: cancel.left; top: label.bottom; margins: 8 }
        from: 0
        to: 1
        value: root.backend ? root.backend.value : 0
    }

    Button {
        id: cancel
        objectName: "cancelButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 8 }
        visible: root.backend !== null && root.backend.canCancelProgress
        width: visible ? implicitWidth : 0
        flat: true
        text: qsTr("Cancel")
        font.family: fonts.regularFamilies
        onClicked: root.backend.askCancelProgress()
    }
}
