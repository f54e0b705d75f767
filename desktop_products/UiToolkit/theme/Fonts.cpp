/*
 * Builds the style's font family names and makes them resolve to the families the font files hold.
 * appendFontsDatabase() loads the files of a folder, collects their family names and registers a
 * QFont substitution for each style name it can match. The name getters are plain string building
 * and work before anything is loaded, but the names find the loaded fonts only once the
 * substitutions are in place.
 */
#include "UiToolkit/theme/Fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QSet>

#include "Common/utils/Log.h"

namespace style {

namespace {

// The words the light, regular and bold getters pass to getMainFamily(); a weight missing here
// would get no substitution.
const char* const kWeights[] = {"Light", "Regular", "Bold"};

// The family the files name for one of the style's names, when it is loaded.
QString loadedFamilyFor(const QString& styleName, const QSet<QString>& loaded) {
  // The three weights share one family, so "Roboto-Bold" and "Roboto-Light" both give "Roboto";
  // the weight itself is left to the QFont.
  if (styleName.startsWith(QLatin1String("Roboto-"))) {
    return loaded.contains(QStringLiteral("Roboto")) ? QStringLiteral("Roboto") : QString();
  }
  // "Noto Sans JP" is packaged as "Noto Sans CJK JP".
  const QString cjk =
      QString(styleName).replace(QLatin1String("Noto Sans "), QLatin1String("Noto Sans CJK "));
  // An empty result tells the caller to register nothing for this name.
  return loaded.contains(cjk) ? cjk : QString();
}

}  // namespace

Fonts::Fonts(QObject* parent) : QObject(parent) {}

QStringList Fonts::getSubstitutionFamilies() {
  return {QStringLiteral("Noto Sans JP"), QStringLiteral("Noto Sans SC"),
          QStringLiteral("Noto Sans KR")};
}

QString Fonts::getMainFamily(const QString& weight) {
  return QStringLiteral("Roboto-%1").arg(weight);
}

QString Fonts::getFamilies(const QString& weight) {
  return (QStringList{getMainFamily(weight)} + getSubstitutionFamilies())
      .join(QStringLiteral(", "));
}

QString Fonts::getLightFamilies() { return getFamilies(QStringLiteral("Light")); }
QString Fonts::getRegularFamilies() { return getFamilies(QStringLiteral("Regular")); }
QString Fonts::getBoldFamilies() { return getFamilies(QStringLiteral("Bold")); }

bool appendFontsDatabase(const QString& folder) {
  bool result = true;
  // Families from this call's folder only; fonts loaded earlier or installed on the system do not
  // count for the mapping below.
  QSet<QString> loaded;
  QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    const int id = QFontDatabase::addApplicationFont(path);
    // The database answers -1 for a file it cannot use as a font, and that includes a plain text
    // file lying in the folder.
    if (id == -1) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Failed to add font from file: " << path.toUtf8().toStdString();
      result = false;
      continue;  // the other files may still load
    }
    for (const QString& family : QFontDatabase::applicationFontFamilies(id)) loaded.insert(family);
  }
  QStringList styleNames = Fonts::getSubstitutionFamilies();
  for (const char* weight : kWeights)
    styleNames.append(Fonts::getMainFamily(QLatin1String(weight)));
  for (const QString& name : styleNames) {
    // A style name without a loaded family is passed over and leaves the result as it is: the
    // answer speaks for the files, not for the mapping.
    const QString family = loadedFamilyFor(name, loaded);
    if (!family.isEmpty()) QFont::insertSubstitution(name, family);
  }
  return result;
}

namespace render::font {

QString familyName() { return Fonts::getMainFamily(QStringLiteral("Light")); }
int weight() { return QFont::Light; }
// Heavier than QFont::Bold.
int boldWeight() { return QFont::ExtraBold; }
QStringList substitutionFamiliesNames() { return Fonts::getSubstitutionFamilies(); }

}  // namespace render::font

}  // namespace style
