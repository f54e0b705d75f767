// How each visual type of a geometry fills the map polygon item, and that
// the textures it names are compiled in and readable.

#include "UiToolkit/mapwidgets/VisualGeometryTypeHelper.h"

#include <gtest/gtest.h>

#include <QImage>

#include "UiToolkit/mapwidgets/MapWidgetsResources.h"

namespace {

using geometry::VisualGeometryType;
using Fill = VisualGeometryTypeHelper::FillType;

// In each case a texture path is given exactly where the fill or hole type is TEXTURED, and it is
// empty for COLORED and INVISIBLE. A new visual type needs a row that keeps this pairing.
TEST(VisualGeometryTypeHelperTest, eachVisualTypeHasItsFillHoleAndTextures) {
  struct Case {
    VisualGeometryType type;
    Fill fill;
    Fill hole;
    QString fillTexture;
    QString holeTexture;
  };
  const QString hole = ":/images/hole_texture.png";
  const QString cross = ":/images/targeted_operation/cross_texture.svg";
  const Case cases[] = {
      {VisualGeometryType::UNSET, Fill::COLORED, Fill::TEXTURED, "", hole},
      {VisualGeometryType::BOUNDARY, Fill::INVISIBLE, Fill::COLORED, "", ""},
      {VisualGeometryType::ANNOTATION, Fill::COLORED, Fill::TEXTURED, "", hole},
      {VisualGeometryType::BOUNDARY_TOPS, Fill::INVISIBLE, Fill::INVISIBLE, "", ""},
      {VisualGeometryType::OBSTACLE, Fill::TEXTURED, Fill::INVISIBLE, cross, ""},
  };
  const VisualGeometryTypeHelper helper;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(helper.visualAttributeFillType(c.type), c.fill);
    EXPECT_EQ(helper.visualAttributeHoleType(c.type), c.hole);
    EXPECT_EQ(helper.visualAttributeFillTexture(c.type), c.fillTexture);
    EXPECT_EQ(helper.visualAttributeHoleTexture(c.type), c.holeTexture);
  }
}

TEST(VisualGeometryTypeHelperTest, theTexturesAreCompiledInAndReadable) {
  // Comes before any path is opened, because a ":/" path whose resource is not registered loads as
  // a null image.
  mapwidgets::initResources();
  for (const QString& path : {QStringLiteral(":/images/hole_texture.png"),
                              QStringLiteral(":/images/targeted_operation/cross_texture.svg")}) {
    // QImage reads the SVG through Qt's SVG image format plugin, so a failure on that path alone
    // can also mean the plugin is not available at run time.
    const QImage texture(path);
    EXPECT_FALSE(texture.isNull()) << path.toStdString();
    // The SVG loads at its own default size, so this also pins the size declared in the drawing.
    EXPECT_EQ(texture.size(), QSize(16, 16)) << path.toStdString();
  }
}

}  // namespace
