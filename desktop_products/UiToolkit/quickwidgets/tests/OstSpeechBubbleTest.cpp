/*
 * Checks the content size that the bubble derives from its own size and the pointer, and the
 * signals that announce it. The first test reads the size at each pointer position; the second
 * counts the signals that each kind of change emits on a new bubble.
 */
#include "UiToolkit/quickwidgets/OstSpeechBubble.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

TEST(OstSpeechBubble, contentSizeFollowsThePointer) {
  OstSpeechBubble bubble;
  EXPECT_EQ(bubble.contentWidth(), 120);
  // The default pointer is underneath, so its height is added to the bubble's: 60 + 6 = 66.
  EXPECT_EQ(bubble.contentHeight(), 66);
  EXPECT_EQ(bubble.trianglePosition(), OstSpeechBubble::BOTTOM);
  EXPECT_FALSE(bubble.color().isValid());
  bubble.setTrianglePosition(OstSpeechBubble::LEFT);
  EXPECT_EQ(bubble.contentWidth(), 126);
  EXPECT_EQ(bubble.contentHeight(), 60);
  bubble.setTrianglePosition(OstSpeechBubble::NONE);
  EXPECT_EQ(bubble.contentWidth(), 120);
  EXPECT_EQ(bubble.contentHeight(), 60);
}

TEST(OstSpeechBubble, contentSignals) {
  struct Case {
    const char* name;
    std::function<void(OstSpeechBubble&)> change;
    int widthSignals, heightSignals;
  };
  // Removing the pointer emits both signals, and the new pointer height emits both again although
  // no pointer is shown, hence 2 and 2. Writing the defaults 120 and 6 emits none.
  const Case cases[] = {
      {"bubble width", [](OstSpeechBubble& b) { b.setBubbleWidth(90); }, 1, 0},
      {"bubble height", [](OstSpeechBubble& b) { b.setBubbleHeight(90); }, 0, 1},
      {"pointer height, no pointer",
       [](OstSpeechBubble& b) {
         b.setTrianglePosition(OstSpeechBubble::NONE);
         b.setTriangleHeight(9);
       },
       2, 2},
      {"pointer position", [](OstSpeechBubble& b) { b.setTrianglePosition(OstSpeechBubble::LEFT); },
       1, 1},
      {"equal values", [](OstSpeechBubble& b) { b.setBubbleWidth(120); b.setTriangleHeight(6); },
       0, 0},
      {"radius", [](OstSpeechBubble& b) { b.setRadius(4); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OstSpeechBubble bubble;
    // The spies are attached before the change, as they count only what is emitted afterwards.
    QSignalSpy width(&bubble, &OstSpeechBubble::contentWidthChanged);
    QSignalSpy height(&bubble, &OstSpeechBubble::contentHeightChanged);
    c.change(bubble);
    EXPECT_EQ(width.count(), c.widthSignals);
    EXPECT_EQ(height.count(), c.heightSignals);
  }
}

}  // namespace
