#include "UiToolkit/quickwidgets/OstTextStateEditor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace {

// The editor as a text area drives it: what it sends back is applied with
// recording suspended.
class TextArea {
 public:
  TextArea() {
    // The history is off by default and drops every state reported until this is set.
    m_editor.setUndoRedoEnabled(true);
    QObject::connect(&m_editor, &OstTextStateEditor::requestSetText, [this](const QString& text) {
      // type() reports the applied text like any other change. Without the suspension, an undo
      // would be recorded as a new state and cut off the redo branch.
      m_editor.setSuspendStateRecording(true);
      type(text);
      m_editor.setSuspendStateRecording(false);
      m_sent << text;
    });
    QObject::connect(&m_editor, &OstTextStateEditor::requestSetCursorPosition,
                     [this](int position) { m_cursors << position; });
  }
  void type(const QString& text) {
    m_text = text;
    m_editor.updateTextStates(text, text.size());
  }
  // What undo or redo sent, once the queued calls have run.
  QStringList run(void (OstTextStateEditor::*action)()) {
    // Leaves only the answer to this action in m_sent; an empty list then means that nothing was
    // sent, unlike a list holding one empty string.
    m_sent.clear();
    (m_editor.*action)();
    QCoreApplication::processEvents();
    return m_sent;
  }
  OstTextStateEditor m_editor;
  QString m_text;
  QStringList m_sent;
  QList<int> m_cursors;
};

TEST(OstTextStateEditor, undoRedoSequences) {
  struct Case {
    const char* name;
    QStringList typed;
    // "u" undo, "r" redo, other texts are typed
    QStringList actions;
    QStringList sent;  // what each undo or redo sent, "-" for nothing
  };
  // Undo at the first state sends the empty text, and so does each further undo, while redo at the
  // newest state sends nothing. In the third case the undo returns to "a", typing "ax" replaces
  // "ab", and no state is left to redo. After undoing everything, "x" becomes the only state: undo
  // gives the empty text and redo "x".
  const Case cases[] = {
      {"undo to the empty text", {"a", "ab", "abc"}, {"u", "u", "u", "u"}, {"ab", "a", "", ""}},
      {"undo and redo", {"a", "ab", "abc"}, {"u", "u", "r", "r", "r"}, {"ab", "a", "ab", "abc", "-"}},
      {"typing drops the redo branch", {"a", "ab"}, {"u", "ax", "r"}, {"a", "-"}},
      {"redo after undoing everything", {"a", "ab"}, {"u", "u", "r"}, {"a", "", "a"}},
      {"typing after undoing everything", {"a", "ab"}, {"u", "u", "x", "u", "r"}, {"a", "", "", "x"}},
      {"nothing typed", {}, {"u", "r"}, {"-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextArea area;
    for (const QString& text : c.typed) area.type(text);
    QStringList sent;
    for (const QString& action : c.actions) {
      if (action == "u" || action == "r") {
        const QStringList answer =
            area.run(action == "u" ? &OstTextStateEditor::undo : &OstTextStateEditor::redo);
        // One undo or redo may send at most one text.
        ASSERT_LE(answer.size(), 1);
        sent << (answer.isEmpty() ? QStringLiteral("-") : answer.first());
      } else {
        area.type(action);
      }
    }
    EXPECT_EQ(sent, c.sent);
  }
}

TEST(OstTextStateEditor, sentStatesCarryTheCursorAndAreNotRecorded) {
  TextArea area;
  area.type("a");
  // The cursor is put at 1, not at the end of "ab", so the redo shows that the recorded position
  // is sent and not the text's length.
  area.m_editor.updateTextStates("ab", 1);
  area.run(&OstTextStateEditor::undo);
  area.run(&OstTextStateEditor::redo);
  EXPECT_EQ(area.m_cursors, (QList<int>{1, 1}));
  EXPECT_EQ(area.m_text, "ab");
  EXPECT_EQ(area.m_editor.stateCount(), 2u);
}

TEST(OstTextStateEditor, keepsTheLatestHundredStates) {
  TextArea area;
  for (int i = 1; i <= 150; ++i) area.type(QString::number(i));
  // Typing 1 to 150 leaves 51 to 150. From index 99, 99 undos reach index 0, the text "51".
  EXPECT_EQ(area.m_editor.stateCount(), 100u);
  QStringList last;
  for (int i = 0; i < 99; ++i) last = area.run(&OstTextStateEditor::undo);
  EXPECT_EQ(last, QStringList{"51"});  // the oldest kept
  // With a full history the hundredth undo sends nothing instead of the empty text, and the area
  // keeps "51".
  EXPECT_TRUE(area.run(&OstTextStateEditor::undo).isEmpty());
  EXPECT_EQ(area.m_text, "51");
}

TEST(OstTextStateEditor, disabledOrSwitchedHistory) {
  TextArea area;
  area.type("a");
  area.type("ab");
  QSignalSpy switched(&area.m_editor, &OstTextStateEditor::undoRedoEnabledChanged);
  area.m_editor.setUndoRedoEnabled(false);
  EXPECT_EQ(area.m_editor.stateCount(), 0u);
  area.type("abc");
  EXPECT_EQ(area.m_editor.stateCount(), 0u);
  EXPECT_TRUE(area.run(&OstTextStateEditor::undo).isEmpty());
  area.m_editor.setUndoRedoEnabled(true);
  area.type("x");
  area.m_editor.setUndoRedoEnabled(false);
  area.m_editor.setUndoRedoEnabled(true);
  EXPECT_EQ(area.m_editor.stateCount(), 0u);
  // Two switches off and two on; the one in the TextArea constructor came before the spy.
  EXPECT_EQ(switched.count(), 4);
  area.type("y");
  area.m_editor.clearUndoRedo();
  // With no states at all undo sends nothing, not even the empty text.
  EXPECT_TRUE(area.run(&OstTextStateEditor::undo).isEmpty());
}

TEST(OstTextStateEditor, initializeTakesOverTheDocument) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQuick 2.15\nTextEdit { text: \"start\" }", QUrl());
  // create() hands ownership to the caller. The object is declared after the engine and so is
  // destroyed before it.
  std::unique_ptr<QObject> edit(component.create());
  ASSERT_TRUE(edit) << component.errorString().toStdString();
  auto* document = edit->property("textDocument").value<QQuickTextDocument*>();
  ASSERT_NE(document, nullptr);
  // Makes sure that the document starts with its own undo on, or the check after initialize would
  // prove nothing.
  ASSERT_TRUE(document->textDocument()->isUndoRedoEnabled());
  TextArea area;
  area.m_editor.initialize(document, "start");
  EXPECT_FALSE(document->textDocument()->isUndoRedoEnabled());
  EXPECT_EQ(area.m_editor.stateCount(), 1u);
  // A null document with an empty text is allowed and leaves the recorded state alone.
  area.m_editor.initialize(nullptr, "");
  EXPECT_EQ(area.m_editor.stateCount(), 1u);
  // The starting text is the first state, so one undo goes back before it and sends a single empty
  // string.
  EXPECT_EQ(area.run(&OstTextStateEditor::undo), QStringList{""});
}

}  // namespace
