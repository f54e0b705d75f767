#pragma once

// The material of the capture-event circles: every disc is a quad whose
// fragment program cuts out the round shape, its two-pixel ring and the
// antialiased edge, so all circles share one node and one draw call. The
// disc colour travels with the vertices; the ring colour is the material's.

#include <QSGMaterial>
#include <QSGMaterialShader>

#include <array>

class CircleMaterial : public QSGMaterial {
 public:
  // Red, green and blue of the ring, 0 to 1.
  explicit CircleMaterial(const std::array<float, 3>& borderColor);

  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader() const override;
  // Materials of other ring colours are not interchangeable: a batch shares
  // one ring colour.
  int compare(const QSGMaterial* other) const override;

  const std::array<float, 3>& borderColor() const { return m_borderColor; }

 private:
  std::array<float, 3> m_borderColor;
};

// The GLSL 4.10 program under ":/shaders/" (its "_core" variant on the
// core-profile context). Attribute slots 0 to 3: "aCenter", "aRadius",
// "aColor", "aCornerId".
class SGCircleMaterialShaderVertexColor : public QSGMaterialShader {
 public:
  SGCircleMaterialShaderVertexColor();
  const char* const* attributeNames() const override;
  void initialize() override;
  void updateState(const RenderState& state, QSGMaterial* newMaterial,
                   QSGMaterial* oldMaterial) override;

 private:
  int m_matrixLocation = -1;
  int m_opacityLocation = -1;
  int m_borderColorLocation = -1;
};
