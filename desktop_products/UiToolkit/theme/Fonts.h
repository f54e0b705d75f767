#pragma once

// The font families of the style: Roboto in three weights, with Noto Sans
// for Japanese, simplified Chinese and Korean text as fallbacks, and the
// loading of the application's own font files.

#include <QObject>
#include <QString>
#include <QStringList>

namespace style {

class Fonts : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString lightFamilies READ getLightFamilies CONSTANT)
  Q_PROPERTY(QString boldFamilies READ getBoldFamilies CONSTANT)
  Q_PROPERTY(QString regularFamilies READ getRegularFamilies CONSTANT)

 public:
  explicit Fonts(QObject* parent = nullptr);

  // "Noto Sans JP", "Noto Sans SC", "Noto Sans KR".
  static QStringList getSubstitutionFamilies();
  // "Roboto-" and the weight word ("Light", "Regular", "Bold").
  static QString getMainFamily(const QString& weight);
  // The main family and the fallbacks, joined with ", ".
  static QString getFamilies(const QString& weight);
  static QString getLightFamilies();
  static QString getRegularFamilies();
  static QString getBoldFamilies();
};

// Adds every font file under `folder` (subfolders included) to the
// application's font database, and makes the style's family names find the
// families the files hold ("Roboto-Light" the family "Roboto", "Noto Sans JP"
// the family "Noto Sans CJK JP"). A file the database refuses is logged and
// skipped; the answer is then false. An empty or missing folder loads nothing
// and answers true. Needs a QGuiApplication; main thread only.
bool appendFontsDatabase(const QString& folder);

namespace render::font {

// For painting outside QML: build a QFont of familyName(), register
// substitutionFamiliesNames() as its substitutions and set weight() or
// boldWeight().
QString familyName();
int weight();      // QFont::Light
int boldWeight();  // QFont::ExtraBold
QStringList substitutionFamiliesNames();

}  // namespace render::font

}  // namespace style
