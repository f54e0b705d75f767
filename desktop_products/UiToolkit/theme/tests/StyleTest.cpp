#include "UiToolkit/theme/Style.h"

#include <gtest/gtest.h>

TEST(Style, annotationDefaultIsThePaletteLightBlue) {
  const QColor color = style::annotation::defaultColor();
  EXPECT_TRUE(color.isValid());
  EXPECT_EQ(color.name(), "#40c4ff");
  EXPECT_EQ(color.alpha(), 255);
}
