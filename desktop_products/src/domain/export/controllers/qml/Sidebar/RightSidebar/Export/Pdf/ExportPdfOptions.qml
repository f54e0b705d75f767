// The "PDF report" panel of the export sidebar: standard or customised
// report, the layers, markers, basemap and paper size, and the export. The
// report is written in the background; the progress bar shows it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/OstWidgets" as Ost
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import "../../../../AppWidgets"

Pane {
    id: panel

    property var currentProject: null
    // The application's settings service: the folder export dialogs open in.
    property var settings: null
    property var mapService: null
    property var localizationService: null
    // The signed-in user, whose contact details customised reports carry.
    property QtObject loginController: null
    readonly property string userId: loginController ? loginController.userId : ""
    readonly property alias controller: pdf

    objectName: "exportPdfOptions"
    implicitWidth: 300

    ExportPdfController {
        id: pdf
        objectName: "exportPdfController"
        controlAnnotationDisplayState: true
        project: panel.currentProject
        mapService: panel.mapService
        localizationService: panel.localizationService
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            text: qsTr("PDF report")
            font.bold: true
            font.pointSize: 14
        }
        Label { text: qsTr("Select options") }

        ExportCustomizedPdfToggle {
            Layout.fillWidth: true
            userId: panel.userId
            onCustomizedToggled: pdf.setUseCustomizedContactDetails(customized)
        }

        ExportLayersSelection {
            Layout.fillWidth: true
            controller: pdf
        }

        CheckBox {
            objectName: "includeMarkers"
            text: qsTr("Include markers")
            enabled: pdf.hasAnnotations
            checked: pdf.includeAnnotations
            onToggled: pdf.setIncludeAnnotations(checked)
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
            enabled: panel.currentProject !== null && !pdf.exporting
            onClicked: destination.open()
        }

        Item { Layout.fillHeight: true }
    }

    Ost.OstFolderMemoryFileDialog {
        id: destination
        settings: panel.settings
        title: qsTr("Save PDF report")
        selectExisting: false
        nameFilters: [qsTr("PDF document (*.pdf)")]
        onAccepted: if (panel.currentProject) pdf.doExport(fileUrl)
    }
}
