import QtQuick 2.15
import com.velmora.Widgets 1.0 as NativeWidgets

// The pop-up background with a content area of bubbleWidth x bubbleHeight
// centred in the bubble's body; children go into the content area. Users
// size the bubble from their content plus margins.
NativeWidgets.OstSpeechBubble {
    id: root

    default property alias content: contentArea.data
    readonly property alias contentArea: contentArea

    width: contentWidth
    height: contentHeight
    triangleOffset: trianglePosition === NativeWidgets.OstSpeechBubble.LEFT
                    ? Math.round(bubbleHeight / 2) : Math.round(bubbleWidth / 2)

    Item {
        id: contentArea
        width: root.bubbleWidth
        height: root.bubbleHeight
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.trianglePosition === NativeWidgets.OstSpeechBubble.LEFT
                                        ? root.triangleHeight / 2 : 0
        anchors.verticalCenterOffset: root.trianglePosition === NativeWidgets.OstSpeechBubble.BOTTOM
                                      ? -root.triangleHeight / 2 : 0
    }
}
