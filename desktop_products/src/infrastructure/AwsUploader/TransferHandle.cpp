/*
 * Sets the cancel flag before waking the transfer; the mutex ensures no wake function runs after
 * setWake() has replaced it.
 */
#include "infrastructure/AwsUploader/TransferHandle.h"

namespace s3 {

void TransferHandle::cancel() {
  m_cancelRequested = true;
  std::lock_guard<std::mutex> lock(m_wakeMutex);
  if (m_wake) m_wake();
}

void TransferHandle::setWake(std::function<void()> wake) {
  std::lock_guard<std::mutex> lock(m_wakeMutex);
  m_wake = std::move(wake);
}

}  // namespace s3
