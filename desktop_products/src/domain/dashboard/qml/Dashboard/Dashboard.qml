// The start page: the demo datasets, the project cards (in one section, or
// one section per group value and one for the cards without a group), the
// sort menu, the grouping menu in the agriculture edition, a newer release
// when one is available, and the sidebar
// with its settings, help and project pages. It binds to `dashboard`, the
// application's Dashboard service; the host opens projects, the new-project
// flow and the logout on the signals below. The agriculture edition creates
// a project from its trailing card; the emergency edition, which has no such
// card, from its "New map" button through the getting-started panel.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: root

    property Dashboard dashboard: null
    property bool projectGroups: false
    property bool dashboardNewProjectCard: false
    // The application's services, for the sidebar and its settings menus,
    // and the login service of the signed-in user.
    property Services services: null
    property LoginManager loginController: null
    // Renaming and deleting a card's project: the projects service, and the
    // application for its overlay controller, which shows the rename dialog.
    property ApplicationProjectsService projects: null
    property OverlayController overlayController: null
    // The edition, for the newer release the sign-in found.
    property Product product: null
    readonly property string newerRelease: product ? product.availableNewVersion : ""
    readonly property DashboardBackend backend: dashboard ? dashboard.dashboardBackend : null
    readonly property DashboardSidebarController sidebar: dashboard ? dashboard.dashboardSidebarController : null
    readonly property bool grouped: backend !== null && backend.projectGroupModel !== null
    readonly property MeasurementSystemHelper measurementSystem: services ? services.measurementSystem : null
    // The edition calls annotations markers.
    readonly property bool markerWording: services !== null && services.capabilities.mapWording

    signal projectOpenRequested(string projectId)
    signal newProjectRequested()
    signal gettingStartedRequested()
    signal logoutRequested()
    signal cameraParametersFileDialogRequested()

    objectName: "dashboardPage"
    color: palette.neutralDarkest
    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue

    DarkPalette { id: palette }

    // The scroll position survives a refill of the cards.
    property real keptContentY: 0
    Connections {
        target: root.backend
        function onProjectsAboutToBeSet() { root.keptContentY = cardsView.contentY }
        function onProjectsSet() { cardsView.contentY = root.keptContentY }
    }

    function cardClicked(id, isPlaceholder) {
        if (isPlaceholder) {
            newProjectRequested()
            return
        }
        backend.projectsModel.setSelectedId(id)
        projectOpenRequested(id)
    }

    // The sidebar shows the page of the card's project; shown on another
    // project's page, it stays and follows the selection.
    function showProjectPage(id) {
        const shownOnProjectPage = sidebar.shown
                                   && sidebar.page === DashboardSidebarController.Page.PROJECT
        backend.projectsModel.setSelectedId(id)
        if (!shownOnProjectPage)
            sidebar.toggle(DashboardSidebarController.Page.PROJECT)
    }

    function renameProject(id, title) {
        if (overlayController !== null)
            overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.RENAME_PROJECT,
                                             { "projectId": id, "currentName": title })
    }

    function deleteProject(id, title) {
        if (projects !== null)
            projects.askDeleteProject(id, title)
    }

    Row {
        id: header
        x: 24
        y: 16
        height: 40
        spacing: 12

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Projects")
            color: palette.neutralLightest
            font.pixelSize: 20
            font.bold: true
        }
        ComboBox {
            id: sortMenu
            objectName: "sortMenu"
            // Wide enough for its longest entry in the language shown.
            width: Math.max(200, Math.ceil(widestEntry(model)) + leftPadding + rightPadding
                                 + (indicator ? indicator.width : 0) + 24)
            FontMetrics { id: sortMenuFont; font: sortMenu.font }
            function widestEntry(entries) {
                var widest = 0
                for (var i = 0; i < entries.length; ++i)
                    widest = Math.max(widest, sortMenuFont.advanceWidth(entries[i]))
                return widest
            }
            enabled: root.backend !== null
            model: root.backend ? root.backend.projectSortOptions : []
            currentIndex: root.backend ? root.backend.projectSortOption : -1
            // A new list (another language) resets the box; the choice stays.
            onModelChanged: currentIndex = Qt.binding(function() {
                return root.backend ? root.backend.projectSortOption : -1 })
            onActivated: root.backend.projectSortOption = index
        }
        ComboBox {
            objectName: "groupingMenu"
            visible: root.projectGroups
            width: 200
            enabled: root.backend !== null
            model: root.backend ? root.backend.projectGroups : []
            currentIndex: root.backend ? root.backend.projectGroup : -1
            onModelChanged: currentIndex = Qt.binding(function() {
                return root.backend ? root.backend.projectGroup : -1 })
            onActivated: root.backend.projectGroup = index
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 16
        spacing: 8
        Label {
            objectName: "newVersionNotice"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.newerRelease !== ""
            text: qsTr("Version %1 is available").arg(root.newerRelease)
            textFormat: Text.PlainText
            color: palette.primaryBlue
            font.bold: true
        }
        Button {
            objectName: "newMapButton"
            visible: !root.dashboardNewProjectCard
            highlighted: true
            text: qsTr("New map")
            enabled: root.dashboard !== null && root.dashboard.canInteractWithProjects
            onClicked: root.gettingStartedRequested()
        }
        Button {
            objectName: "settingsButton"
            text: qsTr("Settings")
            enabled: root.sidebar !== null
            onClicked: root.sidebar.toggle(DashboardSidebarController.Page.SETTINGS)
        }
        Button {
            objectName: "helpButton"
            text: qsTr("Help")
            enabled: root.sidebar !== null
            onClicked: root.sidebar.toggle(DashboardSidebarController.Page.HELP)
        }
    }

    Flickable {
        id: cardsView
        objectName: "cardsView"
        anchors.fill: parent
        anchors.topMargin: 72
        anchors.leftMargin: 24
        anchors.rightMargin: sidebarPanel.visible ? sidebarPanel.width + 24 : 24
        contentHeight: sections.height + 24
        clip: true
        enabled: root.dashboard !== null && root.dashboard.canInteractWithProjects
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sections
            width: cardsView.width
            spacing: 20

            CardSection {
                objectName: "demoSection"
                width: parent.width
                title: qsTr("Demo datasets")
                collapsed: root.backend !== null && root.backend.demoCollapsed
                onCollapseToggled: root.backend.demoCollapsed = !collapsed
                // Only datasets the build names an address for are offered.
                visible: root.backend !== null && demoCards.offered > 0
                // The demo cards are not project cards: their own delegate.
                cards: null
                Flow {
                    visible: !parent.collapsed
                    width: parent.width
                    spacing: 12
                    Repeater {
                        id: demoCards
                        // The cards with an address; a card's address stays
                        // as long as the card.
                        property int offered: 0
                        onItemAdded: if (item.hasLink) ++offered
                        onItemRemoved: if (item.hasLink) --offered
                        model: root.backend ? root.backend.projectsDemoModel : null
                        delegate: Rectangle {
                            objectName: "demoCard"
                            readonly property bool hasLink: model.link.length > 0
                            visible: hasLink
                            width: 200
                            // Taller where a language's title takes two lines.
                            height: Math.max(72, demoText.implicitHeight + 20)
                            radius: 4
                            color: palette.neutralDarker
                            border.color: palette.neutralAlmostDark
                            Column {
                                id: demoText
                                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
                                spacing: 4
                                Text {
                                    width: parent.width
                                    text: model.title
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    color: palette.neutralLightest
                                    font.bold: true
                                }
                                Text {
                                    width: parent.width
                                    text: model.description
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    color: palette.neutralLight
                                    font.pixelSize: 11
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: Qt.openUrlExternally(model.link)
                            }
                        }
                    }
                }
            }

            CardSection {
                objectName: "projectsSection"
                visible: !root.grouped
                width: parent.width
                title: qsTr("All projects")
                cards: root.backend ? root.backend.projectsFilterModel : null
                selection: root.backend ? root.backend.projectsModel : null
                measurementSystem: root.measurementSystem
                markerWording: root.markerWording
                collapsed: root.backend !== null && root.backend.projectsCollapsed
                onCollapseToggled: root.backend.projectsCollapsed = !collapsed
                onCardClicked: root.cardClicked(id, isPlaceholder)
                onCardPageRequested: root.showProjectPage(projectId)
                onCardRenameRequested: root.renameProject(projectId, projectName)
                onCardDeleteRequested: root.deleteProject(projectId, projectName)
            }

            Repeater {
                model: root.grouped ? root.backend.projectGroupModel : null
                delegate: CardSection {
                    objectName: "groupSection_" + model.value
                    width: sections.width
                    title: model.value
                    showEmpty: false
                    cards: root.backend.getProjectGroupFilterModel(model.value)
                    selection: root.backend.projectsModel
                    measurementSystem: root.measurementSystem
                    markerWording: root.markerWording
                    collapsed: model.collapsed
                    onCollapseToggled: model.collapsed = !collapsed
                    onCardClicked: root.cardClicked(id, isPlaceholder)
                    onCardPageRequested: root.showProjectPage(projectId)
                    onCardRenameRequested: root.renameProject(projectId, projectName)
                    onCardDeleteRequested: root.deleteProject(projectId, projectName)
                }
            }

            CardSection {
                objectName: "ungroupedSection"
                visible: root.grouped && cards !== null && cards.hasNonInvalidItems
                width: parent.width
                title: qsTr("Without group")
                cards: root.grouped ? root.backend.getProjectGroupFilterModel("") : null
                selection: root.backend ? root.backend.projectsModel : null
                measurementSystem: root.measurementSystem
                markerWording: root.markerWording
                collapsed: root.backend !== null && root.backend.ungroupedCollapsed
                onCollapseToggled: root.backend.ungroupedCollapsed = !collapsed
                onCardClicked: root.cardClicked(id, isPlaceholder)
                onCardPageRequested: root.showProjectPage(projectId)
                onCardRenameRequested: root.renameProject(projectId, projectName)
                onCardDeleteRequested: root.deleteProject(projectId, projectName)
            }
        }
    }

    DashboardSidebar {
        id: sidebarPanel
        objectName: "dashboardSidebar"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 64
        width: 340
        services: root.services
        userId: root.loginController ? root.loginController.userId : ""
        visible: root.sidebar !== null && root.sidebar.shown
        onLogoutRequested: root.logoutRequested()
        onCameraParametersFileDialogRequested: root.cameraParametersFileDialogRequested()
    }
}
