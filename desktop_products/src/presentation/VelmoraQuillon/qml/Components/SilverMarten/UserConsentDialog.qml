// Asks for the user's consent before a feature goes on. The answer is the
// dialog's own: accepted or rejected, after which its host closes it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Style 1.0

Dialog {
    id: dialog

    objectName: "userConsentDialog"
    title: qsTr("Your consent")
    modal: true
    // The page dims as under a notice.
    Overlay.modal: Rectangle { color: dimColours.modalDim }
    DarkPalette { id: dimColours }
    anchors.centerIn: parent
    width: 420
    Material.theme: Material.Dark

    footer: DialogButtonBox {
        Button {
            objectName: "userConsentAgreeButton"
            text: qsTr("Agree")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "userConsentDeclineButton"
            text: qsTr("Decline")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }

    Label {
        objectName: "userConsentText"
        width: parent.width
        wrapMode: Text.Wrap
        text: qsTr("This feature needs your consent before it goes on. Do you agree?")
    }
}
