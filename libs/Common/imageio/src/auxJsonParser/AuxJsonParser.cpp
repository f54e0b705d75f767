#include "Common/imageio/src/auxJsonParser/AuxJsonParser.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"
#include "Velmora/sys/File.h"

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
    throw std::runtime_error("Expected a non-negative integer, got " + json.dump());
  }
  return json.get<unsigned long>();
}

Histogram histogramFromJson(const nlohmann::json& json) {
  Histogram histogram;
  histogram.min = json.at(kMinKey).get<double>();
  histogram.max = json.at(kMaxKey).get<double>();
  const nlohmann::json& buckets = json.at(kBucketsKey);
  if (!buckets.is_array()) {
    throw std::runtime_error("Expected an array of buckets, got " + buckets.dump());
  }
  for (const nlohmann::json& count : buckets) {
    histogram.buckets.push_back(countFromJson(count));
  }
  return histogram;
}

}  // namespace

struct AuxJsonParser::Impl {
  std::string expectedVersion = kVersion;
  std::string path;
  std::string fileVersion;
  std::map<unsigned long, Histogram> histograms;
  bool changed = false;

  nlohmann::json toJson() const {
    nlohmann::json layers = nlohmann::json::array();
    for (const auto& [layer, histogram] : histograms) {
      layers.push_back(nlohmann::json::array({layer, histogramToJson(histogram)}));
    }
    return nlohmann::json{{kLayerHistogramsKey, std::move(layers)}, {kVersionKey, expectedVersion}};
  }

  void load() {
    if (path.empty() || !velmora::sys::file::exists(path)) {
      return;
    }
    std::ifstream stream = velmora::sys::file::ifstream(path);
    if (!stream.good()) {
      QUARN_LOG(log::LogLevel::ERROR) << "Cannot read json file " << path;
      return;
    }
    const std::string text((std::istreambuf_iterator<char>(stream)),
                           std::istreambuf_iterator<char>());
    const nlohmann::json json = nlohmann::json::parse(text);
    fileVersion = json.at(kVersionKey).get<std::string>();
    std::map<unsigned long, Histogram> loaded;
    for (const nlohmann::json& entry : json.at(kLayerHistogramsKey)) {
      if (!entry.is_array() || entry.size() != 2) {
        throw std::runtime_error("Malformed layer histogram entry in " + path);
      }
      loaded[countFromJson(entry.at(0))] = histogramFromJson(entry.at(1));
    }
    if (fileVersion != expectedVersion) {
      QUARN_LOG(log::LogLevel::DEBUG) << "Parsing json file with version " << fileVersion
                                      << " while expecting " << expectedVersion;
      fileVersion.clear();
      changed = true;
      return;
    }
    histograms = std::move(loaded);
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
  m_impl->changed = true;
}

void AuxJsonParser::deleteHistogram(unsigned long layer) {
  if (m_impl->histograms.erase(layer) > 0) {
    m_impl->changed = true;
  }
}

std::string AuxJsonParser::dump(int indent) const { return m_impl->toJson().dump(indent); }

bool AuxJsonParser::flush() {
  if (m_impl->path.empty() || !m_impl->changed) {
    return true;
  }
  try {
    const std::string text = m_impl->toJson().dump();
    std::ofstream stream =
        velmora::sys::file::ofstream(m_impl->path, std::ios_base::out | std::ios_base::trunc);
    // The file layer reports a failed open only through the stream state; a histogram that
    // silently never reaches the disk would be rescanned forever, so say so.
    if (!stream.good()) {
      throw std::runtime_error("cannot open the file for writing");
    }
    stream << text;
    stream.close();
    if (stream.fail()) {
      throw std::runtime_error("writing failed");
    }
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR)
        << "Cannot write json file " << m_impl->path << " . " << e.what();
    return false;
  }
  return true;
}

std::string AuxJsonParser::path() const { return m_impl->path; }

}  // namespace quarn::imageio
