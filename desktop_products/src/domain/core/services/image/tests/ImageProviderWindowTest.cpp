// The image provider in a QML window (xvfb): an Image shows the manager's
// image and, under a new source, the image that replaced it; QML's image
// thread keeps reading while pool threads add and remove images. The
// screenshots are kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtConcurrent>

#include <atomic>
#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/image/ImageProvider.h"
#include "testing/WindowTesting.h"

namespace {

constexpr int kWaitMs = 20000;
constexpr int kImages = 1000;
constexpr int kShown = 24;

QImage filled(QColor colour) {
  QImage image(40, 30, QImage::Format_RGBA8888);
  image.fill(colour);
  return image;
}

class ImageProviderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* provider = new ImageProvider;  // the engine owns it
    provider->setCurrentImageManager(m_manager);
    m_engine.addImageProvider(ImageProvider::imageProviderId(), provider);
  }
  QQuickWindow* show(const char* qml) { return desktop::testing::showQml(m_engine, qml); }

  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
  QQmlApplicationEngine m_engine;
};

TEST_F(ImageProviderWindow, aNewSourceShowsTheReplacedImage) {
  QQuickWindow* window = show(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      Window {
        width: 120; height: 100; visible: true; color: "black"
        Image { objectName: "image"; x: 20; y: 20; cache: true }
      })");
  ASSERT_NE(window, nullptr);
  QQuickItem* image = desktop::testing::findItem(window->contentItem(), "image");
  ASSERT_NE(image, nullptr);

  const QUuid id = QUuid::createUuid();
  m_manager->addQImage(id, filled(Qt::red));
  QString source = ImageProvider::generateNewImageSource(id, QString());
  image->setProperty("source", source);
  ASSERT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 1; }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return desktop::testing::grab(*window).pixelColor(40, 35) == QColor(Qt::red); },
      kWaitMs));
  EXPECT_EQ(image->property("sourceSize").toSize(), QSize(40, 30));
  desktop::testing::saveScreenshot("image_provider_before", desktop::testing::grab(*window));

  // Replaced under the same id: QML keeps its cached image until the source changes.
  m_manager->addQImage(id, filled(Qt::blue));
  source = ImageProvider::generateNewImageSource(id, source);
  image->setProperty("source", source);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return desktop::testing::grab(*window).pixelColor(40, 35) == QColor(Qt::blue); },
      kWaitMs));
  const QImage after = desktop::testing::grab(*window);
  EXPECT_EQ(after.pixelColor(5, 5), QColor(Qt::black));
  desktop::testing::saveScreenshot("image_provider_after", after);
}

TEST_F(ImageProviderWindow, qmlReadsWhilePoolThreadsAddAndRemove) {
  QVector<QUuid> ids;
  QStringList sources;
  for (int i = 0; i < kShown; ++i) {
    ids.append(QUuid::createUuid());
    sources.append(ImageProvider::imageSourceFromId(ids.last()));
  }
  m_engine.rootContext()->setContextProperty("shownSources", sources);
  QQuickWindow* window = show(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      Window {
        width: 240; height: 160; visible: true; color: "black"
        property int round: 0
        property bool churning: true
        Timer { interval: 1; repeat: true; running: churning; onTriggered: round++ }
        Grid {
          columns: 6
          Repeater {
            model: shownSources
            // Asynchronous images are read in QML's image thread, uncached so
            // that every round reads again.
            Image {
              objectName: "image" + index
              width: 40; height: 30
              asynchronous: true; cache: false
              source: modelData + (round % 2 ? "?" : "")
            }
          }
        }
      })");
  ASSERT_NE(window, nullptr);
  // Missing images are the rule here; their lines would flood the output.
  quarn::testing::LogCapture quiet(quarn::log::LogLevel::CRITICAL);

  // Each pool task adds and removes its share of the 1,000 images, under
  // the ids shown, pass after pass until QML has changed its sources often.
  std::atomic<bool> stop{false};
  QVector<QFuture<void>> tasks;
  constexpr int kTasks = 8;
  for (int t = 0; t < kTasks; ++t) {
    tasks.append(QtConcurrent::run([this, &ids, &stop, t] {
      while (!stop) {
        for (int i = t; i < kImages; i += kTasks) {
          const application::Uuid id = ids[i % kShown];
          m_manager->addQImage(id, filled(i % 2 ? Qt::green : Qt::yellow));
          if (i % 3 == 0) m_manager->removeQImage(id, ImageManager::QImageRemovalMode::IMAGE_ONLY);
        }
      }
    }));
  }
  const bool churned =
      QTest::qWaitFor([&] { return window->property("round").toInt() >= 200; }, kWaitMs);
  stop = true;
  for (QFuture<void>& task : tasks) task.waitForFinished();
  ASSERT_TRUE(churned);

  // Settled: every image is there and shown.
  for (const QUuid& id : ids) m_manager->addQImage(id, filled(Qt::green));
  window->setProperty("churning", false);
  window->setProperty("round", window->property("round").toInt() + 1);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QImage shot = desktop::testing::grab(*window);
        for (int i = 0; i < kShown; ++i) {
          if (shot.pixelColor((i % 6) * 40 + 20, (i / 6) * 30 + 15) != QColor(Qt::green))
            return false;
        }
        return true;
      },
      kWaitMs));
  desktop::testing::saveScreenshot("image_provider_churn", desktop::testing::grab(*window));
}

}  // namespace
