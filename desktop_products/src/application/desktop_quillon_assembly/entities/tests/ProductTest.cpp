/*
 * These tests cover the Product base class through TestEdition, whose links can be set by a test.
 * They check that installing an edition hands over ownership, that QML can read but not write a
 * link, that the identity repeats the edition's own answers, and that a new version is signalled
 * only on change. The fixture removes the installed edition after each test.
 */
#include "application/desktop_quillon_assembly/entities/Product.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include "application/desktop_quillon_assembly/entities/VelmoraOstrelProduct.h"
#include "application/desktop_quillon_assembly/entities/VelmoraQuillonProduct.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"

namespace {

using application::ProductId;
using application::testing::TestEdition;

class ProductTest : public ::testing::Test {
 protected:
  void TearDown() override { Product::setInstance(nullptr); }
};

TEST_F(ProductTest, installedEditionAnswersAndTheOneBeforeIsDestroyed) {
  EXPECT_EQ(Product::instance(), nullptr);

  auto first = std::make_unique<TestEdition>();
  // The guarded pointer turns null when the object is destroyed, so it can still be asked after
  // ownership has moved to Product.
  QPointer<Product> watched = first.get();
  Product::setInstance(std::move(first));
  EXPECT_EQ(Product::instance()->name(), "VelmoraQuillon");
  // Addresses are compared, not contents: the edition has to hand out the shared table itself and
  // not a copy.
  EXPECT_EQ(&Product::instance()->capabilities(), &VelmoraQuillonProduct::capabilityTable());

  Product::setInstance(std::make_unique<TestEdition>("VelmoraOstrel", ProductId::VELMORAOSTREL));
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(Product::instance()->name(), "VelmoraOstrel");
  EXPECT_EQ(&Product::instance()->capabilities(), &VelmoraOstrelProduct::capabilityTable());

  Product::setInstance(nullptr);
  EXPECT_EQ(Product::instance(), nullptr);
}

TEST_F(ProductTest, shareDemoPageIsAReadOnlyProperty) {
  TestEdition edition;
  edition.shareToCloudDemo = QUrl(QStringLiteral("https://example.com/share-demo"));
  EXPECT_EQ(edition.property("shareToCloudDemoUrl").toUrl(), edition.shareToCloudDemo);
  // Writing a property without a setter returns false, and the read after it shows that the link
  // is unchanged.
  EXPECT_FALSE(edition.setProperty("shareToCloudDemoUrl", QUrl(QStringLiteral("https://other"))));
  EXPECT_EQ(edition.property("shareToCloudDemoUrl").toUrl(), edition.shareToCloudDemo);
}

TEST_F(ProductTest, organisationIsTheMakersName) {
  EXPECT_EQ(Product::defaultOrganizationName(), "Velmora");
}

TEST_F(ProductTest, theIdentityHandedToSharedCodeIsTheEditions) {
  TestEdition edition("VelmoraOstrel", ProductId::VELMORAOSTREL);
  edition.shareToCloudDemo = QUrl(QStringLiteral("https://example.com/share-demo"));

  // The link is set before this call, so the identity has to pick up the value the edition holds
  // at this moment.
  const edition::Identity identity = edition.identity();
  EXPECT_EQ(identity.name, "VelmoraOstrel");
  EXPECT_EQ(identity.projectFileSuffix, edition.projectFileSuffix());
  EXPECT_EQ(identity.clientId, edition.clientId());
  EXPECT_EQ(identity.productCode, edition.productCode());
  EXPECT_EQ(identity.signUpFlow, edition.signUpFlow());
  EXPECT_EQ(identity.iconWithTextPath, edition.productIconWithTextPath());
  EXPECT_EQ(identity.shareToCloudDemoUrl, QUrl(QStringLiteral("https://example.com/share-demo")));
  EXPECT_EQ(identity.unsupportedCamerasLearnMoreUrl, edition.unsupportedCamerasLearnMoreUrl());
}

TEST_F(ProductTest, aNewVersionIsAnnouncedOnlyWhenItChanges) {
  TestEdition edition;
  QSignalSpy changed(&edition, &Product::availableNewVersionChanged);
  EXPECT_TRUE(edition.availableNewVersion().isEmpty());
  edition.setAvailableNewVersion("1.6.0");
  // Repeating the same version must not emit again, so the count stays at 1 here and reaches 2
  // only with "1.7.0".
  edition.setAvailableNewVersion("1.6.0");
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(edition.availableNewVersion(), "1.6.0");
  edition.setAvailableNewVersion("1.7.0");
  EXPECT_EQ(changed.count(), 2);
}

}  // namespace
