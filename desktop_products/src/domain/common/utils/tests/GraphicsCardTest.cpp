// Run under xvfb-run: the card of the X server's OpenGL, Mesa's llvmpipe.

#include "domain/common/utils/Hardware.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QWindow>

namespace {

// create() makes the native window without showing it, which is enough for the probe.
TEST(GraphicsCard, isProbedOnceAWindowExists) {
  QWindow window;
  window.create();
  const hardware::GraphicsCard card = hardware::GraphicsCard::current();
  EXPECT_TRUE(card.renderer().contains("llvmpipe")) << card.toString().toStdString();
  EXPECT_FALSE(card.vendor().isEmpty());
  EXPECT_FALSE(card.version().isEmpty());
  EXPECT_FALSE(card.isBlacklisted());
  // A later call must give an equal card.
  EXPECT_EQ(hardware::GraphicsCard::current(), card);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A QWindow needs the application object first, so this program has its own main; GoogleTest has
  // already taken its flags out of the arguments.
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
