/*
 * Gives the capture-event circles their material and the shader object that feeds it. The material
 * holds one ring colour and is compared by that alone, while matrix, opacity and ring colour reach
 * the program as uniforms. initialize looks up the uniform locations that updateState then writes
 * to.
 */
#include "domain/import/circles/CircleMaterial.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QVector3D>

CircleMaterial::CircleMaterial(const std::array<float, 3>& borderColor)
    : m_borderColor(borderColor) {
  setFlag(Blending);
}

QSGMaterialType* CircleMaterial::type() const {
  // The address of this one static object is the identity of the material class, so every instance
  // has to return the same pointer.
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* CircleMaterial::createShader() const {
  return new SGCircleMaterialShaderVertexColor;
}

int CircleMaterial::compare(const QSGMaterial* other) const {
  const auto& theirs = static_cast<const CircleMaterial*>(other)->m_borderColor;
  // The first differing channel decides, which gives a consistent order: {1, 0, 0} against {1,
  // 0.5, 0} yields -1 at the second channel.
  for (std::size_t i = 0; i < m_borderColor.size(); ++i) {
    if (m_borderColor[i] != theirs[i]) return m_borderColor[i] < theirs[i] ? -1 : 1;
  }
  return 0;
}

SGCircleMaterialShaderVertexColor::SGCircleMaterialShaderVertexColor() {
  setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/SGCircleVertexColor.vert"));
  setShaderSourceFile(QOpenGLShader::Fragment,
                      QStringLiteral(":/shaders/SGCircleVertexColor.frag"));
}

const char* const* SGCircleMaterialShaderVertexColor::attributeNames() const {
  // A name's position is its attribute slot, so the order must match the geometry's attribute set;
  // the null entry ends the list.
  static const char* const names[] = {"aCenter", "aRadius", "aColor", "aCornerId", nullptr};
  return names;
}

void SGCircleMaterialShaderVertexColor::initialize() {
  m_matrixLocation = program()->uniformLocation("qt_Matrix");
  m_opacityLocation = program()->uniformLocation("qt_Opacity");
  m_borderColorLocation = program()->uniformLocation("borderColor");
}

void SGCircleMaterialShaderVertexColor::updateState(const RenderState& state,
                                                    QSGMaterial* newMaterial,
                                                    QSGMaterial* oldMaterial) {
  const auto& color = static_cast<CircleMaterial*>(newMaterial)->borderColor();
  // A batch that continues with an equal material keeps the uploaded colour.
  if (oldMaterial == nullptr || newMaterial->compare(oldMaterial) != 0) {
    program()->setUniformValue(m_borderColorLocation, QVector3D(color[0], color[1], color[2]));
  }
  if (state.isMatrixDirty()) program()->setUniformValue(m_matrixLocation, state.combinedMatrix());
  if (state.isOpacityDirty()) program()->setUniformValue(m_opacityLocation, state.opacity());
}
