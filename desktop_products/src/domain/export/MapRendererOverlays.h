#pragma once

// The overlays of a rendered map picture, drawn by MapRenderer::render on
// its painter: the boundary outlines over the map, and over everything the
// scale bar (bottom left), the compass (top right) and the attribution
// (bottom right). Positions are output-image pixels of settings.imageSize,
// origin top left. They keep no state and run on the render's thread.

#include <QString>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/export/MapRenderer.h"

class QPainter;

namespace mapOverlays {

// Every boundary outlined in the boundary colour, 2 x lineWidth (truncated)
// wide, its holes filled with that colour; null entries are skipped.
void renderBoundaries(QPainter& painter, const MapRenderData& data,
                      const MapRenderer::Settings& settings);
// A vertical scale bar for the centre of region at zoomLevel, its distance
// label right above it; nothing when region and zoom give no bar length.
void renderScaleBar(QPainter& painter, const MapRenderData& data,
                    const MapRenderer::Settings& settings);
// The compass, 75 x pixelRatio pixels, flush top right; only with showCompass.
void renderCompass(QPainter& painter, const MapRenderer::Settings& settings);
// "Velmora", with the basemap's credits for the SATELLITE and STREET maps.
QString attributionText(application::MapType mapType);
// attributionText on a box flush in the bottom-right corner; drawn with or
// without basemap.
void renderCopyright(QPainter& painter, const MapRenderer::Settings& settings,
                     application::MapType mapType);

}  // namespace mapOverlays
