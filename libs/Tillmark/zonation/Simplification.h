#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Common/geometry/Polygon.h"
#include "Tillmark/zonation/Raster.h"

namespace quarn::zonation {

// Thinning of pixel-edge zone polygons (the output of polygonize) into smoother outlines.
// A border shared by two zones is simplified once, with the same vertices kept on both
// sides, and points where more than two ring passes meet are never moved or dropped, so
// neighbouring zones stay watertight. Coordinates are pixel corners (ZonePoint, x = column,
// y = row), non-negative and below 2^31; all distances are in pixels. Single-threaded on
// the caller's thread; calls share nothing.

struct SimplificationParameters {
  // A vertex this far or farther from the corridor line ends the corridor.
  double distanceThreshold = 1.1;
  // In the final clean-up, a vertex nearer than this to the chord of its neighbours goes.
  double refineThreshold = 0.05;
  // Longest corridor, in ring positions from its anchor to its candidate end.
  std::uint64_t maxVerticesCheck = 32;
  // Below this total vertex count nothing is simplified.
  std::uint64_t minTotalVertices = 500;
  // A ring with fewer positions (after densifying) keeps all of them.
  std::uint64_t minRingVertices = 20;

  // Throws InvalidParametersError unless both thresholds are finite.
  void check() const;
};

// One distinct polygon vertex, shared by every ring that passes through it.
struct VertexInfo {
  ZonePoint position;
  bool fixed = false;  // stays in the output; no later corridor drops it
  bool keep = true;    // part of the simplified output
  // Ring positions, over all polygons, that hold this vertex; above 2 where more than two
  // ring passes meet (a ring's closing point counts its start twice).
  std::uint64_t occurrences = 0;
};

// A vertex identifier: (x << 32) | y. Equal points have equal identifiers.
using VertexId = std::uint64_t;
using VertexPolygon = geometry::Polygon<VertexId>;
using VertexMap = std::map<VertexId, VertexInfo>;

// The simplified polygons, one per input polygon in the same order, each with as many inner
// rings. Inputs with fewer than minTotalVertices vertices come back unchanged. A ring whose
// simplified form would cross or touch itself, double back on itself or turn inside out
// keeps all its vertices instead, and so do the parts of other rings that share them.
// Logs the vertex counts at INFO and the time taken. Throws InvalidParametersError for bad
// parameters.
std::vector<ZonePolygon> simplify(const std::vector<ZonePolygon>& polygons,
                                  const SimplificationParameters& parameters);

// The steps of simplify, each on its own.

// Densifies every ring to unit steps along horizontal and vertical edges, appends the
// polygons as vertex identifiers to vertexPolygons (cleared first) and registers every
// ring position in vertices.
void generateVertexRepresentation(const std::vector<ZonePolygon>& polygons,
                                  std::vector<VertexPolygon>& vertexPolygons, VertexMap& vertices);

// Runs the corridor pass over every ring in order, setting the fixed and keep flags.
void markVerticesToKeep(const std::vector<VertexPolygon>& vertexPolygons,
                        const SimplificationParameters& parameters, VertexMap& vertices);

// The kept vertices of every ring, in ring order. Throws std::out_of_range for an identifier
// missing from vertices.
std::vector<ZonePolygon> getSimplifiedPolygons(const std::vector<VertexPolygon>& vertexPolygons,
                                               const VertexMap& vertices);

// Drops every vertex nearer than refineThreshold to the line through its two neighbours in
// the unrefined ring (and every vertex between two equal neighbours); the first and last
// points of a ring stay.
std::vector<ZonePolygon> refinePolygons(const std::vector<ZonePolygon>& polygons,
                                        double refineThreshold);

}  // namespace quarn::zonation
