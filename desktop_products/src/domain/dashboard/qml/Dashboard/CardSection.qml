// A collapsible section of cards: a header with the section's name and the
// cards of one card model below it, wrapped to the section's width.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Column {
    id: section

    property string title: ""
    property var cards: null
    property bool collapsed: false
    property ProjectItemModel selection: null  // for the selected card
    property MeasurementSystemHelper measurementSystem: null  // for the cards' field sizes
    property bool showEmpty: true
    property bool markerWording: false  // the cards call annotations markers

    signal collapseToggled()
    signal cardClicked(string id, bool isPlaceholder)
    signal cardPageRequested(string projectId)
    signal cardRenameRequested(string projectId, string projectName)
    signal cardDeleteRequested(string projectId, string projectName)

    spacing: 8
    visible: showEmpty || (cards !== null && cards.hasNonInvalidItems)

    DarkPalette { id: palette }

    Row {
        spacing: 8
        Text {
            text: section.collapsed ? "\u25B8" : "\u25BE"
            color: palette.neutralLight
            font.pixelSize: 14
        }
        Text {
            objectName: "sectionTitle"
            text: section.title
            textFormat: Text.PlainText
            color: palette.neutralLightest
            font.pixelSize: 14
            font.bold: true
        }
        TapHandler { onTapped: section.collapseToggled() }
    }

    Flow {
        objectName: "sectionCards"
        visible: !section.collapsed
        width: section.width
        spacing: 12
        Repeater {
            model: section.cards
            delegate: ProjectCard {
                objectName: model.isInvalid ? "newProjectCard" : "projectCard_" + model.id
                title: model.title
                numberOfAnnotations: model.numberOfAnnotations
                fieldSize: model.fieldSize
                measurementSystem: section.measurementSystem
                markerWording: section.markerWording
                hasUnavailableDataItems: model.hasUnavailableDataItems
                isSupportedVersion: model.isSupportedVersion
                isPlaceholder: model.isInvalid
                snapshotSource: model.snapshotFilePath
                selected: section.selection !== null && section.selection.selectedItem !== null
                          && section.selection.selectedItem.id === model.id
                onClicked: section.cardClicked(model.id, model.isInvalid)
                onPageRequested: section.cardPageRequested(model.id)
                onRenameRequested: section.cardRenameRequested(model.id, model.title)
                onDeleteRequested: section.cardDeleteRequested(model.id, model.title)
            }
        }
    }
}
