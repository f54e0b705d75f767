// The use of a run's images after the run left some out: files whose pixels could not be loaded
// join the unreadable ones, each under its reason, and leave the count of files used.

#include "Meridane/pipeline/scan/ImageUse.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quarn::pipeline {
namespace {

using Reason = ImageUse::Reason;

// The scan's view of nine files: one it could not read, one without GPS, seven used.
ImageUse scanned() {
  ImageUse use;
  use.filesGiven = 9;
  use.filesUsed = 7;
  use.leftOut = {{Reason::UNREADABLE, "the file is empty", {"empty.JPG"}},
                 {Reason::NO_GPS, {}, {"no-gps.JPG"}}};
  return use;
}

TEST(ImageUse, filesNotLoadedJoinTheUnreadableUnderTheirReasons) {
  const ImageUse use =
      withFilesNotLoaded(scanned(), {{"DJI_0025.JPG", "it is cut off inside its headers"},
                                     {"DJI_0030.JPG", "the file is empty"},
                                     {"DJI_0031.JPG", "it is cut off inside its headers"}});
  EXPECT_EQ(use.filesGiven, 9u);
  EXPECT_EQ(use.filesUsed, 4u);
  EXPECT_EQ(imageUseToStr(use),
            "Images: 9 given, 4 used, 5 left out:\n"
            "  2 unreadable (the file is empty): empty.JPG, DJI_0030.JPG\n"
            "  2 unreadable (it is cut off inside its headers): DJI_0025.JPG, DJI_0031.JPG\n"
            "  1 without a GPS position: no-gps.JPG\n");
}

TEST(ImageUse, withoutFilesNotLoadedTheUseStaysAsScanned) {
  const ImageUse use = withFilesNotLoaded(scanned(), {});
  EXPECT_EQ(imageUseToStr(use), imageUseToStr(scanned()));
}

// After the files not loaded, matching may leave others apart: each is counted once.
TEST(ImageUse, filesNotLoadedAndNotMatchedAreEachCountedOnce) {
  const ImageUse use = withFilesNotMatched(
      withFilesNotLoaded(scanned(), {{"DJI_0025.JPG", "its image data end before the image does"}}),
      {"aerial0.JPG"});
  EXPECT_EQ(use.filesUsed, 5u);
  EXPECT_EQ(use.filesLeftOut(), 4u);
  EXPECT_EQ(use.filesGiven, use.filesUsed + use.filesLeftOut());
}

}  // namespace
}  // namespace quarn::pipeline
