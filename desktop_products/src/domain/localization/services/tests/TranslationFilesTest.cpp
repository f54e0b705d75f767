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
#include <set>
#include <string>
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
      entries.back().current =
          type != QLatin1String("vanished") && type != QLatin1String("obsolete");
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
  for (auto it = placeholderPattern().globalMatch(text); it.hasNext();)
    ++found[it.next().captured()];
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

// The texts the interface's sources ask for (qsTr, tr and the like), by
// language, collected as the translators' update collects them (lupdate, then
// the context qualification) into copies of the shipped files. Empty when a
// tool failed.
const std::map<QString, std::vector<Entry>>& interfaceCollection() {
  static const std::map<QString, std::vector<Entry>> collection = [] {
    std::map<QString, std::vector<Entry>> byLanguage;
    QTemporaryDir folder;
    if (!folder.isValid()) return byLanguage;
    QStringList copies;
    for (const QString& name : translationFiles()) {
      copies << folder.filePath(name);
      if (!QFile::copy(QStringLiteral(QUARN_TRANSLATIONS_DIR "/") + name, copies.back()))
        return byLanguage;
    }
    const bool collected =
        desktop::testing::runTranslationTool(
            QStringLiteral(QUARN_LUPDATE),
            QStringList{"-silent", "-locations", "absolute", "@" QUARN_INTERFACE_SOURCES, "-ts"} +
                copies) &&
        desktop::testing::runTranslationTool(
            QStringLiteral(QUARN_PYTHON),
            QStringList{QUARN_QUALIFY_CONTEXTS, QUARN_INTERFACE_SOURCE_ROOT} + copies);
    if (!collected) return byLanguage;
    for (const QString& copy : copies) {
      std::vector<Entry> current;
      for (Entry& entry : readEntries(copy)) {
        if (entry.current) current.push_back(std::move(entry));
      }
      byLanguage[QFileInfo(copy).completeBaseName().mid(4)] = std::move(current);
    }
    return byLanguage;
  }();
  return collection;
}

TEST(TranslationFiles, everyTextOfTheInterfaceIsTranslatedInEveryLanguage) {
  ASSERT_EQ(interfaceCollection().size(), 12u);
  for (const auto& [language, entries] : interfaceCollection()) {
    // The login page's button, so that an empty collection fails.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const Entry& entry) {
      return entry.context == QLatin1String("Login") && entry.source == QLatin1String("Log in");
    })) << language.toStdString();
    for (const Entry& entry : entries) {
      // A count told as "%1 image(s)" reads "1 image(s)": such a text takes its
      // count as "%n", so that each language writes its plural forms.
      static const QRegularExpression countWithSuffix(QStringLiteral("%[1-9]\\s+\\w+\\(s\\)"));
      EXPECT_FALSE(!entry.plural && entry.source.contains(countWithSuffix))
          << language.toStdString() << " [" << entry.context.toStdString() << "] "
          << entry.source.toStdString();
      if (!needsTranslation(language, entry)) continue;
      EXPECT_TRUE(written(entry)) << language.toStdString() << " [" << entry.context.toStdString()
                                  << "] " << entry.source.toStdString();
    }
  }
}

// The files of the interface's sources the translators' update reads, of
// the given kinds (".cpp", ".qml").
QStringList interfaceFiles(const QStringList& suffixes) {
  QFile list(QStringLiteral(QUARN_INTERFACE_SOURCES));
  EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
  QStringList files;
  for (const QString& line : QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts)) {
    if (std::any_of(suffixes.begin(), suffixes.end(),
                    [&](const QString& suffix) { return line.endsWith(suffix); })) {
      files << line;
    }
  }
  return files;
}

QStringList interfaceCppFiles() { return interfaceFiles({".cpp", ".h"}); }

