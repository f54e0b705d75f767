#pragma once

// One running S3 upload as its starter holds it: its state and byte counts,
// and cancel(). Every member may be used from any thread; the transfer's own
// thread moves the state and the counts.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

namespace s3 {

enum class TransferStatus : int { NOT_STARTED, IN_PROGRESS, COMPLETED, CANCELED, FAILED };

class TransferHandle {
 public:
  // Asks the transfer to stop; it then ends CANCELED (unless it had already
  // ended) and aborts a multipart upload it had begun. Idempotent.
  void cancel();
  bool isCancelRequested() const { return m_cancelRequested; }

  TransferStatus status() const { return m_status; }
  std::int64_t bytesTransferred() const { return m_bytesTransferred; }
  std::int64_t bytesTotal() const { return m_bytesTotal; }

  // Used by the transfer. The wake function interrupts its wait for the
  // network so that a cancel is seen at once; an empty one is allowed.
  void setWake(std::function<void()> wake);
  void setStatus(TransferStatus status) { m_status = status; }
  void setBytes(std::int64_t transferred, std::int64_t total) {
    m_bytesTransferred = transferred;
    m_bytesTotal = total;
  }

 private:
  std::atomic<bool> m_cancelRequested{false};
  std::atomic<TransferStatus> m_status{TransferStatus::NOT_STARTED};
  std::atomic<std::int64_t> m_bytesTransferred{0};
  std::atomic<std::int64_t> m_bytesTotal{0};
  std::mutex m_wakeMutex;
  std::function<void()> m_wake;
};

}  // namespace s3
