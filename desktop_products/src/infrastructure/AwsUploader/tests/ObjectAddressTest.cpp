/*
 * Checks how a bucket, a region and a key become the URL of an S3 object: first the check of each
 * part on its own, then the whole address. The address tests go through `resolve`, which reads the
 * same development settings that `setDevelopment` writes. Those settings outlive a single test, so
 * the one test that fills them also removes them, and the production URL is expected only while no
 * test endpoint is in force.
 */
#include "infrastructure/AwsUploader/ObjectAddress.h"

#include <gtest/gtest.h>

#include "application/desktop_common/settings/SettingsBase.h"
#include "domain/core/edition/EditionIdentity.h"

namespace s3 {
namespace {

using common::helpers::CommonSettings;

// A null `value` removes the key instead of storing a null; the endpoint test uses this to put the
// settings back.
void setDevelopment(const QString& key, const QVariant& value) {
  const QString section = CommonSettings::toString(CommonSettings::Section::DEVELOPMENT);
  if (value.isNull()) {
    CommonSettings(edition::noIdentity().name).removeKey(section, key);
  } else {
    CommonSettings(edition::noIdentity().name).write(section, key, value, {});
  }
}

// Through development settings over the platform store, which
// setDevelopment fills.
ObjectAddress resolve(const QString& bucket, const QString& region, const QString& key) {
  CommonSettings development{edition::noIdentity().name};
  return ObjectAddress::resolve(bucket, region, key, development);
}

TEST(ObjectAddress, BucketNamesFollowS3Rules) {
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"abc", true},          {"my-bucket.v2", true},
      {"ab", false},          {"Upper", false},
      {"-lead", false},       {"trail-", false},
      {"a..b", false},        {"a.-b", false},
      {"192.168.1.2", false}, {"xn--bucket", false},
      {"evil.com/x", false},  {"bucket?x=1", false},
      {"a b", false},         {"", false},
  };
  // EXPECT carries on after a failure, so each row is checked and the streamed name tells which
  // one failed.
  for (const auto& c : cases) {
    EXPECT_EQ(isValidBucketName(QString::fromLatin1(c.name)), c.valid) << c.name;
  }
  // Together with "abc" and "ab" in the table these fix the allowed length at 3 to 63 characters.
  EXPECT_TRUE(isValidBucketName(QString(63, QLatin1Char('a'))));
  EXPECT_FALSE(isValidBucketName(QString(64, QLatin1Char('a'))));
}

TEST(ObjectAddress, RegionsArePlainCodes) {
  for (const char* region : {"us-east-1", "eu-central-1", "us-gov-west-1"}) {
    EXPECT_TRUE(isValidRegion(QString::fromLatin1(region))) << region;
  }
  // "us-east-1.evil.com" and "us-east-1/x" begin with a valid region, so a check that matched only
  // the start would let them change the host or path of the URL.
  for (const char* region : {"", "US-EAST-1", "us", "us-east-1.evil.com", "us-east-1/x", "a-1"}) {
    EXPECT_FALSE(isValidRegion(QString::fromLatin1(region))) << region;
  }
}

