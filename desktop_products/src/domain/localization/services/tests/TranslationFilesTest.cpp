// The twelve translation files as the application ships them: every text of
// the interface is translated, every translated text keeps its source's
// placeholders, and the compiled-in files answer the lookups tr() makes at
// run time, under the contexts it uses.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <vector>

#include "testing/TestTranslations.h"

namespace {

struct Entry {
  QString context;
  QString source;
  std::vector<QString> translations;  // one per plural form
  bool finished = false;
  bool plural = false;
  bool current = true;  // false once the sources no longer ask for the text
};

std::vector<Entry> readEntries(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Entry> entries;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("message")) {
      entries.push_back({context, {}, {}, false, xml.attributes().value("numerus") == QLatin1String("yes")});
    } else if (xml.name() == QLatin1String("source") && !entries.empty()) {
      entries.back().source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
      const QStringRef type = xml.attributes().value("type");
      entries.back().finished = type.isEmpty();
      entries.back().current = type != QLatin1String("vanished") && type != QLatin1String("obsolete");
      if (!entries.back().plural) entries.back().translations.push_back(xml.readElementText());
    } else if (xml.name() == QLatin1String("numerusform") && !entries.empty()) {
      entries.back().translations.push_back(xml.readElementText());
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

// The placeholders a text carries, with their counts ("%1" twice, "%n" once).
const QRegularExpression& placeholderPattern() {
  static const QRegularExpression pattern(QStringLiteral("%(?:[1-9]|n)"));
  return pattern;
}

std::map<QString, int> placeholders(const QString& text) {
  std::map<QString, int> found;
  for (auto it = placeholderPattern().globalMatch(text); it.hasNext();) ++found[it.next().captured()];
  return found;
}

// English is the language of the sources: there only the plural forms need
// writing out. A text without letters ("%1 | %2%") reads alike everywhere.
bool needsTranslation(const QString& language, const Entry& entry) {
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  if (!QString(entry.source).remove(placeholderPattern()).contains(letter)) return false;
  return language != QLatin1String("en_US") || entry.plural;
}

bool written(const Entry& entry) {
  return entry.finished && !entry.translations.empty() &&
         std::none_of(entry.translations.begin(), entry.translations.end(),
                      [](const QString& text) { return text.trimmed().isEmpty(); });
}

QStringList translationFiles() {
  return QDir(QStringLiteral(QUARN_TRANSLATIONS_DIR)).entryList({"app_*.ts"}, QDir::Files);
}

TEST(TranslationFiles, twelveFilesEachReadable) {
  const QStringList files = translationFiles();
  EXPECT_EQ(files.size(), 12);
  for (const QString& name : files) {
    EXPECT_FALSE(readEntries(QStringLiteral(QUARN_TRANSLATIONS_DIR "/") + name).empty()) << name.toStdString();
  }
}

// The texts the interface's sources ask for (qsTr, tr and the like), collected
// as the translators' update collects them, against the files as shipped.
TEST(TranslationFiles, everyTextOfTheInterfaceIsTranslatedInEveryLanguage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QStringList copies;
  for (const QString& name : translationFiles()) {
    copies << folder.filePath(name);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARN_TRANSLATIONS_DIR "/") + name, copies.back()));
  }
  ASSERT_TRUE(desktop::testing::runTranslationTool(
      QStringLiteral(QUARN_LUPDATE),
      QStringList{"-silent", "-locations", "absolute", "@" QUARN_INTERFACE_SOURCES, "-ts"} + copies));
  ASSERT_TRUE(desktop::testing::runTranslationTool(
      QStringLiteral(QUARN_PYTHON),
      QStringList{QUARN_QUALIFY_CONTEXTS, QUARN_INTERFACE_SOURCE_ROOT} + copies));
  for (const QString& copy : copies) {
    const QString language = QFileInfo(copy).completeBaseName().mid(4);
    bool collected = false;  // the login page's button, so that an empty collection fails
    for (const Entry& entry : readEntries(copy)) {
      if (!entry.current) continue;
      collected |= entry.context == QLatin1String("Login") && entry.source == QLatin1String("Log in");
      if (!needsTranslation(language, entry)) continue;
      EXPECT_TRUE(written(entry)) << language.toStdString() << " [" << entry.context.toStdString()
                                  << "] " << entry.source.toStdString();
    }
    EXPECT_TRUE(collected) << language.toStdString();
  }
}

