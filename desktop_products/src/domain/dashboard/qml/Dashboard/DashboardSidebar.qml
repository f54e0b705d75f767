// The start page's sidebar: the settings page (camera parameters file with
// its status, the settings menus with the acknowledgements, logout), the help
// page (the edition's help pages this build names) and the selected
// project's page (its name and description, and the copies of the whole
// project and of its logs into a folder). A settings menu opens as the
// sidebar's sub page, over the page, with a way back.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "qrc:/ProjectExport" as ProjectExport

Rectangle {
    id: panel

    // The application's services: the dashboard, the edition whose web
    // pages the help page offers, and the inputs of the sub pages.
    property Services services: null
    // The signed-in user's id, for the sub pages that ask for it.
    property string userId: ""
    readonly property Dashboard dashboard: services ? services.dashboard : null
    readonly property Product product: services ? services.product : null
    // The help pages the build names; an empty address is not offered.
    readonly property var helpPages: {
        if (!product)
            return []
        const pages = [
            { "name": "helpKnowledgeBase", "text": qsTr("Knowledge base"), "url": product.knowledgeBaseUrl },
            { "name": "helpVideoTutorials", "text": qsTr("Video tutorials"), "url": product.videoTutorialsUrl },
            { "name": "helpFaq", "text": qsTr("Frequently asked questions"), "url": product.faqUrl },
            { "name": "helpCommunity", "text": qsTr("Community"), "url": product.communityUrl },
            { "name": "helpWebinar", "text": qsTr("Webinars"), "url": product.webinarUrl },
            { "name": "helpContactSupport", "text": qsTr("Contact support"), "url": product.contactSupportUrl }
        ]
        return pages.filter(function(page) { return String(page.url) !== "" })
    }
    readonly property DashboardSidebarController sidebar: dashboard ? dashboard.dashboardSidebarController : null
    readonly property int page: sidebar ? sidebar.page : DashboardSidebarController.Page.INVALID
    readonly property bool subPageShown: sidebar !== null && sidebar.level === DashboardSidebarController.Level.SUB
    readonly property ProjectItem selectedProject: dashboard && dashboard.dashboardBackend
        ? dashboard.dashboardBackend.projectsModel.selectedItem : null

    signal logoutRequested()
    signal cameraParametersFileDialogRequested()

    color: palette.neutralDarker
    border.color: palette.neutralAlmostDark

    DarkPalette { id: palette }

    function statusText(status) {
        switch (status) {
        case Dashboard.FILE_NOT_READABLE: return qsTr("The file cannot be read.")
        case Dashboard.INVALID_XML: return qsTr("The file is not a valid camera parameters file.")
        default: return ""
        }
    }

    Column {
        objectName: "settingsPage"
        visible: panel.page === DashboardSidebarController.Page.SETTINGS && !panel.subPageShown
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Text {
            text: qsTr("Settings")
            color: palette.neutralLightest
            font.pixelSize: 18
            font.bold: true
        }
        Text {
            text: qsTr("Camera parameters file")
            color: palette.neutralLight
        }
        Text {
            objectName: "cameraParametersFilePath"
            width: parent.width
            text: panel.dashboard && panel.dashboard.cameraParametersFile.toString().length > 0
                  ? decodeURIComponent(panel.dashboard.cameraParametersFile.toString().replace(/^file:\/\//, ""))
                  : qsTr("None")
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: palette.neutralLightest
        }
        Text {
            objectName: "cameraParametersFileWarning"
            width: parent.width
            visible: text.length > 0
            text: panel.dashboard ? panel.statusText(panel.dashboard.cameraParametersFileStatus) : ""
            wrapMode: Text.Wrap
            color: "#E5A13A"
        }
        Row {
            spacing: 8
            Button {
                text: qsTr("Choose")
                onClicked: panel.cameraParametersFileDialogRequested()
            }
            Button {
                text: qsTr("Remove")
                enabled: panel.dashboard !== null
                         && panel.dashboard.cameraParametersFile.toString().length > 0
                onClicked: panel.dashboard.cameraParametersFile = ""
            }
        }
        Repeater {
            model: [
                { "name": "languageAndRegionEntry", "text": qsTr("Language and region"),
                  "url": "qrc:/Dashboard/Sidebar/Settings/LanguageAndRegion.qml" },
                { "name": "unitsEntry", "text": qsTr("Units"),
                  "url": "qrc:/Dashboard/Sidebar/Settings/Units.qml" },
                { "name": "dataStorageFolderEntry", "text": qsTr("Data storage folder"),
                  "url": "qrc:/Dashboard/Sidebar/Settings/DataStorageFolder.qml" },
                { "name": "customPdfReportEntry", "text": qsTr("Customize PDF report"),
                  "url": "qrc:/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml" },
                { "name": "acknowledgementsEntry", "text": qsTr("Acknowledgements"),
                  "url": "qrc:/Dashboard/Sidebar/Settings/Acknowledgements.qml" }
            ]
            delegate: ItemDelegate {
                objectName: modelData.name
                width: parent.width
                text: modelData.text + "  \u203a"
                enabled: panel.sidebar !== null
                onClicked: panel.sidebar.openSubPage(modelData.url)
            }
        }
        Button {
            objectName: "logoutButton"
            text: qsTr("Log out")
            onClicked: panel.logoutRequested()
        }
    }

    Column {
        objectName: "helpPage"
        visible: panel.page === DashboardSidebarController.Page.HELP && !panel.subPageShown
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
        Text {
            text: qsTr("Help")
            color: palette.neutralLightest
            font.pixelSize: 18
            font.bold: true
        }
        Repeater {
            model: panel.helpPages
            delegate: ItemDelegate {
                objectName: modelData.name
                width: parent.width
                text: modelData.text + "  \u2197"
                onClicked: Qt.openUrlExternally(modelData.url)
            }
        }
        Text {
            objectName: "noHelpPages"
            width: parent.width
            visible: panel.helpPages.length === 0
            text: qsTr("This build offers no help pages.")
            wrapMode: Text.Wrap
            color: palette.neutralLight
        }
    }

    Column {
        objectName: "projectPage"
        visible: panel.page === DashboardSidebarController.Page.PROJECT && !panel.subPageShown
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
        Item {
            width: parent.width
            height: Math.max(projectTitle.implicitHeight, closeProjectPage.height)
            Text {
                id: projectTitle
                objectName: "projectPageTitle"
                anchors { left: parent.left; right: closeProjectPage.left; verticalCenter: parent.verticalCenter }
                text: panel.selectedProject ? panel.selectedProject.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: palette.neutralLightest
                font.pixelSize: 18
                font.bold: true
            }
            ToolButton {
                id: closeProjectPage
                objectName: "projectPageCloseButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: "\u2715"
                onClicked: panel.sidebar.close()
            }
        }
        Text {
            width: parent.width
            text: panel.selectedProject ? panel.selectedProject.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: palette.neutralLight
        }
        Text {
            text: qsTr("Export")
            color: palette.neutralLight
        }
        ProjectExport.ProjectCopyEntries {
            width: parent.width
            projectId: panel.selectedProject ? panel.selectedProject.id : ""
            projectName: panel.selectedProject ? panel.selectedProject.title : ""
            projects: panel.services ? panel.services.projects : null
            settings: panel.services ? panel.services.settings : null
            mapWording: panel.services !== null && panel.services.capabilities.mapWording
        }
    }

    Item {
        objectName: "subPage"
        visible: panel.subPageShown
        anchors.fill: parent
        anchors.margins: 16

        ToolButton {
            id: backButton
            objectName: "subPageBackButton"
            text: "\u2039 " + qsTr("Back")
            onClicked: panel.sidebar.back()
        }
        Flickable {
            anchors { left: parent.left; right: parent.right; top: backButton.bottom; bottom: parent.bottom }
            contentHeight: subPageLoader.item ? subPageLoader.item.height : 0
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Loader {
                id: subPageLoader
                objectName: "subPageLoader"
                width: parent.width
                active: panel.subPageShown
                readonly property url page: active && panel.sidebar ? panel.sidebar.subContentUrl : ""
                // Every sub-page is made with the services' page inputs and the
                // signed-in user, and declares those it uses.
                function load() {
                    if (String(page) === "") {
                        source = ""
                        return
                    }
                    const inputs = panel.services ? panel.services.pageInputs() : {}
                    inputs.userId = panel.userId
                    setSource(page, inputs)
                }
                onPageChanged: load()
                Component.onCompleted: load()
                Connections {
                    target: panel
                    function onServicesChanged() { subPageLoader.load() }
                    function onUserIdChanged() { subPageLoader.load() }
                }
                onLoaded: item.width = Qt.binding(function() { return subPageLoader.width })
            }
        }
    }
}