// The slash stays a separator while the text between slashes is percent-encoded, so "a b/c+d"
// gives "a%20b/c%2Bd". Empty, "." and ".." segments refuse the whole key, and an empty result is
// the sign of refusal.
TEST(ObjectAddress, KeysAreEncodedPerSegment) {
  const struct {
    const char* key;
    const char* path;  // empty: refused
  } cases[] = {
      {"shareables/57/ortho.tif", "shareables/57/ortho.tif"},
      {"a b/c+d", "a%20b/c%2Bd"},
      {"x?y#z", "x%3Fy%23z"},
      {"tilde~_.-", "tilde~_.-"},
      {"a/../b", ""},
      {"./a", ""},
      {"/lead", ""},
      {"a//b", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(encodeKey(QString::fromUtf8(c.key)), QString::fromLatin1(c.path)) << c.key;
  }
  // The escapes stand for UTF-8 bytes, not characters: the one letter "Ü" becomes the two bytes C3
  // 9C.
  EXPECT_EQ(encodeKey(QStringLiteral("Übersicht.tif")), QStringLiteral("%C3%9Cbersicht.tif"));
  // The longest accepted key is 1024. With plain letters the counts of characters, bytes and
  // encoded text are equal, so these two lines do not tell which of them is limited.
  EXPECT_FALSE(encodeKey(QString(1024, QLatin1Char('k'))).isEmpty());
  EXPECT_TRUE(encodeKey(QString(1025, QLatin1Char('k'))).isEmpty());
}

// Without a test endpoint: Amazon S3, or in a build for the local cloud
// service its S3 peer.
QString productionUrl(const QString& bucket, const QString& region, const QString& path) {
  // The macro must be a string literal, because QStringLiteral is applied to it directly; an empty
  // one selects the Amazon address.
  const QString local = QStringLiteral(QUARN_LOCAL_S3_ENDPOINT);
  if (!local.isEmpty()) return local + '/' + bucket + '/' + path;
  // `path` comes in already encoded. The three-argument `arg` replaces all markers in one pass, so
  // the "%20" of "p%201" is not taken for a marker, as it could be with chained calls.
  return QStringLiteral("https://%1.s3.dualstack.%2.amazonaws.com/%3").arg(bucket, region, path);
}

TEST(ObjectAddress, ProductionUsesTheDualStackVirtualHostOrTheLocalPeer) {
  const ObjectAddress address = resolve(QStringLiteral("shares"), QStringLiteral("eu-west-1"),
                                        QStringLiteral("p 1/ortho.tif"));
  // ASSERT ends the test here, with the reason printed, because comparing the URL of a refused
  // address would add nothing.
  ASSERT_TRUE(address.isValid()) << address.error.toStdString();
  EXPECT_EQ(address.url, productionUrl(QStringLiteral("shares"), QStringLiteral("eu-west-1"),
                                       QStringLiteral("p%201/ortho.tif")));
}

TEST(ObjectAddress, RefusedPartsGiveNoUrl) {
  const ObjectAddress badBucket =
      resolve(QStringLiteral("evil.com#"), QStringLiteral("eu-west-1"), QStringLiteral("k"));
  // Each of the three addresses has just one bad part, so a refusal can be traced to the bucket,
  // the region or the key.
  EXPECT_FALSE(badBucket.isValid());
  EXPECT_TRUE(badBucket.url.isEmpty());
  EXPECT_FALSE(resolve(QStringLiteral("shares"), QStringLiteral("x.evil.com"), QStringLiteral("k"))
                   .isValid());
  EXPECT_FALSE(
      resolve(QStringLiteral("shares"), QStringLiteral("eu-west-1"), QStringLiteral("../k"))
          .isValid());
}

TEST(ObjectAddress, TestEndpointIsPathStyleAndHttpsOnly) {
  setDevelopment(QStringLiteral("S3Endpoint"), QStringLiteral("https://127.0.0.1:4570/"));
  // Without the staging switch the stored endpoint is not used.
  EXPECT_EQ(
      resolve(QStringLiteral("shares"), QStringLiteral("us-east-1"), QStringLiteral("k")).url,
      productionUrl(QStringLiteral("shares"), QStringLiteral("us-east-1"), QStringLiteral("k")));
  // The endpoint takes effect only now that both settings are present. Its trailing slash must not
  // be doubled in front of the bucket.
  setDevelopment(QStringLiteral("StagingServers"), true);
  EXPECT_EQ(
      resolve(QStringLiteral("shares"), QStringLiteral("us-east-1"), QStringLiteral("a/b")).url,
      QStringLiteral("https://127.0.0.1:4570/shares/a/b"));
  // The staging switch is still on, so a plain http endpoint has to give an error, not a silent
  // return to the production address.
  setDevelopment(QStringLiteral("S3Endpoint"), QStringLiteral("http://127.0.0.1:4570"));
  const ObjectAddress plain =
      resolve(QStringLiteral("shares"), QStringLiteral("us-east-1"), QStringLiteral("k"));
  EXPECT_FALSE(plain.isValid());
  EXPECT_TRUE(plain.url.isEmpty());
  // These lines are reached even after a failed EXPECT. An ASSERT above them could leave the
  // settings in the store for later tests.
  setDevelopment(QStringLiteral("S3Endpoint"), QVariant());
  setDevelopment(QStringLiteral("StagingServers"), QVariant());
}

}  // namespace
}  // namespace s3
