#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/utils/TwoDTree.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Tiler.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::stitching {

// The footprints of the images on the ground mesh, sampled into points in mosaic pixels at most
// half a tile diagonal apart, so that a tile can be told to lie far from every image: no point
// within (a margin factor times) half a tile diagonal of its centre. Built on one thread; the
// query is not synchronised.
class FarTileFinder {
 public:
  using Tree = utils::TwoDTree<std::uint8_t, 32>;

  // `tileRows` x `tileCols` is the nominal tile size of `tiler`. Disabled, finding nothing far,
  // when no enabled image fits on the mesh.
  FarTileFinder(const CameraMap& cameras, const surface::GroundMesh& mesh, const Tiler& tiler,
                long tileRows, long tileCols);

  FarTileFinder(const FarTileFinder&) = delete;
  FarTileFinder& operator=(const FarTileFinder&) = delete;

  bool enabled() const { return m_enabled; }
  long tileRows() const { return m_tileRows; }
  long tileCols() const { return m_tileCols; }
  double halfDiagonalSquared() const { return m_halfDiagonalSquared; }
  std::size_t pointCount() const { return m_tree.size(); }
  const Tree& tree() const { return m_tree; }
  // Reuses its buffers from one tile to the next.
  Tree::Query& query() { return m_query; }

  // Whether a footprint point lies closer to the centre of the tile at (rowOffset, colOffset)
  // than marginFactor times half its diagonal (in squares); always for a disabled finder.
  bool isNear(long rowOffset, long colOffset, double marginFactor);

 private:
  long m_tileRows;
  long m_tileCols;
  double m_halfDiagonalSquared;
  bool m_enabled = true;
  Tree m_tree;
  Tree::Query m_query;
};

// The ids, ascending, of the tiles of `tiler` (tileSide pixels square) that lie near a footprint
// of the cameras on the mesh, as FarTileFinder::isNear tells with `marginFactor`.
std::vector<unsigned long> tilesNearTheCaptures(const CameraMap& cameras,
                                                const surface::GroundMesh& mesh, const Tiler& tiler,
                                                long tileSide, double marginFactor);

}  // namespace quarn::stitching
