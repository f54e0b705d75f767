/*
 * Checks the small pieces that sharing a project to the cloud rests on: the mapping between
 * service texts and statuses, the reading of a shareable record from JSON, the endpoint paths, and
 * the handle that carries a cancel to an S3 transfer. No test here starts a server or a real
 * transfer. The transfer handles are made by hand and only asked whether a cancel was requested.
 */
#include "domain/cloud/helpers/ShareStatus.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QVariant>

#include "application/desktop_common/settings/SettingsBase.h"
#include "domain/cloud/entities/AWSReplyHandle.h"
#include "domain/cloud/entities/ShareableProjectData.h"
#include "domain/cloud/helpers/UrlHelper.h"
#include "domain/core/edition/EditionIdentity.h"
#include "infrastructure/AwsUploader/TransferHandle.h"

namespace {

using cloud::ShareToCloudStatus;
using cloud::entities::ShareableProjectData;
namespace status = cloud::helpers::status;

TEST(ShareStatus, ServiceTextsMapToStatuses) {
  // The match is exact, and a text that is not known counts as SUCCESS: "failed" differs from
  // "Failed" in case only, "Failed " by one trailing space, and both come out as SUCCESS, as the
  // empty text does.
  const struct {
    const char* text;
    ShareToCloudStatus status;
  } cases[] = {
      {"Failed", ShareToCloudStatus::FAILED},
      {"In progress", ShareToCloudStatus::IN_PROGRESS},
      {"Canceled", ShareToCloudStatus::CANCELED},
      {"400: Cloud allowance usage exceeded", ShareToCloudStatus::ALLOWANCE_EXCEEDED},
      {"Processed", ShareToCloudStatus::SUCCESS},
      {"failed", ShareToCloudStatus::SUCCESS},
      {"Failed ", ShareToCloudStatus::SUCCESS},
      {"", ShareToCloudStatus::SUCCESS},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(status::getDesktopStatus(QString::fromLatin1(c.text)), c.status) << c.text;
  }
  // Each status must survive the way to its text and back. A wrong text for one of the four others
  // would come back as SUCCESS and be noticed.
  for (const ShareToCloudStatus s :
       {ShareToCloudStatus::SUCCESS, ShareToCloudStatus::FAILED, ShareToCloudStatus::IN_PROGRESS,
        ShareToCloudStatus::CANCELED, ShareToCloudStatus::ALLOWANCE_EXCEEDED}) {
    EXPECT_EQ(status::getDesktopStatus(status::getCloudStatus(s)), s);
  }
  // The loop cannot catch a wrong text for SUCCESS, because unknown texts read back as SUCCESS
  // too, so the text itself is compared.
  EXPECT_EQ(status::getCloudStatus(ShareToCloudStatus::SUCCESS), QStringLiteral("Processed"));
}

// IN_PROGRESS counts as ok although the share is not done yet, so isStatusOk tells whether to go
// on and not whether the work is complete.
TEST(ShareStatus, OnlySuccessAndInProgressGoOn) {
  EXPECT_TRUE(status::isStatusOk(ShareToCloudStatus::SUCCESS));
  EXPECT_TRUE(status::isStatusOk(ShareToCloudStatus::IN_PROGRESS));
  EXPECT_FALSE(status::isStatusOk(ShareToCloudStatus::FAILED));
  EXPECT_FALSE(status::isStatusOk(ShareToCloudStatus::CANCELED));
  EXPECT_FALSE(status::isStatusOk(ShareToCloudStatus::ALLOWANCE_EXCEEDED));
}

// QVariant gives the name only for an enum registered with Qt's meta-object system, and renaming
// an enumerator changes this text.
TEST(ShareStatus, VariantReadsAsTheEnumeratorName) {
  EXPECT_EQ(QVariant::fromValue(ShareToCloudStatus::CANCELED).toString(),
            QStringLiteral("CANCELED"));
}

TEST(ShareableProjectData, ReadsAShareableObject) {
  const QByteArray json = R"({"name": "Dunes", "desktop_id": "p-1", "id": 57, "cloud_id": "c-9",
    "links": {"private_link": "https://x/p", "readable_link": "https://x/r",
              "writable_link": "https://x/w"},
    "upload_time": "2021-05-04T09:30:12.345678Z",
    "layer_uuid_ortho": "u-o", "layer_name_ortho": "Ortho", "layer_ortho_post_url": "o-url",
    "layer_uuid_dsm": "u-d", "layer_name_dsm": "DSM", "layer_dsm_post_url": "d-url",
    "multipart_credentials": {"aws_access_key_id": "AK", "aws_secret_access_key": "SK",
      "aws_session_token": "ST", "aws_region": "eu-west-1", "bucket": "b",
      "keys": {"dsm": "k/dsm", "ndvi": "k/ndvi", "ortho": "k/ortho"}}})";
  const ShareableProjectData data =
      ShareableProjectData::fromJson(QJsonDocument::fromJson(json).object());
  EXPECT_EQ(data.name, QStringLiteral("Dunes"));
  EXPECT_EQ(data.desktopId, QStringLiteral("p-1"));
  EXPECT_EQ(data.id, 57);
  EXPECT_EQ(data.cloudId, QStringLiteral("c-9"));
  // The two links change names on the way in: readable_link becomes publicLink and writable_link
  // becomes editableLink.
  EXPECT_EQ(data.publicLink, QStringLiteral("https://x/r"));
  EXPECT_EQ(data.editableLink, QStringLiteral("https://x/w"));
  // QTime holds milliseconds, so the six digits .345678 are cut to 345.
  EXPECT_EQ(data.uploadTime, QDateTime(QDate(2021, 5, 4), QTime(9, 30, 12, 345), Qt::UTC));
  EXPECT_EQ(data.orthoLayerPostUrl, QStringLiteral("o-url"));
  EXPECT_EQ(data.dsmLayerName, QStringLiteral("DSM"));
  // The JSON names an ortho and a dsm layer only, so the index layer stays empty.
  EXPECT_TRUE(data.indexLayerUuid.isEmpty());
  EXPECT_EQ(data.multipartCredentials.sessionToken, QStringLiteral("ST"));
  EXPECT_EQ(data.multipartCredentials.region, QStringLiteral("eu-west-1"));
  EXPECT_EQ(data.multipartCredentials.ndviKey, QStringLiteral("k/ndvi"));
  EXPECT_EQ(data.multipartCredentials.orthoKey, QStringLiteral("k/ortho"));
}

