#pragma once

#include <QString>

#include <mutex>

namespace json_storage::detail {

// The most recent write failure of any repository of one store, kept for the
// application to ask. Any thread may record.
class WriteErrorLog {
 public:
  void record(const QString& message) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_last = message;
  }
  QString last() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_last;
  }
  void clear() { record(QString()); }

 private:
  mutable std::mutex m_mutex;
  QString m_last;
};

}  // namespace json_storage::detail
