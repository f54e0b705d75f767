/*
 * Checks how a camera is recognised from its make and model tags, and how a version is read from
 * the maker note of one of them. viewOf builds a view with just the tags a case asks for, and the
 * tests compare what the functions in velmora::specificsensor answer for it.
 */
#include "Velmora/radiometry/metadata/SpecificSensor.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Velmora/ioimage/metadata/ExifView.h"

namespace velmora::specificsensor {
namespace {

using velmora::ioimage::metadata::ExifView;

// The maker note is an undefined-type tag, which the view writes from its bytes in decimal.
std::string asByteText(const std::string& text) {
  std::string bytes;
  // The unsigned type keeps bytes above 127 from turning into negative numbers. The text "1.2"
  // becomes "49 46 50".
  for (unsigned char c : text) bytes += (bytes.empty() ? "" : " ") + std::to_string(c);
  return bytes;
}

// An empty optional leaves the tag out altogether, which is not the same as an empty text: the
// identity cases rely on the difference.
ExifView viewOf(const std::optional<std::string>& make, const std::optional<std::string>& model,
                const std::optional<std::string>& makerNote = std::nullopt) {
  ExifView view;
  if (make) view.set<std::string>("Exif.Image.Make", *make);
  if (model) view.set<std::string>("Exif.Image.Model", *model);
  if (makerNote) view.set<std::string>("Exif.Photo.MakerNote", asByteText(*makerNote));
  return view;
}

struct IdentityCase {
  std::optional<std::string> make;
  std::optional<std::string> model;
  bool alderwick, micaSense, multispec, dji, djiP4M;
};

TEST(SpecificSensor, RecognisesMakeAndModel) {
  // Names must match exactly, including case and trailing spaces. One make accepts any model text,
  // even an empty one, but the model tag must exist.
  const IdentityCase cases[] = {
      {"DJI", "FC6360", false, false, false, true, true},
      {"DJI", "FC300S", false, false, false, true, false},
      {"dji", "FC6360", false, false, false, false, false},
      {"MicaSense", "RedEdge", false, true, false, false, false},
      {"MicaSense", "", false, true, false, false, false},
      {"MicaSense", std::nullopt, false, false, false, false, false},
      {"Airinov", "multiSPEC 4C", false, false, true, false, false},
      {"Airinov", "multiSPEC 4C ", false, false, false, false, false},
      {"Kestrane", "Alderwick", true, false, false, false, false},
      {std::nullopt, "Alderwick", false, false, false, false, false},
  };
  for (const IdentityCase& c : cases) {
    SCOPED_TRACE(c.make.value_or("(none)") + " / " + c.model.value_or("(none)"));
    const ExifView view = viewOf(c.make, c.model);
    EXPECT_EQ(isKestraneAlderwick(view), c.alderwick);
    EXPECT_EQ(isMicaSense(view), c.micaSense);
    EXPECT_EQ(isMultispec4C(view), c.multispec);
    EXPECT_EQ(isDji(view), c.dji);
    EXPECT_EQ(isDjiP4M(view), c.djiP4M);
  }
}

TEST(SpecificSensor, AlderwickVersionFromMakerNote) {
  // The note must have exactly two parts around one dot; one or three parts, or no note, give 0.0.
  // Leading spaces and characters after the digits are ignored, so " 3x.4" is 3.4.
  const std::pair<std::optional<std::string>, std::pair<int, int>> cases[] = {
      {std::nullopt, {0, 0}}, {"1.2.3", {0, 0}}, {"1.2", {1, 2}},
      {"2.0", {2, 0}},        {" 3x.4", {3, 4}}, {"7", {0, 0}},
  };
  for (const auto& [note, expected] : cases) {
    SCOPED_TRACE(note.value_or("(none)"));
    const std::optional<AlderwickVersion> version =
        getKestraneAlderwickVersion(viewOf("Kestrane", "Alderwick", note));
    // A missing or odd note still gives a version, 0.0; the optional is empty only for other
    // cameras.
    ASSERT_TRUE(version);
    EXPECT_EQ(version->major, expected.first);
    EXPECT_EQ(version->minor, expected.second);
  }
}

TEST(SpecificSensor, AlderwickVersionOnlyForAlderwickAndFailsWithoutDigits) {
  EXPECT_FALSE(getKestraneAlderwickVersion(viewOf("DJI", "FC6360", "1.2")));
  // A part that starts with no digit throws, unlike a wrong number of parts. So does 99999999999,
  // which is above the largest 32-bit int, 2147483647.
  EXPECT_THROW(getKestraneAlderwickVersion(viewOf("Kestrane", "Alderwick", "a.2")),
               std::invalid_argument);
  EXPECT_THROW(getKestraneAlderwickVersion(viewOf("Kestrane", "Alderwick", "99999999999.2")),
               std::out_of_range);
}

}  // namespace
}  // namespace velmora::specificsensor
