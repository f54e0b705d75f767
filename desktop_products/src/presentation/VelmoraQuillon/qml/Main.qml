// The application's one window: the splash screen until the first page is
// chosen, the page the page service names, the overlays over it (notices
// among them, modal in the middle), and along the bottom the global progress
// and the status strip. Everything is reached through AppManager (the
// facade).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Window 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

ApplicationWindow {
    id: window

    readonly property QtObject app: typeof AppManager !== "undefined" ? AppManager : null
    readonly property QtObject product: app ? app.product : null
    readonly property QtObject notices: app ? app.notificationWindowBackend : null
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
                x: centred ? Math.round((pageArea.width - width) / 2) : 0
                y: centred ? Math.round((pageArea.height - height) / 2) : 0
                focus: true
                source: window.app ? window.app.pages.currentPageSource : ""
                onLoaded: {
                    centred = item.width > 0 && item.height > 0
                    if (!centred) {
                        item.width = Qt.binding(function() { return pageArea.width })
                        item.height = Qt.binding(function() { return pageArea.height })
                    }
                    window.wirePage(item)
                }
            }
        }

        Column {
            id: bottomBar
            objectName: "bottomBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

            Loader {
                objectName: "globalProgress"
                width: parent.width
                source: "qrc:/qml/GlobalProgressBar.qml"
                onLoaded: {
                    item.width = Qt.binding(function() { return width })
                    item.backend = Qt.binding(function() { return window.app ? window.app.progressBackend : null })
                }
                height: item && item.visible ? item.implicitHeight : 0
            }
        }

        Loader {
            objectName: "statusStrip"
            anchors { right: parent.right; bottom: bottomBar.top; margins: 12 }
            readonly property QtObject backend: window.app && window.app.statusMessageWindowBackend !== undefined
                                                ? window.app.statusMessageWindowBackend : null
            active: backend !== null
            source: "qrc:/qml/StatusMessageWindow.qml"
            onLoaded: item.backend = Qt.binding(function() { return backend })
        }

        Loader {
            objectName: "overlayHost"
            anchors.fill: parent
            source: "qrc:/overlay/OverlayHost.qml"
            onLoaded: {
                item.controller = Qt.binding(function() { return window.app ? window.app.overlayController : null })
                item.dialogParent = Qt.binding(function() { return window.contentItem })
                item.notificationVisible = Qt.binding(function() { return window.noticeShown })
            }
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

    // Hands each landed page the services it binds to; a page takes only the
    // properties it declares.
    function wirePage(page) {
        if (page === null || app === null)
            return
        const services = {
            "loginController": app.loginController,
            "localization": app.localizationService,
            "dashboard": app.dashboard,
            "settings": app.settings,
            "agricultureEdition": product ? product.isVelmoraOstrel : false,
            "app": app
        }
        for (const name in services) {
            if (name in page)
                page[name] = services[name]
        }
        if (page.projectOpenRequested !== undefined) {
            page.projectOpenRequested.connect(function(projectId) {
                app.projects.loadProject(projectId, ApplicationEnum.ProjectType.STORAGE_DOCUMENT,
                                      ApplicationEnum.ProjectState.DEFAULT)
            })
        }
        if (page.newProjectRequested !== undefined)
            page.newProjectRequested.connect(function() { app.projects.createEmptyProject(ApplicationEnum.ProjectGroupType.NONE, "") })
        if (page.logoutRequested !== undefined)
            page.logoutRequested.connect(function() { app.loginController.logout() })
        page.forceActiveFocus()
    }
}
