/*
 * Checks how the tag readers treat missing, unreadable and well-formed XMP values, and what
 * reaches the warning callback. Each test builds an in-memory view with viewWithXmp, reads it with
 * readTag or readFirstTag and compares the result. Where warnings matter, a Warnings object
 * collects the texts; its callback points back to that object, which must therefore outlive the
 * read.
 */
#include "Velmora/radiometry/metadata/TagReaders.h"

#include <gtest/gtest.h>

#include "Velmora/radiometry/metadata/tests/TestViews.h"

namespace velmora::radiometry::optical {
namespace {

using testing::viewWithXmp;
using testing::Warnings;

TEST(TagReaders, FirstReadableKeyWinsAfterOneWarningForTheUnreadable) {
  const auto exif = viewWithXmp({{"Camera", "A", {"not a number"}}, {"Camera", "B", {"2.5"}}});
  Warnings warnings;
  const std::optional<float> value =
      readFirstTag<float>(exif, {"Xmp.Camera.A", "Xmp.Camera.B"}, warnings.callback());
  // Ends the test when nothing was read, since dereferencing an empty optional below would be
  // undefined.
  ASSERT_TRUE(value);
  EXPECT_FLOAT_EQ(*value, 2.5f);
  ASSERT_EQ(warnings.texts.size(), 1u);
  // With position 0, rfind can match only at the start, so this checks the prefix and leaves the
  // rest of the message free.
  EXPECT_EQ(warnings.texts[0].rfind("Unable to read Xmp.Camera.A: ", 0), 0u);
}

TEST(TagReaders, MissingAndInvalidKeysAreSilentlyAbsent) {
  const auto exif = viewWithXmp({{"Camera", "B", {"3"}}});
  Warnings warnings;
  EXPECT_FALSE(readTag<int>(exif, "Xmp.Camera.Missing", warnings.callback()));
  EXPECT_FALSE(readTag<int>(exif, "NotAFamily.Key", warnings.callback()));
  // The view is filled from XMP alone, so a well-formed Exif key is absent too.
  EXPECT_FALSE(readTag<std::string>(exif, "Exif.Image.Make", warnings.callback()));
  EXPECT_TRUE(warnings.texts.empty());
}

TEST(TagReaders, DefaultWhenNothingReadsAndEmptyCallbackIsSilent) {
  const auto exif = viewWithXmp({{"Camera", "A", {"not a number"}}});
  const std::vector<int> fallback{7, 8};
  EXPECT_EQ(readFirstTag<std::vector<int>>(exif, {"Xmp.Camera.B", "Xmp.Camera.C"}, fallback, {}),
            fallback);
  // An unreadable key with an empty callback reports nothing and does not throw.
  EXPECT_FLOAT_EQ(readFirstTag<float>(exif, {"Xmp.Camera.A"}, 4.0f, {}), 4.0f);
}

TEST(TagReaders, ReadsEachValueType) {
  const auto exif = viewWithXmp({{"Camera", "List", {"1.5", "2.5"}},
                                 {"Camera", "Ints", {"3", "4"}},
                                 {"Camera", "Text", {"Blue"}}});
  EXPECT_EQ(readTag<std::vector<float>>(exif, "Xmp.Camera.List", {}),
            (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(readTag<std::vector<int>>(exif, "Xmp.Camera.Ints", {}), (std::vector<int>{3, 4}));
  EXPECT_EQ(readTag<std::string>(exif, "Xmp.Camera.Text", {}), std::string("Blue"));
  // The items read as floats above come back here as their stored text.
  EXPECT_EQ(readTag<std::vector<std::string>>(exif, "Xmp.Camera.List", {}),
            (std::vector<std::string>{"1.5", "2.5"}));
}

}  // namespace
}  // namespace velmora::radiometry::optical
