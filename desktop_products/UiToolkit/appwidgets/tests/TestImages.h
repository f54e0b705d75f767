#pragma once

// An image provider of the window tests, serving images by name as the
// application's provider serves layer images.

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <map>
#include <utility>

namespace quick::app_widgets::testing {

class TestImages : public QQuickImageProvider {
 public:
  explicit TestImages(std::map<QString, QImage> images)
      : QQuickImageProvider(QQuickImageProvider::Image), m_images(std::move(images)) {}
  QImage requestImage(const QString& id, QSize* size, const QSize&) override {
    const auto found = m_images.find(id);
    if (found == m_images.end()) return {};
    *size = found->second.size();
    return found->second;
  }

 private:
  std::map<QString, QImage> m_images;
};

}  // namespace quick::app_widgets::testing
