/*
 * Checks the suffix groups through three tables: the texts, filters and default of each Extension
 * value, the matching of file names, and the completing of URLs. The paths and URLs are only
 * examined as text, so none of the files has to exist.
 */
#include "application/desktop_common/qml/FileExtensionHelper.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

#include "testing/QtPrinters.h"

namespace {

using Extension = FileExtensionHelper::Extension;

TEST(FileExtensionHelper, everyGroupsSuffixesFiltersAndDefault) {
  struct Case {
    Extension extension;
    // Written as asString returns it, in the order of the group's list. The expected folder
    // patterns are derived from this text too, so a change of order shows up in both checks.
    const char* suffixes;
    const char* dialogFilter;
    const char* defaultSuffix;
  };
  const Case cases[] = {
      {Extension::INVALID, "", " ()", ""},
      {Extension::TIF, ".tif .tiff", " (*.tif *.tiff)", "tif"},
      {Extension::JPG, ".jpg .jpeg", " (*.jpg *.jpeg)", "jpeg"},
      {Extension::TIF_AND_JPG, ".tif .tiff .jpg .jpeg", " (*.tif *.tiff *.jpg *.jpeg)", ""},
      {Extension::PNG, ".png", " (*.png)", "png"},
      {Extension::ATTACHMENT_IMAGE, ".png .svg .jpg .jpeg .tif .tiff",
       " (*.png *.svg *.jpg *.jpeg *.tif *.tiff)", ""},
      {Extension::GEOJSON, ".geojson .json", " (*.geojson *.json)", "geojson"},
      {Extension::GEOMETRY, ".geojson .json .zip .tar .tgz .gz .shp .kml",
       " (*.geojson *.json *.zip *.tar *.tgz *.gz *.shp *.kml)", "zip"},
      {Extension::SVG, ".svg", " (*.svg)", "svg"},
      {Extension::PDF, ".pdf", " (*.pdf)", "pdf"},
      {Extension::XML, ".xml", " (*.xml)", "xml"},
      {Extension::ZIP, ".zip", " (*.zip)", "zip"},
      {Extension::KML, ".kml", " (*.kml)", "kml"},
      {Extension::PLAN, ".plan", " (*.plan)", "plan"},
      {Extension::JSON, ".json", " (*.json)", "json"},
      {Extension::TFW, ".tfw", " (*.tfw)", "tfw"},
      {Extension::SHP, ".shp", " (*.shp)", "shp"},
  };
  // Fails when an enumerator is added without a row here, and stops the test before the loop.
  // INVALID counts as well, which makes 17 with the values 0 to 15. Only the counts are compared,
  // so each row must name a different value.
  ASSERT_EQ(static_cast<int>(std::size(cases)), QMetaEnum::fromType<Extension>().keyCount());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.extension));
    EXPECT_EQ(FileExtensionHelper::asString(c.extension), c.suffixes);
    EXPECT_EQ(FileExtensionHelper::fileDialogNameFilter(c.extension), c.dialogFilter);
    // A default-constructed QString compares equal to "", which is how the table writes a missing
    // default.
    EXPECT_EQ(FileExtensionHelper::defaultSuffix(c.extension), c.defaultSuffix);
    QStringList patterns;
    // Splitting the empty text of INVALID would otherwise give one empty part and so an expected
    // pattern "*", where dirNameFilter returns an empty list. For TIF, ".tif .tiff" becomes
    // "*.tif" and "*.tiff".
    for (const QString& dotted : QString(c.suffixes).split(' ', Qt::SkipEmptyParts))
      patterns << "*" + dotted;
    EXPECT_EQ(FileExtensionHelper::dirNameFilter(c.extension), patterns);
  }
}

TEST(FileExtensionHelper, filesOfAGroup) {
  struct Case {
    Extension extension;
    const char* file;
    bool supported;
  };
  // Only the text after the last dot decides: "ortho.tif.aux.xml" counts as xml, "zones.tar.gz" as
  // gz, and the plain name "tif" has no suffix at all.
  const Case cases[] = {
      {Extension::TIF, "/data/ortho.tif", true},
      {Extension::TIF, "/data/ortho.TIFF", true},
      {Extension::TIF, "/data/ortho.tif.aux.xml", false},
      {Extension::TIF, "/data/tif", false},
      {Extension::GEOMETRY, "/data/zones.tar.gz", true},
      {Extension::GEOMETRY, "/data/zones.Shp", true},
      {Extension::JPG, "/data/a.png", false},
      {Extension::INVALID, "/data/a.tif", false},
      {Extension::ATTACHMENT_IMAGE, "/data/photo.JPEG", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(FileExtensionHelper::isSupportedFile(c.extension, QFileInfo(c.file)), c.supported);
  }
}

TEST(FileExtensionHelper, defaultSuffixesAppended) {
  struct Case {
    Extension extension;
    const char* url;
    const char* expected;
  };
  // Rows whose URL comes back unchanged do so for two different reasons: the text already ends
  // with a suffix of the group, as "zones.kml" does although the default is zip, or the group has
  // no default to append.
  const Case cases[] = {
      {Extension::TIF, "file:///data/ortho", "file:///data/ortho.tif"},
      {Extension::TIF, "file:///data/ortho.TIF", "file:///data/ortho.TIF"},
      {Extension::TIF, "file:///data/ortho.Tif",
       "file:///data/ortho.Tif.tif"},  // mixed case is neither form
      {Extension::TIF, "file:///data/ortho.tiff", "file:///data/ortho.tiff"},
      {Extension::PDF, "file:///data/report_pdf",
       "file:///data/report_pdf"},  // the bare suffix counts
      {Extension::JPG, "file:///data/photo", "file:///data/photo.jpeg"},
      {Extension::GEOMETRY, "file:///data/zones", "file:///data/zones.zip"},
      {Extension::GEOMETRY, "file:///data/zones.kml", "file:///data/zones.kml"},
      {Extension::GEOMETRY, "file:///data/zones.tar.gz", "file:///data/zones.tar.gz"},
      // No default suffix: nothing to append.
      {Extension::TIF_AND_JPG, "file:///data/image", "file:///data/image"},
      {Extension::INVALID, "file:///data/image", "file:///data/image"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(FileExtensionHelper::appendDefaultSuffix(QUrl(c.url), c.extension).toString(),
              c.expected);
  }
}

}  // namespace
