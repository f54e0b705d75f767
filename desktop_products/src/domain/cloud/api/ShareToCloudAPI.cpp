#include "domain/cloud/api/ShareToCloudAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSslCertificate>

#include "Common/utils/Log.h"
#include "domain/cloud/entities/AWSReplyHandle.h"
#include "domain/cloud/helpers/CloudCall.h"
#include "domain/cloud/helpers/ShareStatus.h"
#include "infrastructure/AwsUploader/AwsUploader.h"

namespace cloud::api {
namespace {

using entities::CloudRequest;
using entities::ShareableProjectData;
using quarn::log::LogLevel;

constexpr int kUploadEntries = 7;

ShareToCloudStatus failureOf(GenericStatus status) {
  return status == GenericStatus::CANCELED ? ShareToCloudStatus::CANCELED
                                           : ShareToCloudStatus::FAILED;
}

// The answer's object and its "status" mapped; FAILED or CANCELED with an
// empty object when the exchange failed.
std::pair<ShareToCloudStatus, QJsonObject> readAnswer(GenericStatus status,
                                                      const QByteArray& body) {
  if (status != GenericStatus::SUCCESS) return {failureOf(status), QJsonObject()};
  const QJsonObject object = QJsonDocument::fromJson(body).object();
  return {helpers::status::getDesktopStatus(object.value(QLatin1String("status")).toString()),
          object};
}

QJsonObject nameAndProject(const ShareableProjectData& data) {
  return {{QStringLiteral("name"), data.name}, {QStringLiteral("desktop_id"), data.desktopId}};
}

// A create answer that goes on must say which shareable it made and how
// its files reach S3.
bool isCompleteCreateAnswer(const ShareableProjectData& data) {
  const entities::MultipartCredentials& credentials = data.multipartCredentials;
  return data.id > 0 && !credentials.accessKeyId.isEmpty() &&
         !credentials.secretAccessKey.isEmpty() && !credentials.sessionToken.isEmpty() &&
         !credentials.region.isEmpty() && !credentials.bucket.isEmpty();
}

QByteArray authoritiesPem(interfaces::AuthenticationProviderInterface* provider) {
  QByteArray pem;
  for (const QSslCertificate& certificate : provider->generateSslConfiguration().caCertificates()) {
    pem += certificate.toPem();
  }
  return pem;
}

}  // namespace

ShareToCloudAPI::ShareToCloudAPI(interfaces::AuthenticationProviderInterface* provider)
    : m_provider(provider),
      m_channel(std::make_shared<entities::CloudChannel>(provider, true)),
      m_urls(provider->developmentSettings()) {
  qRegisterMetaType<ShareToCloudStatus>();
}

ShareToCloudAPI::~ShareToCloudAPI() = default;

std::shared_ptr<entities::CloudReplyHandle> ShareToCloudAPI::createProject(
    const ShareableProjectData& data, const QString& productName, QObject* context,
    ProjectCallback callback) {
  QJsonObject body = nameAndProject(data);
  body.insert(QStringLiteral("product_name"), productName);
  body.insert(QStringLiteral("coordinate_system"), data.coordinateSystem);
  auto request = std::make_shared<CloudRequest>(CloudRequest::Method::POST,
                                                QUrl(m_urls.shareToCloudEndpoint()), body);
  QUARN_LOG(LogLevel::INFO) << "ShareToCloudAPI: sending create request "
                            << request->id.toString().toStdString();
  return helpers::startCall(
      *m_channel, std::move(request), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray& reply) {
        auto [shareStatus, object] = readAnswer(status, reply);
        ShareableProjectData answer = ShareableProjectData::fromJson(object);
        if (helpers::status::isStatusOk(shareStatus) && !isCompleteCreateAnswer(answer)) {
          QUARN_LOG(LogLevel::ERROR) << "ShareToCloudAPI: malformed share answer";
          shareStatus = ShareToCloudStatus::FAILED;
          answer = ShareableProjectData();
        }
        callback(shareStatus, answer);
      },
      helpers::ContextEnds::ABORT_REQUEST);
}

