// The status strip: a coloured bar with the icon of the message's type, its
// title and its text, at most 450 pixels wide. Bound to a
// StatusMessageWindowBackend (the window passes the facade's); without one
// it shows empty texts in the INFO colour.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: root

    property QtObject backend: null
    readonly property int messageType: backend ? backend.type : StatusMessage.Type.INVALID

    // The strip's own colours; INFO is the palette's information colour.
    readonly property color infoColor: palette.primaryBlue
    readonly property color warningColor: "#E08A00"
    readonly property color errorColor: "#D93636"

    visible: backend ? backend.visible : true
    width: Math.min(450, implicitWidth)
    implicitWidth: 450
    implicitHeight: Math.max(48, texts.implicitHeight + 16)
    radius: 4
    color: messageType === StatusMessage.Type.WARNING ? warningColor
         : messageType === StatusMessage.Type.ERROR ? errorColor
         : infoColor

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    Image {
        id: icon
        objectName: "statusIcon"
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 16
        height: 16
        sourceSize: Qt.size(16, 16)
        source: root.messageType === StatusMessage.Type.WARNING ? "qrc:/statusmessage/images/warning.svg"
              : root.messageType === StatusMessage.Type.ERROR ? "qrc:/statusmessage/images/error.svg"
              : "qrc:/statusmessage/images/info-16.svg"
    }

    Column {
        id: texts
        anchors { left: icon.right; leftMargin: 10; right: parent.right; rightMargin: 12
                  verticalCenter: parent.verticalCenter }
        spacing: 2
        Label {
            objectName: "statusTitle"
            width: parent.width
            text: root.backend ? root.backend.title : ""
            color: palette.neutralLightest
            font.family: fonts.boldFamilies
            font.bold: true
            font.pixelSize: 13
            elide: Text.ElideRight
        }
        Label {
            objectName: "statusText"
            width: parent.width
            text: root.backend ? root.backend.message : ""
            color: palette.neutralLightest
            font.family: fonts.regularFamilies
            font.pixelSize: 12
            wrapMode: Text.WordWrap
        }
    }
}
