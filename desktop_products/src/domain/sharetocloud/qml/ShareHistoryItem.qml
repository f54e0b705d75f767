// One earlier share: its name and date, the private link (clicking it asks
// for the link popup, the button beside it copies it) and the names of the
// shared layers.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

ColumnLayout {
    id: root

    property string projectName: ""
    property string uploadDate: ""
    property string privateLink: ""
    property string publicLink: ""
    property string editableLink: ""
    property string orthoLayerName: ""
    property string dsmLayerName: ""
    property string indexLayerName: ""
    property bool separatorVisible: true

    signal linksRequested(string privateLink, string publicLink, string editableLink,
                          string projectName)

    spacing: 4

    component ElidedLabel: Label {
        Layout.fillWidth: true
        elide: Text.ElideMiddle
        ToolTip.visible: truncated && hover.hovered
        ToolTip.text: text
        HoverHandler { id: hover }
    }
    component LayerLine: Label {
        property string kind
        property string layerName
        Layout.fillWidth: true
        visible: layerName !== ""
        elide: Text.ElideRight
        text: kind + ": " + layerName
    }

    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: "#d0d0d0"
        visible: root.separatorVisible
    }
    ElidedLabel {
        objectName: "projectNameLabel"
        text: root.projectName
        font.bold: true
    }
    ElidedLabel {
        text: root.uploadDate
        opacity: 0.7
    }
    RowLayout {
        Layout.fillWidth: true
        TextField {
            id: linkField
            objectName: "historyLinkField"
            Layout.fillWidth: true
            readOnly: true
            text: root.privateLink
            ToolTip.visible: linkHover.hovered
            ToolTip.text: qsTr("Link access")
            HoverHandler { id: linkHover }
            TapHandler {
                onTapped: root.linksRequested(root.privateLink, root.publicLink, root.editableLink,
                                              root.projectName)
            }
        }
        ToolButton {
            objectName: "copyHistoryLinkButton"
            icon.source: "qrc:/images/duplicate.svg"
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Copy link")
            onClicked: {
                linkField.selectAll()
                linkField.copy()
            }
        }
    }
    LayerLine { kind: qsTr("Orthomosaic"); layerName: root.orthoLayerName }
    LayerLine { kind: qsTr("Surface model"); layerName: root.dsmLayerName }
    LayerLine { kind: qsTr("Index"); layerName: root.indexLayerName }
}
