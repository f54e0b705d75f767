// What is new in this release, shown once per release-notes version after
// sign-in (the application records it as seen when it shows it).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Dialog {
    id: dialog

    required property Product product

    objectName: "releaseNotesDialog"
    modal: true
    // The page dims as under a notice.
    Overlay.modal: Rectangle { color: dimColours.modalDim }
    DarkPalette { id: dimColours }
    anchors.centerIn: parent
    width: 560
    // As tall as the notes, up to the window less a margin; longer notes scroll.
    height: Math.min(parent ? parent.height - 80 : 600,
                     notes.implicitHeight + learnMore.implicitHeight + contentItem.spacing
                     + topPadding + bottomPadding + implicitHeaderHeight + implicitFooterHeight
                     + 2 * spacing)
    title: product ? qsTr("What's new in %1 %2").arg(product.name).arg(product.releaseNotesVersion) : ""
    standardButtons: Dialog.Ok
    Material.theme: Material.Dark

    StyleFonts { id: fonts }

    contentItem: Column {
        spacing: 12

        ScrollView {
            width: parent.width
            height: dialog.availableHeight - learnMore.height - 12
            clip: true
            Label {
                id: notes
                objectName: "releaseNotesText"
                width: dialog.availableWidth - 16
                text: dialog.product ? dialog.product.releaseNotesText : ""
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                font.family: fonts.regularFamilies
            }
        }
        Label {
            id: learnMore
            objectName: "releaseNotesLink"
            visible: dialog.product !== null && dialog.product.releaseNotesUrl.toString() !== ""
            text: "<a href=\"%1\">%2</a>".arg(dialog.product ? dialog.product.releaseNotesUrl : "")
                                       .arg(qsTr("Read the full release notes"))
            textFormat: Text.StyledText
            onLinkActivated: Qt.openUrlExternally(link)
        }
    }
}