std::shared_ptr<entities::CloudReplyHandle> ShareToCloudAPI::finalizeProject(
    const ShareableProjectData& data, QObject* context, ProjectCallback callback) {
  QJsonObject body = nameAndProject(data);
  const auto addLayer = [&body](const char* kind, const QString& uuid, const QString& name) {
    if (uuid.isEmpty()) return;
    body.insert(QStringLiteral("layer_uuid_") + QLatin1String(kind), uuid);
    body.insert(QStringLiteral("layer_name_") + QLatin1String(kind), name);
  };
  addLayer("ortho", data.orthoLayerUuid, data.orthoLayerName);
  addLayer("index", data.indexLayerUuid, data.indexLayerName);
  addLayer("dsm", data.dsmLayerUuid, data.dsmLayerName);
  if (!data.annotations.isEmpty()) {
    body.insert(QStringLiteral("annotations"), QJsonDocument::fromJson(data.annotations).object());
  }
  auto request = std::make_shared<CloudRequest>(
      CloudRequest::Method::PUT, QUrl(m_urls.shareToCloudFinalizeEndpoint(data.id)), body);
  QUARN_LOG(LogLevel::INFO) << "ShareToCloudAPI:  sending finalize request";
  return helpers::startCall(
      *m_channel, std::move(request), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray& reply) {
        const auto [shareStatus, object] = readAnswer(status, reply);
        callback(shareStatus, ShareableProjectData::fromJson(object));
      },
      helpers::ContextEnds::ABORT_REQUEST);
}

std::shared_ptr<entities::CloudReplyHandle> ShareToCloudAPI::cancelProject(
    const ShareableProjectData& data, QObject* context,
    std::function<void(ShareToCloudStatus)> callback) {
  auto request = std::make_shared<CloudRequest>(CloudRequest::Method::POST,
                                                QUrl(m_urls.shareToCloudCancelEndpoint(data.id)));
  QUARN_LOG(LogLevel::INFO) << "ShareToCloudAPI:  sending cancel request";
  return helpers::startCall(
      *m_channel, std::move(request), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray& reply) {
        callback(readAnswer(status, reply).first);
      },
      helpers::ContextEnds::ABORT_REQUEST);
}

std::shared_ptr<entities::CloudReplyHandle> ShareToCloudAPI::retrieveSharedProjects(
    const QString& desktopId, QObject* context,
    std::function<void(ShareToCloudStatus, const QVector<ShareableProjectData>&)> callback) {
  auto request = std::make_shared<CloudRequest>(
      CloudRequest::Method::GET, QUrl(m_urls.shareToCloudHistoryEndpoint(desktopId)));
  QUARN_LOG(LogLevel::INFO) << "ShareToCloudAPI:  sending 'retrieveSharedProjects' request";
  return helpers::startCall(
      *m_channel, std::move(request), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray& reply) {
        QVector<ShareableProjectData> list;
        if (status != GenericStatus::SUCCESS) {
          callback(failureOf(status), list);
          return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(reply);
        if (!document.isArray()) {
          QUARN_LOG(LogLevel::ERROR) << "ShareToCloudAPI: the share history is not a list";
          callback(ShareToCloudStatus::FAILED, list);
          return;
        }
        for (const QJsonValue& element : document.array()) {
          list.append(ShareableProjectData::fromJson(element.toObject()));
        }
        callback(ShareToCloudStatus::SUCCESS, list);
      },
      helpers::ContextEnds::ABORT_REQUEST);
}

void ShareToCloudAPI::uploadFileToAWS(QStringList entries, QObject* context,
                                      std::function<void(bool)> finished,
                                      std::function<bool(float)> progress) {
  if (entries.size() < kUploadEntries) {
    QUARN_LOG(LogLevel::ERROR) << "ShareToCloudAPI: incomplete upload entries";
    finished(false);
    return;
  }
  // A QObject is destroyed in its own thread: the handle goes with its
  // context, after the context's end has cancelled the transfer.
  auto* replyHandle = new entities::AWSReplyHandle(context);
  replyHandle->setContext(context);
  std::shared_ptr<entities::AWSReplyHandle> ownedHandle(context ? nullptr : replyHandle);
  auto uploader = std::make_shared<AwsUploader>(
      AwsUploader::Settings{entries[0], entries[1], entries[2], entries[3]},
      m_provider->developmentSettings(), authoritiesPem(m_provider));
  // Keeps the uploader until the transfer has ended.
  auto done = [uploader, ownedHandle, finished = std::move(finished)](bool ok) mutable {
    const auto call = std::move(finished);
    uploader.reset();
    ownedHandle.reset();
    call(ok);
  };
  replyHandle->setTransferHandle(
      uploader->upload(entries[4], entries[5], entries[6], std::move(progress), std::move(done)));
}

void ShareToCloudAPI::removeFromAWS(const entities::MultipartCredentials& credentials,
                                    const QStringList& keys, std::function<void(bool)> finished) {
  auto uploader = std::make_shared<AwsUploader>(
      AwsUploader::Settings{credentials.accessKeyId, credentials.secretAccessKey,
                            credentials.sessionToken, credentials.region},
      m_provider->developmentSettings(), authoritiesPem(m_provider));
  // Keeps the uploader until the removal has ended.
  auto done = [uploader, finished = std::move(finished)](bool ok) mutable {
    const auto call = std::move(finished);
    uploader.reset();
    call(ok);
  };
  uploader->remove(credentials.bucket, keys, std::move(done));
}

}  // namespace cloud::api
