/*
 * Supplies the shaders and materials that fill polygons with a colour or a texture, and the base
 * that gives map shaders their transformation uniforms. A node's origin and zoom reach its
 * material through MapGeoTransformationSetter::update; when the renderer moves to another
 * material, updateState compares it with the previous one and uploads mainly what differs. Derived
 * shaders name their source files in the constructor, look up their locations in initialize after
 * calling the base version, and call the base updateState before setting their own uniforms.
 */
#include "UiToolkit/mapwidgets/MapMaterials.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGTexture>
#include <QVector2D>
#include <QVector4D>

namespace mapwidgets {

namespace {
// 256 & 255 is 0, so 256 passes; 100 & 99 is 96, so 100 fails. Zero and negative sizes fail as
// well.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }
}  // namespace

bool MapGeoTransformationSetter::update(const MapGeoTransformationSetter* other) {
  bool changed = false;
  // The zoom is copied before the origin is tested, so the early return below loses nothing when
  // both change.
  if (!(other->m_zoomLevel == m_zoomLevel)) {
    m_zoomLevel = other->m_zoomLevel;
    changed = true;
  }
  if (other->m_origin != m_origin) {
    m_origin = other->m_origin;
    return true;
  }
  return changed;
}

void MapMaterialShader::initialize() {
  m_matrixLocation = program()->uniformLocation("matrix");
  m_zoomLevelLocation = program()->uniformLocation("zoomLevel");
  m_originLocation = program()->uniformLocation("originCoordinate");
}

void MapMaterialShader::updateState(const RenderState& state, MapMaterial* newMaterial,
                                    MapMaterial* oldMaterial) {
  updateTransformation(state, newMaterial, oldMaterial);
}

void MapMaterialShader::updateState(const RenderState& state, MapTextureMaterial* newMaterial,
                                    MapTextureMaterial* oldMaterial) {
  updateTransformation(state, newMaterial, oldMaterial);
}

void MapMaterialShader::updateTransformation(const RenderState& state,
                                             const MapGeoTransformationSetter* current,
                                             const MapGeoTransformationSetter* previous) {
  // The matrix comes from the renderer's state and not from the material, so its own dirty flag
  // decides, whatever the previous material was.
  if (state.isMatrixDirty()) program()->setUniformValue(m_matrixLocation, state.combinedMatrix());
  // Uniform values stay in the program between draws, so a value equal to the previous material's
  // need not be sent again.
  if (previous == nullptr || !(previous->zoomLevel() == current->zoomLevel()))
    program()->setUniformValue(m_zoomLevelLocation, static_cast<float>(current->zoomLevel()));
  if (previous == nullptr || previous->origin() != current->origin())
    program()->setUniformValue(m_originLocation, QVector2D(current->origin()));
}

void MapMaterialShader::setShaderSourceFile(QOpenGLShader::ShaderType stage, const QString& name) {
  setShaderSourceFiles(stage, QStringList{name});
}

void MapMaterialShader::setShaderSourceFiles(QOpenGLShader::ShaderType stage,
                                             const QStringList& names) {
  const QString prefix = QStringLiteral(":/shader/");
  QStringList paths{prefix + QStringLiteral("Header.glsl")};
  // The files are joined in list order, so shared declarations must precede the code that uses
  // them. PolygonFillingShader.vert is compiled after Header.glsl and MapGeoTransformation.glsl,
  // its fragment counterpart after Header.glsl alone.
  if (stage == QOpenGLShader::Vertex) paths << prefix + QStringLiteral("MapGeoTransformation.glsl");
  for (const QString& name : names) paths << prefix + name;
  // The qualified name reaches Qt's function; unqualified, the call would find this method again.
  QSGMaterialShader::setShaderSourceFiles(stage, paths);
}

void MapMaterialShader::setPremultipliedColor(int location, const QColor& color, float opacity) {
  // The scene graph blends premultiplied colours, so the channels are scaled by the final alpha.
  // Pure red with alpha 0.5 at opacity 0.5 becomes (0.25, 0, 0, 0.25).
  const float alpha = static_cast<float>(color.alphaF()) * opacity;
  program()->setUniformValue(location, QVector4D(static_cast<float>(color.redF()) * alpha,
                                                 static_cast<float>(color.greenF()) * alpha,
                                                 static_cast<float>(color.blueF()) * alpha, alpha));
}

// Sends channels in the range 0 to 255 and ignores the colour's own alpha: (255, 128, 0) with
// alpha 64 arrives as (255, 128, 0, 255).
void MapMaterialShader::setOpaqueColor255(int location, const QColor& color) {
  program()->setUniformValue(
      location, QVector4D(static_cast<float>(color.red()), static_cast<float>(color.green()),
                          static_cast<float>(color.blue()), 255.0f));
}

// Each material class needs a static of its own: if two shared one, the renderer would use the
// shader of one class for materials of the other.
QSGMaterialType* MapPolygonColorMaterial::type() const {
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* MapPolygonColorMaterial::createShader() const {
  return new MapPolygonColorFillShader;
}

QSGMaterialType* MapPolygonTextureMaterial::type() const {
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* MapPolygonTextureMaterial::createShader() const {
  return new MapPolygonTextureShader;
}

MapPolygonColorFillShader::MapPolygonColorFillShader() {
  setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral("PolygonFillingShader.vert"));
  setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral("PolygonFillingShader.frag"));
}

// The coloured node's vertices also carry a texture coordinate, which this shader does not name
// and so does not read.
const char* const* MapPolygonColorFillShader::attributeNames() const {
  static const char* const names[] = {"aVertexCoord", nullptr};
  return names;
}

void MapPolygonColorFillShader::initialize() {
  MapMaterialShader::initialize();
  m_colorLocation = program()->uniformLocation("color");
}

void MapPolygonColorFillShader::updateState(const RenderState& state, QSGMaterial* newMaterial,
                                            QSGMaterial* oldMaterial) {
  auto* current = static_cast<MapPolygonColorMaterial*>(newMaterial);
  auto* previous = static_cast<MapPolygonColorMaterial*>(oldMaterial);
  MapMaterialShader::updateState(state, static_cast<MapMaterial*>(current),
                                 static_cast<MapMaterial*>(previous));
  // Opacity is multiplied into the colour uniform, so a change of opacity alone must upload it
  // again, or the fill would keep its old transparency.
  if (previous == nullptr || previous->color() != current->color() || state.isOpacityDirty())
    setPremultipliedColor(m_colorLocation, current->color(), state.opacity());
}

MapPolygonTextureShader::MapPolygonTextureShader() {
  setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral("PolygonTextureShader.vert"));
  setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral("PolygonTextureShader.frag"));
}

