#pragma once

// Random map labels for the tests and benchmarks of the label placement, and
// the text form of the optimiser's tree boxes for the STRtree peer.

#include "domain/common/planargeometry/BBoxesPositionOptimizer.h"
#include "domain/common/planargeometry/BoundingBox.h"

#include <QRectF>

#include <random>
#include <string>
#include <vector>

namespace planargeometry::testing {

// A pin symbol standing on the label's anchor, reaching 12 px into the
// bottom of the label's starting box.
QRectF pinFor(const data::optimizer::BoundingBox& label);

// `count` labels of 40 to 120 x 14 to 22 px at random positions inside
// `area`, each with its pin as forbidden area.
std::vector<data::optimizer::BoundingBox> randomLabels(std::mt19937& rng, int count,
                                                       const QRectF& area);

helpers::optimizer::BBoxesPositionOptimizer::BoxList references(
    std::vector<data::optimizer::BoundingBox>& labels);

// Writes every part the optimiser keeps in its tree, by object number, as
// "x1 y1 x2 y2" lines, grown by the tree's 2 px margin; and the object
// numbers of the label rectangles, one a line, in box order.
void writeTreeBoxes(const helpers::optimizer::BBoxesPositionOptimizer& optimizer, int labels,
                    const std::string& boxesPath, const std::string& rectanglesPath);

}  // namespace planargeometry::testing
