// The login page: the e-mail (prefilled with the last one used), the
// password and the login button, which is enabled once the e-mail looks like
// an address, a password is typed and the sign-in machine waits for one.
// Return or Enter in either field presses the button. The password field is
// emptied whenever the machine asks (a failed sign-in, a new login page).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Style 1.0
import com.velmora.Backend 1.0

Rectangle {
    id: root

    property LoginManager loginController: null
    readonly property bool emailAcceptable: /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(emailField.text)
    readonly property bool canSubmit: loginController !== null && loginController.canLogin
                                      && emailAcceptable && passwordField.text.length > 0

    objectName: "loginPage"
    width: 420
    height: content.implicitHeight + 64
    radius: 6
    color: palette.neutralDarker
    border.color: palette.neutralAlmostDark
    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue

    function submit() {
        if (canSubmit) {
            loginController.userEnteredCredentials(emailField.text, passwordField.text)
        }
    }

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    // Decided once: a focus bound to the e-mail's text would jump to the password
    // field at the first letter typed into an empty e-mail field.
    Component.onCompleted: (emailField.text.length > 0 ? passwordField : emailField).focus = true

    Connections {
        target: root.loginController
        function onClearPassword() { passwordField.text = "" }
        function onUserEmailChanged() {
            if (emailField.text !== root.loginController.userEmail) {
                emailField.text = root.loginController.userEmail
            }
        }
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 32
        spacing: 14

        Label {
            objectName: "loginTitle"
            text: qsTr("Sign in to your account")
            color: palette.neutralLightest
            font.family: fonts.boldFamilies
            font.bold: true
            font.pixelSize: 18
        }

        Label {
            text: qsTr("E-mail")
            color: palette.neutralAlmostLight
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
        TextField {
            id: emailField
            objectName: "emailField"
            width: parent.width
            text: root.loginController ? root.loginController.userEmail : ""
            placeholderText: qsTr("name@example.com")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            selectByMouse: true
            color: palette.neutralLightest
            font.family: fonts.regularFamilies
            font.pixelSize: 14
            onAccepted: root.submit()
        }

        Label {
            text: qsTr("Password")
            color: palette.neutralAlmostLight
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
        TextField {
            id: passwordField
            objectName: "passwordField"
            width: parent.width
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            selectByMouse: true
            color: palette.neutralLightest
            font.family: fonts.regularFamilies
            font.pixelSize: 14
            onAccepted: root.submit()
        }

        Button {
            objectName: "loginButton"
            width: parent.width
            text: qsTr("Log in")
            highlighted: true
            enabled: root.canSubmit
            font.family: fonts.boldFamilies
            font.pixelSize: 14
            onClicked: root.submit()
        }
    }
}
