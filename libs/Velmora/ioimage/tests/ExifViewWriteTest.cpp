/*
 * These tests cover writing a view into an image file, and the text-to-rational helpers. The
 * writing tests share one pattern: make a file in a temporary directory, write a view into it,
 * then read it again from disk with a new ExifView, Exiv2 or GDAL. What must hold is that Exif and
 * XMP are replaced by the view's, while pixels, IPTC data and the JPEG comment remain the file's
 * own.
 */
#include "Velmora/ioimage/metadata/ExifView.h"

#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <exiv2/exiv2.hpp>

#include "Velmora/ioimage/gdal/detail/Dataset.h"
#include "Velmora/ioimage/metadata/detail/RationalText.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::ioimage::metadata {
namespace {

const char* const kDjiPhantom = "brighton-beach-dji/images/DJI_0018.JPG";
const char* const kDjiMini = "dji-mini3pro-chessboard/DJI_0218.JPG";


TEST(RationalText, rationalFormsOfTexts) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A decimal becomes its digits over a power of ten, neither reduced nor stripped of zeros:
  // "12.5" has one decimal, so 125/10, and "0.004" has three, so 0004/1000. A text that is already
  // a fraction only loses its outer blanks. An empty result means that the text has no rational
  // form.
  const Case cases[] = {
      {"12.5", "125/10"},   {"0.004", "0004/1000"},
      {"7", "7/1"},         {"7.", "7/1"},
      {" 1/500 ", "1/500"}, {"-7/2", "-7/2"},
      {"-3", ""},           {".5", ""},
      {"1e3", ""},          {"", ""},
      {"abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(detail::toRationalString(c.text), c.expected);
  }
}

TEST(RationalText, hugeTextsAreNoRationals) {
  // 200000 digits stand for input of unbounded length: each helper must answer with its "no
  // result" value instead of throwing or exhausting the stack.
  const std::string digits(200000, '1');
  EXPECT_FALSE(detail::isRational(digits + "/" + digits));
  EXPECT_FALSE(detail::rationalQuotient(digits + "/1"));
  EXPECT_EQ(detail::toRationalString(digits), "");
  EXPECT_FALSE(detail::rationalQuotient(std::string(400, '9') + "/1"));  // beyond double
}

// Returns the decoded first band, row by row, so two states of a file can be compared by what they
// show and not by their bytes, which change with the metadata.
std::vector<GByte> pixelsOf(const std::string& path) {
  const gdal::DatasetHandle dataset = gdal::open(path, gdal::FileOpenType::ReadOnly);
  const auto [width, height] = gdal::imageDimensions(*dataset);
  std::vector<GByte> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // The buffer has the size of the band, so nothing is resampled, and the two zero spacings mean
  // tightly packed pixels and rows.
  EXPECT_EQ(dataset->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, width, height, pixels.data(), width,
                                                height, GDT_Byte, 0, 0),
            CE_None);
  return pixels;
}

TEST(ExifViewWrite, replacesTheMetadataOfACopy) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  sys::file::UniqueTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/small.jpg";
  testing::writeJpeg(path);
  const std::vector<GByte> pixels = pixelsOf(path);

  const ExifView source(testing::sampleFile(kDjiMini));
  source.write(path);
  // A new view reads from disk, so the comparison covers what was really written.
  const ExifView written(path);
  for (const char* key :
       {"Exif.Image.Model", "Exif.Photo.BodySerialNumber", "Xmp.drone-dji.GimbalYawDegree"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(written.get<std::string>(key), source.get<std::string>(key));
  }
  // Equal pixels show that the image data was left alone; compressing the JPEG again could shift
  // them.
  EXPECT_EQ(pixelsOf(path), pixels);

  // Read, change, write back to the same file, as the raster writers do.
  ExifView changed(path);
  changed.set<unsigned short>("Exif.Image.Orientation", 6);
  changed.write(path);
  const ExifView reread(path);
  EXPECT_EQ(reread.get<int>("Exif.Image.Orientation"), 6);
  EXPECT_EQ(reread.get<std::string>("Exif.Image.Model"), "FC3582");
  EXPECT_EQ(pixelsOf(path), pixels);
}

// Tags a copy of a Brighton image as an editor would: IPTC records and a JPEG comment.
void addIptcAndComment(const std::string& path) {
  auto image = Exiv2::ImageFactory::open(path);
  // writeMetadata stores everything the image object holds, so the existing Exif and XMP must be
  // loaded first or they would be lost.
  image->readMetadata();
  Exiv2::IptcData iptc;
  iptc["Iptc.Application2.Caption"] = "Brighton beach, low tide";
  iptc["Iptc.Application2.Keywords"] = "survey";
  image->setIptcData(iptc);
  image->setComment("checked on site");
  image->writeMetadata();
}

// The IPTC data and the comment are the file's, not the view's: writing a view, its own changed
// or one read from another image, keeps them.
TEST(ExifViewWrite, keepsTheIptcDataAndTheCommentOfTheFile) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    const char* source;  // the view's file; empty: the written file itself
    const char* model;
  };
  // The model tells whose Exif ended up in the file: its own FC300S, or FC3582 from the other
  // image.
  const Case cases[] = {{"", "FC300S"}, {kDjiMini, "FC3582"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    sys::file::UniqueTemporaryDir dir;
    const std::string path =
        testing::copyInto(testing::sampleFile(kDjiPhantom), dir.path(), "tagged.jpg");
    // Must come before the view is built, since in the first case the view reads this same file.
    addIptcAndComment(path);
    ExifView view(std::string(c.source).empty() ? path : testing::sampleFile(c.source));
    view.set<unsigned short>("Exif.Image.Orientation", 6);
    view.write(path);

    auto image = Exiv2::ImageFactory::open(path);
    image->readMetadata();
    const Exiv2::IptcData& iptc = image->iptcData();
    // The iterator is dereferenced next, so a missing record has to stop the test here.
    ASSERT_NE(iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Caption")), iptc.end());
    EXPECT_EQ(iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Caption"))->toString(),
              "Brighton beach, low tide");
    ASSERT_NE(iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Keywords")), iptc.end());
    EXPECT_EQ(iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Keywords"))->toString(), "survey");
    EXPECT_EQ(image->comment(), "checked on site");
    const ExifView written(path);
    EXPECT_EQ(written.get<int>("Exif.Image.Orientation"), 6);
    EXPECT_EQ(written.get<std::string>("Exif.Image.Model"), c.model);
    EXPECT_EQ(written.getXmpAsXml(), view.getXmpAsXml());
  }
}

TEST(ExifViewWrite, failuresAreWritingExceptions) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  sys::file::UniqueTemporaryDir dir;
  const std::string notAnImage = dir.path().toStdString() + "/notes.txt";
  testing::writeBytes(notAnImage, {'a', 'b', 'c'});
  const ExifView view(testing::sampleFile(kDjiPhantom));
  // A path that does not exist and a file that is no image must raise the same exception type.
  for (const std::string& path : {dir.path().toStdString() + "/missing.jpg", notAnImage}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(view.write(path), ExifWritingException);
  }
  // A failed write must leave the file's bytes as they were.
  EXPECT_EQ(testing::readBytes(notAnImage), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

}  // namespace
}  // namespace velmora::ioimage::metadata
