#pragma once

// Connects `signal` of `sender` to `function` for one emission: the slot,
// bound to `context` (dropped with it), removes its own connection before it
// calls `function` with the signal's arguments. Whatever `function` holds is
// released with the connection.

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <utility>

namespace cloud::helpers {

template <typename Sender, typename Signal, typename Function>
QMetaObject::Connection connectOnce(const Sender* sender, Signal signal, const QObject* context,
                                    Function function,
                                    Qt::ConnectionType type = Qt::AutoConnection) {
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(
      sender, signal, context,
      [connection, function = std::move(function)](auto... arguments) mutable {
        // A queued emission may arrive after the first one disconnected.
        if (!QObject::disconnect(*connection)) return;
        // The disconnect destroys this slot object once it returns, so the
        // function must be moved out first.
        auto call = std::move(function);
        call(std::move(arguments)...);
      },
      type);
  return *connection;
}

}  // namespace cloud::helpers
