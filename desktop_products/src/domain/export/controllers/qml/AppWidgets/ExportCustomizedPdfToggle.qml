// The choice between the standard PDF report and the customised one with the
// user's contact details and logo. The custom report can only be chosen when
// the user has stored contact details; until then a line says where to enter
// them.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

ColumnLayout {
    id: toggle

    // The logged-in user's id.
    property string userId: ""
    // The folder below which the users' data lie.
    property string appLocalDataFolder: ""
    readonly property bool hasContactDetails: userData.userContactDetails !== null
                                              && !userData.userContactDetails.empty
    readonly property bool customized: customButton.checked

    // Emitted when the user picks one of the two reports.
    signal customizedToggled(bool customized)

    objectName: "exportCustomizedPdfToggle"
    spacing: 4
    onHasContactDetailsChanged: if (!hasContactDetails && customButton.checked) standardButton.checked = true

    UserStaticDataController {
        id: userData
        objectName: "pdfToggleUserData"
        userId: toggle.userId
        appLocalDataFolder: toggle.appLocalDataFolder
    }

    RowLayout {
        objectName: "pdfReportKinds"
        Layout.fillWidth: true
        enabled: toggle.hasContactDetails
        spacing: 0

        ButtonGroup { id: reportKind }
        Button {
            id: standardButton
            objectName: "standardPdfButton"
            Layout.fillWidth: true
            text: qsTr("Standard PDF")
            checkable: true
            checked: true
            ButtonGroup.group: reportKind
            onToggled: if (checked) toggle.customizedToggled(false)
        }
        Button {
            id: customButton
            objectName: "customPdfButton"
            Layout.fillWidth: true
            text: qsTr("Custom PDF")
            checkable: true
            ButtonGroup.group: reportKind
            onToggled: if (checked) toggle.customizedToggled(true)
        }
    }
    Label {
        objectName: "customPdfHint"
        Layout.fillWidth: true
        visible: !toggle.hasContactDetails
        wrapMode: Text.WordWrap
        opacity: 0.7
        text: qsTr("To make a custom report, enter your contact details on the start page under Settings › Customize PDF report.")
    }
}
