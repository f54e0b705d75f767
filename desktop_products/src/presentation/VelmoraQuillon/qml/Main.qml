// The application's one window: the splash screen until the first page is
// chosen, the page the page service names, the overlays over it (notices
// among them, modal in the middle), and along the bottom the global
// progress. The window alone reads AppManager (the facade); it makes the
// pages, overlays and dialogs with the properties of its `services`
// (Services.pageInputs), of which each declares, by type and required where
// it cannot do without, those it uses.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "qrc:/overlay"
import "qrc:/qml" as Bars

ApplicationWindow {
    id: window

    readonly property ApplicationFacade app: typeof AppManager !== "undefined" ? AppManager : null
    // What every page, overlay and dialog may take, each service by its one
    // name; the edition's capabilities among them.
    readonly property Services services: app ? app.services : null
    readonly property Product product: services ? services.product : null
    readonly property NotificationWindowBackend notices: services ? services.notificationWindowBackend : null
    readonly property bool noticeShown: notices !== null && notices.visible
    // The splash covers the window from the start until the first page is
    // reached or a notice has to be read, and again while the application
    // waits for its background work before quitting.
    property bool splashShown: true
    property bool quitting: false

    objectName: "mainWindow"
    title: product ? product.name : ""
    width: 1280
    height: 800
    minimumWidth: 1024
    minimumHeight: 640
    visible: true
    color: quitting ? "transparent" : palette.neutralDarkest
    Material.theme: Material.Dark
    Material.accent: palette.primaryBlue

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    // A notice hides the splash; once answered, the keys go back to the page.
    onNoticeShownChanged: {
        if (noticeShown)
            splashShown = false
        else if (pageLoader.item)
            pageLoader.item.forceActiveFocus()
    }

    // The window is never closed directly: the application decides, after
    // asking about an open project, and quits on its own.
    onClosing: {
        if (app === null)
            return
        close.accepted = false
        app.askCloseApplication()
    }

    Connections {
        target: window.app ? window.app.pages : null
        function onFirstPageReached() { window.splashShown = false }
    }
    Connections {
        target: window.app
        function onShowSplashScreen() {
            window.quitting = true
            window.splashShown = true
        }
    }

    FocusScope {
        id: content
        objectName: "content"
        anchors.fill: parent
        focus: true
        visible: !window.quitting

        // Escape leaves the innermost mode, unless an item under the focus
        // took the key first.
        Keys.onEscapePressed: if (window.app) window.app.exitCurrentMode()

        // A page that declares its own size (the sign-in cards) keeps it and
        // is centred; any other page fills the area.
        Item {
            id: pageArea
            objectName: "pageArea"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bottomBar.top }
            focus: true

            Loader {
                id: pageLoader
                objectName: "pageLoader"
                property bool centred: false
                readonly property string pageSource: window.app ? window.app.pages.currentPageSource : ""
                x: centred ? Math.round((pageArea.width - width) / 2) : 0
                y: centred ? Math.round((pageArea.height - height) / 2) : 0
                focus: true
                function load() {
                    if (pageSource === "")
                        source = ""
                    else
                        setSource(pageSource, window.services ? window.services.pageInputs() : {})
                }
                onPageSourceChanged: load()
                Component.onCompleted: load()
                onLoaded: {
                    centred = item.width > 0 && item.height > 0
                    if (!centred) {
                        item.width = Qt.binding(function() { return pageArea.width })
                        item.height = Qt.binding(function() { return pageArea.height })
                    }
                    item.forceActiveFocus()
                }
            }

            // What a page asks for by its signals.
            Connections {
                target: pageLoader.item
                ignoreUnknownSignals: true
                function onProjectOpenRequested(projectId) {
                    window.app.projects.loadProject(projectId, ApplicationEnum.ProjectType.STORAGE_DOCUMENT,
                                                    ApplicationEnum.ProjectState.DEFAULT)
                }
                function onNewProjectRequested() {
                    window.app.projects.createEmptyProject(ApplicationEnum.ProjectGroupType.NONE, "")
                }
                function onGettingStartedRequested() {
                    window.app.pages.currentPage = ApplicationEnum.ApplicationPage.GETTING_STARTED
                }
                function onLogoutRequested() { window.app.loginController.logout() }
            }
        }

        Column {
            id: bottomBar
            objectName: "bottomBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

            Bars.GlobalProgressBar {
                objectName: "globalProgress"
                width: parent.width
                backend: window.app ? window.app.progressBackend : null
            }
        }

        OverlayHost {
            objectName: "overlayHost"
            anchors.fill: parent
            controller: window.app ? window.app.overlayController : null
            project: window.app ? window.app.currentProject : null
            services: window.services ? window.services.pageInputs() : ({})
            dialogParent: window.contentItem
            notificationVisible: window.noticeShown
        }
    }

    Rectangle {
        id: splash
        objectName: "splashScreen"
        anchors.fill: parent
        visible: window.splashShown
        color: window.quitting ? "transparent" : palette.neutralDarkest

        Column {
            anchors.centerIn: parent
            spacing: 24
            Image {
                objectName: "splashLogo"
                anchors.horizontalCenter: parent.horizontalCenter
                source: window.product ? window.product.logoTextVerticalPath : ""
                sourceSize.width: 220
                fillMode: Image.PreserveAspectFit
            }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: splash.visible
            }
        }
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
    }

}
