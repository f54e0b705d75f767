#include "domain/cloud/entities/AWSReplyHandle.h"

#include "infrastructure/AwsUploader/TransferHandle.h"

namespace cloud::entities {

AWSReplyHandle::AWSReplyHandle(QObject* parent) : BaseReplyHandle(parent) {}

void AWSReplyHandle::setTransferHandle(std::shared_ptr<s3::TransferHandle> handle) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_stopped || isCancelRequested()) {
    lock.unlock();
    if (handle) handle->cancel();
    return;
  }
  m_transferHandle = std::move(handle);
}

void AWSReplyHandle::originalCancel() {
  std::shared_ptr<s3::TransferHandle> handle;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    handle = std::move(m_transferHandle);
  }
  if (handle) handle->cancel();
}

}  // namespace cloud::entities
