/*
 * Runs the controller against real files in temporary folders, with a random user id for each
 * test. Tests act through a controller wired to the fixture's notification service, then look at
 * "cd.dat", the logo files, the collected notices and the captured log. A second controller for
 * the same id shows what really reached the disk. Failing saves are provoked by putting a folder
 * in the place of "cd.dat", and damaged or foreign stores are written by hand before a controller
 * loads them.
 */
#include "domain/export/contactdetails/UserStaticDataController.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdlib>
#include <future>
#include <memory>
#include <vector>

#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "testing/QtPrinters.h"

namespace {

using notification::Code;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;

// Also serves as a marker: a controller that shows this name after a reload has read the stored
// file.
const QString kName = QStringLiteral("Ada Quillfeather");
const QString kEmail = QStringLiteral("ada.quillfeather@example.test");

// GoogleTest builds a new fixture for each test, so the id, the folders and the collected notices
// are not shared between tests.
class UserStaticDataControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_sources.isValid());
    ASSERT_TRUE(m_local.isValid());
    // The fixture is no QObject, so m_context stands as the receiver. Everything is on one thread,
    // so a notice is in the lists as soon as the failing call returns.
    QObject::connect(&m_notices, &NotificationService::notificationChanged, &m_context,
                     [this](const NotificationDataPtr& notice) {
                       notices.push_back(notice->code);
                       noticeMessages << notice->message;
                     });
  }
  void TearDown() override { QDir(folder()).removeRecursively(); }

  // QTemporaryDir::path() ends without a separator, so one is added.
  QString localFolder() const { return m_local.path() + '/'; }
  // Built with the same function the controller uses, so both look in the same place.
  QString folder() const { return application::paths::userStaticDataFolder(m_userId, localFolder()); }
  QString contactDetailsFile() const { return folder() + "cd.dat"; }

  // The folder goes in before the id, so the details are loaded when setUserId returns. Calling
  // this again within a test acts like a restart: the new controller knows only what the earlier
  // one saved.
  std::unique_ptr<UserStaticDataController> controllerOfUser() {
    auto controller = std::make_unique<UserStaticDataController>();
    controller->setNotices(&m_notices);
    controller->setAppLocalDataFolder(localFolder());
    EXPECT_TRUE(controller->setUserId(m_userId));
    EXPECT_NE(controller->userContactDetails(), nullptr);
    return controller;
  }

  // A file of exactly `bytes` bytes: a small image of `format` padded at its
  // end (decoders stop at the image's end marker), or plain text without a format.
  QUrl sourceFile(const QString& name, qint64 bytes, const char* format = "PNG") {
    const QString path = m_sources.filePath(name);
    if (format != nullptr) {
      // Kept small so that the encoded image stays below the requested size, and far below the
      // side length at which logos are scaled.
      QImage image(32, 16, QImage::Format_RGB32);
      image.fill(Qt::darkCyan);
      EXPECT_TRUE(image.save(path, format));
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::Append));
    // Padding can only make a file longer; this fails when the encoded image is already larger
    // than the test asked for.
    EXPECT_LE(file.size(), bytes);
    file.write(QByteArray(bytes - file.size(), format != nullptr ? '\0' : 'x'));
    // The file is closed as the function returns, which writes out the buffered padding before a
    // caller reads the file.
    return QUrl::fromLocalFile(path);
  }

  // Puts a folder where "cd.dat" goes, so that writing it fails (also for root).
  void blockContactDetailsFile() {
    // A file of that name has to go first, because mkpath can't make a folder where a file stands.
    QFile::remove(contactDetailsFile());
    ASSERT_TRUE(QDir().mkpath(contactDetailsFile()));
  }

  // The pattern leaves out "cd.dat". Comparing the result with a single name shows both that the
  // logo exists and that no earlier copy was left behind.
  QStringList logoFiles() const { return QDir(folder()).entryList({"logo_*"}, QDir::Files); }

  // Writes the store without a controller, so a test can present content that a controller would
  // not produce.
  void writeStored(const QJsonObject& object) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile file(contactDetailsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(object).toJson());
  }

  // WithoutBraces gives the 36-character form, the one setUserId accepts.
  const QString m_userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QTemporaryDir m_sources;
  QTemporaryDir m_local;  // the application's local data folder
  NotificationService m_notices;
  QObject m_context;
  // Codes in the order they arrived, with their texts at the same positions in noticeMessages.
  // Tests with several cases clear them before each one.
  std::vector<Code> notices;
  QStringList noticeMessages;
};

