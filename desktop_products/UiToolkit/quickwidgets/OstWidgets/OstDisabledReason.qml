// Holds one control and, while the control is disabled, tells why in a tool
// tip when the pointer rests on it: a disabled control sees no hover of its
// own. The control is the holder's one child and fills its width; the holder
// takes the control's implicit size, and is shown or hidden in its stead.
import QtQuick 2.15
import QtQuick.Controls 2.15

Item {
    id: holder

    // Why the control is disabled; no tool tip while empty.
    property string reason: ""
    default property alias content: slot.data
    readonly property Item control: slot.children.length > 0 ? slot.children[0] : null

    implicitWidth: control ? control.implicitWidth : 0
    implicitHeight: control ? control.implicitHeight : 0

    ToolTip.visible: hoverArea.containsMouse
    ToolTip.text: reason

    Item {
        id: slot
        anchors.fill: parent
    }
    MouseArea {
        id: hoverArea
        anchors.fill: parent
        enabled: holder.reason !== "" && holder.control !== null && !holder.control.enabled
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
}
