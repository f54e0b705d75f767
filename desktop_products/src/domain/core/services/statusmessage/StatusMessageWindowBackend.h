#pragma once

// The model the status strip binds to: the message of its source shown, if
// any. Main thread; messages raised elsewhere arrive queued.

#include <QObject>
#include <QString>

#include "domain/core/services/statusmessage/StatusMessageData.h"

class StatusMessageService;

class StatusMessageWindowBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(QString message READ message NOTIFY messageChanged)
  Q_PROPERTY(statusMessage::Type type READ type NOTIFY typeChanged)

 public:
  // Follows `source`, which outlives the backend.
  explicit StatusMessageWindowBackend(StatusMessageService& source, QObject* parent = nullptr);

  bool visible() const { return m_visible; }
  QString title() const { return m_title; }
  QString message() const { return m_message; }
  statusMessage::Type type() const { return m_type; }

  // Empties the strip and hides it; the type stays.
  void clearMessage();

 signals:
  void visibleChanged();
  void titleChanged();
  void messageChanged();
  void typeChanged();

 private slots:
  void onMessageDataChanged(StatusMessageDataPtr data);

 private:
  void setVisible(bool visible);  // always signals
  void setTitle(const QString& title);
  void setMessage(const QString& message);
  void setType(statusMessage::Type type);

  StatusMessageDataPtr m_current;
  bool m_visible = false;
  QString m_title;
  QString m_message;
  statusMessage::Type m_type = statusMessage::Type::INVALID;
};
