// A file or folder dialog that opens in the folder last used for its kind of
// work and keeps the folder of the user's choice for the next dialog of that
// kind, whichever page shows it.
import QtQuick 2.15
import QtQuick.Dialogs 1.3 as Dialogs

Dialogs.FileDialog {
    id: dialog

    // Holds the folders as URL properties (the application's settings
    // service); without it the dialog opens where the platform chooses.
    property var settings: null
    // The settings property of this kind of dialog: "lastExportPath" or
    // "lastFileImportPath".
    property string folderSetting: "lastExportPath"

    readonly property url rememberedFolder: settings && settings[folderSetting]
                                            ? settings[folderSetting] : ""

    // The chosen folder itself, or the folder of the first chosen file.
    function chosenFolder() {
        const chosen = String(fileUrls.length > 0 ? fileUrls[0] : fileUrl)
        if (chosen === "" || selectFolder)
            return chosen
        return chosen.substring(0, chosen.lastIndexOf("/"))
    }

    folder: rememberedFolder
    // The dialog moves its folder while the user browses: each opening
    // starts again from the remembered one.
    onVisibleChanged: if (visible && String(rememberedFolder) !== "") folder = rememberedFolder
    onAccepted: {
        const chosen = chosenFolder()
        if (settings && chosen !== "")
            settings[folderSetting] = chosen
    }
}
