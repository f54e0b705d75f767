#include "Velmora/ioimage/metadata/ExifView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <type_traits>

#include <boost/algorithm/string/trim.hpp>

#include "Velmora/ioimage/metadata/detail/ExifViewImpl.h"
#include "Velmora/ioimage/metadata/detail/RationalText.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/String.h"

namespace velmora::ioimage::metadata {
namespace {

// Runs the write that fits the key's family; a key of neither family is refused.
template <typename WriteExif, typename WriteXmp>
void writeByFamily(ExifView::Impl& impl, const std::string& key, WriteExif writeExif,
                   WriteXmp writeXmp) {
  impl.dropKeyIndex();
  switch (detail::keyFamily(key)) {
    case detail::KeyFamily::Exif:
      writeExif();
      return;
    case detail::KeyFamily::Xmp:
      writeXmp();
      return;
    case detail::KeyFamily::None:
      break;
  }
  detail::throwNotExifOrXmp(key);
}

bool isTextType(Exiv2::TypeId type) {
  return type == Exiv2::asciiString || type == Exiv2::string || type == Exiv2::comment ||
         type == Exiv2::xmpText;
}

bool isByteType(Exiv2::TypeId type) {
  return type == Exiv2::unsignedByte || type == Exiv2::signedByte;
}

bool isRationalType(Exiv2::TypeId type) {
  return type == Exiv2::unsignedRational || type == Exiv2::signedRational;
}

// A text value's text as Exiv2 formats it. Exiv2 goes through a string stream for every
// value; plain EXIF and XMP texts are taken from the value directly, with Exiv2's formatting:
// an ASCII value up to its first zero character (Exiv2 ends what it reads with one), an XMP
// text without array or structure type as it is.
std::string textOf(const Exiv2::Metadatum& datum) {
  const Exiv2::Value& value = datum.value();
  if (datum.typeId() == Exiv2::asciiString) {
    if (const auto* ascii = dynamic_cast<const Exiv2::AsciiValue*>(&value)) {
      return ascii->value_.substr(0, ascii->value_.find('\0'));
    }
  } else if (datum.typeId() == Exiv2::xmpText) {
    const auto* text = dynamic_cast<const Exiv2::XmpTextValue*>(&value);
    if (text != nullptr && text->xmpArrayType() == Exiv2::XmpValue::xaNone &&
        text->xmpStruct() == Exiv2::XmpValue::xsNone) {
      return text->value_;
    }
  }
  return datum.toString();
}

std::vector<std::string> splitAtCommas(const std::string& text) {
  return sys::string::split(text, {','});
}

template <typename T>
const char* demangledTypeName() {
  if constexpr (std::is_same_v<T, int>) {
    return "int";
  } else if constexpr (std::is_same_v<T, float>) {
    return "float";
  } else {
    return "double";
  }
}

template <typename T>
[[noreturn]] void throwNotConvertible(const Exiv2::Metadatum& datum, bool asVector) {
  throw InvalidExifKeyFormat("Key " + datum.key() + " cannot be converted to " +
                             (asVector ? "a vector of " : "") + demangledTypeName<T>());
}

[[noreturn]] void throwNoData(const Exiv2::Metadatum& datum) {
  throw InvalidExifKeyFormat("No data available for key " + datum.key());
}

bool isConvertibleToScalar(const Exiv2::Metadatum& datum) {
  return datum.typeId() != Exiv2::xmpSeq && !isByteType(datum.typeId());
}

// Exiv2 joins an array's items with ", ", so an item holding a comma would
// be cut into pieces that are not items. The joined text has as many pieces as
// the array has items exactly when there is an item and none holds a comma,
// which the items tell without joining them.
bool isConvertibleToVector(const Exiv2::Metadatum& datum) {
  if (isByteType(datum.typeId())) {
    return false;
  }
  if (datum.typeId() != Exiv2::xmpSeq) {
    return true;
  }
  for (long i = 0; i < datum.count(); ++i) {
    if (datum.toString(i).find(',') != std::string::npos) {
      return false;
    }
  }
  return datum.count() > 0;
}

// Truncation toward zero; values outside int (a zero denominator included)
// are clamped, as converting them would be undefined.
int truncateToInt(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

template <typename T>
T fromQuotient(double quotient) {
  if constexpr (std::is_same_v<T, int>) {
    return truncateToInt(quotient);
  } else {
    return static_cast<T>(quotient);
  }
}

template <typename T>
T parseRational(const Exiv2::Metadatum& datum, const std::string& text) {
  const std::optional<double> quotient = detail::rationalQuotient(text);
  if (!quotient) {
    throw InvalidExifKeyFormat("Key " + datum.key() + " is not a rational");
  }
  return fromQuotient<T>(*quotient);
}

// Component i of a value held as Exiv2's rational type `Rationals`, or null.
template <typename Rationals>
auto rationalAt(const Exiv2::Value& value, long i) {
  const auto* rationals = dynamic_cast<const Rationals*>(&value);
  return rationals != nullptr ? &rationals->value_.at(static_cast<std::size_t>(i)) : nullptr;
}

template <typename Rationals>
std::optional<double> componentQuotient(const Exiv2::Value& value, long i) {
  const auto* component = rationalAt<Rationals>(value, i);
  if (component == nullptr) {
    return std::nullopt;
  }
  if constexpr (std::is_signed_v<decltype(component->second)>) {
    // "n/-d" is no rational text: left to the text's own refusal
    if (component->second < 0) {
      return std::nullopt;
    }
  }
  return static_cast<double>(component->first) / static_cast<double>(component->second);
}

// Component i of a rational value. Its numbers are taken as they are stored: the same
// quotient as that of the component's "n/d" text, without formatting and parsing it.
template <typename T>
T rationalComponent(const Exiv2::Metadatum& datum, long i) {
  const std::optional<double> quotient =
      datum.typeId() == Exiv2::unsignedRational
          ? componentQuotient<Exiv2::URationalValue>(datum.value(), i)
          : componentQuotient<Exiv2::RationalValue>(datum.value(), i);
  return quotient ? fromQuotient<T>(*quotient) : parseRational<T>(datum, datum.toString(i));
}

template <typename Rationals>
std::optional<std::string> rationalText(const Exiv2::Value& value, long i) {
  const auto* component = rationalAt<Rationals>(value, i);
  if (component == nullptr) {
    return std::nullopt;
  }
  return std::to_string(component->first) + "/" + std::to_string(component->second);
}

// Component i as Exiv2 formats it; a rational is written "n/d" here rather than through
// Exiv2's string stream.
std::string componentText(const Exiv2::Metadatum& datum, long i) {
  std::optional<std::string> text;
  if (datum.typeId() == Exiv2::unsignedRational) {
    text = rationalText<Exiv2::URationalValue>(datum.value(), i);
  } else if (datum.typeId() == Exiv2::signedRational) {
    text = rationalText<Exiv2::RationalValue>(datum.value(), i);
  }
  return text ? *text : datum.toString(i);
}

// The value of a plain decimal text ("-12.5", ".25", "7."), read without the string stream
// of sys::string::toDouble. Both give the nearest double, so they agree on such texts;
// anything else (white space, an exponent, trailing characters, a value out of range) is
// left to toDouble.
std::optional<double> plainDecimal(const std::string& text) {
  const bool isPlain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
  });
  if (!isPlain) {
    return std::nullopt;
  }
  double value = 0.0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result result =
      std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != end) {
    return std::nullopt;
  }
  return value;
}

