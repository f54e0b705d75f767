// Every annotation of the layer copied onto the ticked layers, or its areas
// made boundaries.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Frame {
    id: panel

    required property Project project
    required property NotificationService notificationService
    required property bool fieldBoundaries
    // The layers are listed only while the panel is asked for.
    required property bool open

    // A copy was made; the panel's work is done.
    signal copied()

    objectName: "copyAnnotationsPanel"

    AnnotationCopyController {
        id: copier
        project: panel.project
        notificationService: panel.notificationService
    }

    ColumnLayout {
        width: parent.width
        spacing: 2
        Label { text: qsTr("Copy all annotations to"); opacity: 0.7 }
        Repeater {
            model: panel.open ? copier.copyToLayersModel : null
            delegate: CheckBox {
                objectName: "copyTarget_" + model.name
                text: model.name
                checked: model.checked
                enabled: model.enabled
                onToggled: copier.copyToLayersModel.setItemChecked(index, checked)
            }
        }
        RowLayout {
            Button {
                objectName: "copyToLayersButton"
                text: qsTr("Copy")
                enabled: copier.copyToLayersModel.numberOfCheckedItems > 0
                onClicked: {
                    copier.doCopyToCheckedLayers()
                    panel.copied()
                }
            }
            Button {
                objectName: "copyToBoundariesButton"
                text: qsTr("Make boundaries")
                visible: panel.fieldBoundaries
                enabled: copier.copyToBoundariesLayerEnabled
                onClicked: {
                    copier.doCopyToBoundaries()
                    panel.copied()
                }
            }
        }
    }
}
