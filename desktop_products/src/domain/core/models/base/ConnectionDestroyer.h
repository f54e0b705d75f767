#pragma once

#include <QMetaObject>

// Cuts a signal-slot connection when it goes out of scope, so that a
// connection lives exactly as long as the owner that wants it.
class ConnectionDestroyer {
 public:
  // Keeps a copy; the caller's connection object is not changed.
  explicit ConnectionDestroyer(QMetaObject::Connection& connection);
  ~ConnectionDestroyer();

  ConnectionDestroyer(const ConnectionDestroyer&) = delete;
  ConnectionDestroyer& operator=(const ConnectionDestroyer&) = delete;

 private:
  QMetaObject::Connection m_connection;
};
