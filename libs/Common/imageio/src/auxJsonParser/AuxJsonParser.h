#pragma once

#include <memory>
#include <string>

#include "Common/image/Histogram.h"

namespace quarn::imageio {

// The histogram side file of a raster (the raster's path + ".aux.json"): histograms per layer,
// kept so that a raster reopened later needs no pixel scan. The file is read once, at
// construction, and written by flush() and at destruction when something changed.
//
// Format: one JSON line, keys sorted,
//   {"layer_histograms":[[layer,{"buckets":[...],"max":x,"min":y}],...],"version":"1"}
// A file of another version is discarded and rewritten in version "1" at the next flush.
//
// Takes no lock: use one parser from one thread at a time.
class AuxJsonParser {
 public:
  // Keeps histograms in memory only; never touches the disk.
  AuxJsonParser();
  // Loads the side file at `path` when it exists. A file that cannot be opened is logged and
  // treated as empty. Throws the JSON library's exception (a std::exception) when the file is
  // not valid JSON, lacks "version" or "layer_histograms", or holds values of the wrong type.
  explicit AuxJsonParser(const std::string& path);
  // Flushes; a failure is logged, never thrown.
  ~AuxJsonParser();

  AuxJsonParser(const AuxJsonParser&) = delete;
  AuxJsonParser& operator=(const AuxJsonParser&) = delete;

  // The stored histogram of the layer, or the empty histogram (no buckets) when there is none.
  image::Histogram<unsigned long> getHistogram(unsigned long layer) const;
  // Inserts or replaces the layer's histogram.
  void writeHistogram(unsigned long layer, const image::Histogram<unsigned long>& histogram);
  void deleteHistogram(unsigned long layer);

  // The JSON text of the current content; a negative indent gives the single-line form.
  std::string dump(int indent) const;

  // Writes the side file when the parser has a path and something changed since construction.
  // False (after an ERROR log line) when the file could not be written; the histograms stay in
  // memory.
  bool flush();

  std::string path() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace quarn::imageio
