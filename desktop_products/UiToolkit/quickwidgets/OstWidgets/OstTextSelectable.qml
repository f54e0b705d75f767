import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Widgets 1.0 as NativeWidgets

// Read-only text that can be selected and copied; its history stays off, so
// undo and redo do nothing.
TextArea {
    id: root

    readonly property alias history: history

    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    background: null

    NativeWidgets.OstTextStateEditor {
        id: history
        undoRedoEnabled: false
    }

    Component.onCompleted: history.initialize(root.textDocument, root.text)
}
