/*
 * Tracks a share's uploads under one mutex and passes their keys to an action once none runs. The
 * action is called after the lock is released, so it may call this object again.
 */
#include "domain/sharetocloud/services/ShareUploads.h"

#include <utility>

void ShareUploads::started(const QString& key) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_keys.append(key);
  ++m_running;
}

void ShareUploads::ended(bool stored) {
  std::function<void(QStringList)> action;
  QStringList keys;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_running;
    if (stored) ++m_stored;
    if (m_running > 0 || !m_whenSettled) return;
    // Taken out under the lock, so a later end cannot run it again.
    action = std::exchange(m_whenSettled, {});
    keys = m_keys;
  }
  action(std::move(keys));
}

int ShareUploads::storedCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_stored;
}

void ShareUploads::whenSettled(std::function<void(QStringList keys)> action) {
  QStringList keys;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_running > 0) {
      m_whenSettled = std::move(action);
      return;
    }
    keys = m_keys;
  }
  action(std::move(keys));
}
