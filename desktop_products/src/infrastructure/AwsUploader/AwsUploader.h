#pragma once

// Sends one local file to an S3 bucket with temporary credentials, over
// libcurl with AWS Signature V4, on a thread of its own; upload() returns at
// once, and remove() takes objects back the same way. Files below one part
// go as one PUT, larger ones as a multipart upload of 5,242,880-byte parts
// with at most 52,428,800 bytes in flight (detail/Transfer.h says what is
// checked and retried). Objects are stored with the content type
// "text/plain". TLS trusts only the given authorities
// (the compiled-in ones unless told), never nothing.
//
// The credentials are secrets: no log line carries them, and a transfer
// wipes its copy when it ends.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "application/desktop_common/settings/SettingsBase.h"
#include "infrastructure/AwsUploader/TransferHandle.h"

namespace s3::detail {
struct TransferJob;
}

class AwsUploader : public QObject {
 public:
  struct Settings {
    QString accessKeyId;
    QString secretAccessKey;
    QString sessionToken;
    QString region;
  };

  struct TransferConfig {
    std::int64_t partSizeBytes = 5'242'880;
    std::int64_t maxBytesInFlight = 52'428'800;
    std::function<bool(float)> progress;
    std::function<void(bool)> finished;
  };

  // Trusts the compiled-in authorities. `development` says where the
  // objects go (s3::ObjectAddress); the uploader keeps a copy.
  AwsUploader(Settings&& settings, const common::helpers::CommonSettings& development);
  // Trusts exactly the authorities of `authoritiesPem` (none when empty).
  AwsUploader(Settings&& settings, const common::helpers::CommonSettings& development,
              QByteArray authoritiesPem);
  // Cancels a transfer still running and waits for its end, unless called
  // from the transfer's own thread (from `finished`): that one then ends on
  // its own.
  ~AwsUploader() override;

  // Keeps the credentials for the next upload.
  void setupS3Client(QString accessKeyId, QString secretAccessKey, QString sessionToken);
  std::shared_ptr<TransferConfig> setupTransferConfig(std::function<bool(float)> progress,
                                                      std::function<void(bool)> finished);

  // Starts the transfer of `filePath` to `key` in `bucket`. `progress` gets
  // the sent fraction, rising to 1 (1 at once for an empty file); its answer
  // is not read. `finished` is called once, last, with whether the object
  // was stored: false after a failure (logged at ERROR), a refused bucket,
  // region or key, or a cancel. Both are called on the uploader's thread,
  // never from within upload(). A transfer still running is cancelled first.
  std::shared_ptr<s3::TransferHandle> upload(QString bucket, QString key, QString filePath,
                                             std::function<bool(float)> progress,
                                             std::function<void(bool)> finished);
  // Deletes the objects `keys` of `bucket`, side by side, as a transfer of
  // its own; keys the address rules refuse are left out, as nothing can have
  // been stored under them. `finished` is called once, last, on the
  // uploader's thread, with whether every object is gone (S3 says so also of
  // an object it never held). A transfer still running is cancelled first.
  std::shared_ptr<s3::TransferHandle> remove(const QString& bucket, const QStringList& keys,
                                             std::function<void(bool)> finished);

 private:
  // Runs `job` with the held credentials and the config of the call.
  std::shared_ptr<s3::TransferHandle> start(s3::detail::TransferJob&& job);
  void stopTransfer();

  QString m_accessKeyId;
  QString m_secretAccessKey;
  QString m_sessionToken;
  QString m_region;
  common::helpers::CommonSettings m_development;
  QByteArray m_authoritiesPem;
  std::shared_ptr<TransferConfig> m_transferConfig;
  std::shared_ptr<s3::TransferHandle> m_handle;
  std::thread m_thread;
};
