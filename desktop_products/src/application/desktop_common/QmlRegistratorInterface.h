#pragma once

// What start-up runs to make one QML module's native types known to the
// engine; each module has one implementation.

namespace interfaces::qml {

class QmlRegistratorInterface {
 public:
  virtual ~QmlRegistratorInterface() = default;
  // Registers the module's types; called once, on the main thread, before
  // the QML engine loads anything.
  virtual void registerTypes() = 0;
};

}  // namespace interfaces::qml
