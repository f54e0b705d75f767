import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Widgets 1.0 as NativeWidgets

// A multi-line text area with the widget set's own undo history in place of
// the document's: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, and the
// history starts again from the text when the edit is finished (Enter or
// focus loss). A read-only area keeps no history.
TextArea {
    id: root

    readonly property alias history: history
    property bool historyStarted: false

    // A finished edit starts the next stretch of editing from its text, as
    // the first one starts from the area's starting text: undo goes back to
    // it instead of emptying the area.
    function restartHistory() {
        history.clearUndoRedo()
        if (text.length > 0)
            history.updateTextStates(text, cursorPosition)
    }

    function isChord(event, key, modifiers) {
        return event.key === key && (event.modifiers & (Qt.ControlModifier | Qt.ShiftModifier)) === modifiers
    }

    NativeWidgets.OstTextStateEditor {
        id: history
        undoRedoEnabled: !root.readOnly
        onRequestSetText: {
            // applied without being recorded again
            suspendStateRecording = true
            root.text = requestedText
            suspendStateRecording = false
        }
        onRequestSetCursorPosition: root.cursorPosition = requestedCursorPosition
    }

    Component.onCompleted: {
        history.initialize(root.textDocument, root.text)
        historyStarted = true
    }
    // the starting text is recorded once, by initialize
    onTextChanged: if (historyStarted) history.updateTextStates(text, cursorPosition)
    onEditingFinished: restartHistory()

    Keys.onPressed: {
        if (root.readOnly)
            return
        if (isChord(event, Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
                || isChord(event, Qt.Key_Y, Qt.ControlModifier)) {
            history.redo()
            event.accepted = true
        } else if (isChord(event, Qt.Key_Z, Qt.ControlModifier)) {
            history.undo()
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            restartHistory()
        }
    }
}
