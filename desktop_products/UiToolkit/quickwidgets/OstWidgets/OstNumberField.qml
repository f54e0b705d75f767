import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Widgets 1.0 as NativeWidgets

// A numeric text field in the user's locale: what is typed is written back
// when the validator accepts it, Up and Down keys and the mouse wheel (with
// focus) step the value, and a text that cannot be used shows as an error.
NativeWidgets.OstNumberField {
    id: root

    property alias from: root.minValue
    property alias to: root.maxValue
    property string units: ""
    readonly property alias textField: field
    readonly property bool hasError: field.text.length > 0
                                     && !validator.isAcceptableInput(field.text, field.cursorPosition)

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight

    NativeWidgets.OstDoubleValidator {
        id: validator
        bottom: root.minValue - root.minMaxEpsilon
        top: root.maxValue + root.minMaxEpsilon
        localeName: root.locale.name
        notation: DoubleValidator.StandardNotation
        decimals: root.maxDecimals
    }

    TextField {
        id: field

        function writeBack() {
            if (validator.isAcceptableInput(text, cursorPosition))
                root.valueAsString = text
        }

        anchors.fill: parent
        text: root.valueAsString
        validator: validator
        rightPadding: unitsLabel.text.length > 0 ? unitsLabel.width + 12 : leftPadding
        color: root.hasError ? "#c62828" : palette.text

        onTextEdited: writeBack()
        onEditingFinished: writeBack()
        Keys.onUpPressed: root.incrementValue(text)
        Keys.onDownPressed: root.decrementValue(text)

        Label {
            id: unitsLabel
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            text: root.units
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: {
                if (!field.activeFocus) {
                    wheel.accepted = false
                    return
                }
                if (wheel.angleDelta.y > 0)
                    root.incrementValue(field.text)
                else if (wheel.angleDelta.y < 0)
                    root.decrementValue(field.text)
            }
        }
    }
}
