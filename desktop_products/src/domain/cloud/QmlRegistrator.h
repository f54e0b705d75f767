#pragma once

// Registers the cloud statuses and value types with Qt's meta-type system,
// under the names the cloud signals use, so that they travel in queued
// signals and QVariants. Run before the QML engine loads any file; a second
// run changes nothing. Registers no QML element type.

namespace cloud {

class QmlRegistrator {
 public:
  virtual ~QmlRegistrator() = default;
  virtual void registerTypes();
};

}  // namespace cloud
