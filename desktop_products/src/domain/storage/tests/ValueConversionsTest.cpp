/*
 * Pins the conversions between ids, enumerators and their text or number forms. Values without a
 * counterpart give an empty text, INVALID or -1 rather than an error.
 */
#include "domain/storage/ValueConversions.h"

#include <gtest/gtest.h>

namespace helpers {
namespace {

TEST(ValueConversions, identifiers) {
  EXPECT_EQ(toString(QUuid()), "");
  EXPECT_TRUE(toStdString(QUuid()).empty());
  const QUuid id = QUuid::fromString(QStringLiteral("{6F3A1B2C-4D5E-4F60-8A9B-0C1D2E3F4A5B}"));
  EXPECT_EQ(toString(id), "6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5b");
  EXPECT_EQ(toStdString(id), "6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5b");
}

TEST(ValueConversions, enumeratorNames) {
  using application::AnnotationDisplayState;
  using application::ColorMode;
  EXPECT_EQ(toString(ColorMode::RAINBOW), "RAINBOW");
  EXPECT_EQ(toString(ColorMode::INVALID), "INVALID");
  // No enumerator has the value 4, so there is no name to return.
  EXPECT_EQ(toString(static_cast<ColorMode>(4)), "");
  EXPECT_EQ(toString(AnnotationDisplayState::VISIBLE), "VISIBLE");
  EXPECT_EQ(toEnumValue("GLOW"), ColorMode::GLOW);
  EXPECT_EQ(toEnumValue("glow"), ColorMode::INVALID);
  EXPECT_EQ(toEnumValue(""), ColorMode::INVALID);
}

TEST(ValueConversions, layerAndItemKinds) {
  const struct {
    int in, out;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {12, 12}, {-1, -1}, {4, -1}, {5, -1}, {11, -1}, {-7, -1}};
  // One table serves both directions because matching kinds share their numbers. Kinds that are no
  // layer, such as 4 and 11, become -1 in either direction.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(static_cast<int>(toItemType(static_cast<application::LayerType>(c.in))), c.out);
    EXPECT_EQ(static_cast<int>(toLayerType(static_cast<application::ItemType>(c.in))), c.out);
  }
}

}  // namespace
}  // namespace helpers
