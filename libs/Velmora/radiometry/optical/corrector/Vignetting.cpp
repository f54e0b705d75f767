/*
 * Multiplies each image by the part of a full-frame gain map that it covers. The data source has
 * already inverted the map, so no division is needed here; it is held by pointer and must outlive
 * apply.
 */
#include "Velmora/radiometry/optical/corrector/Vignetting.h"

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/detail/RowLoop.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical::corrector {
namespace {
constexpr const char* kContext = "Correcting for vignetting";
}

void Vignetting::useData(const datasource::VignettingModel& model) {
  m_inverseMap = &model.inverseVignettingMap();
}

bool Vignetting::isApplicable() const { return m_inverseMap && isCorrectionRequested(); }

void Vignetting::apply(BandImages& images, const Eigen::Vector2i& offset) const {
  if (!m_inverseMap) throw MissingData("Missing inverse vignetting map");
  // A separate pass before any multiplication, so a window that is refused leaves all bands
  // unchanged.
  for (const BandImage& image : images) {
    verifyWindowInsideMap(m_inverseMap->rows(), m_inverseMap->cols(), offset, image.rows(),
                          image.cols(), kContext);
  }
  for (BandImage& image : images) {
    // The offset is the window's top-left corner in the map: with offset (100, 50), image row 3
    // uses map row 53 from column 100 on.
    detail::forEachRow(image.rows(), [&](Eigen::Index row) {
      image.row(row).array() *=
          m_inverseMap->row(offset.y() + row).segment(offset.x(), image.cols()).array();
    });
  }
}

}  // namespace velmora::radiometry::optical::corrector
