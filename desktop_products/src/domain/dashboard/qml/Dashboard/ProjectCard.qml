// One card of the start page: a stored project (name, annotation count,
// field size when known, a warning mark when a data file is missing) or the
// placeholder card that creates a new project. Names come from the user and
// the store, so every text is plain text.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Style 1.0

Rectangle {
    id: card

    property string title: ""
    property int numberOfAnnotations: 0
    property real fieldSize: 0  // square metres
    property bool hasUnavailableDataItems: false
    property bool isSupportedVersion: true
    property bool isPlaceholder: false
    property bool selected: false

    signal clicked()

    width: 200
    height: 132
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

    Column {
        visible: !card.isPlaceholder
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        Row {
            width: parent.width
            spacing: 6
            Rectangle {
                objectName: "warningMark"
                visible: card.hasUnavailableDataItems || !card.isSupportedVersion
                width: 16
                height: 16
                radius: 8
                color: "#E5A13A"
                Text {
                    anchors.centerIn: parent
                    text: "!"
                    textFormat: Text.PlainText
                    font.bold: true
                    color: "#151515"
                }
            }
            Text {
                objectName: "cardTitle"
                width: parent.width - 22
                text: card.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: palette.neutralLightest
                font.pixelSize: 15
                font.bold: true
            }
        }
        Text {
            objectName: "annotationCount"
            text: qsTr("%n annotation(s)", "", card.numberOfAnnotations)
            textFormat: Text.PlainText
            color: palette.neutralLight
            font.pixelSize: 12
        }
        Text {
            objectName: "fieldSizeText"
            visible: card.fieldSize > 0
            text: qsTr("Boundary area: %1 ha").arg((card.fieldSize / 10000).toLocaleString(Qt.locale(), "f", 2))
            textFormat: Text.PlainText
            color: palette.neutralLight
            font.pixelSize: 12
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: card.clicked()
    }
}
