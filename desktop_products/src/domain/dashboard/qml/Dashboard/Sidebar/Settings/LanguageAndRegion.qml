// The start page's language-and-region settings: the interface language and
// the country, picked from the localization service's lists. The choice
// takes effect, and is stored for the user, when the page is closed.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Style 1.0
import com.velmora.Backend 1.0

Column {
    id: page

    // The application's LocalizationService.
    property LocalizationService localization: null

    objectName: "languageAndRegionSettings"
    spacing: 8

    DarkPalette { id: palette }

    Component.onDestruction: if (localization) localization.updateLocalizationFromModels()

    Text {
        text: qsTr("Language")
        color: palette.neutralLight
    }
    ComboBox {
        objectName: "languageBox"
        width: parent.width
        model: page.localization ? page.localization.languageModel : null
        textRole: "display"
        currentIndex: model ? model.selectedIndex : -1
        onActivated: model.selectedIndex = index
    }
    Text {
        text: qsTr("Country")
        color: palette.neutralLight
    }
    ComboBox {
        objectName: "countryBox"
        width: parent.width
        model: page.localization ? page.localization.countryModel : null
        textRole: "display"
        currentIndex: model ? model.selectedIndex : -1
        onActivated: model.selectedIndex = index
    }
    Text {
        width: parent.width
        text: qsTr("The language changes when you leave this page.")
        wrapMode: Text.Wrap
        color: palette.neutralLight
    }
}
