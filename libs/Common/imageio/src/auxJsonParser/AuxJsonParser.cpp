#include "Common/imageio/src/auxJsonParser/AuxJsonParser.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Common/imageio/include/imageio/ImageIoError.h"
#include "Common/utils/Log.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/FileReplacement.h"

namespace quarn::imageio {
namespace {

using Histogram = image::Histogram<unsigned long>;

const char* const kVersion = "1";
const char* const kVersionKey = "version";
const char* const kLayerHistogramsKey = "layer_histograms";
const char* const kBucketsKey = "buckets";
const char* const kMinKey = "min";
const char* const kMaxKey = "max";

nlohmann::json histogramToJson(const Histogram& histogram) {
  return nlohmann::json{
      {kBucketsKey, histogram.buckets}, {kMaxKey, histogram.max}, {kMinKey, histogram.min}};
}

// The JSON library converts a negative integer to an unsigned one without complaint; a count
// or layer index below zero is a corrupt file.
unsigned long countFromJson(const nlohmann::json& json) {
  if (!json.is_number_unsigned()) {
    throw std::invalid_argument("expected a non-negative integer, got " + json.dump());
  }
  return json.get<unsigned long>();
}

Histogram histogramFromJson(const nlohmann::json& json) {
  Histogram histogram;
  histogram.min = json.at(kMinKey).get<double>();
  histogram.max = json.at(kMaxKey).get<double>();
  const nlohmann::json& buckets = json.at(kBucketsKey);
  if (!buckets.is_array()) {
    throw std::invalid_argument("expected an array of buckets, got " + buckets.dump());
  }
  for (const nlohmann::json& count : buckets) {
    histogram.buckets.push_back(countFromJson(count));
  }
  return histogram;
}

// What a side file holds.
struct Content {
  std::string version;
  std::map<unsigned long, Histogram> histograms;
};

// Throws FormatError naming the file when `text` is not a side file.
Content parseContent(const std::string& text, const std::string& path) {
  if (text.empty()) {
    throw FormatError("Malformed side file " + path + ": the file is empty");
  }
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    Content content;
    content.version = json.at(kVersionKey).get<std::string>();
    const nlohmann::json& layers = json.at(kLayerHistogramsKey);
    if (!layers.is_array()) {
      throw std::invalid_argument("expected an array of layer histograms");
    }
    for (const nlohmann::json& entry : layers) {
      if (!entry.is_array() || entry.size() != 2) {
        throw std::invalid_argument("malformed layer histogram entry " + entry.dump());
      }
      content.histograms[countFromJson(entry.at(0))] = histogramFromJson(entry.at(1));
    }
    return content;
  } catch (const nlohmann::json::exception& e) {
    throw FormatError("Malformed side file " + path + ": " + e.what());
  } catch (const std::invalid_argument& e) {
    throw FormatError("Malformed side file " + path + ": " + e.what());
  }
}

// The file's text; nullopt when there is no file. Throws FileAccessError when it exists but
// cannot be read.
std::optional<std::string> readSideFile(const std::string& path) {
  if (!velmora::sys::file::exists(path)) {
    return std::nullopt;
  }
  std::ifstream stream = velmora::sys::file::ifstream(path, std::ios_base::binary);
  if (!stream.good()) {
    throw FileAccessError("Cannot read json file " + path);
  }
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad()) {
    throw FileAccessError("Cannot read json file " + path);
  }
  return text;
}

// An exclusive advisory lock on the folder that holds a side file, so that writers in several
// processes read, merge and replace the file one after the other. The folder is locked rather
// than the file because every write replaces the file (and its inode). Where the file system
// has no such locks (some network shares), writes go on unlocked: each is still whole.
class FolderLock {
 public:
  explicit FolderLock(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    while (::flock(m_fd, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      QUARN_LOG(log::LogLevel::DEBUG)
          << "Writing " << path
          << " without a folder lock: " << std::generic_category().message(errno);
      break;
    }
  }
  ~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int m_fd = -1;
};

}  // namespace

struct AuxJsonParser::Impl {
  std::string expectedVersion = kVersion;
  std::string path;
  std::string fileVersion;
  std::map<unsigned long, Histogram> histograms;
  bool changed = false;
  // The changes since loading, laid over what the file holds when it is written, so that
  // histograms another reader of the raster stored in the meantime are kept.
  std::map<unsigned long, Histogram> written;
  std::set<unsigned long> deleted;
  bool warned = false;

