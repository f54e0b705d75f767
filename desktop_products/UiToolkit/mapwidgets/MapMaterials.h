#pragma once

// The materials and shader programs shared by every map node. Vertices hold
// square-unit positions; the vertex shaders turn them into pixels from two
// values that panning and zooming change, the zoom level and the origin, so a
// pan or zoom costs two uniform writes and no buffer upload. GLSL 4.10
// sources are compiled-in resources under ":/shader/"; the scene graph reads
// their "_core" variants on the core-profile context.
//
// Materials are changed by the nodes during the scene-graph synchronisation;
// shader programs live on the render thread.

#include <QColor>
#include <QOpenGLShader>
#include <QPointF>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTextureMaterial>
#include <QStringList>

namespace mapwidgets {

// The zoom level and the origin (square units relative to the container's
// reference corner) that place a node's vertices on the screen.
class MapGeoTransformationSetter {
 public:
  void setZoomLevel(double zoomLevel) { m_zoomLevel = zoomLevel; }
  void setOrigin(const QPointF& origin) { m_origin = origin; }
  double zoomLevel() const { return m_zoomLevel; }
  QPointF origin() const { return m_origin; }
  // Copies what differs in other (zoom exactly, a NaN counting as different;
  // the origin by QPointF's fuzzy comparison); answers whether anything did.
  bool update(const MapGeoTransformationSetter* other);

 private:
  double m_zoomLevel = 0.0;
  QPointF m_origin;
};

// Scene-graph batching would move our vertices on the CPU by the node's
// matrix, which square units cannot take: every map material asks for the
// full matrix, which keeps its node out of merged batches.
class MapMaterial : public QSGMaterial, public MapGeoTransformationSetter {
 public:
  MapMaterial() { setFlag(RequiresFullMatrix); }
};

class MapTextureMaterial : public QSGOpaqueTextureMaterial, public MapGeoTransformationSetter {
 public:
  MapTextureMaterial() { setFlag(RequiresFullMatrix); }
};

class MapMaterialShader : public QSGMaterialShader {
 public:
  void initialize() override;
  // Each concrete shader overrides the generic form and calls one of these
  // first; a missing old material stays missing.
  void updateState(const RenderState& state, MapMaterial* newMaterial, MapMaterial* oldMaterial);
  void updateState(const RenderState& state, MapTextureMaterial* newMaterial,
                   MapTextureMaterial* oldMaterial);
  using QSGMaterialShader::updateState;

 protected:
  // Header.glsl, then MapGeoTransformation.glsl for the vertex stage, then
  // the names given, all under ":/shader/".
  void setShaderSourceFile(QOpenGLShader::ShaderType stage, const QString& name);
  void setShaderSourceFiles(QOpenGLShader::ShaderType stage, const QStringList& names);
  // (r·a, g·a, b·a, a) with a = alpha × opacity, components in 0..1.
  void setPremultipliedColor(int location, const QColor& color, float opacity);
  // (r, g, b, 255) in 0..255 for the programs that draw opaque colours and
  // scale them back in the fragment stage.
  void setOpaqueColor255(int location, const QColor& color);

 private:
  void updateTransformation(const RenderState& state, const MapGeoTransformationSetter* current,
                            const MapGeoTransformationSetter* previous);

  int m_zoomLevelLocation = -1;
  int m_originLocation = -1;
  int m_matrixLocation = -1;
};

class MapPolygonColorMaterial : public MapMaterial {
 public:
  MapPolygonColorMaterial() { setFlag(Blending); }
  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader() const override;
  QColor color() const { return m_color; }
  void setColor(const QColor& color) { m_color = color; }

 private:
  QColor m_color;
};

class MapPolygonTextureMaterial : public MapTextureMaterial {
 public:
  MapPolygonTextureMaterial() { setFlag(Blending); }
  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader() const override;
  QColor color() const { return m_color; }
  void setColor(const QColor& color) { m_color = color; }

 private:
  QColor m_color;
};

class MapPolygonColorFillShader : public MapMaterialShader {
 public:
  MapPolygonColorFillShader();
  const char* const* attributeNames() const override;
  void initialize() override;
  void updateState(const RenderState& state, QSGMaterial* newMaterial,
                   QSGMaterial* oldMaterial) override;

 private:
  int m_colorLocation = -1;
};

class MapPolygonTextureShader : public MapMaterialShader {
 public:
  MapPolygonTextureShader();
  const char* const* attributeNames() const override;
  void initialize() override;
  void updateState(const RenderState& state, QSGMaterial* newMaterial,
                   QSGMaterial* oldMaterial) override;

 private:
  int m_colorLocation = -1;
  int m_textureSizeLocation = -1;
};

}  // namespace mapwidgets
