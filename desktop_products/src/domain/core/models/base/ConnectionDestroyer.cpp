#include "domain/core/models/base/ConnectionDestroyer.h"

#include <QObject>

ConnectionDestroyer::ConnectionDestroyer(QMetaObject::Connection& connection)
    : m_connection(connection) {}

ConnectionDestroyer::~ConnectionDestroyer() {
  // A connection whose sender or receiver is gone is already broken and
  // converts to false, so it is left alone.
  if (m_connection) QObject::disconnect(m_connection);
}
