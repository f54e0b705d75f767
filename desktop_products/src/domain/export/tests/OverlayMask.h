#pragma once

// What the overlays (scale bar, compass, attribution, boundaries, annotations)
// cover of a render, so that tests of the map beneath can leave it out: the
// same render without layer, basemap and background, with the credits of
// the renderer's basemap, which a picture with its tiles names.

#include <QImage>
#include <QPainter>

#include "domain/export/MapRenderer.h"
#include "domain/export/MapRendererOverlays.h"

namespace exportTesting {

class OverlayMask {
 public:
  OverlayMask(MapRenderer& renderer, MapRenderer::Settings settings) {
    settings.layer = nullptr;
    settings.showBasemap = false;
    settings.backgroundColor = Qt::transparent;
    m_overlays = renderer.render(settings, {}).convertToFormat(QImage::Format_RGBA8888);
    QPainter painter(&m_overlays);
    mapOverlays::renderCopyright(painter, settings, renderer.mapType());
  }
  // True where an overlay draws, and a pixel around it.
  bool covers(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int px = x + dx;
        const int py = y + dy;
        if (m_overlays.valid(px, py) && qAlpha(m_overlays.pixel(px, py)) > 0) return true;
      }
    }
    return false;
  }

 private:
  QImage m_overlays;
};

}  // namespace exportTesting
