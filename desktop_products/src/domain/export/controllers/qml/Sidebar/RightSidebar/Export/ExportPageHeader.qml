// The title of an export options page, which leads back to the export menu.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Backend 1.0

ToolButton {
    // The right sidebar's controller, which shows the menu again.
    required property ProjectSidebarController sidebarController
    required property string title

    objectName: "exportPageBack"
    text: "\u2039 " + title
    font.bold: true
    font.pointSize: 14
    // About as tall as a title: the snapshot page's controls all fit below
    // it at the smallest window size.
    topPadding: 2
    bottomPadding: 2
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    enabled: sidebarController !== null
    onClicked: sidebarController.setSidebarContent(ApplicationEnum.SidebarContent.EXPORT_LAYERS)
}
