// The "PDF report" panel of the export sidebar: standard or customised
// report, the layers, markers, basemap and paper size, and the export. The
// report is written in the background; the progress bar shows it. In the
// agriculture edition the user checks the layers of the report (the
// selected one at first) and the annotation colours whose annotations it
// shows, among the colours the checked layers' annotations have.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/OstWidgets" as Ost
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "../../../../AppWidgets"
import ".."

Pane {
    id: panel

    required property Project project
    // The right sidebar's controller, through which the page's header
    // leads back to the export menu.
    required property ProjectSidebarController sidebarController
    required property BusyStateController busyStateController
    required property ProgressService progressService
    required property NotificationService notificationService
    // The application's recorder of usage events.
    required property MixpanelRecorder usageEvents
    // The application's settings service: the folder export dialogs open in.
    required property ApplicationSettingsService settings
    property MapService mapService: null
    property LocalizationService localization: null
    // The signed-in user, whose contact details customised reports carry.
    property SignedInUserInterface loginController: null
    readonly property string userId: loginController ? loginController.userId : ""
    readonly property alias controller: pdf
    property bool exportStartsFromSelectedLayer: false
    property bool reportAnnotationsByColour: false
    readonly property var reportLayers: pdf.layersToExportModel
    // Bumped when the checked layers change: the colours on offer follow.
    property int colourRevision: 0

    function refreshColours() {
        pdf.calculateAnnotationsByColor()
        colourRevision++
    }

    objectName: "exportPdfOptions"
    implicitWidth: 300

    ExportPdfController {
        id: pdf
        objectName: "exportPdfController"
        controlAnnotationDisplayState: true
        project: panel.project
        busyStateController: panel.busyStateController
        progressService: panel.progressService
        notificationService: panel.notificationService
        usageEvents: panel.usageEvents
        mapService: panel.mapService
        localizationService: panel.localization
    }

    StyleAnnotation { id: annotationStyle }

    Component.onCompleted: {
        if (exportStartsFromSelectedLayer && pdf.initialSelectedLayerIndex >= 0) {
            reportLayers.setItemChecked(pdf.initialSelectedLayerIndex, true)
            refreshColours()
        }
    }

    // With many layers the options are taller than the sidebar: they scroll,
    // down to the export button.
    Flickable {
        id: scroller
        objectName: "pdfOptionsScroller"
        anchors.fill: parent
        // The laid-out height: the contact-details hint wraps to the width,
        // so the implicit height changes while the layout settles.
        contentHeight: options.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Shown while the content is cut, so that more is seen to follow, and
        // not at all while it all shows (the size is 0 until the view is laid out).
        ScrollBar.vertical: ScrollBar {
            id: scrollBar
            policy: ScrollBar.AlwaysOn
            visible: size > 0 && size < 1
        }

        ColumnLayout {
            id: options
            // Beside the bar, which then covers no control. The room is kept
            // while the bar hides: the column's height, which the width sets
            // by wrapping the hint, decides whether the bar shows.
            width: scroller.width - scrollBar.width
            spacing: 8

            ExportPageHeader {
                sidebarController: panel.sidebarController
                title: qsTr("PDF report")
            }
            Label { text: qsTr("Select options") }

            ExportCustomizedPdfToggle {
                Layout.fillWidth: true
                userId: panel.userId
                appLocalDataFolder: panel.settings ? panel.settings.appLocalDataFolder : ""
                onCustomizedToggled: pdf.setUseCustomizedContactDetails(customized)
            }

            ExportLayersSelection {
                Layout.fillWidth: true
                visible: !panel.exportStartsFromSelectedLayer
                controller: pdf
            }

            Label {
                visible: panel.exportStartsFromSelectedLayer
                text: qsTr("Layers")
            }
            Repeater {
                model: panel.exportStartsFromSelectedLayer ? panel.reportLayers : null
                delegate: CheckBox {
                    objectName: "reportLayer" + index
                    Layout.fillWidth: true
                    text: model.name
                    checked: model.checked
                    onToggled: {
                        panel.reportLayers.setItemChecked(index, checked)
                        panel.refreshColours()
                    }
                }
            }

            Label {
                visible: panel.reportAnnotationsByColour && panel.colourRevision >= 0
                         && annotationStyle.colorList.some(function(colour) {
                             return pdf.hasAnnotationsWithColor(colour) })
                text: qsTr("Annotations of these colours")
            }
            Repeater {
                id: colourChoices
                model: panel.reportAnnotationsByColour ? annotationStyle.colorObjectsList : []
                delegate: CheckBox {
                    objectName: "reportColour" + index
                    Layout.fillWidth: true
                    text: modelData.colorNameTitleCase
                    visible: panel.colourRevision >= 0 && pdf.hasAnnotationsWithColor(modelData.color)
                    onToggled: pdf.setIncludeAnnotations(checked, modelData.color)
                    indicator: Rectangle {
                        x: parent.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 18
                        implicitHeight: 18
                        radius: 3
                        color: parent.checked ? modelData.color : "transparent"
                        border.color: modelData.color
                        border.width: 2
                    }
                }
            }

            Ost.OstDisabledReason {
                visible: !panel.reportAnnotationsByColour
                reason: qsTr("There are no markers yet")

                CheckBox {
                    objectName: "includeMarkers"
                    width: parent.width
                    text: qsTr("Include markers")
                    enabled: pdf.hasAnnotations
                    checked: pdf.includeAnnotations
                    onToggled: pdf.setIncludeAnnotations(checked)
                }
            }
            CheckBox {
                objectName: "includeBasemap"
                text: qsTr("Include basemap")
                checked: pdf.includeBasemap
                onToggled: pdf.setIncludeBasemap(checked)
            }

            Label { text: qsTr("Paper size") }
            ComboBox {
                objectName: "paperSize"
                Layout.fillWidth: true
                textRole: "text"
                // application::exports::PaperSize
                model: [{ text: "A4", value: 0 }, { text: "Letter", value: 2 }]
                onActivated: pdf.setPaperSize(model[index].value)
            }

            Button {
                objectName: "pdfExport"
                Layout.fillWidth: true
                text: qsTr("Export")
                enabled: panel.project !== null && !pdf.exporting
                         && (!panel.exportStartsFromSelectedLayer || panel.reportLayers.numberOfCheckedItems > 0)
                onClicked: destination.open()
            }
        }
    }

    Ost.OstFolderMemoryFileDialog {
        id: destination
        settings: panel.settings
        title: qsTr("Save PDF report")
        selectExisting: false
        nameFilters: [qsTr("PDF document (*.pdf)")]
        onAccepted: if (panel.project) pdf.doExport(fileUrl)
    }
}
