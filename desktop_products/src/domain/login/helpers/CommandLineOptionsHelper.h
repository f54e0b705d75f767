#pragma once

// The hidden command-line options that sign a user in at start without the
// login page: "login::username" with "login::password-file" (the first line
// of a file that only its owner, the user, may read) or, for the scripts
// that use it, "login::password" (the value is visible in the process list,
// so it is warned about). The values are kept until the sign-in machine has
// tried them; the password is then forgotten.
//
// The application facade owns one, which start-up fills while the command
// line is parsed and the login manager reads; main thread only.

#include <QCommandLineOption>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace login::helpers {

class CommandLineOptionsHelper {
 public:
  using OptionHandler = QPair<QCommandLineOption, std::function<void(QStringList)>>;

  // The options with the handlers that store their values, for the
  // application's command-line parsing. A handler takes the first value;
  // an empty list changes nothing.
  QVector<OptionHandler> getCommandLineOptions();

  QString username() const { return m_username; }
  QString password() const { return m_password; }
  bool commandLineAutoLoginPossible() const;
  // Forgets the password, once the automatic sign-in has been tried.
  void clearPassword();

  // `arguments` with the value of "login::password" replaced by "***",
  // for a launch line that is logged.
  static QStringList maskedArguments(const QStringList& arguments);

  // The first line of `path` when it is a regular file owned by this user
  // that nobody else may read or write, read without following a link; an
  // empty text otherwise, with an ERROR line naming the path and the reason.
  static QString readPasswordFile(const QString& path);

 private:
  QString m_username;
  QString m_password;
};

}  // namespace login::helpers
