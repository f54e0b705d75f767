#include "domain/sharetocloud/services/ShareableProject.h"

#include <gtest/gtest.h>

TEST(ShareableProject, ClearStartsFromTheEmptyState) {
  ShareableProject share;
  share.setOrthoLayerFilePath(QStringLiteral("/tmp/o.rgb.tif"));
  share.setDSMLayerFilePath(QStringLiteral("/tmp/d.data.tif"));
  share.setStartTime(QDateTime::currentDateTimeUtc());
  share.cloudData().id = 57;
  share.cloudData().annotations = "{}";
  share.cloudData().multipartCredentials.secretAccessKey = QStringLiteral("secret");
  share.clear();
  EXPECT_EQ(share.cloudData().id, 0);
  EXPECT_TRUE(share.cloudData().annotations.isEmpty());
  EXPECT_TRUE(share.cloudData().multipartCredentials.secretAccessKey.isEmpty());
  EXPECT_TRUE(share.getOrthoLayerFilePath().isEmpty());
  EXPECT_TRUE(share.getDSMLayerFilePath().isEmpty());
  EXPECT_TRUE(share.getStartTime().isNull());
}

TEST(ShareableProject, SetCloudDataCopiesTheRecord) {
  ShareableProject share;
  cloud::entities::ShareableProjectData data;
  data.id = 12;
  data.privateLink = QStringLiteral("https://x/p");
  share.setCloudData(data);
  data.id = 13;
  EXPECT_EQ(share.cloudData().id, 12);
  EXPECT_EQ(share.cloudData().privateLink, QStringLiteral("https://x/p"));
}
