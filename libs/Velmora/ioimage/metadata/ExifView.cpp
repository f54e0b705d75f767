#include "Velmora/ioimage/metadata/ExifView.h"

#include <string_view>
#include <utility>

#include "Velmora/ioimage/metadata/detail/ExifViewImpl.h"
#include "Velmora/ioimage/setup/XmpToolkitLock.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/Path.h"

namespace velmora::ioimage::metadata {

namespace detail {

KeyFamily keyFamily(const std::string& key) {
  if (key.compare(0, 5, "Exif.") == 0) {
    return KeyFamily::Exif;
  }
  if (key.compare(0, 4, "Xmp.") == 0) {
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

KeyIndex::KeyIndex(const Exiv2::ExifData& data) { add(data); }

KeyIndex::KeyIndex(const Exiv2::XmpData& data) { add(data); }

template <typename Data>
void KeyIndex::add(const Data& data) {
  m_firstByKey.reserve(static_cast<std::size_t>(data.count()));
  for (const auto& datum : data) {
    // emplace keeps the datum already there: Exiv2's findKey answers the first one
    m_firstByKey.emplace(datum.key(), &datum);
  }
}

const Exiv2::Metadatum* KeyIndex::find(const std::string& key) const {
  const auto it = m_firstByKey.find(key);
  return it != m_firstByKey.end() ? it->second : nullptr;
}

}  // namespace detail

namespace {

// Whether Exiv2 gives the key back with the same text whenever it accepts it, so that a key
// the index lacks is absent without asking Exiv2. An XMP key keeps its prefix and property
// as written once it has both dots. An EXIF key may be respelled: a tag given as a
// hexadecimal number takes its name, names are compared as C strings, and where a
// maker-note table holds one tag number under two names the second name gives the first.
// The tables of the standard directories name each tag once, so there only the first two
// cases respell.
bool keepsItsTextWhenAccepted(detail::KeyFamily family, const std::string& key) {
  const std::size_t firstDot = key.find('.');
  const std::size_t secondDot = key.find('.', firstDot + 1);
  if (secondDot == std::string::npos) {
    return false;
  }
  if (family == detail::KeyFamily::Xmp) {
    return true;
  }
  const std::string_view group(key.data() + firstDot + 1, secondDot - firstDot - 1);
  const bool isStandardGroup = group == "Image" || group == "Photo" || group == "GPSInfo" ||
                               group == "Iop" || group == "Thumbnail";
  return isStandardGroup && key.find('\0') == std::string::npos &&
         key.compare(secondDot + 1, 2, "0x") != 0;
}

// Null when absent. `needsVerdict` asks for Exiv2's error on a key it rejects even where the
// key would be absent anyway.
const Exiv2::Metadatum* findDatum(const ExifView::Impl& impl, const std::string& key,
                                  bool needsVerdict) {
  const detail::KeyFamily family = detail::keyFamily(key);
  if (family == detail::KeyFamily::None) {
    detail::throwNotExifOrXmp(key);
  }
  const detail::KeyIndex& index =
      family == detail::KeyFamily::Exif ? impl.exifIndex() : impl.xmpIndex();
  // Exiv2 accepts the key text of every datum and gives it back unchanged.
  if (const Exiv2::Metadatum* datum = index.find(key)) {
    return datum;
  }
  if (!needsVerdict && keepsItsTextWhenAccepted(family, key)) {
    return nullptr;
  }
  // Exiv2 compares its own spelling of the key; a key it rejects throws here.
  const std::string spelling =
      family == detail::KeyFamily::Exif ? Exiv2::ExifKey(key).key() : Exiv2::XmpKey(key).key();
  return spelling != key ? index.find(spelling) : nullptr;
}

}  // namespace

const Exiv2::Metadatum& ExifView::Impl::findKey(const std::string& key) const {
  const Exiv2::Metadatum* datum = nullptr;
  try {
    datum = findDatum(*this, key, true);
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
    return findDatum(*this, key, false) != nullptr;
  } catch (const Exiv2::AnyError&) {
    return false;
  }
}

void ExifView::Impl::dropKeyIndex() {
  m_exifIndex.reset();
  m_xmpIndex.reset();
}

const detail::KeyIndex& ExifView::Impl::exifIndex() const {
  if (!m_exifIndex) {
    m_exifIndex.emplace(exifData);
  }
  return *m_exifIndex;
}

const detail::KeyIndex& ExifView::Impl::xmpIndex() const {
  if (!m_xmpIndex) {
    m_xmpIndex.emplace(xmpData);
  }
  return *m_xmpIndex;
}

ExifView::ExifView() : m_impl(std::make_unique<Impl>()) {}

ExifView::ExifView(const std::string& path) : m_impl(std::make_unique<Impl>()) {
  const std::string nativePath = sys::file::toNativeSeparators(sys::file::Path(path));
  try {
    auto image = Exiv2::ImageFactory::open(nativePath);
    {
      const auto xmpLock = lockXmpToolkit();
      image->readMetadata();
    }
    // Before the lists are taken: Exiv2 tells TIFF-based raw formats apart by their EXIF tags.
    m_impl->isTiffImage = image->mimeType() == "image/tiff";
    // The image is released right away, so its lists are taken over rather than copied.
    m_impl->exifData = std::move(image->exifData());
    m_impl->xmpData = std::move(image->xmpData());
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
  m_impl->dropKeyIndex();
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
    const auto xmpLock = lockXmpToolkit();
    result = Exiv2::XmpParser::decode(decoded, xml);
  } catch (const Exiv2::AnyError& error) {
    throw FormatError("Decoing Xmp from string failed: " + xml + " (" + error.what() + ")");
  }
  if (result != 0) {
    throw FormatError("Decoing Xmp from string failed: " + xml);
  }
  m_impl->dropKeyIndex();
  m_impl->xmpData = std::move(decoded);
}

std::string ExifView::getXmpAsXml() const {
  std::string packet;
  int result = 0;
  try {
    const auto xmpLock = lockXmpToolkit();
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
