// Notices composed in German, Japanese and Chinese from translation files the
// test makes: lupdate collects the catalogue's source texts, the test fills a
// few with markers and lrelease compiles them.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/notificationservice/detail/NotificationCatalogue.h"
#include "domain/localization/services/testing/ScopedLanguage.h"
#include "testing/QtPrinters.h"
#include "testing/TestTranslations.h"

namespace {

using localization::Language;
using notification::Code;
using notification::Type;

// The macro has to expand to a string literal, as it is joined to the file name at compile time.
// Only texts in these two sources are collected.
const QStringList kSources = {
    QStringLiteral(NOTIFICATION_SOURCE_DIR "/detail/NotificationCatalogue.cpp"),
    QStringLiteral(NOTIFICATION_SOURCE_DIR "/NotificationService.cpp")};

class NotificationTranslation : public ::testing::Test {
 protected:
  // Installs the test's translation into `language`; "xx" marks its texts.
  void install(const QString& language, const QString& xx, const QStringList& pluralForms) {
    // The first `language` names the files and the second is the target language. The markers keep
    // %1, so a composed message shows both which text was used and that the placeholder is still
    // open.
    const QString qm = desktop::testing::buildTranslation(
        m_folder.path(), language, kSources, language,
        {{"Low storage space detected for trimming.", {xx + ":1"}},
         {"It seems that there is only %1 of available space left.", {xx + ":2(%1)"}},
         {"Continue anyway?", {xx + ":3"}},
         {"%n layer(s) or boundary(s) could not be loaded.", pluralForms}});
    // A failed ASSERT leaves only this function; the test goes on and then fails on the
    // untranslated texts.
    ASSERT_FALSE(qm.isEmpty());
    ASSERT_TRUE(m_translator.load(qm));
    QCoreApplication::installTranslator(&m_translator);
  }
  // Removing a translator that was never installed, or was already removed, does nothing, so this
  // suits both tests.
  ~NotificationTranslation() override { QCoreApplication::removeTranslator(&m_translator); }

  // Declared before the translator, so the folder with the loaded file is deleted only after the
  // translator is gone.
  QTemporaryDir m_folder;
  QTranslator m_translator;
  application::testing::TestEdition m_edition;
  NotificationService m_notices{m_edition.capabilities(), m_edition.identity()};
};

TEST_F(NotificationTranslation, sentencesJoinAsTheLanguageWritesAndPluralsFollowItsRules) {
  struct Case {
    const char* locale;
    Language language;
    const char* xx;
    QStringList pluralForms;
    const char* trimming;
    const char* oneLayer;
    const char* threeLayers;
  };
  // German joins its sentences with a space and has two plural forms, so 1 gives "de-one:1" and 3
  // gives "de-many:3". Japanese and Chinese join without a space and have one form for every
  // count.
  const Case cases[] = {
      {"de_DE",
       Language::DE_DE,
       "de",
       {"de-one:%n", "de-many:%n"},
       "de:1 de:2(%1) de:3",
       "de-one:1",
       "de-many:3"},
      {"ja_JP", Language::JA_JP, "ja", {"ja:%n"}, "ja:1ja:2(%1)ja:3", "ja:1", "ja:3"},
      {"zh_CN", Language::ZH_CN, "zh", {"zh:%n"}, "zh:1zh:2(%1)zh:3", "zh:1", "zh:3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    localization::testing::ScopedLanguage language{QLocale(c.locale), c.language};
    install(c.locale, c.xx, c.pluralForms);
    EXPECT_EQ(
        m_notices.composeNotification(Type::WARNING, Code::LOW_DISK_SPACE_FOR_TRIMMING, 0).message,
        QString(c.trimming));
    EXPECT_EQ(m_notices.composeNotification(Type::ERROR, Code::PROJECT_LOAD_FAIL, 1).message,
              QString(c.oneLayer));
    EXPECT_EQ(m_notices.composeNotification(Type::ERROR, Code::PROJECT_LOAD_FAIL, 3).message,
              QString(c.threeLayers));
    // An untranslated sentence keeps its source text.
    EXPECT_EQ(m_notices.composeNotification(Type::ERROR, Code::EXPORT_FAILED, 0).message,
              "An error occurred while exporting.");
    // The next pass loads another file into the same translator and installs it again, so it has
    // to be taken out first.
    QCoreApplication::removeTranslator(&m_translator);
  }
}

// Every text the catalogue composes is a source text the translation tools
// collect in the context "NotificationService".
TEST_F(NotificationTranslation, everyCatalogueTextIsCollected) {
  // No translations are supplied: this run serves only to produce the collected source texts, read
  // below from all.ts.
  const QString qm =
      desktop::testing::buildTranslation(m_folder.path(), "all", kSources, "de_DE", {});
  ASSERT_FALSE(qm.isEmpty());
  QFile ts(m_folder.path() + "/all.ts");
  ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
  const QString xml = QString::fromUtf8(ts.readAll());
  // The search for the texts ignores contexts, so the context is checked here on its own.
  EXPECT_EQ(xml.count("<name>NotificationService</name>"), 1);
  auto collected = [&](const char* text) {
    // Titles, link texts and project wordings are optional; a null one has nothing to collect.
    if (text == nullptr) return;
    EXPECT_TRUE(xml.contains("<source>" + desktop::testing::detail::xmlEscaped(text) + "</source>"))
        << text;
  };
  // Numbers without a catalogue row are skipped. The upper bound is fixed, so a code above 162 is
  // checked only once the bound is raised.
  for (int code = 0; code <= 162; ++code) {
    const auto* row = notification::detail::catalogueRow(static_cast<Code>(code));
    if (row == nullptr) continue;
    collected(row->title);
    collected(row->linkText);
    for (const auto& sentence : row->message) {
      collected(sentence.text);
      collected(sentence.projectWording);
    }
    for (const auto& button : row->buttons) collected(button.second);
  }
}

}  // namespace
