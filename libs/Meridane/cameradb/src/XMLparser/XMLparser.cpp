/*
 * Parses a camera database into a rapidxml tree and answers queries by walking it from the root
 * each time. The constructor limits size and nesting, then parses a private copy of the text, into
 * which the tree's strings point. Public queries take the mutex and call Impl helpers that assume
 * it is held; a helper must not call a public query, since std::mutex cannot be locked twice by
 * one thread. Cursors and returned character pointers refer to this storage and are valid only as
 * long as it lives.
 */
#include "Meridane/cameradb/include/cameradb/XMLparser.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"

namespace quarn::cameradb {

namespace {

using Node = rapidxml::xml_node<char>;
using Attribute = rapidxml::xml_attribute<char>;

// Returned when a text query finds nothing. It has static lifetime, so callers can build a
// std::string from the result without testing for null.
constexpr char kEmpty[] = "";

// Deepest element nesting of the text, found without recursion so that a hostile document is
// measured before the recursive reader sees it. Comments, CDATA, declarations and processing
// instructions are skipped; quoted attribute values may hold '>' and "/>".
int nestingDepth(const std::string& text) {
  // For "<a><b/><c></c></a>" the depth goes 1, 2, 1, 0 and the result is 2: the self-closing b is
  // not counted.
  int depth = 0;
  int deepest = 0;
  std::size_t i = 0;
  const auto skipPast = [&](const char* end) {
    const std::size_t at = text.find(end, i);
    // An unterminated construct moves to the end of the text, which also ends the scan.
    i = at == std::string::npos ? text.size() : at + std::strlen(end);
  };
  while ((i = text.find('<', i)) != std::string::npos) {
    // Comments and CDATA must be tested before the general "<!", which shares their prefix and
    // would stop at the first '>' inside them.
    if (text.compare(i, 4, "<!--") == 0) {
      skipPast("-->");
    } else if (text.compare(i, 9, "<![CDATA[") == 0) {
      skipPast("]]>");
    } else if (text.compare(i, 2, "<?") == 0) {
      skipPast("?>");
    } else if (text.compare(i, 2, "<!") == 0) {
      skipPast(">");
    } else if (text.compare(i, 2, "</") == 0) {
      --depth;
      skipPast(">");
    } else {
      char quote = 0;
      char last = 0;
      for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
        last = c;
      }
      ++i;
      // `last` is the character just before the closing '>'. A '/' there means a self-closing
      // element; in <a b="x/"> it is the quote, so that element counts as opened.
      if (last != '/') deepest = std::max(deepest, ++depth);
    }
  }
  return deepest;
}

// Null means that the attribute is absent, which callers can tell from one that is present but
// empty.
const char* attributeValue(const Node& node, const char* name) {
  const Attribute* attribute = node.first_attribute(name);
  return attribute != nullptr ? attribute->value() : nullptr;
}

// If an attribute name is repeated, the last value wins.
XMLparser::AttributeMap attributeMap(const Node& node) {
  XMLparser::AttributeMap map;
  for (const Attribute* a = node.first_attribute(); a != nullptr; a = a->next_attribute()) {
    map[std::string(a->name(), a->name_size())] = std::string(a->value(), a->value_size());
  }
  return map;
}

// Looks at direct children only and keeps document order, on which the band indices of the callers
// depend.
std::vector<XMLparser::AttributeMap> childAttributeMaps(const Node& parent, const char* name) {
  std::vector<XMLparser::AttributeMap> maps;
  for (const Node* n = parent.first_node(name); n != nullptr; n = n->next_sibling(name)) {
    maps.push_back(attributeMap(*n));
  }
  return maps;
}

std::string cameraName(const Node& camera) {
  const char* name = attributeValue(camera, "name");
  if (name == nullptr) {
    QUARN_LOG(log::LogLevel::DEBUG) << "Camera without name?";
    return {};
  }
  return name;
}

// A rig camera's band names run together; every band inside a rig should carry a name.
std::string rigCameraBandNames(const Node& camera) {
  // Names are joined without a separator: "Red" and "NIR" give "RedNIR". A band without a name
  // adds nothing but is still counted.
  std::string names;
  int count = 0;
  for (const Node* band = camera.first_node("band"); band != nullptr;
       band = band->next_sibling("band"), ++count) {
    const char* name = attributeValue(*band, "name");
    if (name != nullptr) names += name;
  }
  if (count == 0) {
    QUARN_LOG(log::LogLevel::DEBUG) << "Rig camera has no band information";
  } else if (count > 1) {
    QUARN_LOG(log::LogLevel::DEBUG) << "Rig camera has multiple bands";
  }
  return names;
}

bool hasExifString(const Node& node, const std::string& exifString) {
  const char* value = attributeValue(node, "exifString");
  return value != nullptr && exifString == value;
}

// A rig fits if the string stands on the rig itself, on its reference camera or on any of its
// other cameras.
bool rigFits(const Node& rig, const std::string& exifString) {
  if (hasExifString(rig, exifString)) return true;
  const Node* reference = rig.first_node("referenceCamera");
  if (reference != nullptr && hasExifString(*reference, exifString)) return true;
  for (const Node* c = rig.first_node("camera"); c != nullptr; c = c->next_sibling("camera")) {
    if (hasExifString(*c, exifString)) return true;
  }
  return false;
}

// A rig without reference camera breaks the format and is left out.
bool describeRig(const Node& rig, XmlRigInfo& info) {
  const Node* reference = rig.first_node("referenceCamera");
  if (reference == nullptr) return false;
  const Node* processing = rig.first_node("processing");
  const char* mode = processing != nullptr ? attributeValue(*processing, "mode") : nullptr;
  info.processingMode = mode != nullptr ? mode : "";
  // The reference camera always goes first, and each camera adds one entry to both lists, so equal
  // indices mean the same camera.
  info.cameraAttributes.push_back(attributeMap(*reference));
  info.bandNames.push_back(rigCameraBandNames(*reference));
  for (const Node* c = rig.first_node("camera"); c != nullptr; c = c->next_sibling("camera")) {
    info.cameraAttributes.push_back(attributeMap(*c));
    info.bandNames.push_back(rigCameraBandNames(*c));
  }
  const char* index = attributeValue(*reference, "index");
  // The index comes from the attribute, not from the position in the lists. std::atoi gives 0 for
  // text that is not a number, the same as for a missing attribute.
  info.referenceCameraIndex = index != nullptr ? std::atoi(index) : 0;
  return true;
}

// Compares the first attribute of each band, whatever it is called, so the band's name has to be
// written first. Case is ignored but order counts: "red", "nir" matches Red, NIR and not NIR, Red.
bool bandConfigMatches(const Node& config, const std::vector<std::string>& bandNames) {
  std::size_t i = 0;
  for (const Node* band = config.first_node("band"); band != nullptr;
       band = band->next_sibling("band"), ++i) {
    const Attribute* first = band->first_attribute();
    if (i >= bandNames.size() || first == nullptr ||
        !utils::ignoreCaseEqual(std::string(first->value(), first->value_size()), bandNames[i])) {
      return false;
    }
  }
  // Refuses a configuration with fewer bands than the image; one with more was refused inside the
  // loop.
  return i == bandNames.size();
}

}  // namespace

