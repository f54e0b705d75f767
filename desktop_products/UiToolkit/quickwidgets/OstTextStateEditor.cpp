/*
 * Records text states in a deque and moves m_index along it: undo steps back, redo steps forward,
 * and both hand the state found to setTextState, which emits it later. The index stays between -1
 * (the empty text) and the newest state whenever a method returns. Nothing is recorded or replayed
 * until undoRedoEnabled is set.
 */
#include "UiToolkit/quickwidgets/OstTextStateEditor.h"

#include <QQuickTextDocument>
#include <QTextDocument>

#include <algorithm>

OstTextStateEditor::OstTextStateEditor(QQuickItem* parent) : QQuickItem(parent) {
  // A direct call within the same thread, so the history is already empty when setUndoRedoEnabled
  // returns.
  connect(this, &OstTextStateEditor::undoRedoEnabledChanged, this,
          &OstTextStateEditor::clearUndoRedo);
}

void OstTextStateEditor::setUndoRedoEnabled(bool enabled) {
  if (enabled == m_undoRedoEnabled) return;
  m_undoRedoEnabled = enabled;
  emit undoRedoEnabledChanged();
}

void OstTextStateEditor::initialize(QQuickTextDocument* document, const QString& text) {
  if (document != nullptr && document->textDocument() != nullptr) {
    document->textDocument()->setUndoRedoEnabled(false);
  }
  if (!text.isEmpty()) updateTextStates(text, 0);
}

void OstTextStateEditor::updateTextStates(const QString& text, int cursorPosition) {
  if (m_suspendStateRecording || !m_undoRedoEnabled) return;
  // Keeps the states up to the current one: at index 0 of two, one stays; at -1 none does.
  m_history.resize(static_cast<std::size_t>(m_index + 1));
  m_history.push_back({text, cursorPosition});
  if (m_history.size() > kMaxStates) m_history.pop_front();
  m_index = static_cast<int>(m_history.size()) - 1;
}

void OstTextStateEditor::undo() {
  if (!m_undoRedoEnabled || m_history.empty()) return;
  if (m_index > 0) {
    --m_index;
    setTextState(m_history[static_cast<std::size_t>(m_index)]);
  } else if (m_history.size() < kMaxStates) {
    // back to the empty text before the first state
    m_index = -1;
    setTextState(QString(), 0);
  }
  // a full history has dropped older states: the oldest kept one stays
}

void OstTextStateEditor::redo() {
  if (!m_undoRedoEnabled || m_history.empty()) return;
  // At the newest state this steps one past the end, nothing is sent, and the min below brings the
  // index back.
  ++m_index;
  if (m_index < static_cast<int>(m_history.size())) {
    setTextState(m_history[static_cast<std::size_t>(m_index)]);
  }
  m_index = std::min(m_index, static_cast<int>(m_history.size()) - 1);
}

void OstTextStateEditor::clearUndoRedo() {
  m_index = -1;
  m_history.clear();
}

bool OstTextStateEditor::parentHasActiveFocus() const {
  // Looks at the QObject parent, not parentItem(); a parent that is no QQuickItem counts as
  // unfocused.
  const auto* item = qobject_cast<const QQuickItem*>(parent());
  return item != nullptr && item->hasActiveFocus();
}

void OstTextStateEditor::setTextState(const QString& text, int cursorPosition) {
  // queued, so that the text area gets them outside its own change handler
  QMetaObject::invokeMethod(
      this, [this, text] { emit requestSetText(text); }, Qt::QueuedConnection);
  // Queued second, so the position meets the new text. Both lambdas hold copies, as the history
  // may change before they run.
  QMetaObject::invokeMethod(
      this, [this, cursorPosition] { emit requestSetCursorPosition(cursorPosition); },
      Qt::QueuedConnection);
}
