/*
 * Binds a switch name to a stored callable. The operation passes itself to that callable, which
 * lets work outlasting run() report its end later through finish().
 */
#include "domain/core/models/base/CommandLineOperation.h"

#include <utility>

namespace data::common {

CommandLineOperation::CommandLineOperation(QString optionName, Action action)
    : m_optionName(std::move(optionName)), m_action(std::move(action)) {}

QCommandLineOption CommandLineOperation::commandLineOption() const {
  return QCommandLineOption(m_optionName);
}

void CommandLineOperation::run(QObject* target) {
  if (m_action) m_action(*this, target);
}

void CommandLineOperation::finish() { emit finished(); }

}  // namespace data::common
