/*
 * Turns status codes into translated texts and hands messages to listeners through one signal,
 * statusMessageChanged. Showing, replacing and hiding all emit that signal, with an empty pointer
 * meaning withdrawal. The service listens to its own signal too, so the log follows the same path
 * as the display.
 */
#include "domain/core/services/statusmessage/StatusMessageService.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include "Common/utils/Log.h"

namespace {

using quarn::log::LogLevel;
using statusMessage::Code;
using statusMessage::Type;

// A value without an enumerator gives a null string, since valueToKey then returns nullptr.
template <typename E>
QString keyOf(E value) {
  return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

}  // namespace

StatusMessageService::StatusMessageService(QObject* parent) : QObject(parent) {
  // Queued connections need the pointer type registered to carry it between threads.
  qRegisterMetaType<StatusMessageDataPtr>("StatusMessageDataPtr");
  connect(this, &StatusMessageService::statusMessageChanged, this,
          &StatusMessageService::logStatusMessage);
}

StatusMessageData StatusMessageService::composeMessage(Code code) {
  StatusMessageData data;
  data.code = code;
  // Must equal the literal context in the QT_TRANSLATE_NOOP marks, or the lookup misses the
  // extracted translations.
  const char* context = "StatusMessageService";
  switch (code) {
    case Code::BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD:
      data.title = QCoreApplication::translate(
          context,
          QT_TRANSLATE_NOOP("StatusMessageService", "Area is too large for satellite download"));
      data.message = QCoreApplication::translate(
          context,
          QT_TRANSLATE_NOOP(
              "StatusMessageService",
              "Make the boundary area smaller to enable usage for satellite imagery download."));
      data.type = Type::WARNING;
      break;
    case Code::BOUNDARY_BOUNDING_BOX_TOO_LARGE_FOR_SATELLITE_DOWNLOAD:
      data.title = QCoreApplication::translate(
          context, QT_TRANSLATE_NOOP("StatusMessageService",
                                     "Dimensions are too large for satellite download"));
      data.message = QCoreApplication::translate(
          context, QT_TRANSLATE_NOOP("StatusMessageService",
                                     "Reduce the width and/or height of the boundary to enable "
                                     "usage for satellite imagery download."));
      data.type = Type::WARNING;
      break;
    // Other codes keep empty texts and Type::INVALID; only the code is filled in.
    default:
      break;
  }
  return data;
}

// Copies the record, so later changes to the caller's data don't reach receivers; setStatusMessage
// shares the caller's object instead.
void StatusMessageService::showMessage(const StatusMessageData& data) {
  emit statusMessageChanged(std::make_shared<StatusMessageData>(data));
}

void StatusMessageService::hideMessage() { emit statusMessageChanged({}); }

void StatusMessageService::setStatusMessage(const StatusMessageDataPtr& data) {
  emit statusMessageChanged(data);
}

void StatusMessageService::logStatusMessage(const StatusMessageDataPtr& data) {
  // A withdrawal carries no record to log.
  if (!data) return;
  const LogLevel level = data->type == Type::INFO      ? LogLevel::NOTICE
                         : data->type == Type::WARNING ? LogLevel::WARNING
                                                       : LogLevel::ERROR;
  // The code is zero-padded to four digits: code 1 of type WARNING logs "Type: WARNING, Code:
  // 0001(BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD)".
  QUARN_LOG(level) << QStringLiteral("StatusMessage: Type: %1, Code: %2(%3)")
                          .arg(keyOf(data->type))
                          .arg(static_cast<int>(data->code), 4, 10, QLatin1Char('0'))
                          .arg(keyOf(data->code))
                          .toStdString();
}
