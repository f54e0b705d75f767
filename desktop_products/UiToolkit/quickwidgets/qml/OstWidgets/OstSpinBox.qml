import QtQuick 2.15
import QtQuick.Controls 2.15

// A number field between "-" and "+" buttons that step it once per click
// and repeatedly while held.
Item {
    id: root

    readonly property alias field: numberField
    property alias value: numberField.value
    property alias from: numberField.minValue
    property alias to: numberField.maxValue
    property alias stepSize: numberField.stepSize
    property alias maxDecimals: numberField.maxDecimals
    property alias units: numberField.units
    readonly property alias decrementButton: minus
    readonly property alias incrementButton: plus

    implicitWidth: 160
    implicitHeight: numberField.implicitHeight

    Button {
        id: minus
        anchors.left: parent.left
        width: height
        height: parent.height
        text: "-"
        autoRepeat: true
        onClicked: numberField.decrementValue(numberField.textField.text)
    }

    OstNumberField {
        id: numberField
        anchors.left: minus.right
        anchors.right: plus.left
        anchors.margins: 2
        height: parent.height
    }

    Button {
        id: plus
        anchors.right: parent.right
        width: height
        height: parent.height
        text: "+"
        autoRepeat: true
        onClicked: numberField.incrementValue(numberField.textField.text)
    }
}
