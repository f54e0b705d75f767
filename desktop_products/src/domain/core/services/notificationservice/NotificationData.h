#pragma once

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>
#include <unordered_map>

#include "domain/core/services/notification/NotificationEnums.h"

// One coded notice: what the notification window shows and what each answer
// does. A plain copyable record; copying copies the callbacks too.
struct NotificationData {
  QString title;
  QString message;  // rich text: the window renders links in it
  // The link below the message; shown only when both are set.
  QString linkText;
  QUrl linkUrl;
  notification::Type type = notification::Type::INVALID;
  // The standard buttons, used when `buttons` is empty.
  notification::Options options = notification::NONE;
  // The action of an answer, run on the main thread. insert() keeps an action
  // already set for the same option.
  std::unordered_map<notification::Option, std::function<void()>> callbacks;
  notification::Code code = notification::Code::NONE;
  // Custom buttons in the order shown, instead of the standard ones; a pair
  // with the option NONE is never shown.
  QVector<QPair<notification::Option, QString>> buttons;
  // The window offers not to show this code again.
  bool canDisable = false;
};

// How a notice travels, also across threads; empty means "no notice". A
// record is not changed once it has been emitted.
using NotificationDataPtr = std::shared_ptr<NotificationData>;
Q_DECLARE_METATYPE(NotificationDataPtr)