template <typename T>
T parseNumberText(const Exiv2::Metadatum& datum, const std::string& piece, bool asVector) {
  if (detail::isRational(piece)) {
    return parseRational<T>(datum, piece);
  }
  if constexpr (std::is_same_v<T, int>) {
    const char* begin = piece.c_str();
    char* end = nullptr;
    const long number = std::strtol(begin, &end, 10);
    if (number == 0 && end == begin) {
      throwNotConvertible<T>(datum, asVector);
    }
    return static_cast<int>(number);
  } else {
    std::optional<double> number = plainDecimal(piece);
    if (!number) {
      number = sys::string::toDouble(piece);
    }
    if (!number) {
      throwNotConvertible<T>(datum, asVector);
    }
    return static_cast<T>(*number);
  }
}

template <typename T>
std::vector<T> toNumberVector(const Exiv2::Metadatum& datum, bool asVector) {
  if (!(asVector ? isConvertibleToVector(datum) : isConvertibleToScalar(datum))) {
    throwNotConvertible<T>(datum, asVector);
  }
  std::vector<T> numbers;
  if (isTextType(datum.typeId())) {
    const std::string text = textOf(datum);
    for (const std::string& piece :
         asVector ? splitAtCommas(text) : std::vector<std::string>{text}) {
      numbers.push_back(parseNumberText<T>(datum, piece, asVector));
    }
  } else {
    for (long i = 0; i < datum.count(); ++i) {
      if constexpr (std::is_same_v<T, int>) {
        numbers.push_back(static_cast<int>(datum.toLong(i)));
      } else if (isRationalType(datum.typeId())) {
        numbers.push_back(rationalComponent<T>(datum, i));
      } else {
        // Exiv2 gives single precision only, also for a stored double.
        numbers.push_back(static_cast<T>(datum.toFloat(i)));
      }
    }
  }
  if (numbers.empty()) {
    throwNoData(datum);
  }
  return numbers;
}

Exiv2::URationalValue toUnsignedRationalValue(const std::vector<Rational>& rationals) {
  Exiv2::URationalValue value;
  for (const Rational& rational : rationals) {
    value.value_.emplace_back(static_cast<std::uint32_t>(rational.numerator),
                              static_cast<std::uint32_t>(rational.denominator));
  }
  return value;
}

}  // namespace