// The buffer is declared before the document so that it is destroyed after it. It must not change
// once parsed, because the nodes point into it.
struct XMLparser::Impl {
  // Mutable, so that const queries can lock it.
  mutable std::mutex mutex;
  std::vector<char> buffer;
  rapidxml::xml_document<char> document;

  // A document with another root element passes construction; the mismatch shows up here as a
  // warning on each query, and the query then finds nothing.
  const Node* root() const {
    const Node* node = document.first_node("cameraModelDB");
    if (node == nullptr) {
      QUARN_LOG(log::LogLevel::WARNING) << "No cameraModelDB found as XML root";
    }
    return node;
  }

  const Node* section(const char* name) const {
    const Node* rootNode = root();
    if (rootNode == nullptr) return nullptr;
    const Node* node = rootNode->first_node(name);
    if (node == nullptr) {
      QUARN_LOG(log::LogLevel::DEBUG) << "No " << name << " section found in XML database";
    }
    return node;
  }

  const Node* find(const std::string& name) const {
    // Needed because a camera without a name reads as an empty string and would otherwise match.
    if (name.empty()) return nullptr;
    const Node* cameras = section("cameras");
    if (cameras == nullptr) return nullptr;
    for (const Node* c = cameras->first_node("camera"); c != nullptr;
         c = c->next_sibling("camera")) {
      // With duplicate names the first camera in the document is taken.
      if (cameraName(*c) == name) return c;
    }
    return nullptr;
  }

  // Converts a cursor's untyped pointer back to a node, and throws on a null cursor instead of
  // dereferencing it.
  static const Node& node(const void* camera) {
    if (camera == nullptr) throw InvalidInputError("Empty camera cursor");
    return *static_cast<const Node*>(camera);
  }
};

XMLparser::XMLparser(const std::string& xml) : m_impl(std::make_unique<Impl>()) {
  // The size test is the cheapest, so it runs before the text is scanned or copied.
  if (xml.size() > kMaxDocumentBytes) {
    throw DocumentFormatError("Camera database document of " + std::to_string(xml.size()) +
                              " bytes is larger than the limit");
  }
  if (nestingDepth(xml) > kMaxNestingDepth) {
    throw DocumentFormatError("Camera database document is nested deeper than " +
                              std::to_string(kMaxNestingDepth) + " elements");
  }
  // rapidxml parses in place, writing terminators and expanded entities into the text. It
  // therefore needs a writable, zero-terminated copy that outlives this constructor.
  m_impl->buffer.assign(xml.begin(), xml.end());
  m_impl->buffer.push_back('\0');
  try {
    m_impl->document.parse<rapidxml::parse_default>(m_impl->buffer.data());
  } catch (const rapidxml::parse_error& error) {
    const auto offset = error.where<char>() - m_impl->buffer.data();
    throw DocumentFormatError(std::string(error.what()) + " at byte " + std::to_string(offset));
  }
  // rapidxml accepts text without any element, such as an empty string or a lone comment, so this
  // has to be checked separately.
  bool hasElement = false;
  for (const Node* n = m_impl->document.first_node(); n != nullptr && !hasElement;
       n = n->next_sibling()) {
    hasElement = n->type() == rapidxml::node_element;
  }
  if (!hasElement) throw DocumentFormatError("no root element");
}

