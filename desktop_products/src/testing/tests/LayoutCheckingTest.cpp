// What the layout checks find in small windows: each fault a user meets, and
// none in what a user can reach and read.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

#include "testing/LayoutChecking.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::LayoutOptions;

// One row of the test: QML to show and what the checks should say of it. The char pointers borrow
// string literals, so a row owns no text of its own.
struct Case {
  const char* what;
  // Pasted between the braces of a Window, so it can hold several items side by side, where a
  // later one is drawn over an earlier one, and use the types faultsOf imports.
  const char* items;  // the window's content, 400 x 300
  const char* fault;  // a part of the fault expected; empty for none
  // Filled in the order of LayoutOptions' fields: userName in the first list may be elided,
  // noticeLayer in the second is a cover. Rows that need neither leave it out.
  LayoutOptions options = {};
};

// Wraps the row's items in a whole document and returns the faults as text. The engine is local
// and owns the window it loads, so both end with the call and no pointer to either may leave it.
// The first literal is made a QByteArray because two char pointers cannot be joined with +.
QStringList faultsOf(const Case& c) {
  QQmlApplicationEngine engine;
  QQuickWindow* window = desktop::testing::showQml(engine, QByteArray(R"(
      import QtQuick 2.15
      import QtQuick.Controls 2.15
      import QtQuick.Layouts 1.15
      import QtQuick.Window 2.15
      Window {
        width: 400; height: 300; visible: true
      )") + c.items + "}");
  // A window that was not made or not exposed must not give an empty list, which would pass the
  // rows that expect no fault. The text "no window" fails those, and holds none of the fragments
  // the other rows look for.
  if (window == nullptr) return {QStringLiteral("no window")};
  QTest::qWait(50);  // pop-ups open and layouts settle on the next frames
  // Looks at page and pop-ups together, as the rows need both: the button at y 290 sticks out of
  // the 300 pixel window yet does not count under the modal Popup, while a Popup's own buttons do.
  return desktop::testing::windowLayoutFaults(window, c.options);
}

// Many rows are paired, a faulty layout and a close variant without the cause, so that a check
// that misses a fault and one that reports too much both fail.
TEST(LayoutChecking, findsWhatAUserCannotReachOrRead) {
  // The sizes decide the outcome. A button at y 300 in a view 100 high starts out of sight, and a
  // contentHeight of 400 lets it scroll into view. A bar's size is the share of the content in
  // view: 100 of 400 gives 0.25, so "size > 0 && size < 1" shows it, while content of 50 gives 1
  // and hides it, as does the 0 before layout.
  const Case cases[] = {
      {"controls side by side",
       "Row { spacing: 4; Button { text: 'One' } Button { text: 'Two' } Label { text: 'Fits' } }",
       ""},
      {"a control below the window", "Button { y: 280; text: 'Below' }",
       "reaches out of the 400 x 300"},
      {"a control far down a scrolling area with its scroll bar",
       "Flickable { width: 200; height: 100; clip: true; contentHeight: 400\n"
       "  ScrollBar.vertical: ScrollBar {}\n"
       "  Button { objectName: 'far'; y: 300; text: 'Far' } }",
       ""},
      {"a scrolling area without a scroll bar",
       "Flickable { objectName: 'list'; width: 200; height: 100; clip: true; contentHeight: 400\n"
       "  Button { y: 300; text: 'Far' } }",
       "list holds 400 pixels of content in 100 without a scroll bar"},
      // Until its anchors give it a height, a view's bar has a size of 0.
      {"a scrolling area whose bar is on before the view is laid out",
       "Item { width: 200; height: 100\n"
       "  Flickable { objectName: 'short'; anchors.fill: parent; clip: true; contentHeight: 50\n"
       "    ScrollBar.vertical: ScrollBar { policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }\n"
       "    Button { text: 'Near' } } }",
       "short shows a scroll bar though all its content is in view"},
      {"a scrolling area whose bar waits for the view",
       "Item { width: 200; height: 100\n"
       "  Flickable { anchors.fill: parent; clip: true; contentHeight: 50\n"
       "    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn; visible: size > 0 && size < 1 }\n"
       "    Button { text: 'Near' } } }",
       ""},
      {"the same bar over a view whose content is cut",
       "Item { width: 200; height: 100\n"
       "  Flickable { anchors.fill: parent; clip: true; contentHeight: 400\n"
       "    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn; visible: size > 0 && size < 1 }\n"
       "    Button { y: 300; text: 'Far' } } }",
       ""},
      {"a column as wide as its view, under the view's bar",
       "Flickable { id: view; objectName: 'options'; width: 200; height: 100; clip: true\n"
       "  contentHeight: column.height\n"
       "  ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }\n"
       "  Column { id: column; width: view.width\n"
       "    Button { objectName: 'wide'; width: parent.width; text: 'Wide' }\n"
       "    Item { width: 1; height: 300 } } }",
       "wide (in options) lies under the scroll bar of options"},
      {"a column leaving room for the view's bar",
       "Flickable { id: view; width: 200; height: 100; clip: true; contentHeight: column.height\n"
       "  ScrollBar.vertical: ScrollBar { id: bar; policy: ScrollBar.AlwaysOn }\n"
       "  Column { id: column; width: view.width - bar.width\n"
       "    Button { width: parent.width; text: 'Wide' }\n"
       "    Label { width: parent.width; wrapMode: Text.Wrap\n"
       "            text: 'A hint long enough to wrap onto a second line' }\n"
       "    Item { width: 1; height: 300 } } }",
       ""},
      {"a column under a bar shown only while scrolling",
       "Flickable { id: view; width: 200; height: 100; clip: true; contentHeight: column.height\n"
       "  ScrollBar.vertical: ScrollBar {}\n"
       "  Column { id: column; width: view.width\n"
       "    Button { width: parent.width; text: 'Wide' }\n"
       "    Item { width: 1; height: 300 } } }",
       ""},
      {"a control cut off by its clipping frame",
       "Item { objectName: 'frame'; width: 100; height: 30; clip: true\n"
       "  Button { objectName: 'half'; y: 10; text: 'Half' } }",
       "half (in frame) is cut off by frame"},
      {"a control under another",
       "Button { objectName: 'first'; text: 'First' }\n"
       "Label { objectName: 'readout'; x: 10; y: 10; text: 'Distance: 12 m' }",
       "first lies under readout"},
      {"an elided label",
       "Label { objectName: 'hint'; width: 40; elide: Text.ElideRight; text: 'Click on the map' }",
       "hint elides its text \"Click on the map\""},
      {"a label elided by design",
       "Label { objectName: 'userName'; width: 40; elide: Text.ElideRight; text: 'A long name' }",
       "", LayoutOptions{{QStringLiteral("userName")}, {}}},
      {"an elided button text", "Button { width: 60; text: 'Import boundaries' }",
       "Button \"Import boundaries\" elides its text"},
      {"a placeholder cut short",
       "TextField { objectName: 'goto'; width: 80; placeholderText: 'Enter GPS or USNG' }",
       "goto elides its text \"Enter GPS or USNG\""},
      {"a combo box showing part of its entry",
       "ComboBox { objectName: 'box'; width: 70; model: ['A very long entry'] }",
       "box shows only part of its text \"A very long entry\""},
      {"a title past its card",
       "Rectangle { objectName: 'card'; width: 100; height: 40; color: 'grey'\n"
       "  Column { anchors.fill: parent; anchors.margins: 4\n"
       "    Text { objectName: 'title'; text: 'A title wider than its card' } } }",
       "title (in card) spills out of"},
      {"a pop-up's list running below the window",
       "Popup { visible: true; y: 200; height: 60\n"
       "  Column { Button { text: 'One' } Button { text: 'Two' } Button { objectName: 'popped'; "
       "text: 'Three' } } }",
       "in a pop-up: popped"},
      {"a modal dialog over the page's controls",
       "Button { y: 290; text: 'Half out, under the dialog' }\n"
       "Popup { modal: true; visible: true; width: 400; height: 300; Button { text: 'On top' } }",
       ""},
      {"a notice's layer over the page's controls",
       "Button { text: 'Under the notice' }\n"
       "Rectangle { objectName: 'noticeLayer'; anchors.fill: parent; color: '#99000000'\n"
       "  Button { text: 'Answer' } }",
       "", LayoutOptions{{}, {QStringLiteral("noticeLayer")}}},
      {"the same layer not named a cover",
       "Button { objectName: 'beneath'; text: 'Under the notice' }\n"
       "Rectangle { anchors.fill: parent; color: '#99000000'; Button { text: 'Answer' } }",
       "beneath lies under Button \"Answer\""},
  };
  for (const Case& c : cases) {
    // A failed EXPECT does not stop the loop, so this trace is what tells which row failed; it
    // ends with each pass.
    SCOPED_TRACE(c.what);
    const QStringList faults = faultsOf(c);
    // Empty needs a branch of its own: any string contains the empty one, so the check below would
    // pass whatever faults were found.
    if (QString::fromLatin1(c.fault).isEmpty()) {
      EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    } else {
      // The faults are joined into one text, so neither their number nor their order matters:
      // "first lies under readout" may stand in any of them, and further faults do not fail the
      // row.
      EXPECT_TRUE(faults.join('\n').contains(QString::fromLatin1(c.fault)))
          << "found: " << faults.join('\n').toStdString();
    }
  }
}

}  // namespace
