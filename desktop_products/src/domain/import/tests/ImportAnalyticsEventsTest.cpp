// The usage events an import opens: every property with its starting value,
// and a second start keeping the first one's values.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include "application/desktop_common/Result.h"
#include "domain/import/ImportAnalyticsEvents.h"
#include "domain/import/ProcessingSettings.h"
#include "domain/import/ScanImagesEnums.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "testing/QtPrinters.h"

namespace {

using namespace application::mixpanel;
using import::testing::ReceivedEvents;

// The value carries its type as well as its content, since the test compares both.
struct Start {
  const char* property;
  QVariant value;
};

// In the order the event declares them.
const std::vector<Start>& processingFinishedStart() {
  // Built once on first use, so the returned reference stays valid. The kind of each literal
  // matters: 0 stands for an int, 0.0 for a double and QString() for an empty text. The layer
  // count 3 and the types 0, 2, 0 are the arguments the test passes to the first start; the other
  // rows do not depend on its arguments.
  static const std::vector<Start> table = {
      {"PROCESSING_STATUS", QVariant::fromValue(application::Result::INCOMPLETE)},
      {"PROCESSING_TIME", -1},
      {"IMAGE_COUNT_PER_MINUTE", 0},
      {"IMAGE_FORMAT", QStringList()},
      {"IMAGE_TYPE", QVariant::fromValue(scanImages::ScannedImageType::NONE)},
      {"IMAGES_WITH_NO_GPS_DATA", 0},
      {"CAMERA_IMAGE_WIDTH", 0},
      {"CAMERA_IMAGE_HEIGHT", 0},
      {"CAMERA_EXIF_NAME", QStringList()},
      {"CAMERA_EXIF_ID", QStringList()},
      {"CAMERA_SUPPORTED", QVariantList()},
      {"CAMERA_MEGAPIXEL", 0},
      {"CAMERA_RIG", false},
      {"CAMERA_BANDS", QStringList()},
      {"DATASET_SIZE", 0},
      {"DATE_OF_CAPTURE", QDateTime()},
      {"DATE_OF_SCAN", QDateTime()},
      {"FAILURE_REASON", QString()},
      {"NUMBER_OF_DISCARDED_IMAGES", 0},
      {"NUMBER_OF_IMAGES_IN_DATASET", 0},
      {"NUMBER_OF_PROCESSED_FILES", 0},
      {"NUMBER_OF_UNPROCESSED_FILES", 0},
      {"RIG_RELATIVE_CALIBRATION_USED", false},
      {"RADIOMETRY_AVAILABLE", false},
      {"RADIOMETRY_SWITCH", false},
      {"CORRECTION_TYPE", QString()},
      {"RADIOMETRY_CONSISTENT_CORRECTION_LEVELS", true},
      {"WEATHER_CONDITION", QVariant::fromValue(ProcessingSettings::WeatherCondition::UNSET)},
      {"IS_ALDERWICK_THERM_FILE_USED", false},
      {"IS_REFLECTANCE_TARGET_USED", false},
      {"REFLECTANCE_TARGET_TYPE", QStringList()},
      {"DETECTION_OF_REFLECTANCE_TARGET", QString()},
      {"ORTHO_SIZE_WITH_LIMITATION", 0},
      {"ORTHO_SIZE_WITHOUT_LIMITATION", 0},
      {"SIZE_OF_LIMITATION", 0},
      {"PREXISTING_LAYER_COUNT", 3},
      {"PREXISTING_LAYER_TYPES", QVariantList{0, 2, 0}},
      {"OVERVIEWS_GENERATION_TIME", -1},
      {"MULTIPLE_FOLDERS_IMPORTED", false},
      {"MAP_GSD", -1},
      {"MIN_GSD", -1},
      {"MAX_SIZE_MP", -1},
      {"MIN_GSD_ENABLED", false},
      {"MAX_SIZE_MP_ENABLED", false},
      {"LOW_DISK_SPACE_WARNED_PROCESSING", false},
      {"NEEDED_DISK_SPACE_ORTHO", 0},
      {"NEEDED_DISK_SPACE_ELEVATION_MODEL", 0},
      {"RTK_USED", false},
      {"RTK_AVAILABLE", false},
      {"GPS_ACCURACY", 0},
      {"GPU_SWITCH", false},
      {"GPU_USED", false},
      {"GPU_SELECTED_DEVICE", QString()},
      {"GPU_FAILURE_REASON", QString()},
      {"WORKFLOW_TYPE", QString()},
      {"PROCESSING_TIME_ESTIMATION", 0.0},
      {"PROCESSING_OUTPUT_SIZE_ESTIMATION", 0.0},
      {"PAN_SHARPENING_USED", false},
      {"FULL_BLENDING", false},
  };
  return table;
}

TEST(ImportAnalyticsEvents, processingFinishedStartsWithEveryPropertyAtItsStartingValue) {
  ReceivedEvents received;
  // Both starts come before the event is finished, so the second one meets an open event. Its 7
  // and its empty list differ from the first start's arguments, and an overwrite would show in
  // both layer properties.
  initProcessingFinishedMixpanelEvents(received.recorder(), 3, {0, 2, 0});
  initProcessingFinishedMixpanelEvents(received.recorder(), 7,
                                       {});  // still open: the first values stay
  received.recorder().finishMixpanelEvent(MixpanelEventType::PROCESSING_FINISHED);
  const auto events = received.named("PROCESSING_FINISHED");
  // Two starts must still give a single event; the assertion also guards the access to the first
  // entry below.
  ASSERT_EQ(events.size(), 1);
  const auto& properties = events[0];
  // The two counts and the lookup of each name together prove that the event has exactly the
  // properties of the table: a property missing from the event fails the lookup, and one missing
  // from the table fails the count.
  ASSERT_EQ(processingFinishedStart().size(), 59u);
  EXPECT_EQ(properties.size(), 59);
  for (const Start& start : processingFinishedStart()) {
    SCOPED_TRACE(start.property);
    // Asking for a name that is absent would just give an invalid value, so its presence is
    // asserted first and the trace names the property.
    ASSERT_TRUE(properties.contains(start.property));
    const QVariant value = properties.value(start.property);
    // The types are compared separately because QVariant counts an int 0 and a double 0.0 as
    // equal.
    EXPECT_EQ(value.userType(), start.value.userType());
    EXPECT_EQ(value, start.value);
  }
  // Pins the numbers behind the two enumerators. The table compares enumerators with each other
  // and would not notice if they were renumbered.
  EXPECT_EQ(properties.value("PROCESSING_STATUS").toInt(), 3);
  EXPECT_EQ(properties.value("WEATHER_CONDITION").toInt(), -1);
}

TEST(ImportAnalyticsEvents, aProjectWithoutLayersStartsWithNone) {
  ReceivedEvents received;
  // Zero layers and an empty list are values of their own: both properties have to be readable
  // from the event and not left out.
  initProcessingFinishedMixpanelEvents(received.recorder(), 0, {});
  received.recorder().finishMixpanelEvent(MixpanelEventType::PROCESSING_FINISHED);
  const auto events = received.named("PROCESSING_FINISHED");
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0].value("PREXISTING_LAYER_COUNT"), 0);
  EXPECT_EQ(events[0].value("PREXISTING_LAYER_TYPES"), QVariantList());
}

TEST(ImportAnalyticsEvents, importedImagesScannedStartsWithItsFiveProperties) {
  ReceivedEvents received;
  initImportedImagesScannedMixpanelEvent(received.recorder());
  received.recorder().finishMixpanelEvent(MixpanelEventType::IMPORTED_IMAGES_SCANNED);
  const auto events = received.named("IMPORTED_IMAGES_SCANNED");
  ASSERT_EQ(events.size(), 1);
  // The size fixes the number of properties; three of the five are also checked by value. The
  // consistency flag starts as true, unlike the empty lists beside it.
  EXPECT_EQ(events[0].size(), 5);
  EXPECT_EQ(events[0].value("CAMERA_EXIF_NAME"), QStringList());
  EXPECT_EQ(events[0].value("CAMERA_SUPPORTED"), QVariantList());
  EXPECT_EQ(events[0].value("RADIOMETRY_CONSISTENT_CORRECTION_LEVELS"), true);
}

}  // namespace
