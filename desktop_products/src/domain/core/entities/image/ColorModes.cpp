/*
 * Maps a colour mode to its translated name and to its gradient colours through two switches. The
 * class methods forward to the free functions of the same name, so C++ and QML get the same
 * answers. A mode without a case ends in the default with an empty result, so a new mode needs its
 * own entry in each switch.
 */
#include "domain/core/entities/image/ColorModes.h"

#include <QColor>
#include <QCoreApplication>
#include <initializer_list>

namespace helpers::colormode {
namespace {

QVariantList colors(std::initializer_list<const char*> names) {
  QVariantList list;
  // QColor parses the "#RRGGBB" text here, so the list holds colours, not strings.
  for (const char* name : names) list.append(QColor(name));
  return list;
}

}  // namespace

QString displayNameFromMode(application::ColorMode mode) {
  using application::ColorMode;
  switch (mode) {
    case ColorMode::GRAYSCALE:
      // Context and text stay literals so that Qt's lupdate can extract them.
      return QCoreApplication::translate("helpers::colormode", "Grayscale");
    case ColorMode::RED_GREEN:
      return QCoreApplication::translate("helpers::colormode", "Red-Green");
    case ColorMode::GLOW:
      return QCoreApplication::translate("helpers::colormode", "Glow");
    case ColorMode::TURBO:
      return QCoreApplication::translate("helpers::colormode", "Turbo");
    default:
      return QString();
  }
}

QVariantList gradientColorsFromMode(application::ColorMode mode) {
  using application::ColorMode;
  switch (mode) {
    case ColorMode::GRAYSCALE:
      return colors({"#1C1C1C", "#E5E5E5"});
    case ColorMode::RED_GREEN:
      return colors({"#ed1c24", "#fcee21", "#39b54a"});
    case ColorMode::GLOW:
      return colors({"#2c133e", "#662d91", "#ed1c24", "#f47c23", "#fcee21"});
    case ColorMode::TURBO:
      return colors({"#5E4FA2", "#3288BD", "#66C2A5", "#ABDDA4", "#E6F598", "#FFFFC2", "#FEE08B",
                     "#FDAE61", "#F46D43", "#D53E4F", "#9E0142"});
    case ColorMode::RAINBOW:
      return colors({"#002ef8", "#0066b2", "#358672", "#3e9f29", "#73b310", "#b2c01a", "#e6cd23",
                     "#ffbe1e", "#ff980c", "#ff6d00", "#ff3c00"});
    default:
      return QVariantList();
  }
}

QString ColorModeRenderer::displayNameFromMode(application::ColorMode mode) const {
  // The namespace qualifier selects the free function; the bare name would find this method and
  // recurse without end.
  return colormode::displayNameFromMode(mode);
}

QVariantList ColorModeRenderer::gradientColorsFromMode(application::ColorMode mode) const {
  return colormode::gradientColorsFromMode(mode);
}

QObject* ColorModeRenderer::createQMLInstance(QQmlEngine*, QJSEngine*) {
  return new ColorModeRenderer();
}

}  // namespace helpers::colormode
