// The start page's acknowledgements: the open-source components the
// application relies on, each with its website and, once expanded, its
// licence text.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Style 1.0
import com.velmora.Backend 1.0

Column {
    id: page

    // The application's Dashboard service, which holds the component list.
    property Dashboard dashboard: null

    objectName: "acknowledgements"
    spacing: 4

    DarkPalette { id: palette }

    Text {
        text: qsTr("Acknowledgements")
        color: palette.neutralLight
    }
    Repeater {
        objectName: "licenseList"
        model: page.dashboard ? page.dashboard.thirdPartyLicenseModel : null
        delegate: Column {
            id: component
            property bool expanded: false
            width: page.width
            spacing: 2

            ItemDelegate {
                objectName: "license_" + model.name
                width: parent.width
                text: (component.expanded ? "\u25be " : "\u25b8 ") + model.name
                onClicked: component.expanded = !component.expanded
            }
            Text {
                x: 12
                width: parent.width - 12
                visible: model.websiteUrl.length > 0
                text: "<a href=\"" + model.websiteUrl + "\">" + model.websiteUrl + "</a>"
                textFormat: Text.StyledText
                linkColor: palette.primaryBlue
                // A long address breaks anywhere rather than lose its end.
                wrapMode: Text.WrapAnywhere
                onLinkActivated: Qt.openUrlExternally(link)
            }
            Text {
                objectName: "licenseText"
                x: 12
                width: parent.width - 12
                visible: component.expanded
                text: component.expanded ? model.license : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: palette.neutralLightest
            }
        }
    }
}
