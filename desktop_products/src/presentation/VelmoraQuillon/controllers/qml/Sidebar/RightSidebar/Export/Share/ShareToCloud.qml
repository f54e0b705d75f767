// The share page of the project's right sidebar: the layers to upload (each
// box with the name of the layer it stands for), the image scale with the
// approximate upload size, the cloud project's name and the upload. The back
// action returns to the layer export page, the history row opens the share
// history; both go through the sidebar controller the sidebar frame hands to
// its pages.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import "qrc:/OstWidgets" as Ost
import "qrc:/sharetocloud"

Page {
    id: root

    required property Project project
    required property BusyStateController busyStateController
    required property ProgressService progressService
    required property NotificationService notificationService
    // The application's recorder of usage events.
    required property MixpanelRecorder usageEvents
    required property CloudAPIProviderInterface apiProvider
    required property AuthenticationProviderInterface authProvider
    required property ProjectRightSidebarController sidebarController
    readonly property alias controller: shareController

    readonly property string trimmedName: nameField.text.trim()
    readonly property bool nameValid: Misc.validFileOrFolderName(trimmedName, Misc.SEPARATOR_ONLY)
    readonly property bool canUpload: shareController.isOnline && trimmedName !== "" && nameValid
                                      && (visualBox.checked || elevationBox.checked)

    function showContent(content) {
        sidebarController.setSidebarContent(content)
    }

    objectName: "shareToCloudPage"
    focus: true
    Keys.onEscapePressed: showContent(ApplicationEnum.SidebarContent.EXPORT_LAYERS)

    ShareToCloudController {
        id: shareController
        project: root.project
        busyStateController: root.busyStateController
        progressService: root.progressService
        notificationService: root.notificationService
        usageEvents: root.usageEvents
        apiProvider: root.apiProvider
        authProvider: root.authProvider
        onUploadFinished: linkPopup.showTripleLinksAndProject(privateLink, publicLink,
                                                              editableLink, projectName)
        onProjectNameChanged: if (nameField.text.trim() !== projectName) nameField.text = projectName
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "shareBackButton"
                text: "\u2039"
                font.pixelSize: 22
                onClicked: root.showContent(ApplicationEnum.SidebarContent.EXPORT_LAYERS)
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Share to Brenmark")
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 8

            ItemDelegate {
                objectName: "shareHistoryRow"
                Layout.fillWidth: true
                text: qsTr("Share history")
                enabled: shareController.isOnline
                onClicked: root.showContent(ApplicationEnum.SidebarContent.SHARE_HISTORY)
            }

            Label {
                Layout.leftMargin: 12
                text: qsTr("Select layers")
                font.bold: true
            }
            // A box without its layer says why it takes no tick.
            Ost.OstDisabledReason {
                Layout.leftMargin: 12
                reason: qsTr("There is no visual layer yet")

                CheckBox {
                    id: visualBox
                    objectName: "visualBox"
                    width: parent.width
                    text: qsTr("Visual")
                    enabled: shareController.containsVisualLayer
                    onToggled: shareController.visualLayerSelected = checked
                }
            }
            Label {
                objectName: "visualLayerName"
                Layout.fillWidth: true
                Layout.leftMargin: 44
                visible: shareController.visualLayer !== null
                text: visible ? shareController.visualLayer.displayName : ""
                Layout.topMargin: -8  // right under its box
                elide: Text.ElideRight
                opacity: 0.7
            }
            Ost.OstDisabledReason {
                Layout.leftMargin: 12
                reason: qsTr("There is no elevation layer yet")

                CheckBox {
                    id: elevationBox
                    objectName: "elevationBox"
                    width: parent.width
                    text: qsTr("Elevation")
                    enabled: shareController.containsElevationLayer
                    onToggled: shareController.elevationLayerSelected = checked
                }
            }
            Label {
                objectName: "elevationLayerName"
                Layout.fillWidth: true
                Layout.leftMargin: 44
                visible: shareController.elevationLayer !== null
                text: visible ? shareController.elevationLayer.displayName : ""
                Layout.topMargin: -8  // right under its box
                elide: Text.ElideRight
                opacity: 0.7
            }
            Ost.OstDisabledReason {
                Layout.leftMargin: 12
                reason: shareController.containsMarkers ? "" : qsTr("There are no markers yet")

                CheckBox {
                    objectName: "markersBox"
                    width: parent.width
                    text: qsTr("Markers")
                    enabled: shareController.containsMarkers && (visualBox.checked || elevationBox.checked)
                    onToggled: shareController.markersSelected = checked
                }
            }

            Label {
                objectName: "onlineText"
                Layout.fillWidth: true
                Layout.margins: 12
                visible: shareController.isOnline
                wrapMode: Text.WordWrap
                text: qsTr("Selected layers will be uploaded to Brenmark and displayed once processed. The project link will be available immediately. You can manage the uploaded data and sharing permissions from within Brenmark.")
            }
            RowLayout {
                objectName: "offlineWarning"
                Layout.fillWidth: true
                Layout.margins: 12
                visible: !shareController.isOnline
                spacing: 8
                Label {
                    Layout.alignment: Qt.AlignTop
                    text: "\u26A0"
                    color: "#c62828"
                    font.pixelSize: 18
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: qsTr("No internet connection.") + "\n\n"
                          + qsTr("Please check your network settings and try again.")
                }
            }

            Label {
                Layout.leftMargin: 12
                text: qsTr("Image scale")
                font.bold: true
            }
            RowLayout {
                Layout.leftMargin: 12
                enabled: shareController.isOnline
                spacing: 0
                Repeater {
                    model: [qsTr("25%"), qsTr("50%"), qsTr("100%")]
                    delegate: Button {
                        objectName: "scaleButton" + index
                        text: modelData
                        checkable: true
                        autoExclusive: true
                        checked: shareController.scale === index
                        onClicked: shareController.scale = index
                    }
                }
            }
            Label {
                objectName: "uploadSize"
                Layout.leftMargin: 12
                // No estimate is below a mebibyte: 0 means none is known yet.
                text: qsTr("Upload size (approx.):") + " "
                      + (shareController.estimatedFileSize < 1
                         ? qsTr("Calculating…")
                         : "~" + Misc.formattedDataSize(shareController.estimatedFileSize))
            }

            TextField {
                id: nameField
                objectName: "projectNameField"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                enabled: shareController.isOnline
                maximumLength: 100
                placeholderText: qsTr("Max. 100 characters")
                // Computed here: the page's bindings on the text may not have followed yet.
                onTextEdited: {
                    const name = text.trim()
                    if (Misc.validFileOrFolderName(name, Misc.SEPARATOR_ONLY))
                        shareController.projectName = name
                }
            }
            Label {
                objectName: "projectNameError"
                Layout.leftMargin: 12
                visible: text !== ""
                color: "#c62828"
                text: !root.nameValid ? Misc.textFieldInvalidChars(Misc.SEPARATOR_ONLY)
                                      : root.trimmedName.length >= 100
                                        ? qsTr("Max. 100 characters allowed") : ""
            }
            Label {
                Layout.leftMargin: 12
                font.italic: true
                text: qsTr("Project name on Brenmark")
            }

            Button {
                objectName: "uploadButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                text: qsTr("Upload")
                enabled: root.canUpload
                onClicked: shareController.doUpload()
            }
            // Room under the button, within what the page scrolls.
            Item { Layout.preferredHeight: 12 }
        }
    }

    UploadFinishPopup {
        id: linkPopup
        objectName: "shareLinkPopup"
        height: 400
        onClosed: root.showContent(ApplicationEnum.SidebarContent.SHARE_HISTORY)
    }
}
