/*
 * Checks how ImageProvider turns image ids into QML source strings and back, and how it serves a
 * manager's QImages under them. The static functions need no manager; requestImage answers from
 * the one set with setCurrentImageManager, and with a null image when there is none.
 */
#include "domain/core/services/image/ImageProvider.h"

#include <gtest/gtest.h>

#include "domain/core/services/image/ImageManager.h"

namespace {

// Fixed, not random, so that the expected sources can be written out as literals.
const QUuid kId("{6f1c2d3e-4a5b-4c6d-8e7f-901a2b3c4d5e}");

TEST(ImageProvider, sourcesToggleSoThatQmlReloads) {
  const QString plain = "image://imageProvider/6f1c2d3e-4a5b-4c6d-8e7f-901a2b3c4d5e";
  EXPECT_EQ(ImageProvider::imageProviderId(), "imageProvider");
  EXPECT_EQ(ImageProvider::imageSourceFromId(kId), plain);
  EXPECT_EQ(ImageProvider::imageSourceFromId(QUuid()), "image://imageProvider/");

  // Each call looks at the previous source: an empty one gives the plain form, the plain form
  // gives the one ending in a question mark, and that gives the plain form again. Two successive
  // sources thus always differ.
  const QString first = ImageProvider::generateNewImageSource(kId, QString());
  const QString second = ImageProvider::generateNewImageSource(kId, first);
  EXPECT_EQ(first, plain);
  EXPECT_EQ(second, plain + "?");
  EXPECT_EQ(ImageProvider::generateNewImageSource(kId, second), plain);
}

TEST(ImageProvider, idsAreReadWithAndWithoutTheMark) {
  const QString text = "6f1c2d3e-4a5b-4c6d-8e7f-901a2b3c4d5e";
  EXPECT_EQ(ImageProvider::idFromImageSource(text), kId);
  EXPECT_EQ(ImageProvider::idFromImageSource(text + "?"), kId);
  EXPECT_TRUE(ImageProvider::idFromImageSource("no id?").isNull());
}

TEST(ImageProvider, servesTheCurrentManagersImagesUnscaled) {
  auto manager = std::make_shared<ImageManager>();
  QImage image(7, 5, QImage::Format_RGBA8888);
  image.fill(Qt::red);
  manager->addQImage(kId, image);
  ImageProvider provider;
  provider.setCurrentImageManager(manager);
  for (const QString& id :
       {kId.toString(QUuid::WithoutBraces), kId.toString(QUuid::WithoutBraces) + "?"}) {
    SCOPED_TRACE(id.toStdString());
    QSize size;
    // The requested 2x2 is ignored. Pixel (3, 3) exists in the 7x5 image but would lie outside a
    // scaled one.
    const QImage served = provider.requestImage(id, &size, QSize(2, 2));
    EXPECT_EQ(size, QSize(7, 5));
    EXPECT_EQ(served.pixelColor(3, 3), QColor(Qt::red));
  }
  // An unknown id gives a null image, and the size pointer may be null.
  EXPECT_TRUE(provider.requestImage(QUuid::createUuid().toString(QUuid::WithoutBraces), nullptr, {})
                  .isNull());
}

TEST(ImageProvider, answersNullImagesWithoutALiveManager) {
  ImageProvider provider;
  const QString id = kId.toString(QUuid::WithoutBraces);
  QSize size(-1, -1);
  EXPECT_TRUE(provider.requestImage(id, &size, {}).isNull());

  auto manager = std::make_shared<ImageManager>();
  QImage image(2, 2, QImage::Format_RGBA8888);
  image.fill(Qt::blue);
  manager->addQImage(kId, image);
  provider.setCurrentImageManager(manager);
  ASSERT_FALSE(provider.requestImage(id, &size, {}).isNull());
  // The project closed and its manager went with it.
  manager.reset();
  // The test held the only other shared pointer, so a null image here shows that the provider does
  // not keep the manager alive.
  EXPECT_TRUE(provider.requestImage(id, &size, {}).isNull());
}

}  // namespace
