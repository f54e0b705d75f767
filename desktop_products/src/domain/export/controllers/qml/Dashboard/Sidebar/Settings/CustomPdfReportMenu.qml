// The settings page of customised PDF reports: the signed-in user's contact
// details and logo. Every field is written into the details when it loses
// focus, on Enter and when the page closes; the controller saves each change
// at once.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: menu

    // the logged-in user's id
    property string userId: ""
    // where the failures to save are told, and the settings' usage recorded
    property NotificationService notificationService: null
    property MixpanelRecorder usageEvents: null
    // the application's settings service: where the users' data lie
    property ApplicationSettingsService settings: null
    readonly property UserContactDetails details: controller.userContactDetails
    readonly property bool loaded: details !== null
    readonly property var emailPattern: /^[^\s@]+@[^\s@]+\.[^\s@]+$/

    width: 320
    height: content.implicitHeight + 32
    color: palette.neutralDarker

    DarkPalette { id: palette }

    UserStaticDataController {
        id: controller
        objectName: "userStaticDataController"
        appLocalDataFolder: menu.settings ? menu.settings.appLocalDataFolder : ""
        notices: menu.notificationService
    }
    Binding {
        target: controller
        property: "usageEvents"
        value: menu.usageEvents
        when: menu.usageEvents !== null
    }
    // no id yet is not an invalid one
    Binding {
        target: controller
        property: "userId"
        value: menu.userId
        when: menu.userId.length > 0
    }

    function emailValid(text) {
        var trimmed = text.trim()
        return trimmed.length === 0 || emailPattern.test(trimmed)
    }
    // Writes every field into the details; an invalid e-mail address is kept
    // out until it is corrected.
    function commit() {
        if (!loaded) return
        details.name = nameField.text
        details.address = addressField.text
        details.phoneNumber = phoneField.text
        if (emailValid(emailField.text)) details.emailAddress = emailField.text.trim()
    }

    onVisibleChanged: if (!visible) commit()
    Component.onDestruction: commit()

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8
        enabled: menu.loaded

        Text {
            text: qsTr("Customize PDF report")
            color: palette.neutralLightest
            font.pixelSize: 18
            font.bold: true
        }

        Text { text: qsTr("Name"); color: palette.neutralLight }
        TextField {
            id: nameField
            objectName: "nameField"
            width: parent.width
            maximumLength: 40
            selectByMouse: true
            color: palette.neutralLightest
            text: menu.loaded ? menu.details.name : ""
            onEditingFinished: if (menu.loaded) menu.details.name = text
        }

        Text { text: qsTr("Address"); color: palette.neutralLight }
        TextField {
            id: addressField
            objectName: "addressField"
            width: parent.width
            maximumLength: 60
            selectByMouse: true
            color: palette.neutralLightest
            text: menu.loaded ? menu.details.address : ""
            onEditingFinished: if (menu.loaded) menu.details.address = text
        }

        Text { text: qsTr("Email address"); color: palette.neutralLight }
        TextField {
            id: emailField
            objectName: "emailField"
            width: parent.width
            maximumLength: 60
            selectByMouse: true
            color: palette.neutralLightest
            inputMethodHints: Qt.ImhEmailCharactersOnly
            text: menu.loaded ? menu.details.emailAddress : ""
            onEditingFinished: {
                if (menu.loaded && menu.emailValid(text)) menu.details.emailAddress = text.trim()
            }
        }
        Text {
            objectName: "emailError"
            width: parent.width
            visible: !menu.emailValid(emailField.text)
            text: qsTr("Please enter a valid email address.")
            wrapMode: Text.Wrap
            color: "#E5A13A"
        }

        Text { text: qsTr("Phone number"); color: palette.neutralLight }
        TextField {
            id: phoneField
            objectName: "phoneField"
            width: parent.width
            maximumLength: 60
            selectByMouse: true
            color: palette.neutralLightest
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: menu.loaded ? menu.details.phoneNumber : ""
            onEditingFinished: if (menu.loaded) menu.details.phoneNumber = text
        }

        // The logo beside its button, so that the page fits the smallest window.
        Row {
            spacing: 12

            Rectangle {
                width: 96
                height: 96
                color: "transparent"
                border.color: palette.neutralAlmostDark
                Image {
                    objectName: "logoPreview"
                    anchors.fill: parent
                    anchors.margins: 1
                    source: controller.logoFilePath
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    cache: false
                }
            }
            Button {
                objectName: "addLogoButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: controller.logoFilePath.length === 0
                text: qsTr("Add logo")
                onClicked: logoDialog.open()
            }
            Button {
                objectName: "deleteLogoButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: controller.logoFilePath.length > 0
                text: qsTr("Delete logo")
                onClicked: controller.deleteLogoFile()
            }
        }
    }

    Dialogs.FileDialog {
        id: logoDialog
        title: qsTr("Select image")
        nameFilters: [qsTr("Images") + " (*.jpg *.jpeg *.png)"]
        selectMultiple: false
        onAccepted: controller.saveLogoFile(fileUrl)
    }
}
