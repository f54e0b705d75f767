#include "UiToolkit/appwidgets/MipmappedImage.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGTexture>
#include <QSGTextureProvider>

#include <algorithm>
#include <utility>

namespace {

// A texture of given levels, uploaded level by level at the first bind after
// they are set; the levels' memory goes once uploaded.
class MipmappedTexture : public QSGTexture {
 public:
  ~MipmappedTexture() override {
    // Without the window's context its textures went with it.
    if (m_id != 0 && QOpenGLContext::currentContext() != nullptr) {
      QOpenGLContext::currentContext()->functions()->glDeleteTextures(1, &m_id);
    }
  }

  void setLevels(std::vector<QImage> levels) {
    m_size = levels.empty() ? QSize() : levels.front().size();
    m_pending = std::move(levels);
    m_uploadPending = true;
  }
  bool isEmpty() const { return m_size.isEmpty(); }

  int textureId() const override { return static_cast<int>(m_id); }
  QSize textureSize() const override { return m_size; }
  bool hasAlphaChannel() const override { return true; }
  bool hasMipmaps() const override { return true; }

  void bind() override {
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    if (m_id == 0) gl->glGenTextures(1, &m_id);
    gl->glBindTexture(GL_TEXTURE_2D, m_id);
    if (!m_uploadPending) {
      updateBindOptions(false);
      return;
    }
    // The rows of RGBA levels are packed: four bytes a pixel.
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (std::size_t level = 0; level < m_pending.size(); ++level) {
      const QImage& image = m_pending[level];
      gl->glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, image.width(),
                       image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.constBits());
    }
    m_pending.clear();
    m_uploadPending = false;
    updateBindOptions(true);
  }

 private:
  GLuint m_id = 0;
  QSize m_size;
  std::vector<QImage> m_pending;
  bool m_uploadPending = false;
};

// Deletes the provider, and its texture, on the render thread; a job the
// window drops unrun (its window gone) deletes it where it is dropped.
class ProviderCleanup : public QRunnable {
 public:
  explicit ProviderCleanup(MipmappedImageProvider* provider) : m_provider(provider) {}
  ~ProviderCleanup() override;
  void run() override {}

 private:
  MipmappedImageProvider* m_provider;
};

}  // namespace

// Lives on the render thread: made there by textureProvider, given levels
// there in updatePaintNode while the main thread waits.
class MipmappedImageProvider : public QSGTextureProvider {
 public:
  QSGTexture* texture() const override {
    if (m_texture.isEmpty()) return nullptr;
    // The sampling of an Image with `mipmap: true` and `smooth: false`.
    m_texture.setFiltering(QSGTexture::Nearest);
    m_texture.setMipmapFiltering(QSGTexture::Linear);
    m_texture.setHorizontalWrapMode(QSGTexture::ClampToEdge);
    m_texture.setVerticalWrapMode(QSGTexture::ClampToEdge);
    return &m_texture;
  }

  void setLevels(std::vector<QImage> levels) {
    m_texture.setLevels(std::move(levels));
    emit textureChanged();
  }

 private:
  mutable MipmappedTexture m_texture;
};

ProviderCleanup::~ProviderCleanup() { delete m_provider; }

MipmappedImage::MipmappedImage(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
}

MipmappedImage::~MipmappedImage() { dropProvider(); }

void MipmappedImage::setSource(const QUrl& source) {
  if (source == m_source) return;
  m_source = source;
  if (isComponentComplete()) load();
  emit sourceChanged();
}

void MipmappedImage::componentComplete() {
  QQuickItem::componentComplete();
  load();
}

void MipmappedImage::load() {
  m_image = read();
  m_levels = mipLevels(m_image);
  m_levelsChanged = true;
  setImplicitSize(m_image.width(), m_image.height());
  update();
}

QImage MipmappedImage::read() const {
  if (m_source.isEmpty()) return QImage();
  if (m_source.scheme() == QLatin1String("image")) {
    QQmlEngine* engine = qmlEngine(this);
    auto* provider =
        engine != nullptr
            ? dynamic_cast<QQuickImageProvider*>(engine->imageProvider(m_source.host()))
            : nullptr;
    if (provider == nullptr || provider->imageType() != QQmlImageProviderBase::Image) {
      return QImage();
    }
    // The id as Image hands it to a provider: everything after the host.
    const QString id = m_source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    QSize size;
    return provider->requestImage(id, &size, QSize());
  }
  const QString path = QQmlFile::urlToLocalFileOrQrc(m_source);
  return path.isEmpty() ? QImage() : QImage(path);
}

std::vector<QImage> MipmappedImage::mipLevels(const QImage& image) {
  std::vector<QImage> levels;
  if (image.isNull()) return levels;
  // Premultiplied, so that a transparent pixel's colour weighs nothing.
  levels.push_back(image.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
  while (levels.back().width() > 1 || levels.back().height() > 1) {
    const QImage& larger = levels.back();
    levels.push_back(larger.scaled(std::max(1, larger.width() / 2),
                                   std::max(1, larger.height() / 2), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation));
  }
  return levels;
}

QSGTextureProvider* MipmappedImage::textureProvider() const {
  if (m_provider == nullptr) m_provider = new MipmappedImageProvider;
  return m_provider;
}

QSGNode* MipmappedImage::updatePaintNode(QSGNode*, UpdatePaintNodeData*) {
  if (m_levelsChanged) {
    textureProvider();
    m_provider->setLevels(std::move(m_levels));
    m_levels.clear();
    m_levelsChanged = false;
  }
  return nullptr;
}

void MipmappedImage::releaseResources() {
  dropProvider();
  // A provider made again later starts from the image.
  m_levels = mipLevels(m_image);
  m_levelsChanged = true;
}

void MipmappedImage::invalidateSceneGraph() {
  // The window's context is current, and the main thread waits.
  delete m_provider;
  m_provider = nullptr;
  m_levels = mipLevels(m_image);
  m_levelsChanged = true;
}

void MipmappedImage::dropProvider() {
  if (m_provider == nullptr) return;
  QQuickWindow* shownIn = window();
  if (shownIn != nullptr) {
    shownIn->scheduleRenderJob(new ProviderCleanup(m_provider), QQuickWindow::NoStage);
  } else {
    delete m_provider;
  }
  m_provider = nullptr;
}
