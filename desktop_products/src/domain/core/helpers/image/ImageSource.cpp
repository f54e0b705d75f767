/*
 * Builds the source texts by which QML asks for a provided image, and alternates them so that each
 * change makes QML load it again.
 */
#include "domain/core/helpers/image/ImageSource.h"

#include "application/desktop_common/Uuid.h"

namespace imageSource {

QString providerId() { return QStringLiteral("imageProvider"); }

QString fromId(const QUuid& id) {
  return QStringLiteral("image://%1/%2").arg(providerId(), application::Uuid(id).toString());
}

QString next(const QUuid& id, const QString& currentSource) {
  if (currentSource.isEmpty()) return fromId(id);
  // Removing the mark again keeps the text short: "a" becomes "a?", then "a".
  if (currentSource.endsWith('?')) return currentSource.left(currentSource.size() - 1);
  return currentSource + '?';
}

QUuid idFromSource(const QString& source) {
  const int question = source.lastIndexOf('?');
  return QUuid(question < 0 ? source : source.left(question));
}

}  // namespace imageSource