// The order matches the textured-point layout of the node's geometry: position, then texture
// coordinate.
const char* const* MapPolygonTextureShader::attributeNames() const {
  static const char* const names[] = {"aVertexPosition", "aVertexTexCoord", nullptr};
  return names;
}

void MapPolygonTextureShader::initialize() {
  MapMaterialShader::initialize();
  m_colorLocation = program()->uniformLocation("color");
  m_textureSizeLocation = program()->uniformLocation("textureSize");
}

void MapPolygonTextureShader::updateState(const RenderState& state, QSGMaterial* newMaterial,
                                          QSGMaterial* oldMaterial) {
  auto* current = static_cast<MapPolygonTextureMaterial*>(newMaterial);
  auto* previous = static_cast<MapPolygonTextureMaterial*>(oldMaterial);
  // The casts select the overload for textured materials; a null previous stays null through them
  // and makes the base write zoom and origin.
  MapMaterialShader::updateState(state, static_cast<MapTextureMaterial*>(current),
                                 static_cast<MapTextureMaterial*>(previous));

  if (QSGTexture* texture = current->texture()) {
    // Filtering and wrapping are kept on the texture object, so the material's settings are copied
    // there before the bind calls below apply them.
    texture->setFiltering(current->filtering());
    texture->setHorizontalWrapMode(current->horizontalWrapMode());
    texture->setVerticalWrapMode(current->verticalWrapMode());
    texture->setMipmapFiltering(current->mipmapFiltering());
    texture->setAnisotropyLevel(current->anisotropyLevel());
    const QSize size = texture->textureSize();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    const bool npotRepeat = context != nullptr && context->functions()->hasOpenGLFeature(
                                                      QOpenGLFunctions::NPOTTextureRepeat);
    // Without support for repeating textures of other sizes, both sides must be powers of two. A
    // 256 × 100 texture is then clamped, which overrides the repeat mode just copied from the
    // material.
    if (!npotRepeat && (!isPowerOfTwo(size.width()) || !isPowerOfTwo(size.height()))) {
      texture->setHorizontalWrapMode(QSGTexture::ClampToEdge);
      texture->setVerticalWrapMode(QSGTexture::ClampToEdge);
    }
    // When the previous material used the same GL texture it is still bound, so only changed
    // options are applied. Otherwise the texture is bound and its size, which the program keeps
    // until the next such switch, is uploaded with it.
    if (previous != nullptr && previous->texture() != nullptr &&
        previous->texture()->textureId() == texture->textureId()) {
      texture->updateBindOptions();
    } else {
      texture->bind();
      program()->setUniformValue(
          m_textureSizeLocation,
          QVector2D(static_cast<float>(size.width()), static_cast<float>(size.height())));
    }
  }
  if (previous == nullptr || previous->color() != current->color())
    setOpaqueColor255(m_colorLocation, current->color());
}

}  // namespace mapwidgets
