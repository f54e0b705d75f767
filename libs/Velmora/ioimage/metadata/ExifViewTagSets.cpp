/*
 * Derives tag sets from a view and stores a view's tags in a file. The page extraction copies the
 * EXIF first and then walks the XMP, because some XMP sequences are turned into EXIF tags that
 * replace or remove what the first step copied. The merge adds to another view what its lists
 * lack. Both drop the key index of the view they fill, while writing leaves the view unchanged and
 * hands its two lists to Exiv2.
 */
#include "Velmora/ioimage/metadata/ExifView.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "Velmora/ioimage/metadata/detail/ExifViewImpl.h"
#include "Velmora/ioimage/metadata/detail/RationalText.h"
#include "Velmora/ioimage/setup/XmpToolkitLock.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/Path.h"
#include "Velmora/sys/String.h"

namespace velmora::ioimage::metadata {
namespace {

// XMP arrays with one item per page of a multi-band file.
const std::array<const char*, 27> kPerBandKeys = {
    "Xmp.Camera.BandName",
    "Xmp.Camera.CentralWavelength",
    "Xmp.Camera.WavelengthFWHM",
    "Xmp.Camera.BandSensitivity",
    "Xmp.Camera.BlackCurrent",
    "Xmp.Camera.VignettingPolynomial",
    "Xmp.Camera.VignettingCenter",
    "Xmp.Camera.VignettingPolynomial2D",
    "Xmp.Camera.VignettingPolynomial2DName",
    "Xmp.Camera.ReflectArea",
    "Xmp.Camera.Albedo",
    "Xmp.Camera.SensorTemperature",
    "Xmp.Camera.SunSensor",
    "Xmp.Camera.SunSensorExposureTime",
    "Xmp.Camera.SunSensorSensitivity",
    "Xmp.Airinov.BandName",
    "Xmp.Airinov.CentralWavelength",
    "Xmp.Airinov.BandSensitivity",
    "Xmp.Camera.CalibA",
    "Xmp.Camera.CalibB",
    "Xmp.Airinov.CalibA",
    "Xmp.Airinov.calibA",
    "Xmp.Airinov.CalibB",
    "Xmp.Airinov.calibB",
    "Xmp.sensefly.BandName",
    "Xmp.sensefly.CentralWavelength",
    "Xmp.sensefly.BandSensitivity",
};

// Camera-model properties whose page item becomes a plain text value.
const std::array<const char*, 8> kCameraModelKeys = {
    "Xmp.Camera.RigRelatives",           "Xmp.Camera.ModelType",
    "Xmp.Camera.PrincipalPoint",         "Xmp.Camera.PerspectiveFocalLength",
    "Xmp.Camera.PerspectiveDistortion",  "Xmp.Camera.FisheyeAffineMatrix",
    "Xmp.Camera.FisheyeAffineSymmetric", "Xmp.Camera.FisheyePolynomial",
};

// The 16-bit type matters: assigning it to an Exiv2 datum stores the tag as an unsigned short.
constexpr std::uint16_t kResolutionUnitMillimetre = 4;

template <std::size_t N>
bool isOneOf(const std::string& key, const std::array<const char*, N>& keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [&key](const char* candidate) { return key == candidate; });
}

// Exiv2's group names for the image file directories of a TIFF.
std::string pagePrefix(unsigned int page) {
  if (page == 0) {
    return "Exif.Image.";
  }
  if (page == 1) {
    return "Exif.Thumbnail.";
  }
  // Page 2 gives "Exif.Image2."; the closing dot keeps that prefix from also matching
  // "Exif.Image20.".
  return "Exif.Image" + std::to_string(page) + ".";
}

// The index operator appends the datum when the key is absent, and setValue clones the value, so
// callers may pass temporaries. Setting a key twice keeps the last value.
void setExifTag(Exiv2::ExifData& exifData, const std::string& key, const Exiv2::Value& value) {
  exifData[key].setValue(&value);
}

void removeExifTag(Exiv2::ExifData& exifData, const std::string& key) {
  const auto it = exifData.findKey(Exiv2::ExifKey(key));
  if (it != exifData.end()) {
    exifData.erase(it);
  }
}

Exiv2::URationalValue unsignedRationalFromText(const std::string& text) {
  Exiv2::URationalValue value;
  value.read(detail::toRationalString(text));
  return value;
}

std::string trimmed(std::string text) {
  boost::algorithm::trim(text);
  return text;
}

// A file that is not a TIFF gives its whole EXIF for whatever page is asked. For a TIFF the page's
// own directory is renamed to the main one: with page 2, "Exif.Image2.Make" becomes
// "Exif.Image.Make", while the original "Exif.Image.Make" is dropped.
void copyPageExif(const ExifView::Impl& source, unsigned int page, Exiv2::ExifData& result) {
  if (!source.isTiffImage) {
    result = source.exifData;
    return;
  }
  const std::string prefix = pagePrefix(page);
  for (const Exiv2::Exifdatum& datum : source.exifData) {
    const std::string key = datum.key();
    if (boost::algorithm::starts_with(key, prefix)) {
      setExifTag(result, "Exif.Image." + key.substr(prefix.size()), datum.value());
    } else if (!boost::algorithm::starts_with(key, "Exif.Image") &&
               !boost::algorithm::starts_with(key, "Exif.Thumbnail")) {
      // Groups outside the page directories, such as Exif.Photo, are shared by the pages and are
      // kept for each of them.
      result.add(datum);
    }
  }
}

// Moves one XMP datum into the page result; false when it is to be copied
// unchanged.
bool convertPageXmp(const Exiv2::Xmpdatum& datum, unsigned int page, ExifView::Impl& result) {
  if (datum.typeId() != Exiv2::xmpSeq) {
    return false;
  }
  const std::string key = datum.key();
  // Pages count from 0, so page 2 needs at least three items.
  const bool hasPageItem = datum.count() > static_cast<long>(page);
  const bool isCameraModelKey = isOneOf(key, kCameraModelKeys);
  if (isCameraModelKey || isOneOf(key, kPerBandKeys)) {
    // With no item for this page, or a blank one, the key is left out of the result: the function
    // still returns true, so the caller does not copy the full array.
    if (hasPageItem) {
      const std::string item = trimmed(datum.toString(page));
      if (!item.empty()) {
        // A per-band key stays a sequence, now with one item: page 1 of a BandName holding Red,
        // Green, NIR yields a sequence holding Green.
        auto value = Exiv2::Value::create(isCameraModelKey ? Exiv2::xmpText : Exiv2::xmpSeq);
        value->read(item);
        // The list clones the value, so the local pointer keeps ownership of its own.
        result.xmpData.add(Exiv2::XmpKey(key), value.get());
      }
    }
  } else if (key == "Xmp.Camera.ExposureTimes") {
    if (hasPageItem) {
      setExifTag(result.exifData, "Exif.Photo.ExposureTime",
                 unsignedRationalFromText(datum.toString(page)));
      // The copy in the main directory came from the source's EXIF and could contradict the page's
      // value just set.
      removeExifTag(result.exifData, "Exif.Image.ExposureTime");
    }
  } else if (key == "Xmp.Camera.FocalLength") {
    if (hasPageItem) {
      const Exiv2::URationalValue focalLength = unsignedRationalFromText(datum.toString(page));
      setExifTag(result.exifData, "Exif.Image.FocalLength", focalLength);
      setExifTag(result.exifData, "Exif.Photo.FocalLength", focalLength);
      // The 35 mm equivalent is not recomputed, so it is removed rather than left beside a focal
      // length it may not belong to.
      removeExifTag(result.exifData, "Exif.Photo.FocalLengthIn35mmFilm");
    }
  } else if (key == "Xmp.Camera.ThermalFocalPlaneResolution") {
    // For later pages nothing is set, and the sequence is still dropped from the result.
    if (page == 0) {
      std::vector<std::string> pieces = sys::string::split(datum.toString(), {','});
      // A single number serves for both axes; two are taken as X and then Y. Another count sets no
      // tags.
      if (pieces.size() == 1) {
        pieces.push_back(pieces.front());
      }
      if (pieces.size() == 2) {
        setExifTag(result.exifData, "Exif.Photo.FocalPlaneXResolution",
                   unsignedRationalFromText(pieces[0]));
        setExifTag(result.exifData, "Exif.Photo.FocalPlaneYResolution",
                   unsignedRationalFromText(pieces[1]));
        result.exifData["Exif.Photo.FocalPlaneResolutionUnit"] = kResolutionUnitMillimetre;
      }
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

ExifView ExifView::relevantTagsForPage(unsigned int page) const {
  ExifView result;
  Impl& impl = *result.m_impl;
  // The flag is carried over although the page now sits under Exif.Image, so on the result only
  // page 0 finds that directory again.
  impl.isTiffImage = m_impl->isTiffImage;
  // This must precede the XMP loop: run later, it could overwrite the converted tags with the
  // source's values.
  copyPageExif(*m_impl, page, impl.exifData);
  for (const Exiv2::Xmpdatum& datum : m_impl->xmpData) {
    if (!convertPageXmp(datum, page, impl)) {
      impl.xmpData.add(datum);
    }
  }
  impl.dropKeyIndex();
  return result;
}

void ExifView::copyTagsThatDontExistYetTo(ExifView& other) const {
  if (&other == this) {
    return;
  }
  Impl& target = *other.m_impl;
  // The index holds pointers to the datums, and a growing XMP list may move them, so it goes
  // before the first add.
  target.dropKeyIndex();
  for (const Exiv2::Exifdatum& datum : m_impl->exifData) {
    // The look-up sees datums added earlier in this loop, so of several source datums with one key
    // only the first is copied.
    if (target.exifData.findKey(Exiv2::ExifKey(datum.key())) == target.exifData.end()) {
      target.exifData.add(datum);
    }
  }
  for (const Exiv2::Xmpdatum& datum : m_impl->xmpData) {
    if (target.xmpData.findKey(Exiv2::XmpKey(datum.key())) == target.xmpData.end()) {
      target.xmpData.add(datum);
    }
  }
}

void ExifView::write(const std::string& path) const {
  const std::string nativePath = sys::file::toNativeSeparators(sys::file::Path(path));
  try {
    auto image = Exiv2::ImageFactory::open(nativePath);
    // Held until the function ends, since both reading and writing the metadata can run the XMP
    // toolkit.
    const auto xmpLock = lockXmpToolkit();
    // What the view does not hold (IPTC data, the JPEG comment, an ICC profile) is written back
    // as the file holds it.
    image->readMetadata();
    // Set after the read, which fills these same lists from the file. The file itself changes only
    // at writeMetadata.
    image->setExifData(m_impl->exifData);
    image->setXmpData(m_impl->xmpData);
    image->writeMetadata();
  } catch (const Exiv2::AnyError& error) {
    throw ExifWritingException(error.what());
  }
}

}  // namespace velmora::ioimage::metadata
