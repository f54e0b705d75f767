#pragma once

#include <QCommandLineOption>
#include <QObject>
#include <QString>

#include <functional>

namespace data::common {

// A named action that the application offers as a command-line switch and
// runs on the opened project. Its end is signalled only through finished(),
// which the action (or the work it started) triggers by calling finish().
class CommandLineOperation : public QObject {
  Q_OBJECT

 public:
  using Action = std::function<void(CommandLineOperation&, QObject*)>;

  CommandLineOperation(QString optionName, Action action);

  QString optionName() const { return m_optionName; }
  // A plain switch: no value, no description.
  QCommandLineOption commandLineOption() const;

  // Does nothing when the action is empty; finished() is then never emitted.
  void run(QObject* target);
  void finish();

 signals:
  void finished();

 private:
  QString m_optionName;
  Action m_action;
};

}  // namespace data::common
