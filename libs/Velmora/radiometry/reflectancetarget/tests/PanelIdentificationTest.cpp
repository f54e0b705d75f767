/*
 * Checks how a panel's identity and reflectance are derived from marker texts. Aircalib data is
 * decoded from the ids and rotations of six markers and guarded by a checksum, while Micasense
 * data comes from the QR text or, for older panels, from a table keyed by serial number. The
 * target database lookups by name and by markers follow the same style. Error texts are compared
 * in full, so rewording a message breaks these tests.
 */
#include "Velmora/radiometry/reflectancetarget/PanelIdentification.h"

#include <gtest/gtest.h>

#include <string>

#include "Velmora/radiometry/reflectancetarget/TargetDatabase.h"
#include "Velmora/radiometry/reflectancetarget/detail/Crc12.h"

namespace velmora::reflectancetarget {
namespace {

// The first entry is the reference marker and the other five carry data; the second number is the
// rotation in quarter turns, 0 to 3.
std::vector<MarkerIdAndRotation> aircalibExample() {
  return {{"255", 0}, {"831", 3}, {"299", 3}, {"409", 1}, {"650", 2}, {"25", 0}};
}

void expectRuntimeError(const std::vector<MarkerIdAndRotation>& markers, const std::string& text) {
  try {
    extractAircalibSerialNumberAndReflectance(markers);
    // ADD_FAILURE records the error without throwing by default, so the handler below does not
    // swallow it.
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), text);
  }
}

TEST(Crc12, givesTheStandardCheckValue) {
  const std::string digits = "123456789";
  EXPECT_EQ(
      detail::crc12Cdma2000(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()),
      0xD4D);
  // With no bytes to process, the result is the initial register value of this CRC, and the null
  // pointer is not read.
  EXPECT_EQ(detail::crc12Cdma2000(nullptr, 0), 0xFFF);
}

TEST(Aircalib, decodesTheWorkedExample) {
  const auto [serial, table] = extractAircalibSerialNumberAndReflectance(aircalibExample());
  EXPECT_EQ(serial, "3234");
  // With the size fixed at four, the lookups below cover the whole table; at throws when a key is
  // missing.
  ASSERT_EQ(table.size(), 4u);
  EXPECT_FLOAT_EQ(table.at({790, 40}), 0.150f);
  EXPECT_FLOAT_EQ(table.at({735, 10}), 0.225f);
  EXPECT_FLOAT_EQ(table.at({660, 40}), 0.375f);
  EXPECT_FLOAT_EQ(table.at({550, 40}), 0.400f);
}

TEST(Aircalib, anyChangedRotationFailsTheChecksum) {
  // Starts at 1 to leave the reference marker alone: five data markers with three wrong rotations
  // each give 15 cases.
  for (std::size_t i = 1; i < 6; ++i) {
    for (int r = 0; r < 4; ++r) {
      auto markers = aircalibExample();
      if (markers[i].rotation == r) continue;
      markers[i].rotation = r;
      SCOPED_TRACE(std::to_string(i) + " " + std::to_string(r));
      expectRuntimeError(markers, "Checksum verification failed");
    }
  }
  // A lone reference marker carries no data and ends in the same checksum error.
  expectRuntimeError({{"255", 0}}, "Checksum verification failed");
}

TEST(Aircalib, reservedDataIdsAreForbidden) {
  for (const char* id : {"42", "255"}) {
    auto markers = aircalibExample();
    // The changed id could also upset the checksum, yet the forbidden-tag message is the one that
    // must be reported.
    markers[3].id = id;
    expectRuntimeError(markers, "Forbidden tag in Aircalib non-reference markers");
  }
  auto markers = aircalibExample();
  markers[0].id = "42";  // the reference marker is not read
  EXPECT_EQ(extractAircalibSerialNumberAndReflectance(markers).first, "3234");
}

// Without an underscore the whole text is the serial number; with a leading one it is empty.
TEST(Micasense, serialNumberIsTheTextBeforeTheFirstUnderscore) {
  EXPECT_EQ(extractMicasenseSerialNumber("RP04-1234567-SC_05006000850400"), "RP04-1234567-SC");
  EXPECT_EQ(extractMicasenseSerialNumber("RP02-1603138-SC"), "RP02-1603138-SC");
  EXPECT_EQ(extractMicasenseSerialNumber(""), "");
  EXPECT_EQ(extractMicasenseSerialNumber("_x"), "");
}

