// The start page's units settings: metric or imperial for every figure the
// application shows and exports. The choice takes effect, and is stored for
// the user, when the page is closed.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Style 1.0
import com.velmora.Backend 1.0

Column {
    id: page

    // The application's LocalizationService.
    property LocalizationService localization: null

    objectName: "unitsSettings"
    spacing: 8

    DarkPalette { id: palette }

    Component.onDestruction: if (localization) localization.updateLocalizationFromModels()

    Text {
        text: qsTr("Units")
        color: palette.neutralLight
    }
    ComboBox {
        objectName: "unitsBox"
        width: parent.width
        // The order of application::MeasurementSystem.
        model: [qsTr("Metric"), qsTr("Imperial")]
        currentIndex: page.localization ? page.localization.measurementSystemIndex : -1
        onActivated: page.localization.measurementSystemIndex = index
    }
}
