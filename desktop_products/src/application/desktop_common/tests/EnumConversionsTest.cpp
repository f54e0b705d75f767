/*
 * Pins the conversions between the application's enumerations and their texts, numbers and related
 * codes. Writers give an enumerator's name, parsers take exactly that name and otherwise return a
 * fallback of their own, and validity tests decide whether a plain number is a declared value.
 * Expected values are mostly written as bare numbers, so renumbering an enumeration shows up here
 * even when the names still match.
 */
#include "application/desktop_common/EnumConversions.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

namespace application {
namespace {

TEST(EnumConversions, writersGiveTheEnumeratorNameOrNothing) {
  EXPECT_EQ(projectStateToString(ProjectState::TARGETED_OPERATION), "TARGETED_OPERATION");
  EXPECT_EQ(itemTypeToString(ItemType::CROP_VARIETY), "CROP_VARIETY");
  EXPECT_EQ(applicationPageToString(ApplicationPage::GETTING_STARTED), "GETTING_STARTED");
  EXPECT_EQ(mapTypeToString(MapType::CUSTOM), "CUSTOM");
  EXPECT_EQ(coordinatesFormatToString(CoordinatesFormat::PLUS_CODE), "PLUS_CODE");
  EXPECT_EQ(projectSyncFilterToString(ProjectSyncFilter::NOT_SYNCED), "NOT_SYNCED");
  EXPECT_EQ(projectSortOptionToString(ProjectSortOption::NAME_REVERSE), "NAME_REVERSE");
  EXPECT_EQ(projectGroupTypeToString(ProjectGroupType::CROP_TYPE), "CROP_TYPE");
  EXPECT_EQ(exportTypeToString(ExportType::ANNOTATIONS), "ANNOTATIONS");

  // values without an enumerator
  EXPECT_EQ(mapTypeToString(static_cast<MapType>(7)), QString());
  // Item type 3 and page 2 are gaps inside the range of their enumerations, so the writer has to
  // look for the enumerator and cannot go by the limits alone.
  EXPECT_EQ(itemTypeToString(static_cast<ItemType>(3)), QString());
  EXPECT_EQ(applicationPageToString(static_cast<ApplicationPage>(2)), QString());
}

TEST(EnumConversions, parsersMatchWholeNamesCaseSensitivelyWithTheirFallbacks) {
  struct Case {
    // Rows fill these fields by position, so the order of the columns has to follow the
    // declaration.
    QString text;
    int mapType, coordinatesFormat, syncFilter, groupType, annotationState, projectState, page,
        sortOption;
  };
  // Every text goes through all eight parsers. The first row shows the fallbacks: -1 for map type,
  // project state, page and sort option, 2 for the sync filter and 0 for the rest. In later rows a
  // number that departs from these marks the parser that knows the name: "STREET" changes only the
  // map type, to 1, and "CROP_VARIETY" only the group type, to 5.
  const Case cases[] = {
      {"", -1, 0, 2, 0, 0, -1, -1, -1},
      {"nonsense", -1, 0, 2, 0, 0, -1, -1, -1},
      {"street", -1, 0, 2, 0, 0, -1, -1, -1},  // case matters
      {"STREET", 1, 0, 2, 0, 0, -1, -1, -1},
      {"CUSTOM", -2, 0, 2, 0, 0, -1, -1, -1},
      {"application::CUSTOM", -1, 0, 2, 0, 0, -1, -1, -1},  // no scope-qualified names
      {"STREET ", -1, 0, 2, 0, 0, -1, -1, -1},               // no trimming
      {"DEGREE_MINUTE_SECOND", -1, 1, 2, 0, 0, -1, -1, -1},
      {"SYNCED", -1, 0, 0, 0, 0, -1, -1, -1},
      {"CROP_VARIETY", -1, 0, 2, 5, 0, -1, -1, -1},
      {"VISIBLE_WITHOUT_TEXT", -1, 0, 2, 0, 2, -1, -1, -1},
      {"ZONATE", -1, 0, 2, 0, 0, 6, -1, -1},
      {"DASHBOARD", -1, 0, 2, 0, 0, -1, 3, -1},
      {"DATE_REVERSE", -1, 0, 2, 0, 0, -1, -1, 1},
      // a name that exists in two enumerations is read by each parser for its own
      {"INVALID", -1, -1, 2, 0, 0, -1, -1, -1},
      {"NONE", -1, 0, 2, 0, 0, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(static_cast<int>(stringToMapType(c.text)), c.mapType);
    EXPECT_EQ(static_cast<int>(stringToCoordinatesFormat(c.text)), c.coordinatesFormat);
    EXPECT_EQ(static_cast<int>(stringToProjectSyncFilter(c.text)), c.syncFilter);
    EXPECT_EQ(static_cast<int>(stringToProjectGroupType(c.text)), c.groupType);
    EXPECT_EQ(static_cast<int>(stringToAnnotationDisplayState(c.text)), c.annotationState);
    EXPECT_EQ(static_cast<int>(stringToProjectState(c.text)), c.projectState);
    EXPECT_EQ(static_cast<int>(stringToApplicationPage(c.text)), c.page);
    EXPECT_EQ(static_cast<int>(stringToProjectSortOption(c.text)), c.sortOption);
  }
}

TEST(EnumConversions, everyProjectStateSurvivesItsTextForm) {
  // Walks the declared names through the meta-object, so a state added later is covered without a
  // change here. Names that share a value still pass, because the states are compared and not the
  // texts.
  const QMetaEnum meta = QMetaEnum::fromType<ProjectState>();
  for (int i = 0; i < meta.keyCount(); ++i) {
    const auto state = static_cast<ProjectState>(meta.value(i));
    EXPECT_EQ(stringToProjectState(projectStateToString(state)), state) << meta.key(i);
  }
}

TEST(EnumConversions, validityTestsAcceptDeclaredValuesOnly) {
  struct Case {
    // A plain function pointer, so each validity test has to take an int and not the enumeration;
    // that lets the rows pass undeclared numbers without a cast.
    bool (*test)(int);
    int value;
    bool valid;
  };
  // Rows sit on both sides of each limit: colour modes reach from -2 to 3, so -3 and 4 are
  // refused. Item types 3 and 6 lie between -1 and 12 and are still refused, which a mere range
  // check would get wrong.
  const Case cases[] = {
      {colorModeValid, -2, true},  {colorModeValid, -1, true},  {colorModeValid, 3, true},
      {colorModeValid, 4, false},  {colorModeValid, -3, false}, {itemTypeValid, -1, true},
      {itemTypeValid, 3, false},   {itemTypeValid, 6, false},   {itemTypeValid, 12, true},
      {itemTypeValid, 13, false},  {colorMapEqualizationModeValid, -1, true},
      {colorMapEqualizationModeValid, 2, false},  {colorMapOutOfBoundsModeValid, 1, true},
      {colorMapOutOfBoundsModeValid, -2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.test(c.value), c.valid);
  }
}

TEST(EnumConversions, visualGeometryTypes) {
  using geometry::VisualGeometryType;
  // The position in the array is the enumerator's value, so inserting a name anywhere but at the
  // end shifts the expectations after it.
  const char* const names[] = {"UNSET", "BOUNDARY", "ANNOTATION", "BOUNDARY_TOPS", "OBSTACLE"};
  for (int value = 0; value < 5; ++value) {
    SCOPED_TRACE(value);
    const auto type = static_cast<VisualGeometryType>(value);
    EXPECT_EQ(visualGeometryTypeToString(type), names[value]);
    EXPECT_EQ(stringToVisualGeometryType(names[value]), type);
  }
  // Unlike the writers tested above, this one answers an unknown number with "UNSET" and not with
  // an empty text.
  EXPECT_EQ(visualGeometryTypeToString(static_cast<VisualGeometryType>(9)), "UNSET");
  EXPECT_EQ(visualGeometryTypeToString(static_cast<VisualGeometryType>(-1)), "UNSET");
  EXPECT_EQ(stringToVisualGeometryType("boundary"), VisualGeometryType::UNSET);
  EXPECT_EQ(stringToVisualGeometryType(""), VisualGeometryType::UNSET);
  // the C++ names and the meta-object's agree
  EXPECT_STREQ(QMetaEnum::fromType<VisualGeometryType>().valueToKey(3), "BOUNDARY_TOPS");
}

TEST(EnumConversions, projectGroupMappings) {
  struct Case {
    int group, confirmDelete, deleteFailed, setFailed, itemType;
  };
  // The codes do not follow from the group by adding a constant: groups 2 and 3 map to item types
  // 9 and 8, and the delete-failed codes go from 47 to 49. Groups 0, 6 and -1 have no mapping and
  // give code 0 and item type -1.
  const Case cases[] = {
      {1, 137, 47, 53, 7},  {2, 138, 49, 54, 9},  {3, 139, 50, 55, 8}, {4, 136, 51, 56, 10},
      {5, 135, 52, 57, 11}, {0, 0, 0, 0, -1},     {6, 0, 0, 0, -1},    {-1, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    const auto group = static_cast<ProjectGroupType>(c.group);
    EXPECT_EQ(static_cast<int>(projectGroupTypeToConfirmDeleteCode(group)), c.confirmDelete);
    EXPECT_EQ(static_cast<int>(projectGroupTypeToDeleteFailedCode(group)), c.deleteFailed);
    EXPECT_EQ(static_cast<int>(projectGroupTypeToSetFailedCode(group)), c.setFailed);
    EXPECT_EQ(static_cast<int>(projectGroupTypeToItemType(group)), c.itemType);
  }
  // Ties one number of the table to its name: group 5 gives 57, which must be this code.
  EXPECT_EQ(projectGroupTypeToSetFailedCode(ProjectGroupType::CROP_VARIETY),
            notification::Code::PROJECT_SET_CROP_VARIETY_FAILED);
}

// When several enumerators share a value, the meta-object finds the one declared first. Reordering
// such enumerators would therefore change the text given for the value, though no number changes.
TEST(ApplicationEnums, sharedValuesNameTheFirstEnumerator) {
  const QMetaEnum versions = QMetaEnum::fromType<ProjectVersion>();
  EXPECT_STREQ(versions.valueToKey(1), "V1");
  EXPECT_STREQ(versions.valueToKey(20), "V20");
  EXPECT_STREQ(QMetaEnum::fromType<LayerType>().valueToKey(12), "TARGETED_OPERATION");
  EXPECT_STREQ(versions.scope(), "application");
}

// The hash goes through double with the fixed seed 0, so it depends on the number alone: FARM
// hashes as 1.0 and the invalid colour mode as -2.0. Enumerators of different types with the same
// number hash alike.
TEST(ApplicationEnums, enumClassHashIsQtsHashOfTheValueAsDouble) {
  const EnumClassHash hash;
  EXPECT_EQ(hash(ProjectGroupType::FARM), qHash(1.0, 0U));
  EXPECT_EQ(hash(ColorMode::INVALID), qHash(-2.0, 0U));
  EXPECT_NE(hash(ProjectGroupType::FARM), hash(ProjectGroupType::CLIENT));
}

}  // namespace
}  // namespace application
