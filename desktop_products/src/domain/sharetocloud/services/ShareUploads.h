#pragma once

// The S3 objects one share has sent or is sending, so that a share that ends
// without being finalized can take them back. An upload counts from just
// before it starts until it reports its end; its key stays listed whatever
// the end, since a transfer stopped late may still have stored its object.
// Every member may be called from any thread.

#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

class ShareUploads {
 public:
  void started(const QString& key);
  void ended(bool stored);
  int storedCount() const;

  // Runs `action` with the keys of every upload started, once none is
  // running: at once, on this thread, when none is; otherwise on the thread
  // of the last end. Only the latest action waits.
  void whenSettled(std::function<void(QStringList keys)> action);

 private:
  mutable std::mutex m_mutex;  // guards the members below
  QStringList m_keys;
  int m_running = 0;
  int m_stored = 0;
  std::function<void(QStringList)> m_whenSettled;
};
