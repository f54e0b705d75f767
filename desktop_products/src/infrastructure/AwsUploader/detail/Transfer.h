#pragma once

// One upload of one file to S3 over libcurl's multi interface, run whole on
// the thread that calls run(). Below one part the file goes as one PUT;
// from one part on as a multipart upload (initiate, parts, complete), with
// several parts in flight up to a byte budget. Every request carries the
// session token, an unsigned payload hash and, with a body, its Content-MD5;
// a part's or object's ETag must be that MD5. A lost connection, a 5xx, 408
// or 429 answer or a wrong ETag is retried three times with a growing pause;
// any other refusal ends the transfer at once. A multipart upload that does
// not complete is aborted. A removal deletes its objects instead, side by
// side, retried as uploads are.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "infrastructure/AwsUploader/TransferHandle.h"

namespace s3::detail {

struct TransferJob {
  enum class Action { UPLOAD, REMOVE };

  Action action = Action::UPLOAD;
  std::string url;  // of the uploaded object; empty when `addressError` says why
  std::string addressError;
  std::vector<std::string> removedUrls;  // of the objects a removal deletes
  std::string region;
  std::string accessKeyId;
  std::string secretAccessKey;
  std::string sessionToken;
  std::string filePath;
  std::string authoritiesPem;  // the only authorities trusted
  std::int64_t partSizeBytes = 0;
  std::int64_t maxBytesInFlight = 0;
  std::function<void(float)> progress;
  std::function<void(bool)> finished;
};

class Transfer {
 public:
  Transfer(TransferJob job, std::shared_ptr<TransferHandle> handle);
  ~Transfer();  // wipes the credentials
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Runs the upload or removal to its end and calls the job's `finished`
  // once, last; nothing of the transfer is touched after that call.
  void run();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace s3::detail
