// The export menu of the right sidebar: one entry per kind of export, each
// opening its options page in the sidebar, and the copies of the whole
// project and of its logs, which go straight to a folder chooser. The
// annotation export needs a layer with annotations; the boundary export, only
// in the agriculture edition, a boundary or obstacle; zones are the
// agriculture edition's. A disabled entry tells why in its tool tip.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/OstWidgets" as Ost
import "qrc:/ProjectExport" as ProjectExport
import com.velmora.Backend 1.0

Pane {
    id: menu

    required property Project project
    // The right sidebar's controller: setSidebarContent(content) shows a page.
    required property ProjectRightSidebarController sidebarController
    required property bool fieldBoundaries
    required property bool managementZones
    // The edition calls its projects maps and its annotations markers.
    required property bool mapWording
    // Copies the stored project, with its data files, or its logs into a folder.
    required property ApplicationProjectsService projects
    // The application's settings service: the folder export dialogs open in.
    required property ApplicationSettingsService settings

    // application::SidebarContent.
    readonly property int exportLayersOptions: 11
    readonly property int exportBoundariesOptions: 13
    readonly property int exportAnnotationsOptions: 14
    readonly property int exportCsvOptions: 15
    readonly property int exportSnapshotOptions: 16
    readonly property int exportPdfOptions: 17
    readonly property int exportZonationsOptions: 18
    readonly property int shareToCloud: 22

    function open(content) {
        if (sidebarController) sidebarController.setSidebarContent(content)
    }

    objectName: "exportMenu"
    implicitWidth: 300

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            text: qsTr("Export")
            font.bold: true
            font.pointSize: 14
        }

        Repeater {
            model: [
                { name: "exportMenuLayers", text: qsTr("Layers"), content: menu.exportLayersOptions },
                { name: "exportMenuAnnotations",
                  text: menu.mapWording ? qsTr("Markers") : qsTr("Annotations"),
                  content: menu.exportAnnotationsOptions, needsAnnotations: true,
                  reason: menu.mapWording ? qsTr("There are no markers yet")
                                          : qsTr("There are no annotations yet") },
                { name: "exportMenuBoundaries", text: qsTr("Boundaries"),
                  content: menu.exportBoundariesOptions, needsBoundaries: true,
                  reason: qsTr("There are no boundaries yet") },
                { name: "exportMenuZones", text: qsTr("Zones"), content: menu.exportZonationsOptions,
                  needsZones: true },
                { name: "exportMenuCsv", text: qsTr("CSV statistics"), content: menu.exportCsvOptions },
                { name: "exportMenuSnapshot", text: qsTr("Snapshot"), content: menu.exportSnapshotOptions },
                { name: "exportMenuPdf", text: qsTr("PDF report"), content: menu.exportPdfOptions },
                { name: "exportMenuShare", text: qsTr("Share to Brenmark"), content: menu.shareToCloud }
            ]
            delegate: Ost.OstDisabledReason {
                Layout.fillWidth: true
                visible: (!modelData.needsBoundaries || menu.fieldBoundaries)
                         && (!modelData.needsZones || menu.managementZones)
                reason: modelData.reason || ""

                ItemDelegate {
                    objectName: modelData.name
                    width: parent.width
                    text: modelData.text
                    enabled: (!modelData.needsAnnotations
                              || (menu.project !== null && menu.project.annotatedLayersCount() > 0))
                             && (!modelData.needsBoundaries
                                 || (menu.fieldBoundaries && menu.project !== null
                                     && menu.project.boundaryModel.numBoundaries > 0))
                    onClicked: menu.open(modelData.content)
                }
            }
        }

        ProjectExport.ProjectCopyEntries {
            Layout.fillWidth: true
            projectId: menu.project ? menu.project.projectId : ""
            projectName: menu.project ? menu.project.projectName : ""
            projects: menu.projects
            settings: menu.settings
            mapWording: menu.mapWording
        }

        Item { Layout.fillHeight: true }
    }
}
