/*
 * Runs the orthomosaic area functions on real files: a survey preview, the same pixels shifted
 * east, and files that cannot be measured. The fixture makes the pair for each test, and the
 * expected areas follow from the corner coordinates. The tests compare single areas with the
 * union, check that unmeasurable files add nothing, and follow the union's progress callback,
 * whose answer can stop the work.
 */
#include "domain/core/helpers/area/AreaHelpers.h"

#include <fstream>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"

namespace {

class AreaHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    GDALAllRegister();
    ASSERT_TRUE(m_folder.isValid());
    m_first = core::testing::brightonOrthomosaic(folder());
    ASSERT_FALSE(m_first.empty());
    // The same survey 30 m further east.
    m_second = m_folder.filePath("brighton-east.tif").toStdString();
    // Only the corner coordinates change, not the pixels: 576798 - 576692 = 106 m and 5188212 -
    // 5188114 = 98 m keep the size of the first.
    ASSERT_TRUE(quarn::testing::runProgram({"gdal_translate", "-q", "-a_ullr", "576692", "5188212",
                                            "576798", "5188114", m_first, m_second})
                    .succeeded());
  }
  std::string folder() const { return m_folder.path().toStdString(); }

  QTemporaryDir m_folder;
  std::string m_first;
  std::string m_second;
};

// The preview is opaque throughout: 106 m x 98 m, and the second overlaps
// the first but for a strip of 30 m x 98 m.
constexpr double kBrightonM2 = 106.0 * 98.0;
// 10388 + 2940 = 13328 square metres, against 20776 if the overlap were counted twice.
constexpr double kBothM2 = kBrightonM2 + 30.0 * 98.0;

TEST_F(AreaHelpers, overlappingFootprintsUniteBelowTheirSum) {
  const std::optional<double> first = helpers::area::measureOrthomosaicArea(m_first, 15.0);
  ASSERT_TRUE(first.has_value());
  EXPECT_NEAR(*first, kBrightonM2, 0.01 * kBrightonM2);
  EXPECT_DOUBLE_EQ(helpers::area::calculateOrthomosaicArea(m_first, 15.0), *first);

  const double both = helpers::area::calculateUnionArea(
      {m_first, m_second}, [](double) { return true; }, 15.0);
  EXPECT_NEAR(both, kBothM2, 0.01 * kBothM2);
  EXPECT_LT(both, 2 * *first);
}

// Files that are not orthomosaics add nothing, and no area is claimed for
// them or for an orthomosaic whose footprint cannot be made.
TEST_F(AreaHelpers, onlyMeasurableOrthomosaicsCount) {
  const std::string dsm = core::testing::dsmCopy(folder());
  const std::string missing = m_folder.filePath("missing.tif").toStdString();
  const std::string withoutAlpha = m_folder.filePath("rgb.tif").toStdString();
  // Copying only bands 1 to 3 leaves the alpha behind, so there is nothing to make a footprint
  // from.
  ASSERT_TRUE(quarn::testing::runProgram(
                  {"gdal_translate", "-q", "-b", "1", "-b", "2", "-b", "3", m_first, withoutAlpha})
                  .succeeded());
  for (const std::string& path : {dsm, missing, withoutAlpha}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(helpers::area::measureOrthomosaicArea(path, 15.0).has_value());
    EXPECT_EQ(helpers::area::calculateOrthomosaicArea(path, 15.0), 0.0);
  }
  // The measurable file stands between the others, so a failure before or after it must not lose
  // its area.
  const double area = helpers::area::calculateUnionArea(
      {dsm, m_first, missing, withoutAlpha}, [](double) { return true; }, 15.0);
  EXPECT_NEAR(area, kBrightonM2, 0.01 * kBrightonM2);
}

TEST_F(AreaHelpers, unionReportsProgressAndStops) {
  struct Case {
    const char* name;
    std::vector<std::string> paths;
    int stopAtCall;  // the call that answers false; 0 for none
    // The files share 0.9 of the progress, here 0.45 for each of two; 1.0 comes last, and is the
    // only call for an empty list.
    std::vector<double> calls;
    bool measured;
  };
  const Case cases[] = {
      {"two files", {m_first, m_second}, 0, {0.45, 0.9, 1.0}, true},
      {"stopped after the first", {m_first, m_second}, 1, {0.45}, false},
      {"stopped after the last", {m_first, m_second}, 2, {0.45, 0.9}, false},
      {"no file", {}, 0, {1.0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> calls;
    const double area = helpers::area::calculateUnionArea(
        c.paths,
        [&](double fraction) {
          calls.push_back(fraction);
          // The size already includes this call, so it starts at 1 and a stopAtCall of 0 never
          // matches.
          return static_cast<int>(calls.size()) != c.stopAtCall;
        },
        15.0);
    ASSERT_EQ(calls.size(), c.calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_DOUBLE_EQ(calls[i], c.calls[i]);
    // A stopped run gives exactly 0, even when it stops after the last file: no partial area is
    // handed out.
    if (c.measured)
      EXPECT_NEAR(area, kBothM2, 0.01 * kBothM2);
    else
      EXPECT_EQ(area, 0.0);
  }
}

}  // namespace
