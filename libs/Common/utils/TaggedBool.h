#pragma once

namespace quarn::utils::tagged_bool_ns {

// A bool wrapped in a type named by an empty tag, so that flags of different meaning cannot be
// passed in each other's place:
//     using Equalize = TaggedBool<struct Equalize_tag>;
//     histogram(..., Equalize(true));
// Built explicitly from a bool, read back explicitly (or in a condition) as a bool.
template <typename Tag>
class TaggedBool {
 public:
  constexpr explicit TaggedBool(bool value) : m_value(value) {}

  // Other bool-like types (int, pointers, flags of other tags) are refused.
  template <typename Other>
  constexpr explicit TaggedBool(Other) = delete;

  constexpr explicit operator bool() const { return m_value; }
  constexpr bool value() const { return m_value; }

  constexpr bool operator==(TaggedBool other) const { return m_value == other.m_value; }
  constexpr bool operator!=(TaggedBool other) const { return m_value != other.m_value; }

 private:
  bool m_value;
};

}  // namespace quarn::utils::tagged_bool_ns
