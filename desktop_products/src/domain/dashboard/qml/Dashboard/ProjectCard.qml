// One card of the start page: a stored project (its snapshot when one was
// saved, name, annotation count, field size when known, a warning mark when
// a data file is missing, and a menu to show its page in the sidebar, rename
// or delete it, also on a right click) or the placeholder card that creates a
// new project. Names come from the user and the store, so every text is plain
// text.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "qrc:/OstWidgets" as Ost

Rectangle {
    id: card

    property string title: ""
    property int numberOfAnnotations: 0
    property real fieldSize: 0  // square metres
    // Shows the field size in the user's unit of area; without it the size
    // is not shown.
    property MeasurementSystemHelper measurementSystem: null
    // The edition calls annotations markers.
    property bool markerWording: false
    property bool hasUnavailableDataItems: false
    property bool isSupportedVersion: true
    property bool isPlaceholder: false
    property bool selected: false
    // The project's snapshot file, empty without one.
    property url snapshotSource: ""

    signal clicked()
    signal pageRequested()
    signal renameRequested()
    signal deleteRequested()

    width: 200
    height: 188
    radius: 4
    color: mouse.containsMouse ? palette.hoverDark : palette.neutralDarker
    border.color: selected ? palette.primaryBlue : palette.neutralAlmostDark
    border.width: selected ? 2 : 1

    DarkPalette { id: palette }

    Text {
        objectName: "newProjectText"
        visible: card.isPlaceholder
        anchors.centerIn: parent
        text: qsTr("New project")
        textFormat: Text.PlainText
        color: palette.neutralLightest
        font.pixelSize: 15
    }

    Rectangle {
        id: snapshotFrame
        visible: !card.isPlaceholder
        x: 1
        y: 1
        width: parent.width - 2
        height: 100
        color: palette.neutralDarkest
        clip: true
        Image {
            objectName: "cardSnapshot"
            anchors.fill: parent
            visible: card.snapshotSource.toString() !== ""
            source: card.snapshotSource
            // The file is rewritten under the same name when the project changes.
            cache: false
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width * 2
        }
    }

    Column {
        id: details
        visible: !card.isPlaceholder
        anchors { left: parent.left; right: parent.right; top: snapshotFrame.bottom }
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 4

        Row {
            width: parent.width
            spacing: 6
            Ost.OstWarningMark {
                id: warningMark
                objectName: "warningMark"
                visible: card.hasUnavailableDataItems || !card.isSupportedVersion
            }
            Text {
                objectName: "cardTitle"
                // Up to 4 pixels before the menu button, which stands partly
                // in the card's margin; the warning mark takes room only when
                // shown.
                width: parent.width - (warningMark.visible ? warningMark.width + parent.spacing : 0)
                       - (menuButton.width + menuButton.anchors.rightMargin + 4
                          - details.anchors.rightMargin)
                text: card.title
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 2
                elide: Text.ElideRight
                color: palette.neutralLightest
                font.pixelSize: 15
                font.bold: true
            }
        }
        Text {
            objectName: "annotationCount"
            text: card.markerWording ? qsTr("%n marker(s)", "", card.numberOfAnnotations)
                                     : qsTr("%n annotation(s)", "", card.numberOfAnnotations)
            textFormat: Text.PlainText
            color: palette.neutralLight
            font.pixelSize: 12
        }
        Text {
            objectName: "fieldSizeText"
            visible: card.fieldSize > 0 && card.measurementSystem !== null
            // Bound to the unit text, so it follows a change of the user's units.
            text: card.measurementSystem === null ? ""
                  : qsTr("Boundary area: %1 %2")
                    .arg(card.measurementSystem.areaToLocalUnitsString(card.fieldSize, 2))
                    .arg(card.measurementSystem.areaUnitText)
            textFormat: Text.PlainText
            color: palette.neutralLight
            font.pixelSize: 12
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton) {
                if (!card.isPlaceholder)
                    cardMenu.popup()
            } else {
                card.clicked()
            }
        }
    }

    ToolButton {
        id: menuButton
        objectName: "cardMenuButton"
        visible: !card.isPlaceholder
        anchors { right: parent.right; top: snapshotFrame.bottom; rightMargin: 2 }
        width: 32
        height: 32
        text: "\u22ee"
        font.pixelSize: 16
        onClicked: cardMenu.popup(menuButton, 0, menuButton.height)
    }

    Menu {
        id: cardMenu
        objectName: "cardMenu"
        MenuItem {
            objectName: "projectPageItem"
            text: qsTr("Settings")
            onTriggered: card.pageRequested()
        }
        MenuItem {
            objectName: "renameProjectItem"
            text: qsTr("Rename")
            onTriggered: card.renameRequested()
        }
        MenuItem {
            objectName: "deleteProjectItem"
            text: qsTr("Delete")
            onTriggered: card.deleteRequested()
        }
    }
}
