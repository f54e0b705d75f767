#pragma once

#include "domain/common/planargeometry/AABBTree.h"
#include "domain/common/planargeometry/BoundingBox.h"

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <functional>
#include <limits>
#include <vector>

namespace helpers::optimizer {

// Moves label boxes apart by a small force simulation: each box is pushed by
// the edges of the allowed area, by nearby boxes and forbidden areas (pins),
// across other labels' leader lines, and toward its resting place right above
// its anchor, then kept inside the allowed area. The caller steps it until
// isFinishedWithAdaptivTresh(). Neighbours come from a bounding-box tree of
// every box's parts, so a step costs about n log n.
//
// The caller's boxes are moved in place: the vector and the boxes must
// outlive the optimiser. Boxes without width or height are never moved.
class BBoxesPositionOptimizer {
 public:
  using BoxList = QVector<std::reference_wrapper<data::optimizer::BoundingBox>>;

  // One part of a box, as stored in the tree.
  struct BBoxPartSpecifier {
    enum Part {
      RECT = 0,              // the label box
      ANCHOR = 1,            // the 2 x 2 square centred on the anchor point
      RECT_WITH_ANCHOR = 2,  // the label box united with the anchor square
      FORBIDDEN_AREA = 3,
    };
    int boxIndex = -1;
    int part = RECT;

    bool operator==(const BBoxPartSpecifier& other) const {
      return boxIndex == other.boxIndex && part == other.part;
    }
  };

  explicit BBoxesPositionOptimizer(const BoxList& boxes);

  void setAllowedArea(const QRectF& area) { m_allowedArea = area; }
  void setEpsilon(double epsilon) { m_epsilon = epsilon; }
  void setMaxIterations(int maxIterations) { m_maxIterations = maxIterations; }

  // One step: forces from the positions at the start of the step, then moves.
  void updatePosition();
  bool isFinished() const;
  // As isFinished, with a threshold that loosens from 1.25 to 1.5 times
  // epsilon in the second half of the allowed steps.
  bool isFinishedWithAdaptivTresh() const;

  QRectF getBoundingBox(const BBoxPartSpecifier& part) const;
  // Tree object numbers of the parts whose stored (enlarged, lagging) boxes
  // overlap the stored box of the box's label rectangle, that part excluded.
  std::vector<unsigned int> neighbours(int boxIndex) const;
  BBoxPartSpecifier partOf(unsigned int objectNumber) const { return m_partIds.value(objectNumber); }

  QPointF allowedAreaForce(const data::optimizer::BoundingBox& box) const;
  // The push of `neighbours` (tree object numbers) on box `boxIndex`: every
  // other label box and leader line, and every pin, its own included.
  QPointF interObjectForce(int boxIndex, const std::vector<unsigned int>& neighbours) const;
  QPointF anchorForce(const data::optimizer::BoundingBox& box) const;
  void moveIntoArea(data::optimizer::BoundingBox& box) const;

  int iteration() const { return m_iteration; }
  double maxDisplacement() const { return m_maxDisplacement; }

 private:
  struct BoxParts {
    unsigned int rectWithAnchor;
    unsigned int rect;
  };

  QRectF m_allowedArea{0.0, 0.0, 0.0, 0.0};
  const BoxList& m_boxes;
  trees::AABBTree m_tree;
  QHash<unsigned int, BBoxPartSpecifier> m_partIds;
  std::vector<BoxParts> m_boxParts;  // the moving parts' object numbers, per box
  int m_iteration = 0;
  int m_maxIterations = 1000;
  double m_epsilon = 0.35;
  double m_maxDisplacement = std::numeric_limits<double>::max();
};

}  // namespace helpers::optimizer
