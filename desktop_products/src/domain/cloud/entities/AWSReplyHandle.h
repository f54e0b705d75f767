#pragma once

// The reply handle of one S3 upload: cancelling it (or destroying its
// context) cancels the transfer bound to it. A cancel that comes before the
// transfer exists cancels the transfer the moment it is bound.

#include <memory>
#include <mutex>

#include "domain/cloud/BaseReplyHandle.h"

namespace s3 {
class TransferHandle;
}

namespace cloud::entities {

class AWSReplyHandle : public BaseReplyHandle {
  Q_OBJECT

 public:
  explicit AWSReplyHandle(QObject* parent = nullptr);

  void setTransferHandle(std::shared_ptr<s3::TransferHandle> handle);

 protected:
  void originalCancel() override;

 private:
  std::mutex m_mutex;
  bool m_stopped = false;  // a cancel or the context's end came first
  std::shared_ptr<s3::TransferHandle> m_transferHandle;
};

}  // namespace cloud::entities
