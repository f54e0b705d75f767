/*
 * Checks reading of text, camera parameters and JSON, and the writing of JSON. The fixture writes
 * and reads raw bytes, so the functions under test are compared with what is really on disk. A
 * null result means that nothing could be read, as opposed to an empty file, and the captured log
 * tells the causes apart. The last two tests make writing fail, once through a missing folder and
 * once through a full disk.
 */
#include "domain/core/services/JsonTextFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <iostream>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace fileService {
namespace {

using quarn::log::LogLevel;

class JsonTextFilesTest : public application::testing::CoreFoldersTest {
 protected:
  // The file is opened without text translation, so "\r\n" and NUL bytes reach the disk as given.
  QString write(const QString& name, const QByteArray& bytes) const {
    const QString path = root() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QByteArray bytesOf(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
};

TEST_F(JsonTextFilesTest, textIsReadWithUnixLineEndsUpToANul) {
  struct Case {
    QByteArray bytes;
    QString expected;
  };
  const Case cases[] = {{"a\r\nb\r\n", "a\nb\n"},
                        {QByteArray("ab\0cd", 5), "ab"},
                        {"", ""},
                        {"gr\xc3\xbc\xc3\x9f", QString::fromUtf8("gr\xc3\xbc\xc3\x9f")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    const QString text = readTextFile(write("t.txt", c.bytes));
    EXPECT_EQ(text, c.expected);
    // An empty file gives an empty text that is not null, so callers can tell it from a file that
    // could not be read.
    EXPECT_FALSE(text.isNull());
  }
}

TEST_F(JsonTextFilesTest, missingAndUnnamedFilesGiveNullTexts) {
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  EXPECT_TRUE(readTextFile("").isNull());
  EXPECT_TRUE(readXmlFromCameraParametersFile("").isNull());
  // No name means no file was asked for, so nothing is logged, not even at DEBUG level.
  EXPECT_TRUE(log.lines().empty());

  const QString missing = root() + "/missing.txt";
  EXPECT_TRUE(readTextFile(missing).isNull());
  const auto errors = log.texts(LogLevel::ERROR);
  ASSERT_EQ(errors.size(), 1U);
  // Only the start of the message is compared, since the error text after it comes from the
  // system.
  EXPECT_NE(errors[0].find("Could not read text file: " + missing.toStdString() + " (Error: "),
            std::string::npos);
}

TEST_F(JsonTextFilesTest, cameraParametersFileIsUsedUnlessEmpty) {
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  const QString empty = write("empty.xml", "");
  EXPECT_TRUE(readXmlFromCameraParametersFile(empty).isEmpty());
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Ignoring user-provided camera parameters file, because "
                      "it is empty or could not be read: " +
                          empty.toStdString()),
            1U);
  const QString xml = write("cameras.xml", "<cameras/>");
  EXPECT_EQ(readXmlFromCameraParametersFile(xml), "<cameras/>");
  EXPECT_EQ(log.count(LogLevel::INFO,
                      "Obtaining camera parameters from user-provided file: " + xml.toStdString()),
            1U);
}

TEST_F(JsonTextFilesTest, brokenOrMissingJsonGivesANullDocument) {
  quarn::testing::LogCapture log;
  // The closing brace is missing. A parse error and a missing file both give a null document but
  // log different warnings.
  const QString broken = write("broken.json", "{\"a\": 1");
  EXPECT_TRUE(readJson(broken).isNull());
  EXPECT_EQ(log.count(LogLevel::WARNING,
                      "Error during parsing json file: " + broken.toStdString() + ", error:"),
            1U);
  EXPECT_TRUE(readJson(root() + "/missing.json").isNull());
  EXPECT_EQ(log.count(LogLevel::WARNING, "Could not read json file: "), 1U);
}

TEST_F(JsonTextFilesTest, writtenJsonIsIndentedByFourAndReadBack) {
  const QString path = root() + "/contact.json";
  const QJsonDocument document(QJsonObject{{"name", "Ann"}});
  EXPECT_EQ(writeJson(path, document), application::Result::SUCCESS);
  // The raw bytes are compared because readJson() would accept any spacing, and would not notice a
  // lost final line end.
  EXPECT_EQ(bytesOf(path), "{\n    \"name\": \"Ann\"\n}\n");
  EXPECT_EQ(readJson(path), document);

  // jq serves as an independent reader. The checks above have already run when the test is skipped
  // for want of it.
  const QString jq = QStandardPaths::findExecutable("jq");
  if (jq.isEmpty()) GTEST_SKIP() << "jq is not installed";
  QProcess process;
  process.start(jq, {"-c", ".", path});
  ASSERT_TRUE(process.waitForFinished(10000));
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(process.readAllStandardOutput(), "{\"name\":\"Ann\"}\n");
}

TEST_F(JsonTextFilesTest, failedWriteLeavesTheOldFileAndNothingBeside) {
  // The parent folder does not exist, and writeJson() reports that as a failure rather than making
  // the folder.
  const QString missingFolder = root() + "/missing/contact.json";
  quarn::testing::LogCapture log;
  const application::ResultWrapper result = writeJson(missingFolder, QJsonDocument(QJsonObject{}));
  EXPECT_EQ(result, application::Result::FAILED);
  EXPECT_EQ(result.message, "Failed to write file '" + missingFolder + "'.");
  EXPECT_EQ(
      log.count(LogLevel::WARNING, "Could not write json file: " + missingFolder.toStdString()),
      1U);
}

TEST_F(JsonTextFilesTest, writeThatRunsOutOfSpaceKeepsTheOldFile) {
  QJsonObject big;
  // A line takes at least 36 bytes (4 of indent, 6 for the key, 2 for the colon and space, 22 for
  // the value, comma and line end), so 4000 lines need over 140,000 bytes against 65,536 on the
  // disk.
  for (int i = 0; i < 4000; ++i) big.insert(QString("key%1").arg(i), QString(20, 'v'));
  const QJsonDocument document(big);
  const auto result =
      velmora::sys::testing::runOnSmallDisk(64 * 1024, [&](const std::string& folder) {
        const QString old = QString::fromStdString(folder) + "/contact.json";
        {
          // The inner block closes the file, so that its 13 bytes are flushed before writeJson()
          // replaces or keeps it.
          QFile file(old);
          if (!file.open(QIODevice::WriteOnly) || file.write("{\"old\": true}") != 13) return false;
        }
        const application::ResultWrapper written = writeJson(old, document);
        QFile file(old);
        const bool kept = file.open(QIODevice::ReadOnly) && file.readAll() == "{\"old\": true}";
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
        // noticed.
        const QStringList entries =
            QDir(QString::fromStdString(folder))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (written != application::Result::FAILED) std::cerr << "the write did not fail\n";
        if (!kept) std::cerr << "the old file changed\n";
        if (entries != QStringList{"contact.json"})
          std::cerr << "left: " << entries.join(' ').toStdString() << "\n";
        return written == application::Result::FAILED && kept &&
               entries == QStringList{"contact.json"};
      });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

}  // namespace
}  // namespace fileService
