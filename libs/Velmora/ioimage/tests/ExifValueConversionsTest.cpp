/*
 * Pins how ExifView converts between stored metadata values and C++ types, in both directions.
 * Most tests write a value through set, read it back through get as several types, and compare
 * either the result or the exact text of InvalidExifKeyFormat. Reads depend on the stored type: a
 * text is parsed, a numeric EXIF value is taken by component, and an XMP array by item. Writes to
 * EXIF keys choose or keep a TIFF type, which the tests check through getRaw, while writes to XMP
 * keys become text.
 */
#include "Velmora/ioimage/metadata/ExifView.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <exiv2/exiv2.hpp>

#include "Velmora/ioimage/metadata/detail/RationalText.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/String.h"

namespace velmora::ioimage::metadata {
namespace {

// Returns the message so that the caller can compare it whole. When nothing is thrown it records a
// failure and returns an empty text, so the caller's comparison fails too; an exception of another
// type passes through to the test.
template <typename Call>
std::string formatErrorOf(Call call) {
  try {
    call();
  } catch (const InvalidExifKeyFormat& e) {
    return e.what();
  }
  ADD_FAILURE() << "no InvalidExifKeyFormat";
  return {};
}

// "Exif.Image.Model" is an ASCII tag, so texts land in a text value.
ExifView viewWithAscii(const std::string& text) {
  ExifView view;
  view.set<std::string>("Exif.Image.Model", text);
  return view;
}

// The key must be an Xmp one, since the view refuses a list of strings for an Exif key.
ExifView viewWithXmpArray(const std::string& key, const std::vector<std::string>& items) {
  ExifView view;
  view.set<std::vector<std::string>>(key, items);
  return view;
}

TEST(ExifValueConversions, textsReadAsNumbers) {
  struct Case {
    const char* text;
    int asInt;
    double asDouble;
  };
  // Parsing takes the longest number at the start and ignores the rest, and a fraction counts only
  // without spaces around the slash: "3/2" is 1.5, but " +12 / 4 " stops after 12. The integer
  // read cuts toward zero, so "-7/2" is -3.5 and then -3. Of a comma list the first entry is read.
  const Case cases[] = {
      {"42abc", 42, 42.0}, {" 7", 7, 7.0},   {"3/2", 1, 1.5},         {"-7/2", -3, -3.5},
      {"1,2,3", 1, 1.0},   {"2.5x", 2, 2.5}, {" +12 / 4 ", 12, 12.0}, {"-0.25", 0, -0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ExifView view = viewWithAscii(c.text);
    EXPECT_EQ(view.get<int>("Exif.Image.Model"), c.asInt);
    EXPECT_DOUBLE_EQ(view.get<double>("Exif.Image.Model"), c.asDouble);
    EXPECT_FLOAT_EQ(view.get<float>("Exif.Image.Model"), static_cast<float>(c.asDouble));
  }
}

// Decimal texts read exactly as sys::string::toDouble reads them.
TEST(ExifValueConversions, decimalTextsReadAsTheStreamReadsThem) {
  // Besides odd signs, points and trailing characters, the list aims at the limits of a double.
  // The text with 400 zeros after the point and the one with 330 lie below the smallest subnormal,
  // the one with 315 is the subnormal 1.23e-316, and a 1 with 400 zeros overflows.
  // 9007199254740993 is 2^53 + 1, which no double holds, and the last text lies just below the
  // smallest normal double.
  std::vector<std::string> texts = {
      "0.1",
      "-0.1",
      "1.",
      ".5",
      "-.5",
      "-0",
      "5.",
      ".",
      "-",
      "1-2",
      "--1",
      "1.2.3",
      "007.50",
      " 2.5",
      "2.5 ",
      "1e3",
      "0x10",
      "+1.5",
      "1.5x",
      "123456789012345678901234567890.123456789",
      "0." + std::string(400, '0') + "1",
      "-0." + std::string(330, '0') + "25",
      "0." + std::string(315, '0') + "123",
      "1" + std::string(400, '0'),
      "9007199254740993",
      "2.2250738585072011e-308",
  };
  // A fixed seed makes the 500 extra texts the same in every run, so a failure can be repeated.
  // The generator relies on unsigned arithmetic wrapping at 2^64.
  std::uint64_t state = 12345;
  for (int i = 0; i < 500; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const std::string digits = std::to_string(state);
    // The + 1 lets the point also fall after the last digit; position 0 puts it before the first.
    // Digits "12345" with point 2 give "12.345".
    const std::size_t point = (state >> 7) % (digits.size() + 1);
    texts.push_back(((state >> 3) % 2 ? "-" : "") + digits.substr(0, point) + "." +
                    digits.substr(point));
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const ExifView view = viewWithAscii(text);
    const std::optional<double> expected = sys::string::toDouble(text);
    if (expected) {
      EXPECT_EQ(view.get<double>("Exif.Image.Model"), *expected);
      // The float must equal the double rounded once, which a separate parse straight to float
      // need not give.
      EXPECT_EQ(view.get<float>("Exif.Image.Model"), static_cast<float>(*expected));
    } else {
      EXPECT_EQ(formatErrorOf([&] { view.get<double>("Exif.Image.Model"); }),
                "Key Exif.Image.Model cannot be converted to double");
    }
  }
}

TEST(ExifValueConversions, textThatIsNoNumberIsRefused) {
  const ExifView view = viewWithAscii("abc");
  EXPECT_EQ(formatErrorOf([&] { view.get<int>("Exif.Image.Model"); }),
            "Key Exif.Image.Model cannot be converted to int");
  EXPECT_EQ(formatErrorOf([&] { view.get<float>("Exif.Image.Model"); }),
            "Key Exif.Image.Model cannot be converted to float");
  // The message names the requested type, so the list read has a wording of its own.
  EXPECT_EQ(formatErrorOf([&] { view.get<std::vector<double>>("Exif.Image.Model"); }),
            "Key Exif.Image.Model cannot be converted to a vector of double");
}

TEST(ExifValueConversions, textListsCutAtCommas) {
  EXPECT_EQ(viewWithAscii("1,2,3").get<std::vector<int>>("Exif.Image.Model"),
            (std::vector<int>{1, 2, 3}));
  // Each piece is parsed like a single text, so a space after the comma and a fraction are both
  // accepted: 3/4 gives 0.75.
  EXPECT_EQ(viewWithAscii("0.5, 3/4").get<std::vector<float>>("Exif.Image.Model"),
            (std::vector<float>{0.5f, 0.75f}));
  // An empty piece makes the whole list fail; it is neither skipped nor read as 0.
  EXPECT_EQ(formatErrorOf([] { viewWithAscii("1,,3").get<std::vector<int>>("Exif.Image.Model"); }),
            "Key Exif.Image.Model cannot be converted to a vector of int");
}

TEST(ExifValueConversions, zeroDenominatorGivesInfinity) {
  const ExifView view = viewWithAscii("1/0");
  EXPECT_EQ(view.get<double>("Exif.Image.Model"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(view.get<float>("Exif.Image.Model"), std::numeric_limits<float>::infinity());
  // Not a finite number, so the integer read saturates instead of overflowing.
  EXPECT_EQ(view.get<int>("Exif.Image.Model"), std::numeric_limits<int>::max());
}

TEST(ExifValueConversions, exifRationals) {
  ExifView view;
  view.set<std::vector<Rational>>("Exif.Photo.FocalLength", {{1, 3}});
  // The quotient is formed in double and then rounded to float, hence the cast of 1.0 / 3.0 rather
  // than 1.0f / 3.0f.
  EXPECT_EQ(view.get<float>("Exif.Photo.FocalLength"), static_cast<float>(1.0 / 3.0));
  EXPECT_EQ(view.get<double>("Exif.Photo.FocalLength"), 1.0 / 3.0);
  // 1/3 is cut to 0, not refused.
  EXPECT_EQ(view.get<int>("Exif.Photo.FocalLength"), 0);

  view.set<std::vector<Rational>>("Exif.GPSInfo.GPSLatitude", {{46, 1}, {50, 1}, {333855, 10000}});
  EXPECT_EQ(view.get<std::vector<double>>("Exif.GPSInfo.GPSLatitude"),
            (std::vector<double>{46.0, 50.0, 33.3855}));
  // As texts the components keep their stored numbers: 333855/10000 is not reduced to 66771/2000.
  EXPECT_EQ(view.get<std::vector<std::string>>("Exif.GPSInfo.GPSLatitude"),
            (std::vector<std::string>{"46/1", "50/1", "333855/10000"}));
}

// An EXIF rational component reads as the quotient of its "n/d" text, also where that is no
// finite number or the numbers exceed a signed 32-bit value; a negative denominator gives
// no rational text.
TEST(ExifValueConversions, exifRationalsReadAsTheirTexts) {
  struct Case {
    const char* key;
    std::vector<Rational> values;
    bool asSigned;
  };
  // The first entry stores five components in one value, the others a single signed one. In the
  // unsigned value -1 is kept as 4294967295, so {7, -1} reads as 7/4294967295 and has a positive
  // denominator. Only the signed {1, -2} keeps a negative one.
  const Case cases[] = {
      {"Exif.Photo.FocalLength", {{-1, 1}, {1, 0}, {0, 0}, {7, -1}, {2, 3}}, false},
      {"Exif.Photo.ExposureBiasValue", {{-1, 3}}, true},
      {"Exif.Photo.ExposureBiasValue", {{1, -2}}, true},
      {"Exif.Photo.ExposureBiasValue", {{-5, 0}}, true},
      {"Exif.Photo.ExposureBiasValue", {{0, 0}}, true},
  };
  // NaN is unequal to itself, so a plain EXPECT_EQ would fail for 0/0 even when both sides agree.
  const auto expectSame = [](double actual, double expected) {
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(actual));
    } else {
      EXPECT_EQ(actual, expected);
    }
  };
  for (const Case& c : cases) {
    ExifView view;
    // The call decides the stored type: a single Rational becomes SRATIONAL, a list becomes
    // RATIONAL, as exifWritesChooseTheStoredType shows.
    if (c.asSigned) {
      view.set<Rational>(c.key, c.values.front());
    } else {
      view.set<std::vector<Rational>>(c.key, c.values);
    }
    const std::vector<std::string> texts = view.get<std::vector<std::string>>(c.key);
    ASSERT_EQ(texts.size(), c.values.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (c.asSigned) {
        // Exiv2's own rendering is the reference for the text, built from the signed or the
        // unsigned type to match what was stored.
        EXPECT_EQ(texts[i], Exiv2::RationalValue(
                                Exiv2::Rational(c.values[i].numerator, c.values[i].denominator))
                                .toString(0));
      } else {
        EXPECT_EQ(texts[i],
                  Exiv2::URationalValue(
                      Exiv2::URational(static_cast<std::uint32_t>(c.values[i].numerator),
                                       static_cast<std::uint32_t>(c.values[i].denominator)))
                      .toString(0));
      }
    }
    // Expected numbers are worked out from the texts just read, so the numeric reads are held to
    // the same result as the text reads.
    std::vector<double> quotients;
    for (const std::string& text : texts) {
      if (const std::optional<double> quotient = detail::rationalQuotient(text)) {
        quotients.push_back(*quotient);
      }
    }
    SCOPED_TRACE(texts.front());
    // A text without a quotient leaves this list shorter than the texts. The view must then refuse
    // the key, and there are no numbers left to compare.
    if (quotients.size() < texts.size()) {
      EXPECT_EQ(formatErrorOf([&] { view.get<double>(c.key); }),
                "Key " + std::string(c.key) + " is not a rational");
      continue;
    }
    const std::vector<double> doubles = view.get<std::vector<double>>(c.key);
    const std::vector<float> floats = view.get<std::vector<float>>(c.key);
    ASSERT_EQ(doubles.size(), quotients.size());
    ASSERT_EQ(floats.size(), quotients.size());
    for (std::size_t i = 0; i < quotients.size(); ++i) {
      SCOPED_TRACE(texts[i]);
      expectSame(doubles[i], quotients[i]);
      expectSame(floats[i], static_cast<float>(quotients[i]));
    }
  }
}

TEST(ExifValueConversions, multiComponentExifValues) {
  ExifView view;
  // A new datum takes the tag's type from Exiv2's tables: BitsPerSample is SHORT.
  view.set<std::string>("Exif.Image.BitsPerSample", "8 16 32");
  EXPECT_EQ(view.get<std::vector<int>>("Exif.Image.BitsPerSample"), (std::vector<int>{8, 16, 32}));
  // Reading one number from several components gives the first, here 8 of 8, 16 and 32.
  EXPECT_EQ(view.get<int>("Exif.Image.BitsPerSample"), 8);
  EXPECT_EQ(view.get<std::vector<std::string>>("Exif.Image.BitsPerSample"),
            (std::vector<std::string>{"8", "16", "32"}));
  // The text used for writing was parsed into SHORT components, so no string is stored that could
  // be read back.
  EXPECT_EQ(formatErrorOf([&] { view.get<std::string>("Exif.Image.BitsPerSample"); }),
            "Key Exif.Image.BitsPerSample is not a string type");
}

TEST(ExifValueConversions, onlyByteTypesReadAsBytes) {
  ExifView view;
  view.set<std::string>("Exif.GPSInfo.GPSVersionID", "2 3 0 0");   // BYTE
  // The numbers are the character codes of "0230"; the text form of an UNDEFINED value lists its
  // bytes in decimal.
  view.set<std::string>("Exif.Photo.ExifVersion", "48 50 51 48");  // UNDEFINED
  EXPECT_EQ(view.get<std::vector<unsigned char>>("Exif.GPSInfo.GPSVersionID"),
            (std::vector<unsigned char>{2, 3, 0, 0}));
  EXPECT_EQ(formatErrorOf([&] { view.get<std::vector<unsigned char>>("Exif.Photo.ExifVersion"); }),
            "Key Exif.Photo.ExifVersion cannot be converted to vector of bytes");
  // The two types are strict in opposite ways: BYTE reads as bytes but not as int, UNDEFINED reads
  // as ints but not as bytes.
  EXPECT_EQ(formatErrorOf([&] { view.get<int>("Exif.GPSInfo.GPSVersionID"); }),
            "Key Exif.GPSInfo.GPSVersionID cannot be converted to int");
  EXPECT_EQ(view.get<std::vector<int>>("Exif.Photo.ExifVersion"),
            (std::vector<int>{48, 50, 51, 48}));
}

TEST(ExifValueConversions, xmpOrderedArrays) {
  // The Camera prefix must be registered with Exiv2 before such a key can be used; init() of the
  // image library does that.
  const ExifView numbers = viewWithXmpArray("Xmp.Camera.VignettingCenter", {"1", "2"});
  EXPECT_EQ(numbers.get<std::vector<int>>("Xmp.Camera.VignettingCenter"), (std::vector<int>{1, 2}));
  // An array is not reduced to its first item, unlike an EXIF value with several components.
  EXPECT_EQ(formatErrorOf([&] { numbers.get<int>("Xmp.Camera.VignettingCenter"); }),
            "Key Xmp.Camera.VignettingCenter cannot be converted to int");

  // Items are already separate, so a comma inside one is not a cut. It also makes the item no
  // number: "1,5" is refused here, while the EXIF text "1,2,3" reads as 1.
  const ExifView withComma = viewWithXmpArray("Xmp.Camera.VignettingCenter", {"1,5", "2"});
  EXPECT_EQ(
      formatErrorOf([&] { withComma.get<std::vector<double>>("Xmp.Camera.VignettingCenter"); }),
      "Key Xmp.Camera.VignettingCenter cannot be converted to a vector of double");
  EXPECT_EQ(withComma.get<std::vector<std::string>>("Xmp.Camera.VignettingCenter"),
            (std::vector<std::string>{"1,5", "2"}));

  const ExifView empty = viewWithXmpArray("Xmp.Camera.VignettingCenter", {});
  // For a numeric list an empty array is a failed conversion; valuesWithoutComponentsHaveNoData
  // expects another message when strings are asked for.
  EXPECT_EQ(formatErrorOf([&] { empty.get<std::vector<int>>("Xmp.Camera.VignettingCenter"); }),
            "Key Xmp.Camera.VignettingCenter cannot be converted to a vector of int");
}

TEST(ExifValueConversions, textLists) {
  // Pieces lose the spaces around them.
  EXPECT_EQ(viewWithAscii(" a ,b").get<std::vector<std::string>>("Exif.Image.Model"),
            (std::vector<std::string>{"a", "b"}));
  // An empty text is one empty entry, not an empty list.
  EXPECT_EQ(viewWithAscii("").get<std::vector<std::string>>("Exif.Image.Model"),
            (std::vector<std::string>{""}));

  // set is not used here because the test needs an unordered rdf:Bag, which comes from parsing a
  // packet. Its item "x, y" must stay whole, although an EXIF text with the same content would be
  // cut in two.
  ExifView bag;
  bag.resetXmpFromXml(
      R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
      R"(<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/">)"
      R"(<dc:subject><rdf:Bag><rdf:li>x, y</rdf:li><rdf:li>z</rdf:li></rdf:Bag></dc:subject>)"
      R"(</rdf:Description></rdf:RDF></x:xmpmeta>)");
  EXPECT_EQ(bag.get<std::vector<std::string>>("Xmp.dc.subject"),
            (std::vector<std::string>{"x, y", "z"}));
  EXPECT_EQ(formatErrorOf([&] { bag.get<std::string>("Xmp.dc.subject"); }),
            "Key Xmp.dc.subject is not a string type");
}

TEST(ExifValueConversions, valuesWithoutComponentsHaveNoData) {
  ExifView view;
  // An empty list is accepted by the write; only the read fails.
  view.set<std::vector<Rational>>("Exif.Photo.FocalLength", {});
  EXPECT_EQ(formatErrorOf([&] { view.get<double>("Exif.Photo.FocalLength"); }),
            "No data available for key Exif.Photo.FocalLength");
  view.set<std::vector<std::string>>("Xmp.Camera.BandName", {});
  // The key has to exist for the next check to mean that its value is empty rather than that the
  // key is absent.
  ASSERT_TRUE(view.hasKey("Xmp.Camera.BandName"));
  EXPECT_EQ(formatErrorOf([&] { view.get<std::vector<std::string>>("Xmp.Camera.BandName"); }),
            "No data available for key Xmp.Camera.BandName");
}

TEST(ExifValueConversions, exifWritesChooseTheStoredType) {
  struct Case {
    const char* name;
    void (*write)(ExifView&);
    std::vector<unsigned char> raw;
    std::vector<std::string> texts;
  };
  // The raw bytes are little-endian: -2 as SLONG is fe ff ff ff, while 6 as SHORT takes two bytes.
  // Their length and the text together show which type was stored.
  const Case cases[] = {
      {"int is SLONG",
       [](ExifView& v) { v.set<int>("Exif.Image.Orientation", -2); },
       {0xfe, 0xff, 0xff, 0xff},
       {"-2"}},
      {"unsigned short is SHORT",
       [](ExifView& v) { v.set<unsigned short>("Exif.Image.Orientation", 6); },
       {6, 0},
       {"6"}},
      {"Rational is SRATIONAL",
       [](ExifView& v) {
         // Numerator first, then denominator, 4 bytes each; the signed type shows the second as
         // -2.
         v.set<Rational>("Exif.Image.Orientation", {1, -2});
       },
       {1, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff},
       {"1/-2"}},
      {"Rational list is RATIONAL",
       [](ExifView& v) {
         // Same bytes as the single Rational, but read as unsigned, so the denominator shows as
         // 2^32 - 2 = 4294967294.
         v.set<std::vector<Rational>>("Exif.Image.Orientation", {{1, -2}});
       },
       {1, 0, 0, 0, 0xfe, 0xff, 0xff, 0xff},
       {"1/4294967294"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExifView view;
    // Gives the key a SHORT value first, the type Exiv2's table has for this tag. The typed write
    // that follows must therefore replace the type and not just the number.
    view.set<std::string>("Exif.Image.Orientation", "1");
    c.write(view);
    EXPECT_EQ(view.getRaw("Exif.Image.Orientation"), c.raw);
    EXPECT_EQ(view.get<std::vector<std::string>>("Exif.Image.Orientation"), c.texts);
  }
}

TEST(ExifValueConversions, textWriteKeepsAnExistingType) {
  ExifView view;
  // Stores an SLONG, which differs from the tag's usual SHORT and so shows which type the text
  // write uses.
  view.set<int>("Exif.Image.Orientation", 1);
  view.set<std::string>("Exif.Image.Orientation", "3");
  // Four bytes: the text "3" was parsed into the existing SLONG. On a new key it would have become
  // a two-byte SHORT.
  EXPECT_EQ(view.getRaw("Exif.Image.Orientation"), (std::vector<unsigned char>{3, 0, 0, 0}));
  EXPECT_EQ(formatErrorOf([&] { view.get<std::string>("Exif.Image.Orientation"); }),
            "Key Exif.Image.Orientation is not a string type");
}

TEST(ExifValueConversions, xmpWritesAreTexts) {
  ExifView view;
  view.set<int>("Xmp.Camera.RigCameraIndex", 5);
  view.set<unsigned short>("Xmp.velmora.Orientation", 6);
  view.set<Rational>("Xmp.Camera.IrradianceGain", {1, -2});
  // A list of rationals becomes one text with spaces between the fractions, not an XMP array,
  // which is why it reads back as a single string.
  view.set<std::vector<Rational>>("Xmp.Camera.ExposureTime", {{1, 3}, {2, 5}});
  view.set<std::string>("Xmp.drone-dji.GimbalYawDegree", "+45.00");
  EXPECT_EQ(view.get<std::string>("Xmp.Camera.RigCameraIndex"), "5");
  EXPECT_EQ(view.get<std::string>("Xmp.velmora.Orientation"), "6");
  EXPECT_EQ(view.get<std::string>("Xmp.Camera.IrradianceGain"), "1/-2");
  EXPECT_EQ(view.get<std::string>("Xmp.Camera.ExposureTime"), "1/3 2/5");
  // The text keeps its plus sign and zeros in storage; the number is parsed only on reading.
  EXPECT_DOUBLE_EQ(view.get<double>("Xmp.drone-dji.GimbalYawDegree"), 45.0);

  view.set<std::vector<std::string>>("Xmp.Camera.BandName", {"Red", "NIR"});
  // A second write replaces the array. Were the items appended, the read would give Red, NIR and
  // Green.
  view.set<std::vector<std::string>>("Xmp.Camera.BandName", {"Green"});
  EXPECT_EQ(view.get<std::vector<std::string>>("Xmp.Camera.BandName"),
            (std::vector<std::string>{"Green"}));
}

TEST(ExifValueConversions, exifKeysHoldNoStringLists) {
  ExifView view;
  EXPECT_EQ(formatErrorOf([&] { view.set<std::vector<std::string>>("Exif.Image.Make", {"a"}); }),
            "Key Exif.Image.Make does not support a vector of strings. Use an Xmp key.");
  // The refusal has to come before the key is added, so a failed write leaves the view without it.
  EXPECT_FALSE(view.hasKey("Exif.Image.Make"));
}

}  // namespace
}  // namespace velmora::ioimage::metadata
