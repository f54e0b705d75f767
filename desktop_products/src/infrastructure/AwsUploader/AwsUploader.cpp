/*
 * Drives one transfer at a time on a thread of its own. upload() and remove() first end the
 * transfer before, then build a TransferJob from checked addresses, and start() adds region,
 * credentials and authorities as copies, so the thread reads nothing of this object. The callbacks
 * live in a TransferConfig shared by the job's lambdas and this object. The shared TransferHandle
 * is the way to cancel from outside. libcurl's global state is counted across all uploaders and
 * must outlive each transfer's use of it.
 */
#include "infrastructure/AwsUploader/AwsUploader.h"

#include <curl/curl.h>

#include <QSslCertificate>

#include <mutex>

#include "domain/cloud/services/CertificateLoader.h"
#include "infrastructure/AwsUploader/ObjectAddress.h"
#include "infrastructure/AwsUploader/detail/Transfer.h"

namespace {

// libcurl's global state is set up by the first uploader alive and released
// with the last.
std::mutex g_curlMutex;
// Number of uploaders alive; read and changed only under g_curlMutex.
int g_uploaders = 0;

void acquireCurl() {
  std::lock_guard<std::mutex> lock(g_curlMutex);
  if (g_uploaders++ == 0) curl_global_init(CURL_GLOBAL_DEFAULT);
}

void releaseCurl() {
  std::lock_guard<std::mutex> lock(g_curlMutex);
  if (--g_uploaders == 0) curl_global_cleanup();
}

// Joins the PEM texts of the certificates in the compiled-in configuration into one bundle, the
// form in which libcurl takes its authorities from memory.
QByteArray compiledInAuthorities() {
  QByteArray pem;
  const auto configuration = cloud::services::CertificateLoader::shared(
      QString::fromLatin1(cloud::services::CertificateLoader::kCompiledInFolder));
  for (const QSslCertificate& certificate : configuration.caCertificates()) {
    pem += certificate.toPem();
  }
  return pem;
}

// Overwrites the characters first, since clear() alone lets go of the buffer with its contents in
// place.
void wipe(QString& secret) {
  secret.fill(QChar(0));
  secret.clear();
}

}  // namespace

AwsUploader::AwsUploader(Settings&& settings, const common::helpers::CommonSettings& development)
    : AwsUploader(std::move(settings), development, compiledInAuthorities()) {}

AwsUploader::AwsUploader(Settings&& settings, const common::helpers::CommonSettings& development,
                         QByteArray authoritiesPem)
    : m_region(settings.region),
      m_development(development),
      m_authoritiesPem(std::move(authoritiesPem)) {
  // Comes before any transfer can start and is paired with releaseCurl() in the destructor.
  acquireCurl();
  setupS3Client(std::move(settings.accessKeyId), std::move(settings.secretAccessKey),
                std::move(settings.sessionToken));
}

AwsUploader::~AwsUploader() {
  // Must come before releaseCurl(), as a running transfer still uses libcurl. Called from
  // `finished`, it does not wait, but by then Transfer::run() has cleaned up its libcurl handles.
  stopTransfer();
  wipe(m_secretAccessKey);
  wipe(m_sessionToken);
  releaseCurl();
}

// Takes effect at the next start(); a running transfer works on its own copies.
void AwsUploader::setupS3Client(QString accessKeyId, QString secretAccessKey,
                                QString sessionToken) {
  m_accessKeyId = std::move(accessKeyId);
  m_secretAccessKey = std::move(secretAccessKey);
  m_sessionToken = std::move(sessionToken);
}

std::shared_ptr<AwsUploader::TransferConfig> AwsUploader::setupTransferConfig(
    std::function<bool(float)> progress, std::function<void(bool)> finished) {
  auto config = std::make_shared<TransferConfig>();
  config->progress = std::move(progress);
  config->finished = std::move(finished);
  return config;
}

std::shared_ptr<s3::TransferHandle> AwsUploader::upload(QString bucket, QString key,
                                                        QString filePath,
                                                        std::function<bool(float)> progress,
                                                        std::function<void(bool)> finished) {
  // Waits for the old transfer to end, its `finished` call included, so that call comes before the
  // new transfer starts.
  stopTransfer();
  m_transferConfig = setupTransferConfig(std::move(progress), std::move(finished));
  const s3::ObjectAddress address =
      s3::ObjectAddress::resolve(bucket, m_region, key, m_development);
  s3::detail::TransferJob job;
  job.url = address.url.toStdString();
  // A refused address still starts a thread, so that the failure reaches `finished` from there and
  // not from within this call.
  job.addressError = address.error.toStdString();
  job.filePath = filePath.toStdString();
  job.partSizeBytes = m_transferConfig->partSizeBytes;
  job.maxBytesInFlight = m_transferConfig->maxBytesInFlight;
  return start(std::move(job));
}

std::shared_ptr<s3::TransferHandle> AwsUploader::remove(const QString& bucket,
                                                        const QStringList& keys,
                                                        std::function<void(bool)> finished) {
  stopTransfer();
  m_transferConfig = setupTransferConfig({}, std::move(finished));
  s3::detail::TransferJob job;
  job.action = s3::detail::TransferJob::Action::REMOVE;
  for (const QString& key : keys) {
    const s3::ObjectAddress address =
        s3::ObjectAddress::resolve(bucket, m_region, key, m_development);
    // If every key is refused, the job has no requests and ends as a success.
    if (address.isValid()) job.removedUrls.push_back(address.url.toStdString());
  }
  job.maxBytesInFlight = m_transferConfig->maxBytesInFlight;
  return start(std::move(job));
}

std::shared_ptr<s3::TransferHandle> AwsUploader::start(s3::detail::TransferJob&& job) {
  job.region = m_region.toStdString();
  job.accessKeyId = m_accessKeyId.toStdString();
  job.secretAccessKey = m_secretAccessKey.toStdString();
  job.sessionToken = m_sessionToken.toStdString();
  job.authoritiesPem = m_authoritiesPem.toStdString();
  // The lambdas hold this call's config themselves, so a later upload() that replaces
  // m_transferConfig leaves them their own callbacks.
  const std::shared_ptr<TransferConfig> config = m_transferConfig;
  job.progress = [config](float fraction) {
    if (config->progress) config->progress(fraction);
  };
  job.finished = [config](bool ok) {
    // Released before the call: `finished` may end the uploader's life.
    const std::function<void(bool)> finished = std::move(config->finished);
    config->progress = {};
    if (finished) finished(ok);
  };

  m_handle = std::make_shared<s3::TransferHandle>();
  auto transfer = std::make_shared<s3::detail::Transfer>(std::move(job), m_handle);
  // The lambda shares ownership of the Transfer, which therefore lives until run() has returned
  // even if the uploader is gone. m_thread must not be joinable here, since assigning to a
  // joinable std::thread ends the program; stopTransfer() sees to that.
  m_thread = std::thread([transfer] { transfer->run(); });
  return m_handle;
}

void AwsUploader::stopTransfer() {
  // A thread that has ended but was not joined is still joinable and goes on to join() below,
  // where the cancel has no more effect.
  if (!m_thread.joinable()) return;
  // True when `finished` starts the next transfer or destroys the uploader; a thread that joined
  // itself would deadlock.
  if (m_thread.get_id() == std::this_thread::get_id()) {
    m_thread.detach();
    return;
  }
  m_handle->cancel();
  m_thread.join();
}
