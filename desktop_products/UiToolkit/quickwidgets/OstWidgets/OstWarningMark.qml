// The mark of something the user should look at: a round amber badge with
// "!", 16 pixels across.
import QtQuick 2.15

Rectangle {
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
