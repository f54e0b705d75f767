#pragma once

// The client of the share service: create a shareable (which hands out the
// temporary S3 credentials of its layer files), upload a layer file to S3 or
// take uploads back, finalize or cancel the shareable, and list a project's
// shareables.
//
// Each call returns at once; its callback runs once, on the thread of
// `context` (which must run an event loop), never once `context` is gone,
// whose destruction cancels the call. A call cancelled through its handle
// still calls back, with CANCELED. Failures of the exchange come as FAILED
// or CANCELED with an empty record or list.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/GenericStatus.h"
#include "domain/cloud/entities/CloudChannel.h"
#include "domain/cloud/entities/ShareableProjectData.h"
#include "domain/cloud/helpers/UrlHelper.h"

namespace cloud::api {

class ShareToCloudAPI : public QObject {
  Q_OBJECT

 public:
  using ProjectCallback = std::function<void(ShareToCloudStatus, entities::ShareableProjectData)>;

  explicit ShareToCloudAPI(interfaces::AuthenticationProviderInterface* provider);
  ~ShareToCloudAPI() override;

  // The shareable is filed under `productName`, the sharing edition's name.
  std::shared_ptr<entities::CloudReplyHandle> createProject(
      const entities::ShareableProjectData& data, const QString& productName, QObject* context,
      ProjectCallback callback);
  std::shared_ptr<entities::CloudReplyHandle> finalizeProject(
      const entities::ShareableProjectData& data, QObject* context, ProjectCallback callback);
  std::shared_ptr<entities::CloudReplyHandle> cancelProject(
      const entities::ShareableProjectData& data, QObject* context,
      std::function<void(ShareToCloudStatus)> callback);
  std::shared_ptr<entities::CloudReplyHandle> retrieveSharedProjects(
      const QString& desktopId, QObject* context,
      std::function<void(ShareToCloudStatus, const QVector<entities::ShareableProjectData>&)>
          callback);

  // Sends the file entries[6] to the key entries[5] of the bucket entries[4]
  // with the credentials entries[0..3] (access key id, secret, session
  // token, region); further entries are not read. Fewer than seven entries
  // finish false. `finished` gets whether the object was stored, once, on
  // an uploader thread; `progress` the sent fraction, there too. Destroying
  // `context` cancels the transfer. The transfer trusts the provider's
  // authorities.
  void uploadFileToAWS(QStringList entries, QObject* context, std::function<void(bool)> finished,
                       std::function<bool(float)> progress);
  // Deletes the objects `keys` of the bucket of `credentials`, with those
  // credentials: a share's uploads taken back. `finished` gets whether every
  // object is gone, once, on an uploader thread. Trusts the provider's
  // authorities.
  void removeFromAWS(const entities::MultipartCredentials& credentials, const QStringList& keys,
                     std::function<void(bool)> finished);

 private:
  interfaces::AuthenticationProviderInterface* m_provider;
  std::shared_ptr<entities::CloudChannel> m_channel;
  const helpers::UrlHelper m_urls;
};

}  // namespace cloud::api