template <>
int ExifView::get<int>(const std::string& key) const {
  return toNumberVector<int>(m_impl->findKey(key), false).front();
}

template <>
float ExifView::get<float>(const std::string& key) const {
  return toNumberVector<float>(m_impl->findKey(key), false).front();
}

template <>
double ExifView::get<double>(const std::string& key) const {
  return toNumberVector<double>(m_impl->findKey(key), false).front();
}

template <>
std::vector<int> ExifView::get<std::vector<int>>(const std::string& key) const {
  return toNumberVector<int>(m_impl->findKey(key), true);
}

template <>
std::vector<float> ExifView::get<std::vector<float>>(const std::string& key) const {
  return toNumberVector<float>(m_impl->findKey(key), true);
}

template <>
std::vector<double> ExifView::get<std::vector<double>>(const std::string& key) const {
  return toNumberVector<double>(m_impl->findKey(key), true);
}

template <>
std::string ExifView::get<std::string>(const std::string& key) const {
  const Exiv2::Metadatum& datum = m_impl->findKey(key);
  if (!isTextType(datum.typeId())) {
    throw InvalidExifKeyFormat("Key " + datum.key() + " is not a string type");
  }
  return textOf(datum);
}

template <>
std::vector<std::string> ExifView::get<std::vector<std::string>>(const std::string& key) const {
  const Exiv2::Metadatum& datum = m_impl->findKey(key);
  std::vector<std::string> texts;
  if (isTextType(datum.typeId())) {
    texts = splitAtCommas(textOf(datum));
    for (std::string& text : texts) {
      boost::algorithm::trim(text, std::locale::classic());
    }
    return texts;
  }
  if (datum.count() < 1) {
    throwNoData(datum);
  }
  for (long i = 0; i < datum.count(); ++i) {
    texts.push_back(componentText(datum, i));
  }
  return texts;
}

template <>
std::vector<unsigned char> ExifView::get<std::vector<unsigned char>>(const std::string& key) const {
  const Exiv2::Metadatum& datum = m_impl->findKey(key);
  if (!isByteType(datum.typeId())) {
    throw InvalidExifKeyFormat("Key " + datum.key() + " cannot be converted to vector of bytes");
  }
  return detail::valueBytes(datum);
}

template <>
void ExifView::set<std::string>(const std::string& key, const std::string& value) {
  writeByFamily(
      *m_impl, key, [&] { m_impl->exifData[key].setValue(value); },
      [&] { m_impl->xmpData[key].setValue(value); });
}

template <>
void ExifView::set<int>(const std::string& key, const int& value) {
  writeByFamily(
      *m_impl, key, [&] { m_impl->exifData[key] = static_cast<std::int32_t>(value); },
      [&] { m_impl->xmpData[key].setValue(std::to_string(value)); });
}

template <>
void ExifView::set<unsigned short>(const std::string& key, const unsigned short& value) {
  writeByFamily(
      *m_impl, key, [&] { m_impl->exifData[key] = static_cast<std::uint16_t>(value); },
      [&] { m_impl->xmpData[key].setValue(std::to_string(value)); });
}

template <>
void ExifView::set<Rational>(const std::string& key, const Rational& value) {
  writeByFamily(
      *m_impl, key,
      [&] { m_impl->exifData[key] = Exiv2::Rational(value.numerator, value.denominator); },
      [&] {
        m_impl->xmpData[key].setValue(std::to_string(value.numerator) + "/" +
                                      std::to_string(value.denominator));
      });
}

template <>
void ExifView::set<std::vector<Rational>>(const std::string& key,
                                          const std::vector<Rational>& value) {
  writeByFamily(
      *m_impl, key,
      [&] {
        const Exiv2::URationalValue rationals = toUnsignedRationalValue(value);
        m_impl->exifData[key].setValue(&rationals);
      },
      [&] {
        const Exiv2::URationalValue rationals = toUnsignedRationalValue(value);
        m_impl->xmpData[key].setValue(static_cast<const Exiv2::Value&>(rationals).toString());
      });
}

template <>
void ExifView::set<std::vector<std::string>>(const std::string& key,
                                             const std::vector<std::string>& value) {
  writeByFamily(
      *m_impl, key,
      [&] {
        throw InvalidExifKeyFormat("Key " + key +
                                   " does not support a vector of strings. Use an Xmp key.");
      },
      [&] {
        auto sequence = Exiv2::Value::create(Exiv2::xmpSeq);
        for (const std::string& text : value) {
          sequence->read(text);
        }
        const Exiv2::XmpKey xmpKey(key);
        const auto it = m_impl->xmpData.findKey(xmpKey);
        if (it != m_impl->xmpData.end()) {
          it->setValue(sequence.get());
        } else {
          m_impl->xmpData.add(xmpKey, sequence.get());
        }
      });
}

}  // namespace velmora::ioimage::metadata