// The code of a C++ file with its comments blanked (their line breaks kept,
// so that line numbers hold); string and character literals stay as they are.
QString codeWithoutComments(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QString code = QString::fromUtf8(file.readAll());
  static const QRegularExpression pieces(QStringLiteral(
      R"re(R"\((?:.|\n)*?\)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|//[^\n]*|/\*(?:.|\n)*?\*/)re"));
  QString kept;
  int from = 0;
  for (auto it = pieces.globalMatch(code); it.hasNext();) {
    const QRegularExpressionMatch piece = it.next();
    kept += code.mid(from, piece.capturedStart() - from);
    const QString text = piece.captured();
    const bool comment =
        text.startsWith(QLatin1String("//")) || text.startsWith(QLatin1String("/*"));
    kept += comment ? QString(text.count('\n'), '\n') : text;
    from = piece.capturedEnd();
  }
  return kept + code.mid(from);
}

int lineAt(const QString& code, int position) { return code.left(position).count('\n') + 1; }

// Run-time lookups lupdate cannot see through, in the C++ sources: a context
// that no collected text carries (lupdate files a text under the context it
// reads, and the qualification renames class contexts), a context held in a
// constant with a literal text (lupdate collects only literal contexts), and
// a literal handed to a function that forwards its parameter to translate()
// or tr() (lupdate collects only the literal of the call it sees).
TEST(TranslationFiles, everyLookupOfTheSourcesIsOneTheCollectionAnswers) {
  std::set<QString> contexts;
  for (const auto& [language, entries] : interfaceCollection()) {
    for (const Entry& entry : entries) contexts.insert(entry.context);
  }
  ASSERT_FALSE(contexts.empty());
  static const QRegularExpression constant(QStringLiteral(
      R"re(\bchar\s*(?:const\s*)?\*?\s*(?:const\s+)?(\w+)\s*(?:\[\])?\s*=\s*"([^"]*)")re"));
  static const QRegularExpression lookup(QStringLiteral(
      R"re(\b(?:QCoreApplication|QGuiApplication|QApplication)::translate\(\s*(?:"([^"]*)"|(\w+))\s*,\s*(")?)re"));
  static const QRegularExpression forwarded(
      QStringLiteral(R"re((?:::translate\(\s*[^,()]+,\s*|(?<![\w:.])tr\(\s*)(\w+)\s*[,)])re"));
  struct Forwarder {
    QString name;
    QString file;  // a header's forwarder may be called anywhere
  };
  std::vector<Forwarder> forwarders;
  std::map<QString, QString> codes;
  for (const QString& file : interfaceCppFiles()) {
    const QString code = codeWithoutComments(file);
    codes[file] = code;
    std::map<QString, QString> constants;
    for (auto it = constant.globalMatch(code); it.hasNext();) {
      const QRegularExpressionMatch found = it.next();
      constants[found.captured(1)] = found.captured(2);
    }
    for (auto it = lookup.globalMatch(code); it.hasNext();) {
      const QRegularExpressionMatch call = it.next();
      const std::string where =
          file.toStdString() + ":" + std::to_string(lineAt(code, call.capturedStart()));
      QString context = call.captured(1);
      if (context.isEmpty()) {
        const auto named = constants.find(call.captured(2));
        ASSERT_NE(named, constants.end())
            << where << ": the context is no literal lupdate can read";
        context = named->second;
        EXPECT_TRUE(call.captured(3).isEmpty())
            << where << ": a literal looked up under a constant context is never collected";
      }
      EXPECT_EQ(contexts.count(context), 1u)
          << where << ": no collected text carries the context " << context.toStdString();
    }
    for (auto it = forwarded.globalMatch(code); it.hasNext();) {
      const QRegularExpressionMatch call = it.next();
      const QRegularExpression parameter(
          QStringLiteral(R"re((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\([^()]*\bconst\s+char\s*\*\s*%1\b)re")
              .arg(call.captured(1)));
      const int definition = code.left(call.capturedStart()).lastIndexOf(parameter);
      if (definition < 0) continue;
      const QString name = parameter.match(code, definition).captured(1);
      // lupdate reads the literals of tr() calls itself.
      if (name != QLatin1String("tr")) forwarders.push_back({name, file});
    }
  }
  for (const Forwarder& forwarder : forwarders) {
    const QRegularExpression literalCall(
        QStringLiteral(R"re((?<![\w:.>])%1\(\s*")re").arg(forwarder.name));
    for (const auto& [file, code] : codes) {
      if (file != forwarder.file && !forwarder.file.endsWith(QLatin1String(".h"))) continue;
      for (auto it = literalCall.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch call = it.next();
        ADD_FAILURE()
            << file.toStdString() << ":" << lineAt(code, call.capturedStart()) << ": "
            << forwarder.name.toStdString()
            << "() forwards a literal lupdate does not collect; mark it with QT_TRANSLATE_NOOP";
      }
    }
  }
}

// The text of a chain of string literals as the compiler joins it: quotes
// dropped, the common escapes read ("\n", "\"", "\u2026").
QString literalText(const QString& chain) {
  static const QRegularExpression piece(
      QStringLiteral(R"re("((?:\\.|[^"\\])*)"|'((?:\\.|[^'\\])*)')re"));
  static const QRegularExpression escape(QStringLiteral(R"re(\\(u[0-9A-Fa-f]{4}|.))re"));
  QString joined;
  for (auto it = piece.globalMatch(chain); it.hasNext();) {
    const QRegularExpressionMatch found = it.next();
    joined += found.captured(1) + found.captured(2);
  }
  QString text;
  int from = 0;
  for (auto it = escape.globalMatch(joined); it.hasNext();) {
    const QRegularExpressionMatch found = it.next();
    text += joined.mid(from, found.capturedStart() - from);
    const QString code = found.captured(1);
    text += code.size() == 5             ? QString(QChar(code.mid(1).toUShort(nullptr, 16)))
            : code == QLatin1String("n") ? QStringLiteral("\n")
            : code == QLatin1String("t") ? QStringLiteral("\t")
                                         : code;
    from = found.capturedEnd();
  }
  return text + joined.mid(from);
}

// Every literal the sources look up or mark is in the collection, under the
// context of the lookup: lupdate drops some calls it cannot parse (a count
// such as static_cast<int>(n) after the text), which leaves them untranslated.
TEST(TranslationFiles, everyLiteralTextOfTheSourcesIsCollected) {
  std::set<std::pair<QString, QString>> collected;  // (context, source)
  std::set<QString> sources;
  for (const auto& [language, entries] : interfaceCollection()) {
    for (const Entry& entry : entries) {
      collected.insert({entry.context, entry.source});
      sources.insert(entry.source);
    }
  }
  ASSERT_FALSE(collected.empty());
  const QString chain = QStringLiteral(R"re(((?:"(?:\\.|[^"\\])*"\s*)+))re");
  static const QRegularExpression withContext(
      QStringLiteral(
          R"re((?:\b(?:QCoreApplication|QGuiApplication|QApplication)::translate|\bQT_TRANSLATE_N?_NOOP3?)\(\s*"([^"]*)"\s*,\s*)re") +
      chain);
  static const QRegularExpression ofClass(
      QStringLiteral(R"re((?<![\w:.])(?:tr|QT_TR_NOOP|QT_TR_N_NOOP)\(\s*)re") + chain);
  static const QRegularExpression ofPage(
      QStringLiteral(R"re(\bqsTr\(\s*("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')\s*[,)])re"));
  const auto lookedUpUnder = [&](const QString& context, const QString& text) {
    return std::any_of(collected.begin(), collected.end(), [&](const auto& entry) {
      return entry.second == text &&
             (entry.first == context || entry.first.endsWith(QStringLiteral("::") + context));
    });
  };
  for (const QString& file : interfaceCppFiles()) {
    const QString code = codeWithoutComments(file);
    for (auto it = withContext.globalMatch(code); it.hasNext();) {
      const QRegularExpressionMatch call = it.next();
      EXPECT_TRUE(lookedUpUnder(call.captured(1), literalText(call.captured(2))))
          << file.toStdString() << ":" << lineAt(code, call.capturedStart()) << ": ["
          << call.captured(1).toStdString() << "] " << literalText(call.captured(2)).toStdString();
    }
    for (auto it = ofClass.globalMatch(code); it.hasNext();) {
      const QRegularExpressionMatch call = it.next();
      EXPECT_EQ(sources.count(literalText(call.captured(1))), 1u)
          << file.toStdString() << ":" << lineAt(code, call.capturedStart()) << ": "
          << literalText(call.captured(1)).toStdString();
    }
  }
  for (const QString& file : interfaceFiles({".qml", ".js"})) {
    const QString code = codeWithoutComments(file);
    for (auto it = ofPage.globalMatch(code); it.hasNext();) {
      const QRegularExpressionMatch call = it.next();
      EXPECT_TRUE(lookedUpUnder(QFileInfo(file).completeBaseName(), literalText(call.captured(1))))
          << file.toStdString() << ":" << lineAt(code, call.capturedStart()) << ": "
          << literalText(call.captured(1)).toStdString();
    }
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
      {"exportNotices", "Export finished", "Export abgeschlossen"},
      {"zonationBackendInternal", "Reading image…", "Bild wird gelesen…"},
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
