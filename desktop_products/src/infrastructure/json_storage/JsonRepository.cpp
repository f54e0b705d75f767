/*
 * Loads one record file into memory on first use and writes it back whole after changes. A load
 * runs from `readRecords` through the parallel `decodeElement` to the derived class's
 * `cacheRecords`, and then fills `m_elements`. A change passes `acceptsChanges`, alters the caches
 * under `m_mutex` and ends in `changed`, whose background pass writes a copy of `m_elements` and
 * hands the same bytes to the backup. If the file does not parse, the backup is tried, and after
 * that `setAside` clears the way for an empty start.
 */
#include "infrastructure/json_storage/JsonRepository.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Common/utils/Log.h"
#include "domain/storage/ValueConversions.h"
#include "infrastructure/json_storage/detail/DurableFile.h"
#include "infrastructure/json_storage/detail/SetAsideJournal.h"

namespace json_storage {
namespace {

using quarn::log::LogLevel;

// Elements follow the order of the hash, so their order in the file may change from one write to
// the next. The member name is made from the record's id, not from the name that was read.
QByteArray fileText(const QHash<QUuid, QByteArray>& elementTexts) {
  QJsonArray elements;
  for (auto it = elementTexts.constBegin(); it != elementTexts.constEnd(); ++it) {
    elements.append(QJsonObject{{helpers::toString(it.key()), QString::fromUtf8(it.value())}});
  }
  return QJsonDocument(elements).toJson();
}

}  // namespace

JsonRepositoryBase::JsonRepositoryBase(const QString& folder, const QString& fileName,
                                       const BufferEncryptor* encoder,
                                       detail::WriteErrorLog* errors)
    : m_path(folder + "/" + fileName),
      m_encoder(encoder),
      m_errors(errors),
      m_writer([this] { return writePass(); }) {
  for (const QString& removed : detail::removeStaleTemporaries(m_path)) {
    QUARN_LOG(LogLevel::NOTICE) << "JsonRepository: removed the unfinished temporary file "
                                << removed.toStdString();
  }
  // An empty file is a store type without records; creating it loses nothing.
  // Owner-only from the start, as every write of it leaves it.
  const int fd = ::open(QFile::encodeName(m_path).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // O_EXCL makes the call fail with EEXIST for an existing file, which is the normal case: its
  // contents stay untouched and nothing is logged.
  if (fd >= 0) {
    ::close(fd);
  } else if (errno != EEXIST) {
    QUARN_LOG(LogLevel::ERROR) << "JsonRepository: cannot open source " << m_path.toStdString();
  }
  // `writePass` uses `m_backup`, so it has to exist before the first write is scheduled.
  m_backup = std::make_unique<BackupService>(m_path);
}

// The last pass may still hand contents to `m_backup`, which is destroyed only after this body and
// then writes what it was given.
JsonRepositoryBase::~JsonRepositoryBase() { m_writer.finish(); }

bool JsonRepositoryBase::ensureLoaded() {
  if (m_state == State::LOADED) return true;
  if (m_state == State::REFUSING) return false;
  const std::optional<QJsonArray> array = readRecords();
  // The state stays UNLOADED unless `setAside` made it REFUSING, so the next operation reads the
  // file again.
  if (!array) return false;
  // Sized in advance so that each thread fills its own range of slots and no lock is needed.
  std::vector<Element> elements(static_cast<std::size_t>(array->size()));
  detail::parallelFor(elements.size(), [&](std::size_t begin, std::size_t end) {
    const QJsonArray own = *array;  // one instance per thread
    for (std::size_t i = begin; i < end; ++i) {
      elements[i] = decodeElement(own.at(static_cast<int>(i)));
    }
  });
  // Must come before the loop below, which moves the texts out of `elements`. The ids stand at the
  // same indexes as their elements.
  const std::vector<QUuid> ids = cacheRecords(elements);
  // In file order, so that the lines follow the file and a later element of
  // an id replaces an earlier one.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    Element& element = elements[i];
    if (!element.hasMember) {
      QUARN_LOG(LogLevel::WARNING) << "JsonRepository: no keys present in the json object!";
    } else if (element.record.isEmpty()) {
      // An element skipped here or above is not in `m_elements`, so the next write of the file no
      // longer contains it.
      QUARN_LOG(LogLevel::WARNING) << "JsonRepository: could not unserialize object "
                                   << element.member.toStdString();
    } else {
      m_elements.insert(ids[i], std::move(element.text));
    }
  }
  m_state = State::LOADED;
  return true;
}

// An array, even an empty one, means that the load may go on; no value means that the file must
// not be written over.
std::optional<QJsonArray> JsonRepositoryBase::readRecords() {
  QByteArray bytes;
  QString error;
  // A file that cannot be read at all is not replaced from the backup, as its contents may still
  // be good.
  if (!detail::readWholeFile(m_path, &bytes, &error)) {
    QUARN_LOG(LogLevel::ERROR) << "JsonRepository: cannot open source " << m_path.toStdString()
                               << ": " << error.toStdString();
    return std::nullopt;
  }
  QJsonParseError parse{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
  if (parse.error == QJsonParseError::NoError && document.isArray()) return document.array();
  // Zero bytes do not parse, so a newly created file gets here. The backup must be empty too: an
  // empty file beside a filled backup has lost its records and is restored below.
  if (bytes.isEmpty() && m_backup->isEmpty()) return QJsonArray();  // never written yet

  // "{}" parses too, but holds no records.
  const std::string reason = parse.error != QJsonParseError::NoError
                                 ? parse.errorString().toStdString()
                                 : std::string("the document is not an array");
  if (m_backup->isEmpty()) {
    QUARN_LOG(LogLevel::CRITICAL) << "JsonRepository: file " << m_path.toStdString()
                                  << " is corrupted! Error message: " << reason
                                  << ". The backup is empty.";
    return setAside() ? std::optional<QJsonArray>(QJsonArray()) : std::nullopt;
  }
  QUARN_LOG(LogLevel::CRITICAL) << "JsonRepository: file " << m_path.toStdString()
                                << " is corrupted! Error message: " << reason
                                << ".Going to restore from the backup.";
  // Has to start empty, because `restore` reads the backup file only into an empty array.
  QByteArray restored;
  switch (m_backup->restore(m_path, &restored)) {
    case BackupService::RestoreResult::RESTORED:
      // `restore` has already checked that these bytes are a JSON array.
      return QJsonDocument::fromJson(restored).array();
    case BackupService::RestoreResult::WRITE_FAILED:
      // The file is unchanged; the next operation tries again.
      QUARN_LOG(LogLevel::CRITICAL) << "JsonRepository: could not restore!";
      // The state remains UNLOADED, which is what allows the new attempt.
      return std::nullopt;
    case BackupService::RestoreResult::UNUSABLE:
      QUARN_LOG(LogLevel::CRITICAL) << "JsonRepository: could not restore! The backup "
                                    << m_backup->generateBackupFileName().toStdString()
                                    << " is not a record array either.";
      break;
  }
  return setAside() ? std::optional<QJsonArray>(QJsonArray()) : std::nullopt;
}

bool JsonRepositoryBase::setAside() {
  // One stamp serves both the file and its backup, so the two moved files can be matched by name.
  const QString stamp = QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'");
  const QString moved = detail::moveAside(m_path, stamp);
  if (moved.isEmpty()) {
    QUARN_LOG(LogLevel::CRITICAL) << "JsonRepository: could not move the unreadable file "
                                  << m_path.toStdString() << " aside; its records cannot be "
                                  << "changed until the storage is opened again";
    // Nothing sets this state back, so it lasts as long as this object does.
    m_state = State::REFUSING;
    return false;
  }
  QUARN_LOG(LogLevel::CRITICAL) << "JsonRepository: moved the unreadable file "
                                << m_path.toStdString() << " to " << moved.toStdString();
  QStringList setAside{moved};
  // An unusable backup goes too: it would be tried again at every opening,
  // and the first write of the fresh file replaces it.
  const QString backup = m_backup->setAside(stamp);
  if (!backup.isEmpty()) {
    QUARN_LOG(LogLevel::CRITICAL) << "JsonRepository: moved the unusable backup to "
                                  << backup.toStdString();
    setAside << backup;
  }
  // Noted after both moves, so that one entry names every file that was moved.
  detail::noteSetAside(QFileInfo(m_path).absolutePath(), setAside);
  // Nothing is left to write over: the type starts afresh, without records.
  QUARN_LOG(LogLevel::CRITICAL) << "JsonRepository: " << m_path.toStdString()
                                << " starts without records";
  return true;
}

// Runs on several threads at once, so it only reads `m_encoder` and changes no member.
JsonRepositoryBase::Element JsonRepositoryBase::decodeElement(const QJsonValue& value) const {
  Element element;
  const QJsonObject wrapper = value.toObject();  // anything but an object counts as empty
  if (wrapper.isEmpty()) return element;
  // Only the first member counts; any others in the same object are ignored.
  const auto first = wrapper.constBegin();
  element.hasMember = true;
  element.member = first.key();
  // A value that is not a string gives an empty text, which then decodes to an empty record.
  element.text = first.value().toString().toUtf8();
  element.text.squeeze();  // the conversion leaves room for three bytes a character
  // The parse error is not asked for: a failed parse gives an empty object, and `ensureLoaded`
  // takes that as not decoded.
  element.record = QJsonDocument::fromJson(m_encoder->decrypt(element.text)).object();
  return element;
}

QByteArray JsonRepositoryBase::elementText(const QJsonObject& record) const {
  QByteArray text = m_encoder->encrypt(QJsonDocument(record).toJson());
  text.squeeze();  // kept for as long as the record is stored
  return text;
}

bool JsonRepositoryBase::acceptsChanges(const char* operation) {
  if (ensureLoaded()) return true;
  const QString message = "JsonRepository: " + m_path + " could not be read; the " + operation +
                          " is refused so that its records are not written over";
  QUARN_LOG(LogLevel::ERROR) << message.toStdString();
  recordError(message);
  return false;
}

bool JsonRepositoryBase::changed() {
  // Read before scheduling, so the answer is about an earlier write. Read afterwards, it could
  // come from either the earlier write or the new one.
  const bool lastWriteFailed = m_lastWriteFailed.load();
  m_writer.schedule();
  return !lastWriteFailed;
}

bool JsonRepositoryBase::writePass() {
  QHash<QUuid, QByteArray> elementTexts;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Assigning a QHash only shares its data. Without the detach, a save during the pass would
    // have to make the copy itself.
    elementTexts = m_elements;
    elementTexts.detach();  // the copy is taken whole before saves go on
  }
  const QByteArray contents = fileText(elementTexts);
  const detail::WriteOutcome outcome = detail::writeFileDurably(m_path, contents);
  // Atomic because `changed` reads it without holding `m_mutex`.
  m_lastWriteFailed = !outcome.ok;
  if (!outcome.ok) {
    // When the sizes agree, something other than a short write went wrong, and `outcome.error` in
    // the message below tells what.
    if (outcome.written != contents.size()) {
      QUARN_LOG(LogLevel::ERROR) << "JsonRepository: file written size <> buffer size! Buffer size: "
                                 << contents.size() << ";written size: " << outcome.written;
    }
    const QString message = "JsonRepository: could not write " + m_path + ": " + outcome.error;
    QUARN_LOG(LogLevel::ERROR) << message.toStdString();
    recordError(message);
    return false;
  }
  // Only contents that reached the disk whole become the backup.
  m_backup->backup(contents);
  return true;
}

void JsonRepositoryBase::recordError(const QString& message) {
  // The error log is optional; without one the message is only in the general log.
  if (m_errors) m_errors->record(message);
}

}  // namespace json_storage
