/*
 * Turns the source's one signal into four properties for the strip, each with its own change
 * signal. A record arrives in onMessageDataChanged, which drops a pointer it already holds, fills
 * texts and type, and raises visibility last; an empty pointer goes through clearMessage.
 */
#include "domain/core/services/statusmessage/StatusMessageWindowBackend.h"

#include "domain/core/services/statusmessage/StatusMessageService.h"

StatusMessageWindowBackend::StatusMessageWindowBackend(StatusMessageService& source,
                                                       QObject* parent)
    : QObject(parent) {
  connect(&source, &StatusMessageService::statusMessageChanged, this,
          &StatusMessageWindowBackend::onMessageDataChanged);
}

void StatusMessageWindowBackend::clearMessage() {
  // Forgetting the record lets the same pointer be shown again later.
  m_current.reset();
  setVisible(false);
  setTitle(QString());
  setMessage(QString());
}

void StatusMessageWindowBackend::onMessageDataChanged(StatusMessageDataPtr data) {
  // Compares pointers, not contents, so an equal record in a new pointer passes. Two empty
  // pointers are equal too.
  if (data == m_current) return;
  m_current = data;
  if (!data) {
    clearMessage();
    return;
  }
  setTitle(data->title);
  setMessage(data->message);
  setType(data->type);
  // Comes last, so whoever reacts to this signal reads the new texts and type.
  setVisible(true);
}

void StatusMessageWindowBackend::setVisible(bool visible) {
  m_visible = visible;
  emit visibleChanged();
}

void StatusMessageWindowBackend::setTitle(const QString& title) {
  if (title == m_title) return;
  m_title = title;
  emit titleChanged();
}

void StatusMessageWindowBackend::setMessage(const QString& message) {
  if (message == m_message) return;
  m_message = message;
  emit messageChanged();
}

void StatusMessageWindowBackend::setType(statusMessage::Type type) {
  if (type == m_type) return;
  m_type = type;
  emit typeChanged();
}
