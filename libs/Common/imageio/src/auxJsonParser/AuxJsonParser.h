#pragma once

#include <memory>
#include <string>

#include "Common/image/Histogram.h"

namespace quarn::imageio {

// The histogram side file of a raster (the raster's path + ".aux.json"): histograms per layer,
// kept so that a raster reopened later needs no pixel scan. The file is read at construction,
// and written by flush() and at destruction when something changed.
//
// Format: one JSON line, keys sorted,
//   {"layer_histograms":[[layer,{"buckets":[...],"max":x,"min":y}],...],"version":"1"}
// A file of another version is discarded and rewritten in version "1" at the next flush. An
// empty or malformed file (left by an older program on a full disk, say) counts as absent: a
// WARNING names the file and the reason, and the next flush replaces it.
//
// Several parsers, in this process or others, may work on one side file: a flush reads the
// file again under an advisory lock on its folder (flock), lays this parser's changes over what
// the others stored, and replaces the file in one step (written beside it, then renamed), so a
// reader always sees a complete file and a failed write leaves the previous one.
//
// One parser object is used from one thread at a time.
class AuxJsonParser {
 public:
  // Keeps histograms in memory only; never touches the disk.
  AuxJsonParser();
  // Loads the side file at `path` when it exists. A file that cannot be read (ERROR), is empty
  // or malformed (WARNING) is logged and treated as absent; never throws for the file's sake.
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

  // Writes the side file when the parser has a path and something changed since construction:
  // the file's current histograms with this parser's changes laid over them (which the parser
  // then holds). False (after an ERROR log line "Cannot write json file <path> . <reason>")
  // when the file could not be replaced; the file then keeps its previous content and the
  // histograms stay in memory.
  bool flush();

  std::string path() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace quarn::imageio
