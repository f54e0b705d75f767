/*
 * Loads, edits and saves one user's report contact details and logo. Once the user id and the
 * local data folder are known, in either order, a new details object is created, filled from
 * "cd.dat" and only then connected. An edit then travels through dataChanged to a save and, if
 * that succeeds, to the usage event. The logo methods change the name in the same object and save
 * it themselves, so they can put the old name back when the save fails. Paths are built afresh
 * from the id, the folder and the current logo name on each call.
 */
#include "domain/export/contactdetails/UserStaticDataController.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/JsonTextFiles.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace {

using quarn::log::LogLevel;

const QString kContactDetailsFile = QStringLiteral("cd.dat");
const QString kInfoKey = QStringLiteral("info");
constexpr const char* kLogPrefix = "Static User Data: ";

// The 36-character form only, as the user's folders are named: QUuid also
// reads braces and a UUID at the start of a longer text, and the id becomes
// part of a path.
bool isUuidText(const QString& text) {
  // QUuid is null both for text it can't parse and for the all-zero UUID, so this one test refuses
  // both.
  return application::paths::isIdentifierText(text) && !QUuid(text).isNull();
}

// A name read from "cd.dat" must not reach outside the folder.
bool isBareFileName(const QString& name) {
  // Both separators are refused on every platform, so "..\keep.png" fails even where a backslash
  // is an ordinary character. An empty name fails too, otherwise the folder itself would pass as
  // the logo's path.
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
         !name.contains('\\');
}

// The suffix of the logo copy: the source's own when it names the decoded
// format, else the format's.
QString logoSuffix(const QFileInfo& source, const QByteArray& format) {
  // The source's spelling is kept: "photo.JPG" holding a JPEG gives "JPG", while "disguised.jpg"
  // holding a PNG gives "png".
  const QString suffix = source.suffix();
  const QString lower = suffix.toLower();
  if (format == "png") return lower == "png" ? suffix : QStringLiteral("png");
  // Whatever is not "png" is taken for JPEG here, so callers must have passed the format through
  // isLogoFormat first.
  return lower == "jpg" || lower == "jpeg" ? suffix : QStringLiteral("jpg");
}

// QImageReader reports JPEG as "jpeg" whatever the file's suffix, so "jpg" needs no case of its
// own.
bool isLogoFormat(const QByteArray& format) { return format == "jpeg" || format == "png"; }

bool withinLogoPixelBound(QSize size) {
  // isEmpty() also catches the invalid QSize(-1, -1), whose product of 1 would pass the bound. The
  // product is taken in 64 bits: 65496 x 65496 is 4289726016, more than an int holds.
  return !size.isEmpty() &&
         qint64(size.width()) * size.height() <= UserStaticDataController::kLogoMaxSourcePixels;
}

