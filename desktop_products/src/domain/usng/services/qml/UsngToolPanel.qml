// The US National Grid tool panel: switches the grid and its labels, picks
// the grid colour from the theme's annotation colours, shows the cursor's
// reference while the grid is on and the map reports the cursor, and takes
// go-to input (a grid reference, a decimal or a degrees-minutes-seconds
// pair), submitted trimmed with "Go" or Enter when it is valid.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import com.velmora.Usng 1.0

Pane {
    id: panel

    // The edition's grid controller; its cursor reference `cursorUsngCode`
    // is rich text with the grey digits.
    property UsngControllerInterface controller: null
    // Whether the map reports the cursor (the map service's hover switch).
    property bool mapHoverEnabled: false

    readonly property string gotoText: gotoField.text.trim()
    readonly property bool gotoValid: UsngUtils.isValidGotoInputString(gotoText)
    readonly property bool canGo: controller !== null && gotoText !== "" && gotoValid

    function submit() {
        if (canGo)
            controller.gotoUsngCodeOrGpsCoordinate(gotoText)
    }

    objectName: "usngToolPanel"

    StyleAnnotation { id: annotationStyle }

    ColumnLayout {
        spacing: 8

        RowLayout {
            Button {
                objectName: "usngGridButton"
                text: qsTr("USNG")
                checkable: true
                checked: panel.controller !== null && panel.controller.gridVisible
                enabled: panel.controller !== null
                onToggled: panel.controller.gridVisible = checked
            }
            Button {
                objectName: "usngLabelsButton"
                text: qsTr("Labels")
                checkable: true
                checked: panel.controller !== null && panel.controller.stringsVisible
                enabled: panel.controller !== null
                onToggled: panel.controller.stringsVisible = checked
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Show labels")
            }
            Button {
                id: colourButton
                objectName: "usngColourButton"
                enabled: panel.controller !== null
                implicitWidth: implicitHeight
                onClicked: colourPopup.open()
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Select color")
                contentItem: Rectangle {
                    implicitWidth: 20
                    implicitHeight: 20
                    radius: 10
                    color: panel.controller ? panel.controller.color : "transparent"
                }

                Popup {
                    id: colourPopup
                    objectName: "usngColourPopup"
                    y: colourButton.height
                    contentItem: Row {
                        spacing: 4
                        Repeater {
                            model: annotationStyle.colorList
                            delegate: Rectangle {
                                objectName: "usngColour" + index
                                width: 24
                                height: 24
                                radius: 12
                                color: modelData
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        panel.controller.color = modelData
                                        colourPopup.close()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Label {
            objectName: "usngCursorHeading"
            visible: cursorReference.visible
            text: qsTr("Cursor position")
        }
        Label {
            id: cursorReference
            objectName: "usngCursorReference"
            visible: panel.controller !== null && panel.controller.gridVisible
                     && panel.mapHoverEnabled && panel.controller.cursorUsngCode !== ""
            textFormat: Text.RichText
            text: panel.controller ? panel.controller.cursorUsngCode : ""
        }

        RowLayout {
            TextField {
                id: gotoField
                objectName: "usngGotoField"
                // 140 pixels, or as wide as the hint in the language shown,
                // measured as the hint is drawn.
                Layout.preferredWidth: Math.max(140, Math.ceil(hintWidth.implicitWidth)
                                                     + leftPadding + rightPadding)
                Text {
                    id: hintWidth
                    visible: false
                    text: gotoField.placeholderText
                    font: gotoField.font
                    renderType: gotoField.renderType
                }
                placeholderText: qsTr("Enter GPS or USNG")
                selectByMouse: true
                onAccepted: panel.submit()
            }
            Button {
                objectName: "usngGoButton"
                text: qsTr("Go")
                enabled: panel.canGo
                onClicked: panel.submit()
            }
            Label {
                objectName: "usngGotoError"
                visible: !panel.gotoValid
                text: qsTr("Invalid GPS or USNG code")
                color: "#e53935"
            }
        }
    }
}