TEST(TranslationFiles, translationsKeepTheSourcesPlaceholders) {
  for (const QString& name : translationFiles()) {
    for (const Entry& entry : readEntries(QStringLiteral(QUARN_TRANSLATIONS_DIR "/") + name)) {
      if (!entry.finished) continue;
      for (const QString& translation : entry.translations) {
        // A plural form of one may name the count in words instead of "%n".
        std::map<QString, int> expected = placeholders(entry.source);
        std::map<QString, int> actual = placeholders(translation);
        if (entry.plural) {
          expected.erase(QStringLiteral("%n"));
          actual.erase(QStringLiteral("%n"));
        }
        EXPECT_EQ(actual, expected) << name.toStdString() << " [" << entry.context.toStdString()
                                    << "] " << entry.source.toStdString() << " -> "
                                    << translation.toStdString();
      }
    }
  }
}

// Lookups as the interface makes them: a QML page's context is its file's
// base name, a class's is its meta-object name with the namespaces.
TEST(TranslationFiles, theCompiledInGermanAnswersQmlAndNamespacedClassContexts) {
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral("app_de_DE.qm"), QStringLiteral(":/")));
  const struct {
    const char* context;
    const char* source;
    const char* expected;
  } cases[] = {
      {"Login", "Log in", "Anmelden"},
      {"AnnotationDetails", "View photos", "Fotos ansehen"},
      {"Localization", "Units", "Einheiten"},
      {"quillon::controllers::ExportLayersController",
       "Another export is still running. Wait until it has finished or cancel it.",
       "Ein anderer Export läuft noch. Warten Sie, bis er fertig ist, oder brechen Sie ihn ab."},
      {"application::exports::CsvController", "Exporting…", "Wird exportiert…"},
  };
  for (const auto& lookup : cases) {
    EXPECT_EQ(german.translate(lookup.context, lookup.source), QString::fromUtf8(lookup.expected))
        << lookup.context << ": " << lookup.source;
  }
}

// The index page names bands and the thermal index in the reader's words,
// not in English ones.
TEST(TranslationFiles, theIndexPagesBandWordsAreTranslated) {
  const struct {
    const char* file;
    const char* source;
  } cases[] = {
      {"app_fr_FR.qm", "near-infrared and red edge"},
      {"app_fr_FR.qm", "near-infrared, red edge and red"},
      {"app_fr_FR.qm", "Thermal"},
      {"app_ru_RU.qm", "near-infrared and red edge"},
      {"app_ru_RU.qm", "Thermal"},
      {"app_de_DE.qm", "Thermal"},
  };
  for (const auto& lookup : cases) {
    SCOPED_TRACE(std::string(lookup.file) + ": " + lookup.source);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromLatin1(lookup.file), QStringLiteral(":/")));
    const QString translated = translator.translate("IndexGenerator", lookup.source);
    EXPECT_FALSE(translated.isEmpty());
    EXPECT_FALSE(translated.contains(QStringLiteral("red edge"), Qt::CaseInsensitive)) << translated.toStdString();
    EXPECT_FALSE(translated.contains(QStringLiteral("Thermal"))) << translated.toStdString();
  }
}

// Texts every build shows outside English: the import summary's button
// that leaves a scan, and the help page's entries and its text without any.
TEST(TranslationFiles, theImportSummaryAndHelpPageTextsAreTranslated) {
  const char* files[] = {"app_de_DE.qm", "app_es_ES.qm", "app_fr_FR.qm", "app_it_IT.qm",
                         "app_ja_JP.qm", "app_ko_KR.qm", "app_pl_PL.qm", "app_pt_BR.qm",
                         "app_ru_RU.qm", "app_uk_UA.qm", "app_zh_CN.qm"};
  const struct {
    const char* context;
    const char* source;
  } texts[] = {
      {"ImportDetailsSidebar", "Discard images"},
      {"DashboardSidebar", "This build offers no help pages."},
      {"DashboardSidebar", "Knowledge base"},
      {"DashboardSidebar", "Video tutorials"},
      {"DashboardSidebar", "Frequently asked questions"},
      {"DashboardSidebar", "Community"},
      {"DashboardSidebar", "Webinars"},
      {"DashboardSidebar", "Contact support"},
  };
  for (const char* file : files) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromLatin1(file), QStringLiteral(":/"))) << file;
    for (const auto& text : texts) {
      SCOPED_TRACE(std::string(file) + ": " + text.source);
      EXPECT_FALSE(translator.translate(text.context, text.source).isEmpty());
    }
  }
}

}  // namespace
