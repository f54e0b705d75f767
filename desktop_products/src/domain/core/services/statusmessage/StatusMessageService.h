#pragma once

// A source of status messages, built like the notices: compose a record by
// code, show it (a copy is emitted), withdraw it (an empty pointer is
// emitted); every record emitted is logged. No prefix, no queue: a new
// message replaces the one shown. Messages may be raised from any thread;
// the service lives on the thread of the strips that follow it.

#include <QObject>

#include "domain/core/services/statusmessage/StatusMessageData.h"

class StatusMessageService : public QObject {
  Q_OBJECT

 public:
  explicit StatusMessageService(QObject* parent = nullptr);

  // The record of `code` in the current language; empty texts and type
  // INVALID for a code without a message.
  static StatusMessageData composeMessage(statusMessage::Code code);
  void showMessage(const StatusMessageData& data);
  void hideMessage();
  void setStatusMessage(const StatusMessageDataPtr& data);

 public slots:
  // "StatusMessage: Type: WARNING, Code: 0001(BOUNDARY_TOO_LARGE_FOR_SATELLITE_DOWNLOAD)":
  // INFO at the notice level, WARNING at the warning level, every other type
  // at the error level.
  void logStatusMessage(const StatusMessageDataPtr& data);

 signals:
  void statusMessageChanged(StatusMessageDataPtr statusMessagePtr);
};
