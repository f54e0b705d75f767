#pragma once

// The typed cells of the statistics files: each kind knows its column
// header (name(), and for means a shortName() that their standard
// deviations and visible variants build on) and its unit. A text cell holds
// a QString, a numeric cell an optional value in metric units (metres,
// square metres) or without unit. Plain values; any thread, except the
// constructors from items, which read the items on their thread.

#include <QString>

#include <optional>
#include <utility>

class AnnotationItem;
class ImageLayerItem;

namespace csv {

namespace cell::units {
struct none {};
struct length {};  // metres, shown in metres or feet
struct area {};    // square metres, shown in hectares or acres
}  // namespace cell::units

// The unit text of the measurement system in force: the translated "m" or
// "ft" for length, "ha" or "ac" for area, empty for none.
template <typename Unit>
QString unitsString();
template <>
QString unitsString<cell::units::none>();
template <>
QString unitsString<cell::units::length>();
template <>
QString unitsString<cell::units::area>();

namespace cell {

struct Text {
  using unit = units::none;
  Text() = default;
  explicit Text(QString text) : value(std::move(text)) {}
  QString value;
};

template <typename Unit>
struct Number {
  using unit = Unit;
  Number() = default;
  explicit Number(std::optional<double> number) : value(number) {}
  std::optional<double> value;  // empty: no figure
};

// The standard deviation that goes with the mean X, in X's unit.
template <typename X>
struct StdDev : Number<typename X::unit> {
  using Number<typename X::unit>::Number;
  static QString name() { return X::shortName() + QStringLiteral(" SD"); }
};

// X over the visible part of a layer: the pixels inside the colour range
// the user set.
template <typename X>
struct Visible : Number<typename X::unit> {
  using Number<typename X::unit>::Number;
  static QString name() { return X::name() + QStringLiteral(" (visible)"); }
  static QString shortName() { return X::shortName() + QStringLiteral(" (visible)"); }
};

namespace layer {

struct Name : Text {
  using Text::Text;
  explicit Name(const ImageLayerItem& layer);
  static QString name() { return QStringLiteral("Name"); }
};

// "Orthomosaic", "Index" or "DSM"; empty for a layer of no known kind.
struct Type : Text {
  using Text::Text;
  explicit Type(const ImageLayerItem& layer);
  static QString name() { return QStringLiteral("Type"); }
};

struct Area : Number<units::area> {
  using Number::Number;
  using Visible = cell::Visible<Area>;
  static QString name() { return QStringLiteral("Area"); }
};

// The bounds of the legend's histogram, in columns of their own for index
// maps and for DSM layers, as their units differ; the visible variants are
// the colour range the user set.
struct IndexMin : Number<units::none> {
  using Number::Number;
  using Visible = cell::Visible<IndexMin>;
  static QString name() { return QStringLiteral("Min index value"); }
};

struct IndexMax : Number<units::none> {
  using Number::Number;
  using Visible = cell::Visible<IndexMax>;
  static QString name() { return QStringLiteral("Max index value"); }
};

struct HeightMin : Number<units::length> {
  using Number::Number;
  using Visible = cell::Visible<HeightMin>;
  static QString name() { return QStringLiteral("Min height"); }
};

struct HeightMax : Number<units::length> {
  using Number::Number;
  using Visible = cell::Visible<HeightMax>;
  static QString name() { return QStringLiteral("Max height"); }
};

struct Index : Number<units::none> {
  using Number::Number;
  using Visible = cell::Visible<Index>;
  static QString name() { return QStringLiteral("Mean index value"); }
  static QString shortName() { return QStringLiteral("Index value"); }
  // Index maps only.
  static bool isCalculatableFor(const ImageLayerItem& layer);
};

struct Height : Number<units::length> {
  using Number::Number;
  using Visible = cell::Visible<Height>;
  static QString name() { return QStringLiteral("Mean height"); }
  static QString shortName() { return QStringLiteral("Height"); }
  // DSM layers only.
  static bool isCalculatableFor(const ImageLayerItem& layer);
};

}  // namespace layer

namespace annotation {

struct Name : Text {
  using Text::Text;
  explicit Name(const AnnotationItem& annotation);
  static QString name() { return QStringLiteral("Name"); }
};

// "Point", "Line" or "Area" (polygons and multipolygons); empty without a
// geometry.
struct Type : Text {
  using Text::Text;
  explicit Type(const AnnotationItem& annotation);
  static QString name() { return QStringLiteral("Type"); }
};

// The geometry's area for polygons and multipolygons; no figure otherwise.
struct Area : Number<units::area> {
  using Number::Number;
  explicit Area(const AnnotationItem& annotation);
  static QString name() { return QStringLiteral("Area"); }
};

struct Index : Number<units::none> {
  using Number::Number;
  using Visible = cell::Visible<Index>;
  static QString name() { return QStringLiteral("Mean index value"); }
  static QString shortName() { return QStringLiteral("Index value"); }
};

struct Height : Number<units::length> {
  using Number::Number;
  using Visible = cell::Visible<Height>;
  static QString name() { return QStringLiteral("Mean height"); }
  static QString shortName() { return QStringLiteral("Height"); }
};

}  // namespace annotation

}  // namespace cell
}  // namespace csv