// Defaulted here, where Impl is a complete type, which std::unique_ptr needs in order to delete
// it.
XMLparser::~XMLparser() = default;
// A move hands over the Impl itself, so existing cursors stay valid with the new owner; the
// moved-from parser has no Impl and must not be queried.
XMLparser::XMLparser(XMLparser&&) noexcept = default;
XMLparser& XMLparser::operator=(XMLparser&&) noexcept = default;

bool XMLparser::existsCamera(const std::string& name) const { return !findCamera(name).isNull(); }

XMLparser::CameraCursor XMLparser::findCamera(const std::string& name) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  return CameraCursor(m_impl->find(name));
}

// Returns the text of the first child element with that name. The pointer outlives the lock, which
// works because the tree is not modified after construction.
const char* XMLparser::getCameraField(CameraCursor camera, const char* field) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  const Node& node = Impl::node(camera.m_node);
  const Node* child = node.first_node(field);
  if (child == nullptr) {
    QUARN_LOG(log::LogLevel::DEBUG)
        << "Camera [" << cameraName(node) << "] has no attribute [" << field << "]";
    return kEmpty;
  }
  return child->value();
}

std::vector<XMLparser::AttributeMap> XMLparser::getPixelValueRange(CameraCursor camera) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  const Node& node = Impl::node(camera.m_node);
  std::vector<AttributeMap> maps = childAttributeMaps(node, "pixelValue");
  if (maps.empty()) {
    QUARN_LOG(log::LogLevel::DEBUG)
        << "Camera [" << cameraName(node) << "] has no pixelValue entry";
  }
  return maps;
}

std::vector<XMLparser::AttributeMap> XMLparser::getBandConfig(
    CameraCursor camera, const std::vector<std::string>& bandNames) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  const Node& node = Impl::node(camera.m_node);
  const Node* first = node.first_node("bandConfig");
  if (first == nullptr) {
    QUARN_LOG(log::LogLevel::DEBUG)
        << "Camera [" << cameraName(node) << "] has no bandConfig entry";
    return {};
  }
  // A single bandConfig is used without comparing names; the image's band names only choose
  // between several.
  if (first->next_sibling("bandConfig") == nullptr) return childAttributeMaps(*first, "band");
  for (const Node* c = first; c != nullptr; c = c->next_sibling("bandConfig")) {
    if (bandConfigMatches(*c, bandNames)) return childAttributeMaps(*c, "band");
  }
  QUARN_LOG(log::LogLevel::DEBUG) << "Combination of bands for camera [" << cameraName(node)
                                  << "] could not be found";
  // None of several configurations matched, so the result is empty and not a guess at the first
  // one.
  return {};
}

// A rig whose name matches takes precedence and is returned alone. Without such a rig, every rig
// that fits the EXIF string is returned, in document order.
std::vector<XmlRigInfo> XMLparser::getRigInfo(const std::string& rigName,
                                              const std::string& exifString) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  std::vector<XmlRigInfo> rigs;
  const Node* section = m_impl->section("rigs");
  if (section == nullptr) return rigs;
  for (const Node* r = section->first_node("rig"); r != nullptr; r = r->next_sibling("rig")) {
    const char* name = attributeValue(*r, "name");
    if (name != nullptr && rigName == name) {
      XmlRigInfo info;
      if (describeRig(*r, info)) rigs.push_back(std::move(info));
      // Ends the search even if the named rig has no reference camera; the result is then empty,
      // with no fallback to the EXIF string.
      return rigs;
    }
  }
  for (const Node* r = section->first_node("rig"); r != nullptr; r = r->next_sibling("rig")) {
    XmlRigInfo info;
    if (rigFits(*r, exifString) && describeRig(*r, info)) rigs.push_back(std::move(info));
  }
  return rigs;
}

const char* XMLparser::getMapping(const std::string& exifId) const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  const Node* section = m_impl->section("mappings");
  if (section == nullptr) return kEmpty;
  for (const Node* m = section->first_node("mapping"); m != nullptr;
       m = m->next_sibling("mapping")) {
    const char* exif = attributeValue(*m, "exif");
    // The first matching mapping decides, even when it names no camera and the result is empty. A
    // mapping without an exif attribute compares as an empty string.
    if (exifId == (exif != nullptr ? exif : kEmpty)) {
      const char* camera = attributeValue(*m, "camera");
      return camera != nullptr ? camera : kEmpty;
    }
  }
  return kEmpty;
}

const char* XMLparser::getVersion() const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  const Node* version = m_impl->section("version");
  return version != nullptr ? version->value() : kEmpty;
}

}  // namespace quarn::cameradb