  nlohmann::json toJson(const std::map<unsigned long, Histogram>& layers) const {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [layer, histogram] : layers) {
      entries.push_back(nlohmann::json::array({layer, histogramToJson(histogram)}));
    }
    return nlohmann::json{{kLayerHistogramsKey, std::move(entries)},
                          {kVersionKey, expectedVersion}};
  }

  // The histograms of the file as it is now. A file that cannot be used counts as absent: one
  // that cannot be read is logged at ERROR, an empty or malformed one at WARNING (once per
  // parser), and one of another version at DEBUG, after which `fileVersion` is empty.
  std::map<unsigned long, Histogram> readHistograms() {
    std::optional<std::string> text;
    try {
      text = readSideFile(path);
    } catch (const FileAccessError& e) {
      QUARN_LOG(log::LogLevel::ERROR) << e.what();
      return {};
    }
    if (!text) {
      return {};
    }
    Content content;
    try {
      content = parseContent(*text, path);
    } catch (const FormatError& e) {
      if (!warned) {
        QUARN_LOG(log::LogLevel::WARNING) << e.what() << "; it is treated as absent";
        warned = true;
      }
      return {};
    }
    fileVersion = content.version;
    if (fileVersion != expectedVersion) {
      QUARN_LOG(log::LogLevel::DEBUG) << "Parsing json file with version " << fileVersion
                                      << " while expecting " << expectedVersion;
      fileVersion.clear();
      changed = true;
      return {};
    }
    return std::move(content.histograms);
  }

  void load() {
    if (!path.empty()) {
      histograms = readHistograms();
    }
  }

  // Reads the file again under the folder lock, lays the changes over it and replaces it.
  void write() {
    const FolderLock lock(path);
    std::map<unsigned long, Histogram> merged = readHistograms();
    for (const unsigned long layer : deleted) {
      merged.erase(layer);
    }
    for (const auto& [layer, histogram] : written) {
      merged[layer] = histogram;
    }
    const std::string text = toJson(merged).dump();
    velmora::sys::file::FileReplacement file(path);
    if (!file.write(text.data(), text.size()) || !file.commit()) {
      throw FileAccessError(file.error());
    }
    histograms = std::move(merged);
    written.clear();
    deleted.clear();
  }
};

AuxJsonParser::AuxJsonParser() : m_impl(std::make_unique<Impl>()) {}

AuxJsonParser::AuxJsonParser(const std::string& path) : m_impl(std::make_unique<Impl>()) {
  m_impl->path = path;
  m_impl->load();
}

AuxJsonParser::~AuxJsonParser() {
  try {
    flush();
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR) << "Cannot write " << m_impl->path << " - " << e.what();
  } catch (...) {
    QUARN_LOG(log::LogLevel::ERROR) << "Cannot write " << m_impl->path << " - unknown exception";
  }
}

image::Histogram<unsigned long> AuxJsonParser::getHistogram(unsigned long layer) const {
  const auto it = m_impl->histograms.find(layer);
  return it == m_impl->histograms.end() ? Histogram() : it->second;
}

void AuxJsonParser::writeHistogram(unsigned long layer,
                                   const image::Histogram<unsigned long>& histogram) {
  m_impl->histograms[layer] = histogram;
  m_impl->written[layer] = histogram;
  m_impl->deleted.erase(layer);
  m_impl->changed = true;
}

void AuxJsonParser::deleteHistogram(unsigned long layer) {
  if (m_impl->histograms.erase(layer) > 0) {
    m_impl->written.erase(layer);
    m_impl->deleted.insert(layer);
    m_impl->changed = true;
  }
}

std::string AuxJsonParser::dump(int indent) const {
  return m_impl->toJson(m_impl->histograms).dump(indent);
}

bool AuxJsonParser::flush() {
  if (m_impl->path.empty() || !m_impl->changed) {
    return true;
  }
  try {
    m_impl->write();
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot write json file " << m_impl->path << " . " << e.what();
    return false;
  }
  return true;
}

std::string AuxJsonParser::path() const { return m_impl->path; }

}  // namespace quarn::imageio
