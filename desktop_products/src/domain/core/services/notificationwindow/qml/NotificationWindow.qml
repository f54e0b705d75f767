// The notification dialog: the notice's icon and title, its rich-text
// message, its link, the check box for not showing it again and its buttons,
// the affirmative ones last. The icon is a white glyph on a disc of the
// type's colour. Return and Enter press the preselected button
// (the last one at first), Escape the first, Tab moves the preselection on.
// Links open in the system's browser; the backend is not told.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: root

    property NotificationWindowBackend backend: null
    readonly property int noticeType: backend ? backend.type : Notification.Type.INVALID
    readonly property var shownButtons: backend ? backend.buttons : []
    property int preselected: shownButtons.length - 1

    readonly property color errorColor: "#D93636"
    readonly property color warningColor: "#E08A00"
    readonly property color iconColor: noticeType === Notification.Type.ERROR
                                       || noticeType === Notification.Type.ALERT ? errorColor
                                     : noticeType === Notification.Type.WARNING ? warningColor
                                     : palette.primaryBlue
    readonly property int iconSize: noticeType === Notification.Type.MESSAGE ? 24 : 20

    objectName: "notificationWindow"
    visible: backend ? backend.visible : false
    // Grows with its content from 350 to 500 pixels; wider when the buttons need it.
    width: Math.max(Math.min(500, Math.max(350, naturalWidth.implicitWidth + 40)),
                    buttonRow.implicitWidth + 40)
    height: content.implicitHeight + 40
    radius: 6
    color: palette.neutralDarker
    border.color: palette.neutralAlmostDark
    focus: true

    onShownButtonsChanged: preselected = shownButtons.length - 1
    Component.onCompleted: forceActiveFocus()

    function press(index) {
        if (backend && index >= 0 && index < shownButtons.length) {
            backend.clicked(shownButtons[index].option)
        }
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            press(preselected)
        } else if (event.key === Qt.Key_Escape) {
            press(0)
        } else if (event.key === Qt.Key_Tab && shownButtons.length > 0) {
            preselected = (preselected + 1) % shownButtons.length
        } else {
            return
        }
        event.accepted = true
    }

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    // The message on one line: how wide the dialog would like to be.
    Text {
        id: naturalWidth
        visible: false
        text: messageText.text
        textFormat: Text.RichText
        font: messageText.font
    }

    Column {
        id: content
        x: 20
        y: 20
        width: root.width - 40
        spacing: 14

        Row {
            spacing: 10
            Rectangle {
                objectName: "notificationIconBackground"
                width: root.iconSize
                height: root.iconSize
                radius: width / 2
                color: root.iconColor
                visible: icon.source != ""
                Image {
                    id: icon
                    objectName: "notificationIcon"
                    anchors.fill: parent
                    sourceSize: Qt.size(root.iconSize, root.iconSize)
                    source: root.noticeType === Notification.Type.ERROR ? "qrc:/images/error.svg"
                          : root.noticeType === Notification.Type.WARNING ? "qrc:/images/warning.svg"
                          : root.noticeType === Notification.Type.MESSAGE ? "qrc:/images/info.svg"
                          : root.noticeType === Notification.Type.QUESTION ? "qrc:/images/question.svg"
                          : root.noticeType === Notification.Type.ALERT ? "qrc:/images/alert.svg"
                          : ""
                }
            }
            Label {
                objectName: "notificationTitle"
                width: content.width - root.iconSize - 10
                anchors.verticalCenter: parent.verticalCenter
                text: root.backend ? root.backend.title : ""
                color: palette.neutralLightest
                font.family: fonts.boldFamilies
                font.bold: true
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
        }

        Text {
            id: messageText
            objectName: "notificationMessage"
            width: content.width
            // Rich text takes the colour of its links from a style sheet.
            text: root.backend && root.backend.message !== ""
                  ? "<style>a { color: " + palette.primaryBlue + "; }</style>" + root.backend.message
                  : ""
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: palette.neutralLight
            linkColor: palette.primaryBlue
            font.family: fonts.regularFamilies
            font.pixelSize: 13
            visible: text !== ""
            onLinkActivated: Qt.openUrlExternally(link)
        }

        Text {
            objectName: "notificationLink"
            text: root.backend ? root.backend.linkText : ""
            color: palette.primaryBlue
            font.family: fonts.regularFamilies
            font.pixelSize: 13
            font.underline: true
            visible: root.backend !== null && text !== "" && root.backend.linkUrl.toString() !== ""
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Qt.openUrlExternally(root.backend.linkUrl)
            }
        }

        CheckBox {
            objectName: "notificationDisableCheckBox"
            visible: root.backend ? root.backend.canDisableNotification : false
            checked: root.backend ? root.backend.notificationDisabled : false
            text: qsTr("Do not show this message again")
            onToggled: root.backend.notificationDisabled = checked
        }

        Row {
            id: buttonRow
            objectName: "notificationButtons"
            anchors.right: parent.right
            spacing: 8
            Repeater {
                model: root.shownButtons
                delegate: Button {
                    objectName: "notificationButton" + index
                    text: modelData.title
                    highlighted: index === root.preselected
                    focusPolicy: Qt.NoFocus
                    onClicked: root.press(index)
                }
            }
        }
    }
}
