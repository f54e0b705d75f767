#include "Common/utils/ResourcePaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The folder of the running test executable, read independently of Boost.DLL.
fs::path executableFolder() { return fs::canonical("/proc/self/exe").parent_path(); }

TEST(ResourcePaths, baseIsResourcesBesideExecutableFolder) {
  const fs::path expected = (executableFolder().parent_path() / "Resources").lexically_normal();
  EXPECT_EQ(quarn::utils::resourceBasePath(), expected.string());
  EXPECT_EQ(quarn::utils::resourceBasePath().find(".."), std::string::npos);
  EXPECT_EQ(quarn::utils::resourceBasePath().back(), 's');  // no trailing separator
}

TEST(ResourcePaths, namedFoldersJoinOneElement) {
  const std::string base = quarn::utils::resourceBasePath();
  EXPECT_EQ(quarn::utils::projResourcePath(), base + "/proj");
  EXPECT_EQ(quarn::utils::gdalResourcePath(), base + "/gdal");
  EXPECT_EQ(quarn::utils::vulkanResourcePath(), base + "/vulkan");
}

TEST(ResourcePaths, buildLaysOutResourceFolders) {
  // The build puts every executable in <build>/bin and the resources in
  // <build>/Resources.
  EXPECT_TRUE(fs::is_directory(quarn::utils::projResourcePath()));
  EXPECT_TRUE(fs::is_directory(quarn::utils::gdalResourcePath()));
  EXPECT_TRUE(fs::is_directory(quarn::utils::vulkanResourcePath()));
  EXPECT_TRUE(fs::exists(fs::path(quarn::utils::projResourcePath()) / "proj.db"));
}

}  // namespace