TEST(ShareableProjectData, MissingOrOddMembersStayEmpty) {
  // Each member fails by itself: 3.5 is no whole number and gives id 0, the number 7 is no text
  // and gives an empty name, and the bucket is still read although "keys" is missing.
  const ShareableProjectData data = ShareableProjectData::fromJson(
      QJsonDocument::fromJson(R"({"id": 3.5, "name": 7, "upload_time": "2021-05-04T09:30:12Z",
        "multipart_credentials": {"aws_access_key_id": "AK", "aws_secret_access_key": "SK",
          "aws_session_token": "ST", "aws_region": "r", "bucket": "b"}})")
          .object());
  EXPECT_EQ(data.id, 0);
  EXPECT_TRUE(data.name.isEmpty());
  // This time has no fraction of a second, unlike the one accepted in the test above, and gives an
  // invalid date.
  EXPECT_FALSE(data.uploadTime.isValid());
  EXPECT_EQ(data.multipartCredentials.bucket, QStringLiteral("b"));
  EXPECT_TRUE(data.multipartCredentials.orthoKey.isEmpty());
  EXPECT_TRUE(data.multipartCredentials.dsmKey.isEmpty());
}

TEST(ShareEndpoints, PathsAndTheHistoryQuery) {
  common::helpers::CommonSettings development{edition::noIdentity().name};
  const cloud::helpers::UrlHelper urls(development);
  // Only the end is compared, because the host in front depends on the settings.
  EXPECT_TRUE(urls.shareToCloudFinalizeEndpoint(42).endsWith(
      QStringLiteral("/api/v2/shareables/42/finalize/")));
  EXPECT_TRUE(urls.shareToCloudCancelEndpoint(57).endsWith(
      QStringLiteral("/api/v2/shareables/57/cancel/")));
  EXPECT_TRUE(urls.shareToCloudHistoryEndpoint(QStringLiteral("abc"))
                  .endsWith(QStringLiteral(
                      "/api/v2/shareables/?desktop_id=abc&status=Processed&status=In progress")));
  // A project id cannot add query fields.
  EXPECT_TRUE(urls.shareToCloudHistoryEndpoint(QStringLiteral("a&status=Failed"))
                  .contains(QStringLiteral("?desktop_id=a%26status%3DFailed&status=Processed")));
}

TEST(AWSReplyHandle, CancelReachesTheBoundTransfer) {
  cloud::entities::AWSReplyHandle handle;
  auto transfer = std::make_shared<s3::TransferHandle>();
  handle.setTransferHandle(transfer);
  EXPECT_FALSE(transfer->isCancelRequested());
  handle.cancel();
  EXPECT_TRUE(transfer->isCancelRequested());
}

TEST(AWSReplyHandle, CancelBeforeTheTransferCancelsItWhenBound) {
  cloud::entities::AWSReplyHandle handle;
  // The handle has to remember this cancel, since there is no transfer yet to pass it to.
  handle.cancel();
  auto transfer = std::make_shared<s3::TransferHandle>();
  handle.setTransferHandle(transfer);
  EXPECT_TRUE(transfer->isCancelRequested());
  EXPECT_EQ(transfer.use_count(), 1);  // not kept
  handle.cancel();                     // nothing more to do
}

TEST(AWSReplyHandle, ContextEndCancelsTheTransfer) {
  cloud::entities::AWSReplyHandle handle;
  auto transfer = std::make_shared<s3::TransferHandle>();
  {
    // The handle and the transfer outlive the context, so the cancel can only come from the
    // context's destruction. No event loop runs before the check, so it must take effect at once.
    QObject context;
    handle.setContext(&context);
    handle.setTransferHandle(transfer);
  }
  EXPECT_TRUE(transfer->isCancelRequested());
}

}  // namespace
