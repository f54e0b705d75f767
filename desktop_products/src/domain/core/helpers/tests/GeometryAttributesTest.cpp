/*
 * Checks how points, names, colours, visual types and text lists are stored as attributes of a
 * geometry and read back. Most tests write an attribute, either through the add functions or
 * straight into the map, and then compare what the matching extract function returns. Output
 * variables start with a recognisable value, which shows whether a failed read left them alone.
 * Attributes of the wrong kind are tried as well, since the map accepts texts, numbers and lists
 * under any key.
 */
#include "domain/core/helpers/GeometryAttributes.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <utility>
#include <vector>

namespace geometry {
namespace {

using quarn::geometry::GeometryType;
using Texts = std::vector<std::string>;

// Carries no coordinates, because these tests depend only on the type and the attributes.
LatLngGeometry ofType(GeometryType type) {
  LatLngGeometry g;
  g.type = type;
  return g;
}

TEST(GeometryAttributes, pointsAreWrittenAsTwoFixedTextsOnPolygonKindsOnly) {
  for (GeometryType type : {GeometryType::Polygon, GeometryType::MultiPolygon}) {
    LatLngGeometry g = ofType(type);
    // The second point shows the rounding to six decimals: -12.0000004 becomes -12.000000 and
    // 170.1234567 becomes 170.123457.
    addHighestLowestPointAttributes({47.5, 8.25}, {-12.0000004, 170.1234567}, g);
    EXPECT_EQ(g.attributes.at("highestPoint").stringListValue, (Texts{"47.500000", "8.250000"}));
    EXPECT_EQ(g.attributes.at("lowestPoint").stringListValue, (Texts{"-12.000000", "170.123457"}));
    QGeoCoordinate highest;
    QGeoCoordinate lowest;
    ASSERT_TRUE(extractHighestPointAttribute(g, highest));
    ASSERT_TRUE(extractLowestPointAttribute(g, lowest));
    EXPECT_EQ(highest, QGeoCoordinate(47.5, 8.25));
    // What comes back is the rounded text, not the longitude that was passed in.
    EXPECT_DOUBLE_EQ(lowest.longitude(), 170.123457);
  }
  for (GeometryType type : {GeometryType::Undefined, GeometryType::Point, GeometryType::LineString,
                            GeometryType::MultiLineString}) {
    SCOPED_TRACE(static_cast<int>(type));
    LatLngGeometry g = ofType(type);
    // For other kinds the call does nothing and reports nothing, so the map stays empty.
    addHighestLowestPointAttributes({47.5, 8.25}, {47.0, 8.0}, g);
    EXPECT_TRUE(g.attributes.empty());
  }
}

TEST(GeometryAttributes, anInvalidPointReadsBackInvalid) {
  LatLngGeometry g = ofType(GeometryType::Polygon);
  addHighestLowestPointAttributes(QGeoCoordinate(), QGeoCoordinate(), g);
  // Starts out valid, so an invalid point afterwards must have come from the attribute. The read
  // itself still succeeds, and callers have to check the point too.
  QGeoCoordinate point(1, 2);
  ASSERT_TRUE(extractHighestPointAttribute(g, point));
  EXPECT_FALSE(point.isValid());
}

// The decimal point of the user's locale must not reach the file.
TEST(GeometryAttributes, pointsIgnoreTheNumericLocale) {
  // setlocale returns the name of the locale it has just set, or null when the machine lacks it,
  // in which case nothing has changed. German writes 47,5 with a comma, which would show up in the
  // texts.
  const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  if (previous == nullptr) GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
  LatLngGeometry g = ofType(GeometryType::Polygon);
  addHighestLowestPointAttributes({47.5, 8.25}, {1.5, 2.5}, g);
  QGeoCoordinate point;
  // Read while the German locale is still set, since parsing could trip over the decimal point
  // just as writing could.
  ASSERT_TRUE(extractHighestPointAttribute(g, point));
  // The locale belongs to the whole process, so it is set back for the tests that follow.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(g.attributes.at("highestPoint").stringListValue, (Texts{"47.500000", "8.250000"}));
  EXPECT_EQ(point, QGeoCoordinate(47.5, 8.25));
}

TEST(GeometryAttributes, onlyAListOfTwoTextsIsAPoint) {
  struct Case {
    const char* what;
    quarn::geometry::AttributeValue value;
    bool found;
  };
  // Only the form is checked, not the content. In the last case "north" reads as 0 and "7.5x" as
  // 7.5, and the result still counts as found.
  const Case cases[] = {
      {"three texts", Texts{"1", "2", "3"}, false},
      {"one text", Texts{"1"}, false},
      {"a text", "1, 2", false},
      {"a number", 1.0, false},
      {"texts that are no numbers", Texts{"north", "7.5x"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LatLngGeometry g = ofType(GeometryType::Polygon);
    g.attributes["lowestPoint"] = c.value;
    // A refused attribute must leave this point as it was, at 3, 4.
    QGeoCoordinate point(3, 4);
    EXPECT_EQ(extractLowestPointAttribute(g, point), c.found);
    EXPECT_EQ(point, c.found ? QGeoCoordinate(0, 7.5) : QGeoCoordinate(3, 4));
  }
  QGeoCoordinate untouched(3, 4);
  // A missing attribute is treated like one of the wrong form.
  EXPECT_FALSE(extractHighestPointAttribute(ofType(GeometryType::Polygon), untouched));
}

TEST(GeometryAttributes, visualTypeByEnumeratorName) {
  for (VisualGeometryType type :
       {VisualGeometryType::UNSET, VisualGeometryType::BOUNDARY, VisualGeometryType::ANNOTATION,
        VisualGeometryType::BOUNDARY_TOPS, VisualGeometryType::OBSTACLE}) {
    LatLngGeometry g = ofType(GeometryType::Point);
    addVisualTypeAttribute(g, type);
    EXPECT_EQ(extractVisualType(g), type);
  }
  LatLngGeometry g = ofType(GeometryType::Polygon);
  addVisualTypeAttribute(g, VisualGeometryType::BOUNDARY_TOPS);
  // Pins the stored text itself. The round trip above would also pass if writing and reading
  // changed together, but files written earlier would then no longer be understood.
  EXPECT_EQ(g.attributes.at("visualType").stringValue, "BOUNDARY_TOPS");

  struct Case {
    const char* what;
    quarn::geometry::AttributeValue value;
  };
  // Names are matched with their case, and a value that is no text is not converted. Each of these
  // replaces the valid BOUNDARY_TOPS, so UNSET cannot be a leftover.
  const Case unset[] = {{"lower case", "annotation"},
                        {"empty", ""},
                        {"a number", 2.0},
                        {"a list", Texts{"OBSTACLE"}}};
  for (const Case& c : unset) {
    SCOPED_TRACE(c.what);
    g.attributes["visualType"] = c.value;
    EXPECT_EQ(extractVisualType(g), VisualGeometryType::UNSET);
  }
  EXPECT_EQ(extractVisualType(ofType(GeometryType::Polygon)), VisualGeometryType::UNSET);
}

TEST(GeometryAttributes, theNameIsANonEmptyNameTextElseTheTitle) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, quarn::geometry::AttributeValue>> attributes;
    QString name;
  };
  // A name of the wrong kind is passed over like a missing one: the number 2.0 gives way to
  // "Titled". When both are usable, the name wins.
  const Case cases[] = {
      {"neither", {}, QString()},
      {"an empty name and a title", {{"name", ""}, {"title", "Field A"}}, "Field A"},
      {"a number as name", {{"name", 2.0}, {"title", "Titled"}}, "Titled"},
      {"both",
       {{"name", "Feld S\u00fcd"}, {"title", "Titled"}},
       QString::fromUtf8("Feld S\u00fcd")},
      {"an empty title only", {{"title", ""}}, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LatLngGeometry g = ofType(GeometryType::Polygon);
    for (const auto& [key, value] : c.attributes) g.attributes[key] = value;
    const QString name = extractNameAttribute(g);
    EXPECT_EQ(name, c.name);
    // Qt treats a null and an empty QString as equal, so the comparison above cannot tell them
    // apart. Callers get a null string when there is no name.
    EXPECT_EQ(name.isNull(), c.name.isNull());
  }
}

TEST(GeometryAttributes, aColourIsAnyColorText) {
  LatLngGeometry g = ofType(GeometryType::Point);
  QString color = "untouched";
  EXPECT_FALSE(extractColorAttribute(g, color));
  // A number is refused, and the text from before the call stays in place.
  g.attributes["color"] = 1.0;
  EXPECT_FALSE(extractColorAttribute(g, color));
  EXPECT_EQ(color, QString("untouched"));
  // The text is handed on without a check that it names a colour, so whoever uses it has to deal
  // with "not a colour".
  for (const char* text : {"#00ff00", "", "not a colour"}) {
    g.attributes["color"] = std::string(text);
    EXPECT_TRUE(extractColorAttribute(g, color));
    EXPECT_EQ(color, QString(text));
  }
}

TEST(GeometryAttributes, anyKeyTakesAPoint) {
  using helpers::serializers::Annotation;
  LatLngGeometry g = ofType(GeometryType::Point);
  addPointAttribute(g, {1.25, -2.5}, Annotation::DESCRIPTION);
  // The second call replaces the first point. Appending would leave four texts, which no longer
  // read as a point.
  addPointAttribute(g, {47.5, 8.25}, Annotation::DESCRIPTION);
  EXPECT_EQ(g.attributes.at("description").stringListValue, (Texts{"47.500000", "8.250000"}));
  QGeoCoordinate point;
  ASSERT_TRUE(extractPointAttribute(g, point, Annotation::DESCRIPTION));
  EXPECT_EQ(point, QGeoCoordinate(47.5, 8.25));
}

TEST(GeometryAttributes, textListsAreReadFromListsAndFromQuotedTexts) {
  using helpers::serializers::Annotation;
  struct Case {
    const char* what;
    quarn::geometry::AttributeValue value;
    bool read;
    Texts expected;
  };
  // A text counts as read even when it holds no quoted part: "plain" returns true and empties the
  // output. A number returns false and leaves the output alone, so the result and the list have to
  // be looked at together.
  const Case cases[] = {{"a list", Texts{"a.png", ""}, true, {"a.png", ""}},
                        {"a quoted text", R"(["a b.png","c.jpg"])", true, {"a b.png", "c.jpg"}},
                        {"a text without quotes", "plain", true, {}},
                        {"a number", 3.0, false, {"untouched"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LatLngGeometry g = ofType(GeometryType::Point);
    g.attributes["attachmentPath"] = c.value;
    Texts out{"untouched"};
    EXPECT_EQ(getAttributeAsStringVector(g, Annotation::ATTACHMENT_PATH, out), c.read);
    EXPECT_EQ(out, c.expected);
  }
  Texts out{"untouched"};
  // A missing attribute behaves like the number above: false, with the output untouched.
  EXPECT_FALSE(
      getAttributeAsStringVector(ofType(GeometryType::Point), Annotation::ATTACHMENT_NAME, out));
  EXPECT_EQ(out, Texts{"untouched"});
}

}  // namespace
}  // namespace geometry
