/*
 * Checks how ExifView reduces its tags to those of one page, merges them into another view and
 * writes them to image files, along with the text-to-rational helpers. The page tests mostly start
 * from bandView(), an in-memory view whose per-band XMP arrays differ in length, and compare the
 * result of relevantTagsForPage() with the item at the page's index. The write tests work on files
 * in a temporary directory and reopen them, so they see what was stored and not what the view held
 * in memory. Tests that need sample images are skipped when the shared data is absent.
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

using Strings = std::vector<std::string>;

TEST(RationalText, rationalFormsOfTexts) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // A decimal becomes its digits without the point over a power of ten: "12.5" has one decimal, so
  // 125 over 10. Nothing is reduced and leading zeros stay, as "0004/1000" shows. A fraction
  // passes through with outer blanks trimmed and may be negative, whereas a negative whole number,
  // a missing integer part and an exponent have no rational form.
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
  // Input of this length must be turned down by a normal return, as an escaping exception would
  // fail the test as well.
  const std::string digits(200000, '1');
  EXPECT_FALSE(detail::isRational(digits + "/" + digits));
  EXPECT_FALSE(detail::rationalQuotient(digits + "/1"));
  EXPECT_EQ(detail::toRationalString(digits), "");
  // 400 nines are about 1e400, while a double ends near 1.8e308, so there is no quotient although
  // the text is a well-formed fraction.
  EXPECT_FALSE(detail::rationalQuotient(std::string(400, '9') + "/1"));  // beyond double
}

// A view that is not from a TIFF, with the XMP arrays of a multi-band camera.
ExifView bandView() {
  ExifView view;
  view.set<std::string>("Exif.Image.Make", "Maker");
  // These shared exposure and focal length values differ from the per-band items below, so a test
  // can tell whether a page replaced them or left them alone.
  view.set<std::vector<Rational>>("Exif.Photo.ExposureTime", {{1, 100}});
  view.set<std::vector<Rational>>("Exif.Image.ExposureTime", {{1, 100}});
  view.set<std::vector<Rational>>("Exif.Photo.FocalLength", {{3, 1}});
  view.set<std::vector<Rational>>("Exif.Image.FocalLength", {{3, 1}});
  view.set<unsigned short>("Exif.Photo.FocalLengthIn35mmFilm", 24);
  view.set<std::vector<std::string>>("Xmp.Camera.BandName", {"Blue", "Green", "Red", "Nir"});
  // The blank second item stands for a band without a wavelength; page 1 must lose the key and not
  // carry a blank value.
  view.set<std::vector<std::string>>("Xmp.Camera.CentralWavelength", {"475", "   ", "668", "840"});
  // The comma belongs to the item: this is two items of two numbers each. With only two items here
  // and in the next two arrays, pages 2 and up have none of their own.
  view.set<std::vector<std::string>>("Xmp.Camera.PrincipalPoint", {"2.4,1.8", "2.5,1.7"});
  view.set<std::vector<std::string>>("Xmp.Camera.ExposureTimes", {"0.001", "1/500"});
  view.set<std::vector<std::string>>("Xmp.Camera.FocalLength", {"5.5", "-3"});
  view.set<std::string>("Xmp.Camera.ModelType", "perspective");
  view.set<std::vector<std::string>>("Xmp.MicaSense.DarkRowValue", {"1", "2"});
  return view;
}

TEST(ExifViewPages, perBandArraysAreCutToThePageItem) {
  const ExifView source = bandView();
  struct Case {
    unsigned page;
    bool hasBandName;
    Strings bandName;
    bool hasWavelength;
  };
  // Pages count from 0, so page 3 takes the fourth and last name, "Nir", and page 4 lies past the
  // end and loses both keys.
  const Case cases[] = {{0, true, {"Blue"}, true},
                        {1, true, {"Green"}, false},
                        {3, true, {"Nir"}, true},
                        {4, false, {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const ExifView page = source.relevantTagsForPage(c.page);
    // Stops the test on a mismatch, since the get() calls below rely on the key being there.
    ASSERT_EQ(page.hasKey("Xmp.Camera.BandName"), c.hasBandName);
    if (c.hasBandName) {
      EXPECT_EQ(page.get<Strings>("Xmp.Camera.BandName"), c.bandName);
      EXPECT_THROW(page.get<std::string>("Xmp.Camera.BandName"),
                   InvalidExifKeyFormat);  // still an array
    }
    EXPECT_EQ(page.hasKey("Xmp.Camera.CentralWavelength"), c.hasWavelength);
    // Shared tags and arrays of other keys stay as they are.
    EXPECT_EQ(page.get<std::string>("Exif.Image.Make"), "Maker");
    EXPECT_EQ(page.get<std::string>("Xmp.Camera.ModelType"), "perspective");
    // An array outside the per-band keys keeps both items, even on page 1, where an item with that
    // index exists.
    EXPECT_EQ(page.get<std::vector<int>>("Xmp.MicaSense.DarkRowValue"), (std::vector<int>{1, 2}));
  }
}

TEST(ExifViewPages, cameraModelItemsBecomeTexts) {
  const ExifView page = bandView().relevantTagsForPage(1);
  // Unlike the band name, the chosen item is stored as plain text, so reading it as one string
  // works. Reading the same text as doubles splits it at the comma.
  EXPECT_EQ(page.get<std::string>("Xmp.Camera.PrincipalPoint"), "2.5,1.7");
  EXPECT_EQ(page.get<std::vector<double>>("Xmp.Camera.PrincipalPoint"),
            (std::vector<double>{2.5, 1.7}));
  // Page 2 has no item, and the key goes away instead of keeping the whole array.
  EXPECT_FALSE(bandView().relevantTagsForPage(2).hasKey("Xmp.Camera.PrincipalPoint"));
}

// A plain text has no items to choose from, so the page number plays no part, even for page 3.
TEST(ExifViewPages, plainTextBandNameIsCopiedForAnyPage) {
  ExifView view;
  view.set<std::string>("Xmp.Camera.BandName", "NIR");
  for (unsigned page : {0u, 3u}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(view.relevantTagsForPage(page).get<std::string>("Xmp.Camera.BandName"), "NIR");
  }
}

TEST(ExifViewPages, exposureTimesBecomeTheExposureTag) {
  const ExifView source = bandView();
  struct Case {
    unsigned page;
    double exposure;
    bool imageExposureRemoved;
  };
  // Page 0 turns "0.001" into 1/1000 and page 1 takes "1/500" as it is; both drop
  // Exif.Image.ExposureTime, which would still say 1/100. Page 2 has no item, so the shared 1/100
  // stays in both tags. The XMP array is gone in all three cases.
  const Case cases[] = {{0, 0.001, true}, {1, 1.0 / 500.0, true}, {2, 0.01, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const ExifView page = source.relevantTagsForPage(c.page);
    EXPECT_DOUBLE_EQ(page.get<double>("Exif.Photo.ExposureTime"), c.exposure);
    EXPECT_EQ(page.hasKey("Exif.Image.ExposureTime"), !c.imageExposureRemoved);
    EXPECT_FALSE(page.hasKey("Xmp.Camera.ExposureTimes"));
  }
  // The stored value is a pair of numbers, so the leading zeros that toRationalString keeps in its
  // text do not show up here.
  EXPECT_EQ(source.relevantTagsForPage(0).get<Strings>("Exif.Photo.ExposureTime"),
            (Strings{"1/1000"}));
}

TEST(ExifViewPages, focalLengthItemBecomesBothFocalLengthTags) {
  const ExifView page0 = bandView().relevantTagsForPage(0);
  // "5.5" gives 55 over 10, not reduced to 11/2, and replaces the shared 3/1 in both tags. The 35
  // mm equivalent belonged to the old focal length and is removed.
  EXPECT_EQ(page0.get<Strings>("Exif.Image.FocalLength"), (Strings{"55/10"}));
  EXPECT_EQ(page0.get<Strings>("Exif.Photo.FocalLength"), (Strings{"55/10"}));
  EXPECT_FALSE(page0.hasKey("Exif.Photo.FocalLengthIn35mmFilm"));
  EXPECT_FALSE(page0.hasKey("Xmp.Camera.FocalLength"));

  // "-3" has no rational form: the tags are there, without components.
  const ExifView page1 = bandView().relevantTagsForPage(1);
  ASSERT_TRUE(page1.hasKey("Exif.Photo.FocalLength"));
  EXPECT_THROW(page1.get<double>("Exif.Photo.FocalLength"), InvalidExifKeyFormat);
}

TEST(ExifViewPages, thermalFocalPlaneResolution) {
  struct Case {
    const char* name;
    Strings items;
    unsigned page;
    bool set;
    Strings x, y;
  };
  // One item serves both axes; two are taken as x and then y. Here the index does not select a
  // band: only page 0 gets the tags, and three items set nothing. The XMP array is removed whether
  // or not it was used.
  const Case cases[] = {
      {"single item", {"8.5"}, 0, true, {"85/10"}, {"85/10"}},
      {"two items", {"8.5", "9"}, 0, true, {"85/10"}, {"9/1"}},
      {"page 1", {"8.5"}, 1, false, {}, {}},
      {"three items", {"1", "2", "3"}, 0, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExifView view;
    view.set<std::vector<std::string>>("Xmp.Camera.ThermalFocalPlaneResolution", c.items);
    const ExifView page = view.relevantTagsForPage(c.page);
    EXPECT_FALSE(page.hasKey("Xmp.Camera.ThermalFocalPlaneResolution"));
    ASSERT_EQ(page.hasKey("Exif.Photo.FocalPlaneXResolution"), c.set);
    if (c.set) {
      EXPECT_EQ(page.get<Strings>("Exif.Photo.FocalPlaneXResolution"), c.x);
      EXPECT_EQ(page.get<Strings>("Exif.Photo.FocalPlaneYResolution"), c.y);
      // The raw bytes are the 16-bit value 4 with the low byte first, so this check covers byte
      // order too.
      EXPECT_EQ(page.getRaw("Exif.Photo.FocalPlaneResolutionUnit"),
                (std::vector<unsigned char>{4, 0}));
    }
  }
}

TEST(ExifViewPages, tiffPagesTakeTheNamesOfTheFirstDirectory) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  sys::file::UniqueTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/bands.tif";
  testing::writeMultipageTiff(path, {"Page0", "Page1", "Page2", "Page3"});
  ExifView withPhoto(path);
  // Adds an exposure time that the directories do not hold themselves; the loop below expects it,
  // as 0.01, on all four pages.
  withPhoto.set<std::vector<Rational>>("Exif.Photo.ExposureTime", {{1, 100}});
  withPhoto.write(path);

  const ExifView view(path);
  for (unsigned page : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(page);
    const ExifView pageView = view.relevantTagsForPage(page);
    EXPECT_EQ(pageView.get<std::string>("Exif.Image.Make"), "Page" + std::to_string(page));
    EXPECT_EQ(pageView.get<int>("Exif.Image.ImageWidth"), 4);
    EXPECT_DOUBLE_EQ(pageView.get<double>("Exif.Photo.ExposureTime"), 0.01);
    // Exiv2 names the second directory of a TIFF Exif.Thumbnail and the later ones Exif.Image2 and
    // Exif.Image3. A page's tags must move to Exif.Image, and the names of the other directories
    // must not remain beside them.
    for (const char* other : {"Exif.Thumbnail.Make", "Exif.Image2.Make", "Exif.Image3.Make"}) {
      EXPECT_FALSE(pageView.hasKey(other)) << other;
    }
  }
  // Past the last directory there is no camera name at all, not the one of page 0.
  EXPECT_FALSE(view.relevantTagsForPage(4).hasKey("Exif.Image.Make"));

  // A JPEG view is not cut into pages.
  const ExifView jpegPage = ExifView(testing::sampleFile(kDjiPhantom)).relevantTagsForPage(1);
  EXPECT_EQ(jpegPage.get<std::string>("Exif.Image.Model"), "FC300S");
  // In a JPEG, Exif.Thumbnail describes the embedded preview and not a second page, so it has to
  // survive.
  EXPECT_TRUE(jpegPage.hasKey("Exif.Thumbnail.Compression"));
}

TEST(ExifViewMerge, copiesOnlyMissingTags) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ExifView source(testing::sampleFile(kDjiPhantom));
  ExifView target;
  target.set<std::string>("Exif.Image.Make", "Mine");
  target.set<std::string>("Xmp.drone-dji.GimbalYawDegree", "+1.00");
  // The tags set above win over the source in both Exif and XMP; the model and the flight yaw are
  // missing in the target and come from the source.
  source.copyTagsThatDontExistYetTo(target);
  EXPECT_EQ(target.get<std::string>("Exif.Image.Make"), "Mine");
  EXPECT_EQ(target.get<std::string>("Xmp.drone-dji.GimbalYawDegree"), "+1.00");
  EXPECT_EQ(target.get<std::string>("Exif.Image.Model"), "FC300S");
  EXPECT_EQ(target.get<std::string>("Xmp.drone-dji.FlightYawDegree"), "+46.00");

  const std::string before = target.getXmpAsXml();
  // Source and target are the same object here. No tag can be missing, so the XMP must come out
  // unchanged.
  target.copyTagsThatDontExistYetTo(target);
  EXPECT_EQ(target.getXmpAsXml(), before);
}

std::vector<GByte> pixelsOf(const std::string& path) {
  const gdal::DatasetHandle dataset = gdal::open(path, gdal::FileOpenType::ReadOnly);
  const auto [width, height] = gdal::imageDimensions(*dataset);
  std::vector<GByte> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Reads the first band only; the two zero spacings mean tightly packed pixels. EXPECT is used
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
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
  // Taken before the first write, so the later comparisons show whether replacing the metadata
  // altered the decoded image.
  const std::vector<GByte> pixels = pixelsOf(path);

  const ExifView source(testing::sampleFile(kDjiMini));
  source.write(path);
  const ExifView written(path);
  for (const char* key :
       {"Exif.Image.Model", "Exif.Photo.BodySerialNumber", "Xmp.drone-dji.GimbalYawDegree"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(written.get<std::string>(key), source.get<std::string>(key));
  }
  EXPECT_EQ(pixelsOf(path), pixels);

  // Read, change, write back to the same file, as the raster writers do.
  ExifView changed(path);
  changed.set<unsigned short>("Exif.Image.Orientation", 6);
  changed.write(path);
  const ExifView reread(path);
  EXPECT_EQ(reread.get<int>("Exif.Image.Orientation"), 6);
  // The second write changed only the orientation, so the model from the first write must still be
  // there.
  EXPECT_EQ(reread.get<std::string>("Exif.Image.Model"), "FC3582");
  EXPECT_EQ(pixelsOf(path), pixels);
}

// Tags a copy of a Brighton image as an editor would: IPTC records and a JPEG comment.
void addIptcAndComment(const std::string& path) {
  auto image = Exiv2::ImageFactory::open(path);
  // Exiv2 writes back what the image object holds. Without this read, the copy would lose its Exif
  // and XMP data, and the model expected further down with it.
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
  // In the second row the model changes from FC300S to FC3582: Exif and XMP are replaced by those
  // of another camera while the IPTC data and the comment stay.
  const Case cases[] = {{"", "FC300S"}, {kDjiMini, "FC3582"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // A new directory for each case, so the second starts from an unmodified copy of the sample.
    sys::file::UniqueTemporaryDir dir;
    const std::string path =
        testing::copyInto(testing::sampleFile(kDjiPhantom), dir.path(), "tagged.jpg");
    addIptcAndComment(path);
    ExifView view(std::string(c.source).empty() ? path : testing::sampleFile(c.source));
    view.set<unsigned short>("Exif.Image.Orientation", 6);
    view.write(path);

    auto image = Exiv2::ImageFactory::open(path);
    image->readMetadata();
    const Exiv2::IptcData& iptc = image->iptcData();
    // The iterator is dereferenced next, which is not allowed for end().
    ASSERT_NE(iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Caption")), iptc.end());
    EXPECT_EQ(iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Caption"))->toString(),
              "Brighton beach, low tide");
    ASSERT_NE(iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Keywords")), iptc.end());
    EXPECT_EQ(iptc.findKey(Exiv2::IptcKey("Iptc.Application2.Keywords"))->toString(), "survey");
    EXPECT_EQ(image->comment(), "checked on site");
    const ExifView written(path);
    EXPECT_EQ(written.get<int>("Exif.Image.Orientation"), 6);
    EXPECT_EQ(written.get<std::string>("Exif.Image.Model"), c.model);
    // Compares the whole XMP packet, so a property lost or added by the write is noticed, not just
    // a changed known key.
    EXPECT_EQ(written.getXmpAsXml(), view.getXmpAsXml());
  }
}

TEST(ExifViewWrite, failuresAreWritingExceptions) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  sys::file::UniqueTemporaryDir dir;
  const std::string notAnImage = dir.path().toStdString() + "/notes.txt";
  testing::writeBytes(notAnImage, {'a', 'b', 'c'});
  const ExifView view(testing::sampleFile(kDjiPhantom));
  // Two ways to fail: a file that was never created and one whose three bytes are not an image.
  // Both must surface as the same exception type.
  for (const std::string& path : {dir.path().toStdString() + "/missing.jpg", notAnImage}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(view.write(path), ExifWritingException);
  }
  // The failed write must leave the content as it was.
  EXPECT_EQ(testing::readBytes(notAnImage), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

}  // namespace
}  // namespace velmora::ioimage::metadata
