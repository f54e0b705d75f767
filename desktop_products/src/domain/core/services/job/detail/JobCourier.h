#pragma once

// The object through which a background job's result reaches its context's
// thread: a child of the context, called by name from the pool thread.

#include <QObject>

#include <memory>

namespace jobs::detail {

class JobCore;

class JobCourier : public QObject {
  Q_OBJECT

 public:
  explicit JobCourier(QObject* context) : QObject(context) {}
  Q_INVOKABLE void deliver();

  std::weak_ptr<JobCore> core;  // context's thread
};

}  // namespace jobs::detail
