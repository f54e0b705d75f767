// "Processing options": the size limits of the orthomosaic, GPU use and
// blending of the current scan. The controls edit the controller's copies;
// "Apply" writes them into the scan's settings. "Cancel" and Escape close,
// and a dialog opened for a new processing first reports the options as not
// saved, which sends the project back to its import page.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Rectangle {
    id: root

    // As the overlay host gives them: the open project, whose processing
    // service holds the scan, and the user's units.
    required property Project project
    property MeasurementSystemHelper measurementSystem: null
    property ScanImagesBackend scanImagesBackend: project && project.customProperties && project.customProperties.processing
                                         ? project.customProperties.processing.scanImagesBackend : null
    // ProcessingSettings.NEW when the scan asks for the options, EDIT when the
    // import summary's button opens them (the host hands in the "mode" value
    // the dialog was asked for with); -1 when opened after the pre-processing
    // warnings, which ask without a mode.
    property int mode: -1
    // Converts the GSD between metres and the user's unit (cm/px or in/px).
    property MeasurementSystemHelper measurementSystemHelper: measurementSystem
    readonly property alias controller: optionsController
    readonly property real maxGsdInUserUnit: measurementSystemHelper
                                             ? measurementSystemHelper.gsdToValue(5.0) : 500

    signal closed()

    function apply() {
        optionsController.saveProcessingOptions()
        closed()
    }
    function cancel() {
        if (mode === ProcessingSettings.NEW) {
            optionsController.saveProcessingOptions(false)
        }
        closed()
    }

    objectName: "processingSettingsDialog"
    width: 600
    height: column.implicitHeight + 40
    radius: 6
    color: colors.neutralDarker
    border.color: colors.neutralAlmostDark
    Material.theme: Material.Dark
    Material.accent: colors.primaryBlue
    focus: true

    Keys.onEscapePressed: cancel()

    DarkPalette { id: colors }
    StyleFonts { id: fonts }

    ProcessingOptionsController {
        id: optionsController
        scanImagesBackend: root.scanImagesBackend
    }

    Column {
        id: column
        x: 20
        y: 20
        width: root.width - 40
        spacing: 10
        // One width for the rows' units, so that their spin boxes line up;
        // wider than 40 for a long translated unit.
        readonly property real unitWidth: Math.max(40, minGsdRow.unitImplicitWidth,
                                                   maxSizeRow.unitImplicitWidth)

        Row {
            spacing: 10
            Text {
                text: "\u2699"
                color: colors.neutralLightest
                font.pixelSize: 18
            }
            Text {
                text: qsTr("Processing options")
                color: colors.neutralLightest
                font.family: fonts.boldFamilies
                font.pixelSize: 16
            }
        }

        Text {
            text: qsTr("Limit orthomosaic size")
            color: colors.neutralLightest
            font.family: fonts.boldFamilies
            font.pixelSize: 13
        }

        LimitRow {
            id: minGsdRow
            objectName: "minGsdRow"
            label: qsTr("Minimum ground sampling distance (GSD)")
            checked: optionsController.enableOrthoMinGsd
            onToggled: optionsController.enableOrthoMinGsd = isChecked
            unit: root.measurementSystemHelper ? root.measurementSystemHelper.gsdUnitText : "cm/px"
            from: 0
            to: Math.round(root.maxGsdInUserUnit)
            stepSize: 1
            value: root.measurementSystemHelper
                   ? Math.round(root.measurementSystemHelper.gsdToValue(optionsController.orthoMinGsd))
                   : Math.round(optionsController.orthoMinGsd * 100)
            onEdited: optionsController.orthoMinGsd = root.measurementSystemHelper
                      ? root.measurementSystemHelper.valueToGsd(newValue) : newValue / 100
        }
        LimitRow {
            id: maxSizeRow
            objectName: "maxSizeRow"
            label: qsTr("Maximum total megapixels")
            checked: optionsController.enableOrthoMaxSizeMPixels
            onToggled: optionsController.enableOrthoMaxSizeMPixels = isChecked
            unit: qsTr("MP")
            from: 1
            to: 2147483647
            stepSize: 10
            value: Math.round(optionsController.orthoMaxSizeMPixels)
            onEdited: optionsController.orthoMaxSizeMPixels = newValue
        }

        Switch {
            id: gpuSwitch
            objectName: "gpuSwitch"
            text: qsTr("GPU acceleration")
            enabled: optionsController.enableGPUSwitch
            checked: optionsController.enableGPU
            onToggled: optionsController.enableGPU = checked
            ToolTip.visible: hovered
            ToolTip.text: qsTr("GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.")
        }
        Switch {
            objectName: "fullBlendingSwitch"
            text: qsTr("Full blending")
            checked: optionsController.enableFullBlending
            onToggled: optionsController.enableFullBlending = checked
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Slightly slower, but can improve color transitions and reduce \"honeycomb\" artifacts in some exceptional cases.")
        }

        Row {
            anchors.right: parent.right
            spacing: 10
            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                flat: true
                onClicked: root.cancel()
            }
            Button {
                objectName: "applyButton"
                text: qsTr("Apply")
                highlighted: true
                onClicked: root.apply()
            }
        }
    }

    // A check box that enables a spin box with its unit; the label is greyed while off.
    component LimitRow: Item {
        id: limitRow
        property string label
        property bool checked
        property string unit
        property int from
        property int to
        property int stepSize
        property int value
        readonly property real unitImplicitWidth: unitText.implicitWidth
        signal toggled(bool isChecked)
        signal edited(int newValue)
        width: column.width
        height: 48
        CheckBox {
            id: check
            objectName: limitRow.objectName + "Check"
            anchors.verticalCenter: parent.verticalCenter
            checked: limitRow.checked
            onToggled: limitRow.toggled(checked)
        }
        Text {
            anchors.left: check.right
            anchors.right: spin.left
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: limitRow.label
            color: limitRow.checked ? colors.neutralLightest : colors.neutralLight
            opacity: limitRow.checked ? 1.0 : 0.5
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
        SpinBox {
            id: spin
            objectName: limitRow.objectName + "Spin"
            anchors.right: unitText.left
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            editable: true
            enabled: limitRow.checked
            from: limitRow.from
            to: limitRow.to
            stepSize: limitRow.stepSize
            value: limitRow.value
            onValueModified: limitRow.edited(value)
        }
        Text {
            id: unitText
            objectName: limitRow.objectName + "Unit"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: column.unitWidth
            text: limitRow.unit
            color: colors.neutralLight
            font.family: fonts.regularFamilies
            font.pixelSize: 13
        }
    }
}
