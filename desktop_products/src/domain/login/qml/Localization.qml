// The localization page, shown after the first sign-in of a user without
// stored choices: the language, the country and the units, prefilled from the
// account. Apply stores the choice and goes on to the start page; logout goes
// back to the login page.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Style 1.0
import com.velmora.Backend 1.0

Rectangle {
    id: root

    property LoginManager loginController: null
    property LocalizationService localization: null

    objectName: "localizationPage"
    width: 420
    height: content.implicitHeight + 64
    radius: 6
    color: palette.neutralDarker
    border.color: palette.neutralAlmostDark
    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 32
        spacing: 14

        Label {
            text: qsTr("Language and units")
            color: palette.neutralLightest
            font.family: fonts.boldFamilies
            font.bold: true
            font.pixelSize: 18
        }

        Label {
            text: qsTr("Language")
            color: palette.neutralAlmostLight
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
        ComboBox {
            objectName: "languageBox"
            width: parent.width
            model: root.localization ? root.localization.languageModel : null
            textRole: "display"
            currentIndex: model ? model.selectedIndex : -1
            onActivated: model.selectedIndex = index
        }

        Label {
            text: qsTr("Country")
            color: palette.neutralAlmostLight
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
        ComboBox {
            objectName: "countryBox"
            width: parent.width
            model: root.localization ? root.localization.countryModel : null
            textRole: "display"
            currentIndex: model ? model.selectedIndex : -1
            onActivated: model.selectedIndex = index
        }

        Label {
            text: qsTr("Units")
            color: palette.neutralAlmostLight
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
        ComboBox {
            objectName: "unitsBox"
            width: parent.width
            // The order of application::MeasurementSystem.
            model: [qsTr("Metric"), qsTr("Imperial")]
            currentIndex: root.localization ? root.localization.measurementSystemIndex : -1
            onActivated: root.localization.measurementSystemIndex = index
        }

        Row {
            width: parent.width
            spacing: 12
            layoutDirection: Qt.RightToLeft

            Button {
                objectName: "applyButton"
                text: qsTr("Apply")
                highlighted: true
                enabled: root.loginController !== null
                onClicked: root.loginController.userSavedLocalization()
            }
            Button {
                objectName: "logoutButton"
                text: qsTr("Log out")
                flat: true
                enabled: root.loginController !== null && root.loginController.canLogout
                onClicked: root.loginController.logout()
            }
        }
    }
}
