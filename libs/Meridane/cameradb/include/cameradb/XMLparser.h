#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Meridane/cameradb/include/cameradb/CameradbError.h"

namespace quarn::cameradb {

// One rig of a camera document. The two lists run in parallel, one entry per rig camera: the
// reference camera first, then the rig's cameras in document order.
struct XmlRigInfo {
  std::string processingMode;
  std::vector<std::string> bandNames;  // a camera's band names run together, no separator
  std::vector<std::map<std::string, std::string>> cameraAttributes;
  std::int64_t referenceCameraIndex = 0;
};

// Read-only queries on one camera database document.
//
// Thread safety: every query, including those on a cursor, holds the parser's own mutex, so any
// number of threads may share one parser. Texts returned as const char* point into the parser's
// copy of the document (or to a static empty text) and live as long as the parser.
class XMLparser {
 public:
  // Handle to one camera element of the parser that made it; default-constructed it is null.
  class CameraCursor {
   public:
    CameraCursor() = default;
    bool isNull() const { return m_node == nullptr; }

   private:
    friend class XMLparser;
    explicit CameraCursor(const void* node) : m_node(node) {}
    const void* m_node = nullptr;
  };

  using AttributeMap = std::map<std::string, std::string>;

  // Largest document accepted and deepest element nesting: the text may come from a user file,
  // and the XML reader recurses once per nesting level.
  static constexpr std::size_t kMaxDocumentBytes = 64u << 20;
  static constexpr int kMaxNestingDepth = 64;

  // Copies and parses the text. Throws DocumentFormatError for text that is not well-formed XML
  // (the XML library's message and the byte where it stopped), holds no element ("no root
  // element") or passes the size or nesting limits.
  explicit XMLparser(const std::string& xml);
  ~XMLparser();
  XMLparser(XMLparser&&) noexcept;
  XMLparser& operator=(XMLparser&&) noexcept;
  XMLparser(const XMLparser&) = delete;
  XMLparser& operator=(const XMLparser&) = delete;

  bool existsCamera(const std::string& name) const;
  // The first camera of the cameras section named exactly `name`; null for the empty name.
  CameraCursor findCamera(const std::string& name) const;

  // The three cursor queries throw InvalidInputError "Empty camera cursor" for a null cursor.
  const char* getCameraField(CameraCursor camera, const char* field) const;
  std::vector<AttributeMap> getPixelValueRange(CameraCursor camera) const;
  // The bands of the camera's only band configuration, or of the first whose band names equal
  // `bandNames` ignoring case; empty when there is none.
  std::vector<AttributeMap> getBandConfig(CameraCursor camera,
                                          const std::vector<std::string>& bandNames) const;

  // The rig named `rigName`, else every rig whose rig, reference camera or camera element
  // carries `exifString`, in document order.
  std::vector<XmlRigInfo> getRigInfo(const std::string& rigName,
                                     const std::string& exifString) const;
  const char* getMapping(const std::string& exifId) const;
  const char* getVersion() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace quarn::cameradb
