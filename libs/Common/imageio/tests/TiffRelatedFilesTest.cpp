/*
 * Pins the five suffixes and their order, and how getTiffRelatedFilenames() joins them to a path.
 */
#include "Common/imageio/include/imageio/TiffRelatedFiles.h"

#include <gtest/gtest.h>

namespace quarn::imageio {
namespace {

TEST(TiffRelatedFiles, suffixesAreTheFiveSideFilesInOrder) {
  EXPECT_EQ(getTiffRelatedSuffixes(),
            (std::vector<std::string>{".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json"}));
}

TEST(TiffRelatedFiles, namesAppendEachSuffixWithoutSeparator) {
  // The empty path has no special case: its names are the bare suffixes, the first being ".ovr".
  for (const std::string path : {"/data/ortho.tif", "relative/dsm", ""}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(getTiffRelatedFilenames(path),
              (std::vector<std::string>{path + ".ovr", path + ".ovr.lock", path + ".ovr1",
                                        path + ".aux.xml", path + ".aux.json"}));
  }
}

}  // namespace
}  // namespace quarn::imageio
