#include "application/desktop_quillon_assembly/entities/Product.h"

#include <gtest/gtest.h>

#include <QPointer>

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
  EXPECT_FALSE(Product::isVelmoraQuillon());

  auto first = std::make_unique<TestEdition>();
  QPointer<Product> watched = first.get();
  Product::setInstance(std::move(first));
  EXPECT_EQ(Product::instance()->name(), "VelmoraQuillon");
  EXPECT_TRUE(Product::isVelmoraQuillon());

  Product::setInstance(std::make_unique<TestEdition>("VelmoraOstrel", ProductId::VELMORAOSTREL));
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(Product::instance()->name(), "VelmoraOstrel");
  EXPECT_FALSE(Product::isVelmoraQuillon());
}

TEST_F(ProductTest, organisationIsTheMakersName) {
  EXPECT_EQ(Product::defaultOrganizationName(), "Velmora");
}

}  // namespace
