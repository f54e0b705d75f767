#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

#include "domain/core/services/statusmessage/StatusMessageEnums.h"

// One status message; a plain copyable record.
struct StatusMessageData {
  QString title;
  QString message;
  statusMessage::Type type = statusMessage::Type::INVALID;
  statusMessage::Code code = statusMessage::Code::NONE;
};

// How a message travels, also across threads; empty withdraws the one shown.
using StatusMessageDataPtr = std::shared_ptr<StatusMessageData>;
Q_DECLARE_METATYPE(StatusMessageDataPtr)
