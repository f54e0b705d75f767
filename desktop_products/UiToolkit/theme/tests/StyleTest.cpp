/*
 * Pins the style's values without a window: palette, annotation colours, font family names and the
 * translation of colour names. Tables of cases hold the expected values as literals, so a changed
 * colour or name must be changed here too. Where a QML property exists, it is read through the
 * meta-object system and compared with its getter. The translation test installs a translator for
 * the whole process and removes it again at its end.
 */
#include "UiToolkit/theme/Style.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Fonts.h"
#include "testing/QtPrinters.h"
#include "testing/TestTranslations.h"

namespace {

TEST(Style, paletteAndNamedColours) {
  struct Case {
    // Labels a failure and also serves as the property name in the second loop below.
    const char* name;
    QColor color;
    const char* expected;
  };
  const Case cases[] = {
      {"neutralDarkest", DarkPalette::getNeutralDarkest(), "#121212"},
      {"neutralDarker", DarkPalette::getNeutralDarker(), "#212121"},
      {"neutralDark", DarkPalette::getNeutralDark(), "#303030"},
      {"neutralAlmostDark", DarkPalette::getNeutralAlmostDark(), "#424242"},
      {"neutralBarelyDark", DarkPalette::getNeutralBarelyDark(), "#888888"},
      {"hoverDark", DarkPalette::getHoverDark(), "#636363"},
      {"hoverLight", DarkPalette::getNoverLight(), "#c9c9c9"},
      {"neutralAlmostLight", DarkPalette::getNeutralAlmostLight(), "#dadada"},
      {"neutralLight", DarkPalette::getNeutralLight(), "#f2f2f2"},
      {"neutralLightest", DarkPalette::getNeutralLightest(), "#ffffff"},
      {"selectionLight", DarkPalette::getSelectionLight(), "#b6d2ef"},
      {"primaryBlue", DarkPalette::getPrimaryBlue(), "#0091ea"},
      {"hoverPrimaryBlue", DarkPalette::getHoverPrimaryBlue(), "#00aaff"},
      {"dataHoverFucsiaColor", DarkPalette::getDataHoverFucsiaColor(), "#fb40f4"},
      {"selectionDark", DarkPalette::getSelectionDark(), "#38536d"},
      {"data blue", DarkPalette::getDataBlueColor(), "#40c4ff"},
      {"header", DarkPalette::getHeaderColor(), "#084564"},
      {"header background", DarkPalette::getHeaderBackgroundColor(), "#eef4f7"},
      {"annotation default", style::annotation::defaultColor(), "#40c4ff"},
      {"boundary", style::Boundary::defaultColor(), "#fb40f4"},
      {"targeted-operation boundary", style::TargetedOperation::tOpsBoundaryColor(), "#48eddd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.color.isValid());
    // name() gives lower-case #rrggbb without alpha, whatever the case in the source, hence the
    // lower-case literals and the separate check for full opacity.
    EXPECT_EQ(c.color.name(), c.expected);
    EXPECT_EQ(c.color.alpha(), 255);
  }
  // The one translucent colour: the dim under modal dialogs and notices.
  EXPECT_EQ(DarkPalette::getModalDim(), QColor(0, 0, 0, 0x99));
  // The QML properties read the same getters.
  DarkPalette palette;
  for (const Case& c : cases) {
    const QVariant property = palette.property(c.name);
    // Entries such as "data blue" or "annotation default" are no properties of DarkPalette; they
    // give an invalid variant and are passed over.
    if (property.isValid()) {
      EXPECT_EQ(property.value<QColor>(), c.color) << c.name;
    }
  }
  // Read without the validity check of the loop, so a missing hoverLight or modalDim fails here
  // instead of being skipped. An invalid variant would turn into an invalid colour, which equals
  // neither getter's.
  EXPECT_EQ(palette.property("hoverLight").value<QColor>(), DarkPalette::getNoverLight());
  EXPECT_EQ(palette.property("modalDim").value<QColor>(), DarkPalette::getModalDim());
}

TEST(Style, annotationColoursInOrder) {
  struct Case {
    ColorItem::ColorName name;
    const char* text;
    const char* color;
  };
  const Case cases[] = {{ColorItem::YELLOW, "Yellow", "#ffe600"},
                        {ColorItem::BLUE, "Blue", "#40c4ff"},
                        {ColorItem::PURPLE, "Purple", "#7c4dff"},
                        {ColorItem::RED, "Red", "#ff5252"},
                        {ColorItem::ORANGE, "Orange", "#ffab40"}};
  const auto& items = style::annotation::Annotation::annotationColors;
  // Stops the test before the loop indexes a list of another length.
  ASSERT_EQ(items.size(), 5);
  style::annotation::Annotation annotation;
  const QList<QColor> colors = annotation.colorList();
  // Ties the orders together: the list of items, the list of plain colours and the enum must agree
  // at each position, since QML picks colours by index.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(cases[i].text);
    EXPECT_EQ(items[i]->colorName(), cases[i].name);
    EXPECT_EQ(items[i]->color().name(), cases[i].color);
    EXPECT_EQ(colors[i], items[i]->color());
    EXPECT_EQ(items[i]->colorNameTitleCase(), cases[i].text);
    EXPECT_EQ(style::annotation::colorToStr(cases[i].name), cases[i].text);
    // Colour names compare by value, whatever the case of the digits.
    EXPECT_EQ(style::annotation::getColorItem(QColor(QString(cases[i].color).toUpper())), items[i]);
  }
  // Compares pointers: the property hands out the shared items themselves, not copies of them.
  EXPECT_EQ(annotation.colorObjectsList(), items);
  // The default blue is written in DarkPalette and BLUE in Style.cpp; this fails when only one of
  // them is changed.
  EXPECT_EQ(style::annotation::getColorItem(style::annotation::defaultColor()), items[1]);
  EXPECT_EQ(style::annotation::getColorItem(QColor("#000000")), nullptr);
  for (int value : {5, -1, 100}) {
    EXPECT_TRUE(style::annotation::colorToStr(static_cast<ColorItem::ColorName>(value)).isEmpty());
  }
}

TEST(Style, colourNamesFollowTheInstalledTranslation) {
  QTemporaryDir folder;
  // Style.cpp is the source because the marked names stand there. Only "Blue" is given a
  // translation, which leaves "Red" to show what happens to a name without one.
  const QString qm = desktop::testing::buildTranslation(
      folder.path(), "style", {THEME_SOURCE_DIR "/Style.cpp"}, "de_DE", {{"Blue", {"de:Blue"}}});
  ASSERT_FALSE(qm.isEmpty());
  QTranslator translator;
  ASSERT_TRUE(translator.load(qm));
  QCoreApplication::installTranslator(&translator);
  // The item was made before main() and thus before the translator was installed; it shows the
  // German text because the name is looked up on each read.
  EXPECT_EQ(style::annotation::Annotation::annotationColors[1]->colorNameTitleCase(), "de:Blue");
  // A text the translator does not know comes back as its source text, not empty.
  EXPECT_EQ(style::annotation::colorToStr(ColorItem::RED), "Red");
  // The translator acts on the whole process, and the other tests expect the untranslated names.
  QCoreApplication::removeTranslator(&translator);
}

TEST(Style, fontFamilies) {
  struct Case {
    QString actual;
    const char* expected;
  };
  // The joined strings are checked whole, as their order is the order of preference: Roboto first,
  // then Japanese, Chinese and Korean. "Medium" shows that getMainFamily() takes the weight word
  // unchecked, even one that appendFontsDatabase() never maps.
  const Case cases[] = {
      {style::Fonts::getLightFamilies(), "Roboto-Light, Noto Sans JP, Noto Sans SC, Noto Sans KR"},
      {style::Fonts::getRegularFamilies(),
       "Roboto-Regular, Noto Sans JP, Noto Sans SC, Noto Sans KR"},
      {style::Fonts::getBoldFamilies(), "Roboto-Bold, Noto Sans JP, Noto Sans SC, Noto Sans KR"},
      {style::Fonts::getMainFamily("Medium"), "Roboto-Medium"},
      {style::Fonts::getSubstitutionFamilies().join('|'), "Noto Sans JP|Noto Sans SC|Noto Sans KR"},
      {style::render::font::familyName(), "Roboto-Light"},
      {style::render::font::substitutionFamiliesNames().join('|'),
       "Noto Sans JP|Noto Sans SC|Noto Sans KR"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, QString(c.expected));
  // The numeric values of QFont::Light and QFont::ExtraBold; a Qt with a different weight scale
  // would fail here.
  EXPECT_EQ(style::render::font::weight(), 25);
  EXPECT_EQ(style::render::font::boldWeight(), 81);
  style::Fonts fonts;
  EXPECT_EQ(fonts.property("boldFamilies").toString(), style::Fonts::getBoldFamilies());
}

}  // namespace
