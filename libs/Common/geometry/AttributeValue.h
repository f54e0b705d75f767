#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quarn::geometry {

// The kind of value an attribute holds.
enum class AttributeType : std::int32_t { String = 0, Double = 1, Int = 2, StringList = 3 };

// One named attribute value of a geometry (a field of a vector-file feature, or a
// name, colour or description attached by the application). Only the member named by
// `type` carries the value; the others stay empty or zero.
struct AttributeValue {
  AttributeType type = AttributeType::String;
  std::string stringValue;
  double doubleValue = 0.0;
  std::int32_t intValue = 0;
  std::vector<std::string> stringListValue;

  // An empty String.
  AttributeValue() = default;
  AttributeValue(std::string value) : type(AttributeType::String), stringValue(std::move(value)) {}
  AttributeValue(const char* value) : AttributeValue(std::string(value)) {}
  // A float argument is widened and stored as Double.
  AttributeValue(double value) : type(AttributeType::Double), doubleValue(value) {}
  AttributeValue(std::int32_t value) : type(AttributeType::Int), intValue(value) {}
  AttributeValue(std::vector<std::string> value)
      : type(AttributeType::StringList), stringListValue(std::move(value)) {}
};

// Equal when every member is equal (doubles compared exactly).
inline bool operator==(const AttributeValue& a, const AttributeValue& b) {
  return a.type == b.type && a.stringValue == b.stringValue && a.doubleValue == b.doubleValue &&
         a.intValue == b.intValue && a.stringListValue == b.stringListValue;
}
inline bool operator!=(const AttributeValue& a, const AttributeValue& b) { return !(a == b); }

}  // namespace quarn::geometry
