#include "domain/login/helpers/CommandLineOptionsHelper.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Common/utils/Log.h"

using quarn::log::LogLevel;

namespace login::helpers {
namespace {

const QString kUsername = QStringLiteral("login::username");
const QString kPassword = QStringLiteral("login::password");
const QString kPasswordFile = QStringLiteral("login::password-file");
// A password line is short; more is not a password file.
constexpr qint64 kMaxPasswordFileBytes = 4096;

QCommandLineOption hiddenOption(const QString& name, const QString& description) {
  QCommandLineOption option(name, description, name, QString());
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

void refuse(const QString& path, const std::string& reason) {
  QUARN_LOG(LogLevel::ERROR) << "CommandLineOptionsHelper: password file " << path.toStdString()
                             << " refused: " << reason;
}

}  // namespace

QVector<CommandLineOptionsHelper::OptionHandler> CommandLineOptionsHelper::getCommandLineOptions() {
  QVector<OptionHandler> options;
  options.append({hiddenOption(kUsername, QStringLiteral("Authentication username")),
                  [this](const QStringList& values) {
                    if (values.isEmpty()) return;
                    m_username = values.first();
                    QUARN_LOG(LogLevel::INFO) << "set username: " << m_username.toStdString();
                  }});
  options.append({hiddenOption(kPassword, QStringLiteral("Authentication password")),
                  [this](const QStringList& values) {
                    if (values.isEmpty()) return;
                    m_password = values.first();
                    QUARN_LOG(LogLevel::WARNING)
                        << "CommandLineOptionsHelper: a password given on the command line is "
                           "visible to other users of this computer; use "
                        << kPasswordFile.toStdString() << " instead.";
                  }});
  options.append({hiddenOption(kPasswordFile, QStringLiteral("File holding the password")),
                  [this](const QStringList& values) {
                    if (values.isEmpty()) return;
                    const QString password = readPasswordFile(values.first());
                    if (!password.isEmpty()) m_password = password;
                  }});
  return options;
}

bool CommandLineOptionsHelper::commandLineAutoLoginPossible() const {
  return !m_username.isEmpty() && !m_password.isEmpty();
}

void CommandLineOptionsHelper::clearPassword() { m_password.clear(); }

QStringList CommandLineOptionsHelper::maskedArguments(const QStringList& arguments) {
  QStringList masked = arguments;
  const QString mask = QStringLiteral("***");
  for (int i = 0; i < masked.size(); ++i) {
    QString argument = masked.at(i);
    while (argument.startsWith('-')) argument.remove(0, 1);
    if (argument == kPassword) {
      if (i + 1 < masked.size()) masked[++i] = mask;
    } else if (argument.startsWith(kPassword + '=')) {
      masked[i] = masked.at(i).left(masked.at(i).indexOf('=') + 1) + mask;
    }
  }
  return masked;
}

QString CommandLineOptionsHelper::readPasswordFile(const QString& path) {
  // Opened first and examined through the descriptor, so that the file read
  // is the file checked.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    refuse(path, std::strerror(errno));
    return {};
  }
  struct stat status {};
  QString password;
  if (::fstat(fd, &status) != 0) {
    refuse(path, std::strerror(errno));
  } else if (!S_ISREG(status.st_mode)) {
    refuse(path, "not a regular file");
  } else if (status.st_uid != ::geteuid()) {
    refuse(path, "not owned by this user");
  } else if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    refuse(path, "other users may read or change it (make it mode 600)");
  } else if (status.st_size > kMaxPasswordFileBytes) {
    refuse(path, "larger than a password file");
  } else {
    QByteArray content(static_cast<int>(status.st_size), '\0');
    const ssize_t read = ::read(fd, content.data(), static_cast<size_t>(content.size()));
    if (read < 0) {
      refuse(path, std::strerror(errno));
    } else {
      content.truncate(static_cast<int>(read));
      int end = content.indexOf('\n');
      if (end < 0) end = content.size();
      if (end > 0 && content.at(end - 1) == '\r') --end;
      password = QString::fromUtf8(content.left(end));
      content.fill('\0');
      if (password.isEmpty()) refuse(path, "its first line is empty");
    }
  }
  ::close(fd);
  return password;
}

}  // namespace login::helpers
