// The data storage folder of the start page's settings: the current folder,
// a folder chooser, and a warning while the folder cannot be used.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import com.velmora.Style 1.0
import com.velmora.Backend 1.0

Column {
    id: page

    // The ApplicationSettingsService (the facade's settings).
    property ApplicationSettingsService settings: null
    readonly property string shownPath: settings ? localPath(settings.storageFolder) : ""

    objectName: "dataStorageFolder"
    spacing: 8

    DarkPalette { id: palette }

    function localPath(url) {
        return decodeURIComponent(url.toString().replace(/^file:\/\//, ""))
    }

    Text {
        text: qsTr("Data storage folder")
        color: palette.neutralLight
    }
    Text {
        objectName: "storageFolderPath"
        width: parent.width
        text: page.shownPath
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        color: palette.neutralLightest
    }
    Text {
        objectName: "storageFolderWarning"
        width: parent.width
        visible: page.settings !== null && !page.settings.validStorageFolder
        text: qsTr("The data storage folder cannot be used. Please choose another folder.")
        wrapMode: Text.Wrap
        color: "#E5A13A"
    }
    Button {
        objectName: "chooseStorageFolderButton"
        text: qsTr("Choose folder")
        enabled: page.settings !== null
        onClicked: folderDialog.open()
    }

    FileDialog {
        id: folderDialog
        title: qsTr("Choose the data storage folder")
        selectFolder: true
        folder: page.settings ? page.settings.storageFolder : ""
        onAccepted: page.settings.setStorageFolder(folderDialog.fileUrl)
    }
}
