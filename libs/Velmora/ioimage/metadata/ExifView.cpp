#include "Velmora/ioimage/metadata/ExifView.h"

#include <utility>

#include <boost/algorithm/string/predicate.hpp>

#include "Velmora/ioimage/metadata/detail/ExifViewImpl.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/Path.h"

namespace velmora::ioimage::metadata {

namespace detail {

KeyFamily keyFamily(const std::string& key) {
  if (boost::algorithm::starts_with(key, "Exif.")) {
    return KeyFamily::Exif;
  }
  if (boost::algorithm::starts_with(key, "Xmp.")) {
    return KeyFamily::Xmp;
  }
  return KeyFamily::None;
}

void throwNotExifOrXmp(const std::string& key) {
  throw InvalidExifKey("Key " + key + " not starting with Exif/Xmp tag");
}

std::vector<unsigned char> valueBytes(const Exiv2::Metadatum& datum) {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(datum.size()), 0);
  if (!bytes.empty()) {
    // Through the value, which both families can copy (an XMP datum itself
    // refuses to).
    datum.value().copy(bytes.data(), Exiv2::littleEndian);
  }
  return bytes;
}

}  // namespace detail

namespace {

const Exiv2::Metadatum* findDatum(const ExifView::Impl& impl, const std::string& key) {
  switch (detail::keyFamily(key)) {
    case detail::KeyFamily::Exif: {
      const auto it = impl.exifData.findKey(Exiv2::ExifKey(key));
      return it != impl.exifData.end() ? &*it : nullptr;
    }
    case detail::KeyFamily::Xmp: {
      const auto it = impl.xmpData.findKey(Exiv2::XmpKey(key));
      return it != impl.xmpData.end() ? &*it : nullptr;
    }
    case detail::KeyFamily::None:
      break;
  }
  detail::throwNotExifOrXmp(key);
}

}  // namespace

const Exiv2::Metadatum& ExifView::Impl::findKey(const std::string& key) const {
  const Exiv2::Metadatum* datum = nullptr;
  try {
    datum = findDatum(*this, key);
  } catch (const Exiv2::AnyError& error) {
    throw InvalidExifKey(std::string("Incorrect Exif key: ") + error.what());
  }
  if (datum == nullptr) {
    throw InvalidExifKey("Key " + key + " not found in Exif.");
  }
  return *datum;
}

bool ExifView::Impl::hasKey(const std::string& key) const {
  if (detail::keyFamily(key) == detail::KeyFamily::None) {
    return false;
  }
  try {
    return findDatum(*this, key) != nullptr;
  } catch (const Exiv2::AnyError&) {
    return false;
  }
}

ExifView::ExifView() : m_impl(std::make_unique<Impl>()) {}

ExifView::ExifView(const std::string& path) : m_impl(std::make_unique<Impl>()) {
  const std::string nativePath = sys::file::toNativeSeparators(sys::file::Path(path));
  try {
    auto image = Exiv2::ImageFactory::open(nativePath);
    image->readMetadata();
    m_impl->exifData = image->exifData();
    m_impl->xmpData = image->xmpData();
    m_impl->isTiffImage = image->mimeType() == "image/tiff";
  } catch (const Exiv2::AnyError& error) {
    throw FileAccessError("Reading Exif from file \"" + path + "\" failed: " + error.what());
  }
}

ExifView::ExifView(ExifView&& other) noexcept = default;

ExifView& ExifView::operator=(ExifView&& other) noexcept = default;

ExifView::~ExifView() = default;

bool ExifView::hasKey(const std::string& key) const { return m_impl->hasKey(key); }

std::vector<unsigned char> ExifView::getRaw(const std::string& key) const {
  return detail::valueBytes(m_impl->findKey(key));
}

std::optional<std::vector<unsigned char>> ExifView::getRawIfTagExists(
    const std::string& key) const {
  try {
    return getRaw(key);
  } catch (const InvalidExifKey&) {
    return std::nullopt;
  }
}

void ExifView::remove(const std::string& key) {
  switch (detail::keyFamily(key)) {
    case detail::KeyFamily::Exif: {
      const auto it = m_impl->exifData.findKey(Exiv2::ExifKey(key));
      if (it != m_impl->exifData.end()) {
        m_impl->exifData.erase(it);
      }
      return;
    }
    case detail::KeyFamily::Xmp: {
      const auto it = m_impl->xmpData.findKey(Exiv2::XmpKey(key));
      if (it != m_impl->xmpData.end()) {
        m_impl->xmpData.erase(it);
      }
      return;
    }
    case detail::KeyFamily::None:
      break;
  }
  detail::throwNotExifOrXmp(key);
}

void ExifView::resetXmpFromXml(const std::string& xml) {
  Exiv2::XmpData decoded;
  int result = 0;
  try {
    result = Exiv2::XmpParser::decode(decoded, xml);
  } catch (const Exiv2::AnyError& error) {
    throw FormatError("Decoing Xmp from string failed: " + xml + " (" + error.what() + ")");
  }
  if (result != 0) {
    throw FormatError("Decoing Xmp from string failed: " + xml);
  }
  m_impl->xmpData = std::move(decoded);
}

std::string ExifView::getXmpAsXml() const {
  std::string packet;
  int result = 0;
  try {
    result = Exiv2::XmpParser::encode(packet, m_impl->xmpData, 0, 0);
  } catch (const Exiv2::AnyError& error) {
    throw FormatError(error.what());
  }
  if (result != 0) {
    throw FormatError("Encoing Xmp to string failed.");
  }
  return packet;
}

}  // namespace velmora::ioimage::metadata