// Decodes the image of `reader`, whose header gave `size`, scaled to fit
// kLogoStoredMaxSidePx when it is larger (JPEG then decodes at a reduced scale).
QImage readWithinStoredSize(QImageReader& reader, QSize size) {
  constexpr int kSide = UserStaticDataController::kLogoStoredMaxSidePx;
  // The scaled size must be set before read(). 3000 x 1500 becomes 1024 x 512; a strip of 5000 x 2
  // would become 1024 x 0, so each side is raised to at least 1.
  if (std::max(size.width(), size.height()) > kSide)
    reader.setScaledSize(size.scaled(kSide, kSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
  return reader.read();
}

// Writes `image` whole or not at all.
bool writeImage(const QImage& image, const QByteArray& format, const QString& path) {
  // QSaveFile writes to a temporary file and puts it in place on commit(). A failed write skips
  // the commit, and the destructor then drops the temporary file, so `path` never holds half an
  // image.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, format);
  if (format == "jpeg") writer.setQuality(90);
  return writer.write(image) && file.commit();
}

}  // namespace

UserStaticDataController::UserStaticDataController(QObject* parent) : QObject(parent) {}

bool UserStaticDataController::setUserId(const QString& userId) {
  if (!isUuidText(userId)) {
    // At most 64 characters of the refused text are logged; a UUID of 36 fits whole.
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix
                               << "can't set invalid user id: " << userId.left(64).toStdString();
    return false;
  }
  // Setting the same id again succeeds without a reload, so pointers to the current details object
  // stay good.
  if (userId != m_userId) {
    m_userId = userId;
    // Sent before the load: a slot connected directly to it still finds the previous details, or
    // null. userContactDetailsChanged tells when the new ones are in place.
    emit userIdChanged();
    loadWhenComplete();
  }
  return true;
}

void UserStaticDataController::setAppLocalDataFolder(const QString& folder) {
  if (folder == m_appLocalDataFolder) return;
  m_appLocalDataFolder = folder;
  emit appLocalDataFolderChanged();
  loadWhenComplete();
}

void UserStaticDataController::loadWhenComplete() {
  // Both setters end here, and the one called second starts the load.
  if (!m_userId.isEmpty() && !m_appLocalDataFolder.isEmpty()) initUserContactDetails();
}

void UserStaticDataController::setNotices(NotificationService* notices) {
  if (notices == m_notices) return;
  m_notices = notices;
  emit noticesChanged();
}

void UserStaticDataController::setUsageEvents(
    application::mixpanel::MixpanelRecorder* usageEvents) {
  // Setting a recorder records nothing by itself; values reach it with the next change of the
  // details or the logo.
  if (usageEvents == m_usageEvents) return;
  m_usageEvents = usageEvents;
  emit usageEventsChanged();
}

void UserStaticDataController::showNotice(notification::Type type, notification::Code code) {
  if (m_notices) m_notices->showNotification(type, code);
}

void UserStaticDataController::showNotice(const NotificationData& notice) {
  if (m_notices) m_notices->show(notice);
}

QString UserStaticDataController::folder() const {
  // Callers append a file name directly to this path, so it has to end with a separator.
  return application::paths::userStaticDataFolder(m_userId, m_appLocalDataFolder);
}

QString UserStaticDataController::logoLocalPath() const {
  // Reading, deleting and reporting the logo go through this check, so a stored name such as
  // "../keep.png" gives no path to open or delete.
  if (m_details == nullptr || !isBareFileName(m_details->logoFileName())) return {};
  return folder() + m_details->logoFileName();
}

QString UserStaticDataController::logoFilePath() const {
  const QString path = logoLocalPath();
  // The file is looked up on each call, but a file that disappears by other means emits no signal,
  // so a QML binding keeps the old URL until logoFilePathChanged.
  if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
  return fileService::pathToUrl(path).toString();
}

void UserStaticDataController::initUserContactDetails() {
  // deleteLater keeps the old object alive until control returns to the event loop, so code still
  // running on it does not lose it.
  if (m_details != nullptr) m_details->deleteLater();
  m_details = new UserContactDetails(this);

  const QString path = folder() + kContactDetailsFile;
  if (QFileInfo::exists(path)) {
    const QJsonObject stored = fileService::readJson(path).object();
    // A missing "info" or one that is not a string, such as 42, becomes empty text here and leaves
    // the new object's fields empty.
    const QByteArray info = stored.value(kInfoKey).toString().toUtf8();
    if (!info.isEmpty()) {
      // an envelope that fails its checks decrypts to nothing, and nothing
      // parses to an empty object
      m_details->fromJson(
          QJsonDocument::fromJson(EncryptionUtils::decryptFromBase64(info)).object());
    }
  }

  // Connected after the load, so filling the fields can't start a save. The direct connection
  // makes a setter return only after the file has been written or the failure shown.
  connect(m_details, &UserContactDetails::dataChanged, this,
          &UserStaticDataController::onDataChanged, Qt::DirectConnection);
  // This slot does not save: saveLogoFile and deleteLogoFile do that after changing the name. It
  // runs again when they put a name back.
  connect(m_details, &UserContactDetails::logoFileNameChanged, this, [this] {
    emit logoFilePathChanged();
    updateAnalytics();
  });
  emit userContactDetailsChanged();
  // The new object can name another logo, so the path has to be read again as well.
  emit logoFilePathChanged();
}

bool UserStaticDataController::saveContactDetails() {
  if (m_details == nullptr) return false;
  // The whole object is written each time, the logo name included, so a save also stores what an
  // earlier failed one left out.
  const QByteArray plain = QJsonDocument(m_details->toJson()).toJson();
  const QJsonObject stored{{kInfoKey, QString::fromUtf8(EncryptionUtils::encryptToBase64(plain))}};
  const bool saved = fileService::ensureFolderExists(folder()) &&
                     fileService::writeJson(folder() + kContactDetailsFile,
                                            QJsonDocument(stored)) == application::Result::SUCCESS;
  if (!saved) {
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix
                               << "Unable to save user contact details data in static data. ";
  }
  return saved;
}

void UserStaticDataController::onDataChanged() {
  // After a failed save the input stays in the object and the usage event is left alone; the next
  // edit tries again with every field.
  if (!saveContactDetails()) {
    showNotice(notification::Type::ERROR,
               notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_USER_DETAILS);
    return;
  }
  updateAnalytics();
}

void UserStaticDataController::saveLogoFile(const QUrl& userFilePath) {
  if (m_details == nullptr) return;
  // toLocalFile() gives an empty path for a URL that is not a file, so such a URL ends silently on
  // the next line, as a folder does.
  const QFileInfo source(userFilePath.toLocalFile());
  if (!source.isFile()) return;

  QImageReader reader(source.filePath());
  const QByteArray format = reader.format();
  // For a refused format the size stays invalid, which skips the pixel check and leads to the null
  // image below.
  const QSize size = isLogoFormat(format) ? reader.size() : QSize();
  // 8000 x 5000 is exactly 40000000 pixels and passes; 20000 x 20000 is refused from its header
  // alone.
  if (size.isValid() && !withinLogoPixelBound(size)) {
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Unable to save user logo file in static data. "
                               << "The image of " << size.width() << " x " << size.height()
                               << " pixels has more than " << kLogoMaxSourcePixels << " pixels.";
    if (!m_notices) return;
    // The composed notice keeps its type and code; only its message is replaced by one with the
    // actual numbers.
    NotificationData notice = m_notices->composeNotification(
        notification::Type::ERROR, notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE, 0);
    notice.message = tr("The image has %1 x %2 pixels; a logo can have at most %3 million "
                        "pixels. Please choose a smaller image.")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(kLogoMaxSourcePixels / 1000000);
    showNotice(notice);
    return;
  }
  const QImage image = size.isValid() ? readWithinStoredSize(reader, size) : QImage();
  // A refused format, an unreadable header and a failed decode all end here.
  if (image.isNull()) {
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Unable to save user logo file in static data. "
                               << "The file is not a JPEG or PNG image.";
    showNotice(notification::Type::ERROR, notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE);
    return;
  }

  // Decoded and header sizes differ only after scaling: 1024 x 300 is copied as it is, 3000 x 1500
  // is encoded anew as 1024 x 512. The copy is made before the details name it, so "cd.dat" still
  // refers to the old logo if this fails.
  const QString newName = fileService::buildUserCustomtLogoFileName(logoSuffix(source, format));
  const QString target = folder() + newName;
  // An image that needed no scaling is kept byte for byte.
  const bool copied =
      fileService::ensureFolderExists(folder()) &&
      (image.size() == size
           ? fileService::copyFileOrFolder(source.filePath(), target,
                                           fileService::ExistingFileHandling::OVERWRITE,
                                           {}) == application::Result::SUCCESS
           : writeImage(image, format, target));
  if (!copied) {
    QUARN_LOG(LogLevel::ERROR) << kLogPrefix << "Unable to save user logo file in static data. ";
    showNotice(notification::Type::ERROR, notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE);
    return;
  }

  // Path and name are taken before the name changes, because logoLocalPath() works from the
  // current one. The path can be empty while the name is not, so the name is kept for the undo.
  const QString replacedPath = logoLocalPath();
  const QString replacedName = m_details->logoFileName();
  m_details->setLogoFileName(newName);
  if (!saveContactDetails()) {
    QUARN_LOG(LogLevel::ERROR)
        << kLogPrefix
        << "could not update filename in contact details json when saving new logo file.";
    // Without this the new copy would stay behind with nothing naming it.
    fileService::deleteFile(target);
    // "cd.dat" still names the logo it had
    m_details->setLogoFileName(replacedName);
    showNotice(notification::Type::ERROR, notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE);
    return;
  }
  // This measures the chosen file, not the stored copy, so a big photo warns even when its copy
  // was scaled down. Exactly 1024000 bytes does not warn.
  if (source.size() > kLogoSizeWarningBytes) {
    showNotice(notification::Type::WARNING, notification::Code::WARN_PDF_CUSTOM_LOGO_FILE_SIZE);
  }
  // The old file goes last, when "cd.dat" no longer names it. The comparison with `target`
  // protects the new copy should both have the same name. A failed deletion is only logged, as the
  // new logo is already in place.
  if (!replacedPath.isEmpty() && replacedPath != target && !fileService::deleteFile(replacedPath)) {
    QUARN_LOG(LogLevel::WARNING)
        << kLogPrefix << "failed to delete custom pdf logo file, file can be manually deleted: "
        << replacedPath.toStdString();
  }
}

QImage UserStaticDataController::logoImage() const {
  const QString path = logoLocalPath();
  if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
  QImageReader reader(path);
  const QSize size = reader.size();
  // An unreadable header gives an invalid size and ends here too, before anything is decoded.
  if (!withinLogoPixelBound(size)) {
    QUARN_LOG(LogLevel::WARNING) << kLogPrefix << "the logo file is not an image of at most "
                                 << kLogoMaxSourcePixels << " pixels: " << path.toStdString();
    return {};
  }
  return readWithinStoredSize(reader, size);
}

void UserStaticDataController::deleteLogoFile() {
  if (m_details == nullptr) return;
  // Taken before the name is cleared, since no path can be derived afterwards.
  const QString path = logoLocalPath();
  const QString name = m_details->logoFileName();
  m_details->setLogoFileName({});
  // The file is deleted only after this save, so a failure leaves the stored name and its file
  // together.
  if (!saveContactDetails()) {
    showNotice(notification::Type::ERROR,
               notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_USER_DETAILS);
    m_details->setLogoFileName(name);
    return;
  }
  // The path is empty without a logo or for a name that is not bare; the name is then forgotten
  // and no file is touched.
  if (!path.isEmpty() && !fileService::deleteFile(path)) {
    QUARN_LOG(LogLevel::WARNING)
        << kLogPrefix << "failed to delete custom pdf logo file, file can be manually deleted: "
        << path.toStdString();
  }
}

void UserStaticDataController::updateAnalytics() {
  if (m_usageEvents == nullptr) return;
  using application::mixpanel::MixpanelEventType;
  using application::mixpanel::MixpanelProperty;
  using application::mixpanel::ValueSetMethod;
  // empty() counts the logo name too, so a logo without any contact text already sets this to
  // true.
  m_usageEvents->updateMixpanelEvent(MixpanelEventType::APP_SETTINGS_CLOSED,
                                     MixpanelProperty::CUSTOM_PDF, !m_details->empty(),
                                     ValueSetMethod::SET);
  const QFileInfo logo(logoLocalPath());
  if (logoLocalPath().isEmpty() || !logo.isFile()) return;
  m_usageEvents->updateMixpanelEvent(MixpanelEventType::APP_SETTINGS_CLOSED,
                                     MixpanelProperty::CUSTOM_PDF_LOGO_FORMAT,
                                     logo.suffix().toUpper(), ValueSetMethod::SET);
  // The size is that of the stored copy, after any scaling, not of the file the user chose.
  m_usageEvents->updateMixpanelEvent(MixpanelEventType::APP_SETTINGS_CLOSED,
                                     MixpanelProperty::CUSTOM_PDF_LOGO_SIZE,
                                     helpers::formatDataSize(logo.size(), 1), ValueSetMethod::SET);
}
