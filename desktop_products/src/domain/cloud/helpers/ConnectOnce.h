#pragma once

// Connects `signal` of `sender` to `function` for one emission: the slot,
// bound to `context` (dropped with it), removes its own connection before it
// calls `function` with the signal's arguments. Whatever `function` holds is
// released with the connection.

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <utility>

#include "Velmora/sys/ThreadSanitizer.h"

namespace cloud::helpers {

namespace detail {

// The slot's function, moved out by the thread that runs the slot while the
// sender's thread may destroy the connection. Qt orders the two through its
// slot object's reference count, which ThreadSanitizer cannot see, so the
// move is handed over to the destruction explicitly.
template <typename Function>
struct OnceFunction {
  explicit OnceFunction(Function f) : function(std::move(f)) {}
  OnceFunction(OnceFunction&& other) noexcept : function(std::move(other.function)) {}
  OnceFunction(const OnceFunction&) = delete;
  OnceFunction& operator=(const OnceFunction&) = delete;
  OnceFunction& operator=(OnceFunction&&) = delete;
  ~OnceFunction() { velmora::sys::takeOver(this); }

  Function take() {
    Function taken = std::move(function);
    velmora::sys::handOver(this);
    return taken;
  }

  Function function;
};

}  // namespace detail

template <typename Sender, typename Signal, typename Function>
QMetaObject::Connection connectOnce(const Sender* sender, Signal signal, const QObject* context,
                                    Function function,
                                    Qt::ConnectionType type = Qt::AutoConnection) {
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(
      sender, signal, context,
      [connection, once = detail::OnceFunction<Function>(std::move(function))](
          auto... arguments) mutable {
        // A queued emission may arrive after the first one disconnected.
        if (!QObject::disconnect(*connection)) return;
        // The disconnect destroys this slot object once it returns, so the
        // function must be moved out first.
        auto call = once.take();
        call(std::move(arguments)...);
      },
      type);
  return *connection;
}

}  // namespace cloud::helpers
