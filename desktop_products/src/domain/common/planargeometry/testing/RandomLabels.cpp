/*
 * Supplies input for label placement and exports the optimiser's boxes as text: randomLabels draws
 * the labels, pinFor gives each its forbidden area, and references wraps the vector's own
 * elements.
 */
#include "domain/common/planargeometry/testing/RandomLabels.h"

#include <fstream>

namespace planargeometry::testing {

using data::optimizer::BoundingBox;
using Part = helpers::optimizer::BBoxesPositionOptimizer::BBoxPartSpecifier;

QRectF pinFor(const BoundingBox& label) {
  const QPointF anchor = label.anchorPoint();
  // For an anchor at (100, 50) the pin spans x 92 to 108 and y 38 to 54.
  return QRectF(anchor.x() - 8.0, anchor.y() - 12.0, 16.0, 16.0);
}

std::vector<BoundingBox> randomLabels(std::mt19937& rng, int count, const QRectF& area) {
  // The upper limits leave room for the largest label, 120 by 22, so area must be at least that
  // big or the ranges are reversed.
  std::uniform_real_distribution<double> x(area.left(), area.right() - 120.0);
  std::uniform_real_distribution<double> y(area.top(), area.bottom() - 22.0);
  std::uniform_int_distribution<int> width(40, 120);
  std::uniform_int_distribution<int> height(14, 22);
  std::vector<BoundingBox> labels;
  labels.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    labels.emplace_back(QPointF(x(rng), y(rng)), QSize(width(rng), height(rng)));
    labels.back().setForbiddenArea(pinFor(labels.back()));
  }
  return labels;
}

helpers::optimizer::BBoxesPositionOptimizer::BoxList references(std::vector<BoundingBox>& labels) {
  helpers::optimizer::BBoxesPositionOptimizer::BoxList list;
  for (BoundingBox& label : labels) list.append(std::ref(label));
  return list;
}

void writeTreeBoxes(const helpers::optimizer::BBoxesPositionOptimizer& optimizer, int labels,
                    const std::string& boxesPath, const std::string& rectanglesPath) {
  std::ofstream boxes(boxesPath);
  boxes.precision(17);
  std::ofstream rectangles(rectanglesPath);
  unsigned int id = 0;
  for (int i = 0; i < labels; ++i) {
    // id runs on from label to label, so parts must be numbered in box order. After the last part
    // partOf is asked for one id more, whose boxIndex must differ from i to end the loop.
    for (; optimizer.partOf(id).boxIndex == i; ++id) {
      const QRectF r = optimizer.getBoundingBox(optimizer.partOf(id)).adjusted(-2, -2, 2, 2);
      boxes << r.left() << ' ' << r.top() << ' ' << r.right() << ' ' << r.bottom() << '\n';
      if (optimizer.partOf(id).part == Part::RECT) rectangles << id << '\n';
    }
  }
}

}  // namespace planargeometry::testing
