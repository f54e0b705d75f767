/*
 * Supplies the key and integrity constant that protect stored settings, and makes them when there
 * are none. A request first looks in a per-path cache; otherwise the desktop keyring is tried,
 * then a key file private to the user, then a newly made pair is stored in one of the two. If
 * nothing can be stored, the pair lasts for this process only. A cached key from a file is used
 * only while the file on disk is still the one that was read. One mutex covers the cache and the
 * loading.
 */
#include "domain/common/utils/ProtectorKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <botan/auto_rng.h>
#include <botan/hex.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Common/utils/Log.h"
#include "domain/common/utils/detail/Keyring.h"

namespace protector {
namespace {

using quarn::log::LogLevel;

constexpr std::size_t kKeyBytes = 32;
// Each secret is 32 bytes written as 64 digits. With a newline after each, the file has exactly 2
// * 65 = 130 bytes.
constexpr std::size_t kHexDigits = 64;
// Two lines of 64 digits each.
constexpr std::size_t kFileBytes = 2 * (kHexDigits + 1);
const char* const kKeyringKey = "settings-protector";

// What tells a replaced or removed key file from the one that was loaded.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};  // also moves with the owner and the mode
  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed);
  }
  static bool same(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
  }
};

FileIdentity identityOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// Looks at the path itself without following a link, as the reader does. A missing file gives no
// identity, which differs from a stored one and so leads to a new load.
std::optional<FileIdentity> identityOfPath(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return identityOf(status);
}

// Lower-case digits are refused. The constant enters the digest as text, so the same number in
// another case would give other digests.
bool isUpperHex(const std::string& text) {
  return text.size() == kHexDigits &&
         text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

std::string toText(const Secrets& secrets) {
  return Botan::hex_encode(secrets.key, true) + '\n' + secrets.integrityConstant + '\n';
}

// The reverse of toText, with fixed positions: key at 0 to 63, newline at 64, constant at 65 to
// 128, newline at 129. A file edited so that it lost its last newline is refused.
std::optional<Secrets> fromText(const std::string& text) {
  if (text.size() != kFileBytes || text[kHexDigits] != '\n' || text.back() != '\n') {
    return std::nullopt;
  }
  const std::string key = text.substr(0, kHexDigits);
  const std::string constant = text.substr(kHexDigits + 1, kHexDigits);
  if (!isUpperHex(key) || !isUpperHex(constant)) return std::nullopt;
  return Secrets{Botan::hex_decode_locked(key), constant};
}

// MISSING lets a new key be made without an error line; REFUSED means something is in the way that
// must be removed first.
enum class FileState { MISSING, VALID, REFUSED };

struct FileRead {
  FileState state = FileState::MISSING;
  Secrets secrets;
  FileIdentity identity;
  std::string reason;  // why a file is refused
};

FileRead readKeyFile(const std::string& path) {
  FileRead result;
  // With O_NOFOLLOW a link as the last part of the path fails with ELOOP. Only ENOENT counts as
  // missing; other errors refuse the file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return result;
    result.state = FileState::REFUSED;
    result.reason = errno == ELOOP ? "is a link" : std::string("cannot be read: ") + std::strerror(errno);
    return result;
  }
  struct stat status {};
  // Refused until proven otherwise: the state changes only after the last check has passed.
  result.state = FileState::REFUSED;
  // Asks the open descriptor, not the path, so the checks and the read concern the same file even
  // if the path is replaced in between.
  if (::fstat(fd, &status) != 0) {
    result.reason = std::string("cannot be read: ") + std::strerror(errno);
  } else if (!S_ISREG(status.st_mode)) {
    result.reason = "is not a regular file";
  } else if (status.st_uid != ::geteuid()) {
    result.reason = "is not owned by this user";
  } else if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    result.reason = "is open to other users";
  } else {
    // One byte more than a valid file holds, so a longer file shows as 131 bytes and fails the
    // size check without being read in full.
    Botan::secure_vector<char> text(kFileBytes + 1);
    const ssize_t got = ::read(fd, text.data(), text.size());
    const std::optional<Secrets> secrets =
        got > 0 ? fromText(std::string(text.data(), static_cast<std::size_t>(got))) : std::nullopt;
    if (secrets) {
      result.state = FileState::VALID;
      result.secrets = *secrets;
      result.identity = identityOf(status);
    } else {
      result.reason = "does not hold a key";
    }
  }
  ::close(fd);
  return result;
}

enum class CreateState { CREATED, EXISTS, FAILED };

CreateState createKeyFile(const std::string& path, const Secrets& secrets, FileIdentity& identity,
                          std::string& error) {
  // The result is not looked at, because a folder that could not be made shows up as a failure of
  // the open below.
  QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
  // Never written over: a file made meanwhile by another process is read.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return CreateState::EXISTS;
    error = std::strerror(errno);
    return CreateState::FAILED;
  }
  const std::string text = toText(secrets);
  struct stat status {};
  // The identity is taken after the data has been written and flushed, so that it holds the final
  // size and times. Taken earlier, it would not match the file at the next lookup and would cause
  // a reload.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                       ::fsync(fd) == 0 && ::fstat(fd, &status) == 0;
  if (!written) error = std::strerror(errno);
  ::close(fd);
  // A file left half written would be found and refused at the next load, so it is removed.
  if (!written) {
    ::unlink(path.c_str());
    return CreateState::FAILED;
  }
  identity = identityOf(status);
  return CreateState::CREATED;
}