TEST_F(UserStaticDataControllerTest, refusesTextsThatAreNotAUserId) {
  auto controller = controllerOfUser();
  // A QPointer turns null when its object is destroyed, so the comparison in the loop also shows
  // that no refused text replaced the details.
  const QPointer<UserContactDetails> details = controller->userContactDetails();
  details->setName(kName);
  QSignalSpy changed(controller.get(), &UserStaticDataController::userIdChanged);
  const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // The third text is well formed but the null UUID. The fourth starts with a valid UUID and would
  // climb out of the folder as part of a path. The last is one character short.
  const QString refused[] = {"",
                             "not a uuid",
                             "00000000-0000-0000-0000-000000000000",
                             uuid + "/../../escape",
                             "{" + uuid + "}",
                             "{" + uuid + "}x",
                             uuid.left(35)};
  for (const QString& text : refused) {
    SCOPED_TRACE(text.toStdString());
    // A new capture for each text, so the count of 1 below belongs to this call alone.
    LogCapture log;
    EXPECT_FALSE(controller->setUserId(text));
    EXPECT_EQ(log.count(LogLevel::ERROR, "Static User Data: can't set invalid user id: "), 1u);
    EXPECT_EQ(controller->userId(), m_userId);
    EXPECT_EQ(controller->userContactDetails(), details.data());
    EXPECT_EQ(details->name(), kName);
  }
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(controller->setUserId(m_userId));  // the same id: accepted, nothing reloads
  // Upper-case digits are accepted. This is the only changed id in the test, so it accounts for
  // the single signal counted next.
  EXPECT_TRUE(controller->setUserId(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(UserStaticDataControllerTest, detailsLoadOnceTheUserAndTheFolderAreBothKnown) {
  // The temporary controller dies at the end of this statement; the name is on disk by then
  // because the setter saves before it returns.
  controllerOfUser()->userContactDetails()->setName(kName);
  // Runs both orders. With only one of the two values set there must be no details object yet, and
  // the second setter must load it.
  for (bool folderFirst : {false, true}) {
    SCOPED_TRACE(folderFirst);
    UserStaticDataController controller;
    if (folderFirst) {
      controller.setAppLocalDataFolder(localFolder());
      EXPECT_EQ(controller.userContactDetails(), nullptr);
      ASSERT_TRUE(controller.setUserId(m_userId));
    } else {
      ASSERT_TRUE(controller.setUserId(m_userId));
      EXPECT_EQ(controller.userContactDetails(), nullptr);
      controller.setAppLocalDataFolder(localFolder());
    }
    ASSERT_NE(controller.userContactDetails(), nullptr);
    EXPECT_EQ(controller.userContactDetails()->name(), kName);
  }
}

TEST_F(UserStaticDataControllerTest, detailsAreStoredProtectedAndReadBack) {
  // Captures from the lowest level used here, since personal data must not show up in detailed log
  // lines either.
  LogCapture log(LogLevel::VERBOSE);
  {
    // The inner scope destroys this controller before the file is examined, so the checks below
    // depend on the disk alone.
    auto controller = controllerOfUser();
    UserContactDetails* details = controller->userContactDetails();
    EXPECT_TRUE(details->empty());
    details->setName(kName);
    details->setAddress("12 Harbour Row, Brighton");
    details->setEmailAddress(kEmail);
    details->setPhoneNumber("+44 1273 000000");
    EXPECT_FALSE(details->empty());
  }
  QFile file(contactDetailsFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray stored = file.readAll();
  const QJsonObject object = QJsonDocument::fromJson(stored).object();
  // "info" must be the only key, so that nothing lies beside the protected text.
  EXPECT_EQ(object.keys(), QStringList{"info"});
  // Looks for fragments rather than whole values, so that a partly readable store or log line is
  // found too.
  for (const char* clear : {"Ada", "Quillfeather", "Harbour", "example.test", "1273"}) {
    SCOPED_TRACE(clear);
    EXPECT_FALSE(stored.contains(clear));
    for (const LogCapture::Line& line : log.lines())
      EXPECT_EQ(line.text.find(clear), std::string::npos);
  }
  // Decrypting shows that the unreadable text really holds the details, which the search above
  // can't prove.
  const QJsonObject info = QJsonDocument::fromJson(EncryptionUtils::decryptFromBase64(
                                                       object.value("info").toString().toUtf8()))
                               .object();
  EXPECT_EQ(info.value("name").toString(), kName);
  EXPECT_EQ(info.value("logoFileName").toString(), "");

  auto reloaded = controllerOfUser();
  UserContactDetails* details = reloaded->userContactDetails();
  EXPECT_EQ(details->name(), kName);
  EXPECT_EQ(details->address(), "12 Harbour Row, Brighton");
  EXPECT_EQ(details->emailAddress(), kEmail);
  EXPECT_EQ(details->phoneNumber(), "+44 1273 000000");
  EXPECT_TRUE(notices.empty());
}

TEST_F(UserStaticDataControllerTest, unreadableStoreGivesEmptyDetails) {
  // These bytes were not made by encryptToBase64. They are stored as proper base64, so it is the
  // decryption that has to turn them down.
  const QByteArray otherInstallation =
      QByteArray(128, 'A') + QByteArray(32, '0') + QByteArray("cipher");
  // The cases stop the load at different steps: the first three give an empty "info" and skip
  // decryption, the fourth fails to decrypt, the fifth decrypts to text that is not JSON, and the
  // last is no JSON file at all.
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"no info", R"({"other": "x"})"},
      {"empty info", R"({"info": ""})"},
      {"info not a string", R"({"info": 42})"},
      {"undecryptable info", QByteArray(R"({"info": ")") + otherInstallation.toBase64() + R"("})"},
      {"info not JSON",
       QByteArray(R"({"info": ")") + EncryptionUtils::encryptToBase64("name: Ada") + R"("})"},
      {"not JSON at all", "Ada Quillfeather, 12 Harbour Row"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile file(contactDetailsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.content);
    // Closed by hand because `file` is still in scope when the controller reads the content.
    file.close();
    auto controller = controllerOfUser();
    EXPECT_TRUE(controller->userContactDetails()->empty());
    EXPECT_TRUE(controller->logoFilePath().isEmpty());
  }
}

TEST_F(UserStaticDataControllerTest, aFailedSaveNotifiesAndKeepsTheInput) {
  auto controller = controllerOfUser();
  // Blocked only after the controller has loaded, so the failure concerns the save alone.
  blockContactDetailsFile();
  LogCapture log;
  // The save runs inside this call, so notice and log line can be checked directly after it.
  controller->userContactDetails()->setName(kName);
  EXPECT_EQ(notices, std::vector<Code>{Code::FAILED_TO_SAVE_PDF_CUSTOM_USER_DETAILS});
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Static User Data: Unable to save user contact details data in static data."),
            1u);
  // The typed name must survive a failed save, or the user would have to enter it again.
  EXPECT_EQ(controller->userContactDetails()->name(), kName);
}

TEST_F(UserStaticDataControllerTest, logoSizeWarningAboveOneThousandKiB) {
  const struct {
    qint64 bytes;
    // Exactly 1024000 bytes is still silent and one byte more warns. Both files become the logo.
    std::vector<Code> expected;
  } cases[] = {{1024000, {}}, {1024001, {Code::WARN_PDF_CUSTOM_LOGO_FILE_SIZE}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    notices.clear();
    auto controller = controllerOfUser();
    QSignalSpy pathChanged(controller.get(), &UserStaticDataController::logoFilePathChanged);
    controller->saveLogoFile(sourceFile(QString("logo%1.png").arg(c.bytes), c.bytes));
    EXPECT_EQ(notices, c.expected);
    const QString name = controller->userContactDetails()->logoFileName();
    EXPECT_TRUE(name.startsWith("logo_") && name.endsWith(".png")) << name.toStdString();
    EXPECT_EQ(controller->logoFilePath(), QUrl::fromLocalFile(folder() + name).toString());
    // The image is too small to be scaled, so it is copied byte for byte and the padding counts as
    // well.
    EXPECT_EQ(QFileInfo(folder() + name).size(), c.bytes);
    EXPECT_GE(pathChanged.count(), 1);
    // Read through a second controller to show that the name was saved and not just set.
    EXPECT_EQ(controllerOfUser()->userContactDetails()->logoFileName(), name);
    // the logo it replaced is gone
    EXPECT_EQ(logoFiles(), QStringList{name});
  }
}

TEST_F(UserStaticDataControllerTest, onlyJpegAndPngFilesBecomeTheLogo) {
  auto controller = controllerOfUser();
  // The upper-case suffix checks that the copy keeps the source's spelling.
  controller->saveLogoFile(sourceFile("photo.JPG", 2000, "JPEG"));
  const QString jpeg = controller->userContactDetails()->logoFileName();
  EXPECT_TRUE(jpeg.endsWith(".JPG")) << jpeg.toStdString();
  EXPECT_TRUE(notices.empty());

  // The text and the bitmap are existing files that are refused with a notice; the bitmap is a
  // real image, just not of an accepted format. The missing file and the folder are no files, so
  // the call returns without a notice.
  const struct {
    const char* name;
    QUrl source;
    std::vector<Code> expected;
  } cases[] = {
      {"text named as an image",
       sourceFile("notes.png", 500, nullptr),
       {Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE}},
      {"bitmap", sourceFile("logo.bmp", 5000, "BMP"), {Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE}},
      {"missing file", QUrl::fromLocalFile(m_sources.filePath("missing.png")), {}},
      {"folder", QUrl::fromLocalFile(m_sources.path()), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notices.clear();
    controller->saveLogoFile(c.source);
    EXPECT_EQ(notices, c.expected);
    // A refused source must leave the earlier logo in force, both its name and its file.
    EXPECT_EQ(controller->userContactDetails()->logoFileName(), jpeg);
    EXPECT_EQ(logoFiles(), QStringList{jpeg});
  }
  // a PNG named .jpg keeps a suffix of its format
  controller->saveLogoFile(sourceFile("disguised.jpg", 800, "PNG"));
  EXPECT_TRUE(controller->userContactDetails()->logoFileName().endsWith(".png"));
}

// A small JPEG whose frame header claims `side` x `side` pixels.
QByteArray jpegClaimingSide(quint16 side) {
  QImage image(32, 16, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "JPEG"));
  // baseline frame header: marker, length (2), precision (1), height (2), width (2)
  const int frame = bytes.indexOf("\xFF\xC0");
  // indexOf gives -1 when the marker is missing, and the bytes patched below would then be the
  // wrong ones.
  EXPECT_GT(frame, 0);
  // Two bytes of marker, two of length and one of precision put the height at offset 5 and the
  // width at offset 7.
  for (int at : {frame + 5, frame + 7}) {
    // JPEG stores numbers with the high byte first: 65496 is 0xFFD8 and becomes 0xFF, 0xD8.
    bytes[at] = char(side >> 8);
    bytes[at + 1] = char(side & 0xFF);
  }
  return bytes;
}

TEST_F(UserStaticDataControllerTest, imagesOfTooManyPixelsAreRefusedBeforeDecoding) {
  auto controller = controllerOfUser();
  // An accepted logo comes first, so the test can show that the refused images don't replace it.
  controller->saveLogoFile(sourceFile("kept.png", 900));
  const QString kept = controller->userContactDetails()->logoFileName();

  const QString claiming = m_sources.filePath("claims.jpg");
  {
    QFile file(claiming);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is tiny and only its header claims the huge size, so a check of the file's length
    // would not stop it.
    file.write(jpegClaimingSide(65496));
  }
  // Makes sure Qt reads the patched size; otherwise the file might be refused for another reason
  // and the test would prove nothing.
  ASSERT_EQ(QImageReader(claiming).size(), QSize(65496, 65496));
  // a real image, cheap in one bit a pixel
  const QString wide = m_sources.filePath("wide.png");
  {
    // 400 million pixels at one bit each take about 50 million bytes; at four bytes a pixel it
    // would be 1.6 billion.
    QImage image(20000, 20000, QImage::Format_Mono);
    image.fill(0);
    ASSERT_TRUE(image.save(wide, "PNG"));
  }
  const struct {
    QString path;
    const char* pixels;
  } cases[] = {{claiming, "65496 x 65496"}, {wide, "20000 x 20000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pixels);
    notices.clear();
    noticeMessages.clear();
    LogCapture log;
    controller->saveLogoFile(QUrl::fromLocalFile(c.path));
    EXPECT_EQ(notices, std::vector<Code>{Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE});
    // Stops the test here if no message came, since the next check reads element 0.
    ASSERT_EQ(noticeMessages.size(), 1);
    // The 40 comes from kLogoMaxSourcePixels divided by a million, so changing that limit changes
    // this text.
    EXPECT_TRUE(noticeMessages[0].contains(QString(c.pixels) + " pixels") &&
                noticeMessages[0].contains("at most 40 million pixels"))
        << noticeMessages[0].toStdString();
    EXPECT_EQ(log.count(LogLevel::ERROR, c.pixels), 1u);
    EXPECT_EQ(controller->userContactDetails()->logoFileName(), kept);
    EXPECT_EQ(logoFiles(), QStringList{kept});
  }
}

TEST_F(UserStaticDataControllerTest, largeImagesAreKeptAsAScaledCopy) {
  // The longer side becomes 1024 and the other follows: 1500 * 1024 / 3000 = 512 and 1000 * 1024 /
  // 2048 = 500. A side of exactly 1024 is within the limit, so the last image keeps its size.
  const struct {
    const char* name;
    const char* format;
    QSize source;
    QSize stored;
  } cases[] = {
      {"wide.png", "PNG", {3000, 1500}, {1024, 512}},
      {"tall.jpg", "JPEG", {1000, 2048}, {500, 1024}},
      {"fits.png", "PNG", {1024, 300}, {1024, 300}},
  };
  // One controller takes all the images, so each case also replaces the logo of the one before.
  auto controller = controllerOfUser();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image(c.source, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = m_sources.filePath(c.name);
    ASSERT_TRUE(image.save(path, c.format));
    notices.clear();
    controller->saveLogoFile(QUrl::fromLocalFile(path));
    EXPECT_TRUE(notices.empty());
    const QString name = controller->userContactDetails()->logoFileName();
    EXPECT_EQ(QFileInfo(name).suffix(), QFileInfo(c.name).suffix());
    const QImage stored(folder() + name);
    EXPECT_EQ(stored.size(), c.stored);
    const QColor middle(stored.pixel(stored.width() / 2, stored.height() / 2));
    const QColor expected(Qt::darkCyan);
    // Compares the sum of the differences in red, green and blue. The small allowance is for JPEG,
    // which is lossy and can shift a colour slightly.
    EXPECT_LE(std::abs(middle.red() - expected.red()) + std::abs(middle.green() - expected.green()) +
                  std::abs(middle.blue() - expected.blue()),
              12)
        << middle.name().toStdString();
    // The stored copy is already within the limit, so reading it must not scale it a second time.
    EXPECT_EQ(controller->logoImage().size(), c.stored);
  }
}

// A logo stored before the copies were scaled is bounded when a report reads it.
TEST_F(UserStaticDataControllerTest, theReportReadsTheStoredLogoWithinBounds) {
  // `read` is the size expected from logoImage(); the default QSize is invalid and stands for a
  // null image.
  const struct {
    const char* name;
    QByteArray content;
    QSize read;
  } cases[] = {
      {"logo_claims.jpg", jpegClaimingSide(65496), {}},
      {"logo_large.jpg", [] {
         // 4096 x 2048 is about 8.4 million pixels, within the pixel bound but longer than 1024,
         // so it is read at 1024 x 512 instead of being refused.
         QImage image(4096, 2048, QImage::Format_RGB32);
         image.fill(Qt::darkCyan);
         QByteArray bytes;
         QBuffer buffer(&bytes);
         buffer.open(QIODevice::WriteOnly);
         image.save(&buffer, "JPEG");
         return bytes;
       }(), {1024, 512}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile file(folder() + c.name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
    file.close();
    // Only the logo name is stored; the missing keys load as empty fields.
    const QJsonObject details{{"logoFileName", c.name}};
    writeStored({{"info", QString::fromUtf8(EncryptionUtils::encryptToBase64(
                              QJsonDocument(details).toJson()))}});
    LogCapture log;
    const QImage read = controllerOfUser()->logoImage();
    EXPECT_EQ(read.isNull(), !c.read.isValid());
    if (c.read.isValid()) {
      EXPECT_EQ(read.size(), c.read);
    }
    // The warning belongs to the refused file only; scaling down while reading is silent.
    EXPECT_EQ(log.count(LogLevel::WARNING, "the logo file is not an image of at most"),
              c.read.isValid() ? 0u : 1u);
  }
}

TEST_F(UserStaticDataControllerTest, aLogoThatCannotBeRecordedIsRemoved) {
  auto controller = controllerOfUser();
  controller->saveLogoFile(sourceFile("first.png", 900));
  const QString first = controller->userContactDetails()->logoFileName();
  // Blocked after the first logo was saved, so the second can be copied but its name can't be
  // recorded.
  blockContactDetailsFile();
  notices.clear();
  LogCapture log;
  controller->saveLogoFile(sourceFile("second.png", 900));
  // Exactly one notice: saveLogoFile calls the save directly, so the notice that onDataChanged
  // shows for failed details does not appear as well.
  EXPECT_EQ(notices, std::vector<Code>{Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE});
  EXPECT_EQ(log.count(LogLevel::ERROR, "could not update filename in contact details json"), 1u);
  // the stored file still names the first logo, which is kept
  EXPECT_EQ(controller->userContactDetails()->logoFileName(), first);
  EXPECT_EQ(logoFiles(), QStringList{first});
}

TEST_F(UserStaticDataControllerTest, deletingTheLogo) {
  auto controller = controllerOfUser();
  controller->saveLogoFile(sourceFile("logo.png", 900));
  const QString name = controller->userContactDetails()->logoFileName();

  // The first attempt has to fail at the save, before the file is deleted; the second, after the
  // block is removed, has to succeed.
  blockContactDetailsFile();
  controller->deleteLogoFile();
  EXPECT_EQ(notices, std::vector<Code>{Code::FAILED_TO_SAVE_PDF_CUSTOM_USER_DETAILS});
  EXPECT_EQ(controller->userContactDetails()->logoFileName(), name);
  EXPECT_EQ(logoFiles(), QStringList{name});

  // The blocking entry is a folder, so it has to be removed as one before "cd.dat" can be written
  // again.
  ASSERT_TRUE(QDir(contactDetailsFile()).removeRecursively());
  notices.clear();
  controller->deleteLogoFile();
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(controller->userContactDetails()->logoFileName().isEmpty());
  EXPECT_TRUE(controller->logoFilePath().isEmpty());
  EXPECT_TRUE(logoFiles().isEmpty());
  // A new controller finds no logo name either, so the deletion was saved and not just applied in
  // memory.
  EXPECT_TRUE(controllerOfUser()->userContactDetails()->empty());
}

TEST_F(UserStaticDataControllerTest, aStoredLogoNameNeverLeavesTheFolder) {
  // One level above the user's folder, exactly where the stored name "../keep.png" would lead if
  // it were simply appended.
  QFile outside(QFileInfo(folder() + "../keep.png").absoluteFilePath());
  // The folder must exist before the next step, because the path to the outside file leads through
  // it.
  ASSERT_TRUE(QDir().mkpath(folder()));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.close();
  const QJsonObject details{{"logoFileName", "../keep.png"}, {"name", kName}};
  writeStored({{"info", QString::fromUtf8(
                            EncryptionUtils::encryptToBase64(QJsonDocument(details).toJson()))}});
  auto controller = controllerOfUser();
  EXPECT_TRUE(controller->logoFilePath().isEmpty());
  // Deleting must forget the unusable name yet leave the file it points to alone.
  controller->deleteLogoFile();
  EXPECT_TRUE(outside.exists());
  EXPECT_TRUE(controller->userContactDetails()->logoFileName().isEmpty());
  // The file lies outside the folder that TearDown clears, so the test removes it itself.
  outside.remove();
}

TEST_F(UserStaticDataControllerTest, settingsAnalyticsTellCustomisedReports) {
  using application::mixpanel::MixpanelEventType;
  using application::mixpanel::MixpanelProperty;
  // Declared before the controller and so destroyed after it, as the controller keeps only a plain
  // pointer to the recorder.
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  // The starting values differ from those expected at the end, so the results checked below must
  // have come from the controller.
  usageEvents.initMixpanelEvent(MixpanelEventType::APP_SETTINGS_CLOSED,
                                {{MixpanelProperty::CUSTOM_PDF, false},
                                 {MixpanelProperty::CUSTOM_PDF_LOGO_FORMAT, QString()},
                                 {MixpanelProperty::CUSTOM_PDF_LOGO_SIZE, 0}});
  auto controller = controllerOfUser();
  // Must come before the logo is saved: a recorder set later would not hear of that change.
  controller->setUsageEvents(&usageEvents);
  controller->saveLogoFile(sourceFile("logo.png", 2048));
  QSignalSpy events(&usageEvents,
                    &application::mixpanel::testing::MixpanelEventRecorder::eventReceived);
  usageEvents.finishMixpanelEvent(MixpanelEventType::APP_SETTINGS_CLOSED);
  ASSERT_EQ(events.count(), 1);
  // The cast relies on the signal's second argument having exactly this map type. If that type
  // changes, this line has to change with it, since the compiler can't check it.
  const auto properties =
      *static_cast<const QMultiMap<QString, QVariant>*>(events[0][1].constData());
  EXPECT_EQ(properties.value("CUSTOM_PDF"), true);
  EXPECT_EQ(properties.value("CUSTOM_PDF_LOGO_FORMAT"), "PNG");
  // The image is stored unscaled, so the recorded size is the 2048 bytes of the source file.
  EXPECT_EQ(properties.value("CUSTOM_PDF_LOGO_SIZE"), helpers::formatDataSize(2048, 1));
}

// The report generator makes its own controller on its worker thread and
// reads the details as soon as the id is set.
TEST_F(UserStaticDataControllerTest, loadsOnAWorkerThread) {
  controllerOfUser()->userContactDetails()->setName(kName);
  // A Qt message handler is a plain function pointer, so the lambda can't capture anything and has
  // to reach the list as a static. It is cleared first because a static outlives one run of the
  // test.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
      });
  std::future<QString> name = std::async(std::launch::async, [this] {
    // Created, used and destroyed on the worker, together with the details object it owns. It gets
    // no notification service, because the fixture's one belongs to the main thread.
    UserStaticDataController controller;
    controller.setAppLocalDataFolder(localFolder());
    // The result is a QString of its own, so it stays valid after the controller is destroyed on
    // return.
    return controller.setUserId(m_userId) ? controller.userContactDetails()->name() : QString();
  });
  const QString loaded = quarn::testing::getWithin(name, "the worker thread's controller");
  // Put back before the checks, so that later tests don't report into this list whatever the
  // outcome.
  qInstallMessageHandler(previous);
  EXPECT_EQ(loaded, kName);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

}  // namespace
