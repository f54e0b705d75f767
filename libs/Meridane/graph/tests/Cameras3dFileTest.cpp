/*
 * Checks the camera export by comparing its text output, down to the spacing, for graphs of one to
 * three cameras. The fixture supplies a temporary directory and an initially empty graph, which
 * each test fills before saving and reading the file back.
 */
#include "Meridane/graph/Cameras3dFile.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "Velmora/sys/UniqueTemporaryDir.h"

namespace quarn::graph {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Cameras3dFileTest : public ::testing::Test {
 protected:
  std::string path() const { return m_dir.path().toStdString() + "/cameras.obj"; }
  void addCamera(const Eigen::Vector3d& position, std::uint64_t group, bool enabled = true) {
    NodePayload node;
    node.position = position;
    node.group = group;
    node.enabled = enabled;
    m_graph.addNode(node);
  }
  velmora::sys::file::UniqueTemporaryDir m_dir;
  CameraGraph m_graph;
};

TEST_F(Cameras3dFileTest, OneCameraCollapsesToItsCentre) {
  addCamera(Eigen::Vector3d::Zero(), 0);
  saveCamerasTo3dFile(m_graph, path());
  std::string expected;
  // A single camera has no step to measure, so the scale is 0 and all five vertices coincide; the
  // faces are still written.
  for (int i = 0; i < 5; ++i) expected += "v 0 0 0 0 1 0\n";
  expected += "f 2 3 4 5\nf 1 3 2\nf 1 4 3\nf 1 5 4\nf 1 2 5\n";
  EXPECT_EQ(readFile(path()), expected);
}

TEST_F(Cameras3dFileTest, PyramidsScaleWithTheUpperMedianStep) {
  addCamera({0, 0, 0}, 1);
  addCamera({10, 0, 0}, 2);
  addCamera({40, 0, 0}, 3, false);
  saveCamerasTo3dFile(m_graph, path());
  std::istringstream lines(readFile(path()));
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // Three cameras give 15 vertex lines followed by 15 face lines.
  ASSERT_EQ(all.size(), 30u);
  // The scale is 30 / 20 = 1.5, which puts the first base corner at (-4.5, -6, 15). Eigen pads the
  // coordinates to a common width, hence the runs of spaces.
  EXPECT_EQ(all[1], "v -4.5   -6   15 1 0 1");
  EXPECT_EQ(all[8], "v 14.5    6   15 0 0 1");
  EXPECT_EQ(all[10], "v 40  0  0 1 0 0");
  EXPECT_EQ(all[25], "f 12 13 14 15");
  EXPECT_EQ(all[26], "f 11 13 12");
}

TEST_F(Cameras3dFileTest, ColoursFollowTheGroup) {
  const std::vector<std::pair<std::uint64_t, std::string>> cases = {
      {0, "0 1 0"}, {1, "1 0 1"}, {2, "0 0 1"}, {3, "1 1 1"}, {15, "1 1 0"}};
  for (const auto& [group, colour] : cases) {
    // Starting afresh keeps the camera under test first in the file, where its colour is read.
    m_graph = CameraGraph();
    addCamera(Eigen::Vector3d::Zero(), group);
    saveCamerasTo3dFile(m_graph, path());
    EXPECT_EQ(readFile(path()).substr(0, 14), "v 0 0 0 " + colour + "\n") << group;
  }
}

TEST_F(Cameras3dFileTest, UnwritablePathIsIgnored) {
  // The `missing` directory is never created, so opening the file fails and the export returns
  // early.
  addCamera(Eigen::Vector3d::Zero(), 0);
  EXPECT_NO_THROW(
      saveCamerasTo3dFile(m_graph, m_dir.path().toStdString() + "/missing/cameras.obj"));
}

}  // namespace
}  // namespace quarn::graph
