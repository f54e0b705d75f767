#pragma once

// One button of the notification dialog: its text, already translated, and
// the answer it gives. Fixed at construction.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "domain/core/services/notification/NotificationEnums.h"

class NotificationWindowButton : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(notification::Option option READ option CONSTANT)

 public:
  explicit NotificationWindowButton(QObject* parent = nullptr);
  NotificationWindowButton(const QString& title, notification::Option option,
                           QObject* parent = nullptr);

  QString title() const { return m_title; }
  notification::Option option() const { return m_option; }

 private:
  QString m_title;
  notification::Option m_option = notification::NONE;
};

using NotificationWindowButtons = std::vector<std::unique_ptr<NotificationWindowButton>>;

// The standard buttons in their fixed order, Cancel, No, Yes to all, Yes, OK
// (the affirmative answers last), translated in the context
// "notificationWindowButtons" now.
NotificationWindowButtons notificationWindowButtons();
