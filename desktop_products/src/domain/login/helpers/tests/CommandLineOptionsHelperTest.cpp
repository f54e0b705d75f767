#include "domain/login/helpers/CommandLineOptionsHelper.h"

#include <gtest/gtest.h>

#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "Common/utils/testing/LogCapture.h"
#include "testing/QtPrinters.h"

namespace {

using login::helpers::CommandLineOptionsHelper;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// The start-up's parsing into `helper`: the options added, the handlers of
// those set called with their values. The parser's help text.
QString parse(CommandLineOptionsHelper& helper, const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addHelpOption();
  const auto options = helper.getCommandLineOptions();
  for (const auto& option : options) EXPECT_TRUE(parser.addOption(option.first));
  EXPECT_TRUE(parser.parse(QStringList{"quarn"} + arguments)) << parser.errorText().toStdString();
  for (const auto& option : options) {
    if (parser.isSet(option.first)) option.second(parser.values(option.first));
  }
  return parser.helpText();
}

QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content,
                  mode_t mode) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  file.close();
  EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
  return path;
}

class CommandLineOptions : public ::testing::Test {
 protected:
  CommandLineOptionsHelper m_helper;
  QTemporaryDir m_folder;
};

TEST_F(CommandLineOptions, usernameAloneIsNoAutoLogin) {
  LogCapture log(LogLevel::INFO);
  parse(m_helper, {"--login::username", "pilot@example.com"});
  EXPECT_EQ(m_helper.username(), "pilot@example.com");
  EXPECT_TRUE(m_helper.password().isEmpty());
  EXPECT_FALSE(m_helper.commandLineAutoLoginPossible());
  EXPECT_EQ(log.count(LogLevel::INFO, "set username: pilot@example.com"), 1u);
}

TEST_F(CommandLineOptions, passwordOptionWarnsWithoutTheValue) {
  LogCapture log(LogLevel::VERBOSE);
  parse(m_helper, {"--login::username", "pilot@example.com", "--login::password", "s3cret pass",
                   "--login::password", "second"});
  EXPECT_EQ(m_helper.password(), "s3cret pass");  // later values are ignored
  EXPECT_TRUE(m_helper.commandLineAutoLoginPossible());
  EXPECT_EQ(log.count(LogLevel::WARNING, "login::password-file"), 1u);
  EXPECT_EQ(log.count(LogLevel::WARNING, "s3cret"), 0u);
  for (const LogCapture::Line& line : log.lines()) {
    EXPECT_EQ(line.text.find("s3cret"), std::string::npos) << line.text;
  }
  m_helper.clearPassword();
  EXPECT_FALSE(m_helper.commandLineAutoLoginPossible());
}

TEST_F(CommandLineOptions, passwordFileOnlyWhenPrivateToTheUser) {
  ASSERT_TRUE(m_folder.isValid());
  const QString good = writeFile(m_folder, "good", "from file\nsecond line\n", 0600);
  const QString crlf = writeFile(m_folder, "crlf", "windows line\r\n", 0400);
  const QString shared = writeFile(m_folder, "shared", "readable\n", 0640);
  const QString world = writeFile(m_folder, "world", "readable\n", 0604);
  const QString empty = writeFile(m_folder, "empty", "\nsecond\n", 0600);
  const QString huge = writeFile(m_folder, "huge", QByteArray(100000, 'x'), 0600);
  const QString link = m_folder.filePath("link");
  ASSERT_EQ(::symlink(QFile::encodeName(good).constData(), QFile::encodeName(link).constData()), 0);
  struct Case {
    const char* name;
    QString path;
    QString password;  // empty: refused
  };
  const Case cases[] = {{"owner-only file", good, "from file"},
                        {"read-only, CRLF", crlf, "windows line"},
                        {"readable by the group", shared, ""},
                        {"readable by all", world, ""},
                        {"empty first line", empty, ""},
                        {"far too long", huge, ""},
                        {"a link", link, ""},
                        {"a folder", m_folder.path(), ""},
                        {"missing", m_folder.filePath("missing"), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandLineOptionsHelper helper;
    LogCapture log(LogLevel::VERBOSE);
    parse(helper, {"--login::password-file", c.path});
    EXPECT_EQ(helper.password(), c.password);
    EXPECT_EQ(log.count(LogLevel::ERROR, c.path.toStdString()), c.password.isEmpty() ? 1u : 0u);
    for (const LogCapture::Line& line : log.lines()) {
      EXPECT_EQ(line.text.find("from file"), std::string::npos);
      EXPECT_EQ(line.text.find("readable\n"), std::string::npos);
    }
  }
}

TEST_F(CommandLineOptions, hiddenFromHelp) {
  const QString help = parse(m_helper, {});
  EXPECT_TRUE(help.contains("--help"));
  EXPECT_FALSE(help.contains("login::"));
}

TEST_F(CommandLineOptions, launchLineMasksThePassword) {
  const QStringList masked = CommandLineOptionsHelper::maskedArguments(
      {"quarn", "--login::username", "pilot", "--login::password", "s3cret", "-login::password=s3",
       "--login::password-file", "/home/pilot/.pw", "--login::password"});
  EXPECT_EQ(masked, (QStringList{"quarn", "--login::username", "pilot", "--login::password",
                                 "***", "-login::password=***", "--login::password-file",
                                 "/home/pilot/.pw", "--login::password"}));
}

}  // namespace
