#pragma once

#include <QQuickItem>
#include <QString>

#include <deque>

class QQuickTextDocument;

// The undo and redo history of the widget set's text areas, in place of the
// text document's own: the area reports every change with its cursor, asks
// for undo and redo, and applies the text and cursor sent back (with
// recording suspended, so that they are not recorded again). Holds the last
// 100 states; an invisible item inside the text area.
class OstTextStateEditor : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool undoRedoEnabled READ undoRedoEnabled WRITE setUndoRedoEnabled NOTIFY
                 undoRedoEnabledChanged)
  Q_PROPERTY(bool suspendStateRecording READ suspendStateRecording WRITE setSuspendStateRecording)

 public:
  struct TextState {
    QString text;
    int cursorPosition = 0;
  };
  static constexpr std::size_t kMaxStates = 100;

  explicit OstTextStateEditor(QQuickItem* parent = nullptr);

  bool undoRedoEnabled() const { return m_undoRedoEnabled; }
  // Either way the history is emptied.
  void setUndoRedoEnabled(bool enabled);
  bool suspendStateRecording() const { return m_suspendStateRecording; }
  void setSuspendStateRecording(bool suspend) { m_suspendStateRecording = suspend; }

  // Switches off the document's own undo and redo and records the starting
  // text, when there is one.
  Q_INVOKABLE void initialize(QQuickTextDocument* document, const QString& text);
  Q_INVOKABLE void undo();
  Q_INVOKABLE void redo();
  Q_INVOKABLE void clearUndoRedo();

  virtual bool parentHasActiveFocus() const;

  // Sends the state to the text area once the current event is handled:
  // requestSetText, then requestSetCursorPosition.
  void setTextState(const QString& text, int cursorPosition);
  void setTextState(const TextState& state) { setTextState(state.text, state.cursorPosition); }

  std::size_t stateCount() const { return m_history.size(); }

 public slots:
  // Drops the redo branch and appends the state.
  void updateTextStates(const QString& text, int cursorPosition);

 signals:
  void undoRedoEnabledChanged();
  void requestSetText(const QString& requestedText);
  void requestSetCursorPosition(int requestedCursorPosition);

 private:
  bool m_suspendStateRecording = false;
  bool m_undoRedoEnabled = false;
  std::deque<TextState> m_history;  // oldest first
  int m_index = -1;                 // -1: before the first state
};