QString keyringService() {
  return QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName();
}

struct Loaded {
  std::shared_ptr<const Secrets> secrets;
  std::optional<FileIdentity> file;  // empty for a key of the keyring or of this process only
};

// The result carries no file identity, so currentSecrets() keeps this pair for the path until the
// process ends and does not try the file again.
Loaded processOnlyKey(const std::string& why) {
  QUARN_LOG(LogLevel::ERROR) << "Settings protector: " << why
                             << "; values protected in this run will not be readable after it.";
  return {std::make_shared<const Secrets>(makeSecrets()), std::nullopt};
}

// Order of preference: a valid keyring entry, a valid key file, then a new pair. The new pair goes
// to the keyring if that accepts it and to the file otherwise. An invalid keyring entry does not
// end the search; the file is still tried.
Loaded load(const std::string& path, bool useKeyring) {
  const QString service = keyringService();
  if (useKeyring) {
    if (const std::optional<QByteArray> stored = detail::readSecret(service, kKeyringKey)) {
      if (std::optional<Secrets> secrets = fromText(stored->toStdString())) {
        return {std::make_shared<const Secrets>(std::move(*secrets)), std::nullopt};
      }
      QUARN_LOG(LogLevel::ERROR) << "Settings protector: the key in the desktop keyring is not "
                                    "valid; a new key is made.";
    }
  }
  if (path.empty()) {
    return processOnlyKey("the application-local data location cannot be determined");
  }
  // The second round is for a lost race: this process finds no file, another creates it, and
  // creation here reports EXISTS. The next round then reads the other's key, so both use the same
  // one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const FileRead read = readKeyFile(path);
    if (read.state == FileState::VALID) {
      return {std::make_shared<const Secrets>(read.secrets), read.identity};
    }
    if (read.state == FileState::REFUSED) {
      QUARN_LOG(LogLevel::ERROR) << "Settings protector: the key file " << path << " "
                                 << read.reason << " and is not used; a new key is made.";
      // The refused file has to go first, since creation is exclusive and would otherwise report
      // EXISTS.
      if (::unlink(path.c_str()) != 0) {
        return processOnlyKey("the key file " + path + " cannot be replaced: " + std::strerror(errno));
      }
    }
    auto secrets = std::make_shared<const Secrets>(makeSecrets());
    if (useKeyring && detail::writeSecret(service, kKeyringKey, QByteArray::fromStdString(toText(*secrets)))) {
      return {secrets, std::nullopt};
    }
    FileIdentity identity;
    std::string error;
    switch (createKeyFile(path, *secrets, identity, error)) {
      case CreateState::CREATED:
        return {secrets, identity};
      case CreateState::EXISTS:
        // Continues the for loop, not the switch; the pair made in this round is dropped.
        continue;  // another process made it first
      case CreateState::FAILED:
        return processOnlyKey("the key file " + path + " cannot be made: " + error);
    }
  }
  // Reached when creation reported EXISTS in both rounds, so the file came and went between the
  // steps.
  return processOnlyKey("the key file " + path + " keeps changing");
}

}  // namespace

QString keyFilePath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/settings-protector.key");
}

Secrets makeSecrets() {
  Botan::AutoSeeded_RNG rng;
  Secrets secrets;
  secrets.key = rng.random_vec(kKeyBytes);
  // 32 random bytes give 64 upper-case digits, the form that fromText demands when the pair is
  // read back.
  secrets.integrityConstant = Botan::hex_encode(rng.random_vec(kHexDigits / 2), true);
  return secrets;
}

std::shared_ptr<const Secrets> currentSecrets() {
  static std::mutex mutex;
  // By key file path. Never destroyed: the secrets live in Botan's locked
  // memory pool, which is torn down before the objects of this file.
  static auto& loaded = *new std::map<std::string, Loaded>;
  // Worked out on each call, because the location depends on the organisation and application
  // names. If they change, another cache entry is used.
  const std::string path = keyFilePath().toStdString();
  // Held during loading too, so two threads asking at once cannot each make a key.
  std::lock_guard<std::mutex> lock(mutex);
  const auto found = loaded.find(path);
  // An entry without a file identity is reused as it is. One with an identity costs an lstat per
  // call and is loaded again if the file was removed, replaced or given another mode.
  if (found != loaded.end() &&
      (!found->second.file || identityOfPath(path) == found->second.file)) {
    return found->second.secrets;
  }
  Loaded fresh = load(path, detail::secretServiceRuns());
  // Copied before fresh is moved from. Callers that still hold the previous pair keep it alive
  // through their own pointer when the entry is replaced.
  std::shared_ptr<const Secrets> secrets = fresh.secrets;
  loaded[path] = std::move(fresh);
  return secrets;
}

}  // namespace protector
