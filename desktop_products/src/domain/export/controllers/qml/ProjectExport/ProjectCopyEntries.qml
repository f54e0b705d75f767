// The copies of a stored project that go straight into a folder of the
// user's choice: the whole project (its file, data files and snapshot) and
// its log files, for support. Each entry opens a folder chooser that starts
// in the folder of the last export. The open project's export menu and the
// start page's project page show them.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/OstWidgets" as Ost
import com.velmora.Backend 1.0

ColumnLayout {
    id: entries

    // The stored project to copy; empty: the entries are disabled.
    property string projectId: ""
    property string projectName: ""
    // Copies the stored project, with its data files, or its logs into a folder.
    property ApplicationProjectsService projects: null
    // The application's settings service: the folder the choosers open in.
    property ApplicationSettingsService settings: null
    // The edition calls its projects maps.
    property bool mapWording: false

    readonly property bool canCopy: projectId !== "" && projects !== null

    spacing: 4

    ItemDelegate {
        objectName: "exportProjectEntry"
        Layout.fillWidth: true
        text: entries.mapWording ? qsTr("Whole map") : qsTr("Whole project")
        enabled: entries.canCopy
        onClicked: projectFolder.open()
    }
    ItemDelegate {
        objectName: "exportLogsEntry"
        Layout.fillWidth: true
        text: qsTr("Log files")
        enabled: entries.canCopy
        onClicked: logFolder.open()
    }

    Ost.OstFolderMemoryFileDialog {
        id: projectFolder
        settings: entries.settings
        title: entries.mapWording ? qsTr("Export the map into") : qsTr("Export the project into")
        selectFolder: true
        onAccepted: if (entries.canCopy) entries.projects.exportProject(entries.projectId, fileUrl)
    }
    Ost.OstFolderMemoryFileDialog {
        id: logFolder
        settings: entries.settings
        title: qsTr("Export the log files into")
        selectFolder: true
        onAccepted: if (entries.canCopy)
                        entries.projects.exportLogs(entries.projectId, entries.projectName, fileUrl)
    }
}
