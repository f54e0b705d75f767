// The right sidebar's page of the selected layer: its annotations, each with
// its colour, name and attachment count; a click selects one on the map,
// the cross removes it (the backend asks first).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Pane {
    id: page

    required property Project project
    readonly property QtObject annotations: project ? project.annotationBackend : null

    objectName: "annotationsPage"
    implicitWidth: 300

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "annotationsTitle"
            text: qsTr("Annotations")
            font.bold: true
            font.pointSize: 14
        }

        Label {
            Layout.fillWidth: true
            text: page.project && page.project.selectedLayer ? page.project.selectedLayer.displayName : ""
            elide: Text.ElideRight
            opacity: 0.7
        }

        ListView {
            id: annotationList
            objectName: "annotationList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.annotations ? page.annotations.sortedAnnotationModel : null
            delegate: ItemDelegate {
                width: ListView.view.width
                text: model.displayName
                onClicked: page.annotations.selectAnnotation(model.id)
                contentItem: RowLayout {
                    spacing: 8
                    Rectangle {
                        width: 12
                        height: 12
                        radius: 6
                        color: model.color
                    }
                    Label {
                        Layout.fillWidth: true
                        text: model.displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        visible: model.numberOfAttachments > 0
                        text: model.numberOfAttachments
                        opacity: 0.7
                    }
                    ToolButton {
                        objectName: "removeAnnotationButton"
                        text: "\u2715"
                        onClicked: page.annotations.removeAnnotation(model.id)
                    }
                }
            }

            Label {
                objectName: "noAnnotationsLabel"
                anchors.centerIn: parent
                width: parent.width
                visible: annotationList.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("No annotations on this layer yet. Use Annotate to add points, lines and areas.")
            }
        }
    }
}
