#pragma once

// An image for a shader effect to sample mipmapped ("MipmappedImage"), with
// its mip levels made on the processor when the source loads instead of by
// the graphics driver when the texture is first drawn: a software renderer
// makes mipmaps by drawing each level in turn and waiting for it, 2-8 ms a
// texture and 20-55 ms for the first of a frame, which the main thread waits
// for at its next sync. The item draws nothing itself; it is the texture
// provider of an effect's `source`, sampled as an Image with `mipmap: true`
// and `smooth: false` is.
//
// `source` is an "image://<provider>/<id>" URL of the engine's image
// providers, a "qrc:" or a file URL. It loads on the main thread, at once (a
// provider's image or a small file); an unreadable one leaves the item
// empty, zero-sized. The item takes the image's size as its implicit size.

#include <QImage>
#include <QQuickItem>
#include <QUrl>

#include <vector>

class MipmappedImageProvider;

class MipmappedImage : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

 public:
  explicit MipmappedImage(QQuickItem* parent = nullptr);
  ~MipmappedImage() override;

  QUrl source() const { return m_source; }
  void setSource(const QUrl& source);

  bool isTextureProvider() const override { return true; }
  // Made on the render thread by the effect that samples the item.
  QSGTextureProvider* textureProvider() const override;

  // The image's levels, each half the one before (rounded down, at least a
  // pixel) down to 1x1, premultiplied RGBA; none for a null image.
  static std::vector<QImage> mipLevels(const QImage& image);

 signals:
  void sourceChanged();

 protected:
  void componentComplete() override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
  void releaseResources() override;

 private slots:
  // Called by the window on the render thread, by name, when its graphics
  // go: the texture goes with them and is made again from the image.
  void invalidateSceneGraph();

 private:
  void load();
  QImage read() const;
  void dropProvider();

  QUrl m_source;
  QImage m_image;
  // Made on the main thread or while it waits, handed to the texture at the
  // next sync.
  std::vector<QImage> m_levels;
  bool m_levelsChanged = false;
  mutable MipmappedImageProvider* m_provider = nullptr;
};