TEST(Micasense, olderSeriesHaveArbitraryOrientation) {
  struct Case {
    const char* serial;
    bool old;
  };
  // Among the RP02 rows, 1532010 counts as old and 1533000 as new. 1528a01 is still old although
  // it is not a pure number, and the twenty nines exceed a 64-bit integer.
  const Case cases[] = {{"RP01-1528001-MS", true},
                        {"RP02-1532010-MS", true},
                        {"RP02-1533000-SC", false},
                        {"RP02-1533001-SC", false},
                        {"RP02-1603136", false},
                        {"RP02-1528a01-MS", true},
                        // foreign QR texts must not throw out of the detection
                        {"RP02-ABCDEFG-SC", false},
                        {"RP02--SC", false},
                        {"RP02-99999999999999999999-SC", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serial);
    EXPECT_EQ(isOldMicasenseWithArbitraryOrientation(c.serial), c.old);
  }
}

TEST(Micasense, reflectanceLineFromTheQrText) {
  // The 14 digits split into 0500 600 0850 400, meaning 0.600 at 500 nm and 0.400 at 850 nm. The
  // line through both has slope -0.2 / 350 = -0.000571 and intercept 0.6 + 500 * 0.000571 =
  // 0.8857.
  const auto f = extractMicasenseReflectance("RP04-1234567-SC_05006000850400");
  ASSERT_TRUE(f);
  ASSERT_EQ(f->coefficients.size(), 3);
  EXPECT_NEAR(f->coefficients[0], 0.8857143f, 1e-6f);
  EXPECT_NEAR(f->coefficients[1], -0.00057142862f, 1e-9f);
  EXPECT_EQ(f->coefficients[2], 0.0f);
  EXPECT_EQ(f->minWavelengthNm, 500.0f);
  EXPECT_EQ(f->maxWavelengthNm, 850.0f);
  EXPECT_NEAR(f->coefficients[0] + 550.0f * f->coefficients[1], 0.5714285f, 1e-5f);
  // Rejected in turn: no data part, an inner underscore, 13 digits, 15 digits, a letter, and two
  // equal wavelengths of 500 nm, for which the slope would divide by zero.
  for (const char* text : {"RP04-1234567-SC", "RP04-1234567-SC_0500600_0850400",
                           "RP04-1234567-SC_0500600085040", "RP04-1234567-SC_050060008504000",
                           "RP04-1234567-SC_0500600x850400", "RP04-1234567-SC_05006000500400"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(extractMicasenseReflectance(text));
  }
}

TEST(Micasense, olderPanelTableIsExactAndCaseSensitive) {
  const auto f = extractReflectanceFromOldMicasenseDB("RP02-1603136");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->coefficients[0], 0.311778009f);
  EXPECT_EQ(f->coefficients[1], 0.00136413833f);
  EXPECT_EQ(f->coefficients[2], -1.15183559e-06f);
  EXPECT_EQ(f->minWavelengthNm, 400.0f);
  EXPECT_EQ(f->maxWavelengthNm, 845.0f);
  // 0.31178 + 0.76392 - 0.36122 = 0.71448.
  const float at560 =
      f->coefficients[0] + 560.0f * f->coefficients[1] + 560.0f * 560.0f * f->coefficients[2];
  EXPECT_NEAR(at560, 0.7145f, 1e-4f);
  // The key is the complete serial number as stored, so an added suffix or lower case finds
  // nothing.
  EXPECT_FALSE(extractReflectanceFromOldMicasenseDB("RP02-1603136-SC"));
  EXPECT_FALSE(extractReflectanceFromOldMicasenseDB("rp01-1528001-ms"));
  EXPECT_TRUE(extractReflectanceFromOldMicasenseDB("RP03-1731350-SC"));
}

TEST(TargetDatabase, lookupByName) {
  const TargetEntry entry = getTargetFromDatabase("micasense");
  EXPECT_EQ(entry.pattern.at(0).textPattern, "^RP0[1-3]-\\w{7}-\\w{2}$");
  EXPECT_EQ(getTargetFromDatabase("aircalib").pattern.size(), 6u);
  try {
    getTargetFromDatabase("MicaSense");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Given target MicaSense does not exist in database!");
  }
}

TEST(TargetDatabase, lookupByMarkersTakesTheFirstMatchingEntry) {
  const Points2D square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(getTargetFromDatabase({{MarkerKind::QrCode, "RP02-1603036-SC", square}}).name,
            "micasense");
  const TargetEntry sentera = getTargetFromDatabase({{MarkerKind::Aruco6x6, "63", square}});
  // The anchors make the expression match the whole id, so 64 below finds no entry and the lookup
  // throws.
  EXPECT_EQ(sentera.pattern[0].textPattern, "^63$");
  try {
    getTargetFromDatabase({{MarkerKind::Aruco6x6, "64", square}});
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Given marker pattern does not correspond to any entry in database!");
  }
}

}  // namespace
}  // namespace velmora::reflectancetarget
