#pragma once

// The QML source texts of the images that the image provider serves. QML
// caches an image by its source, so a replaced image is shown again only
// under a new source: the source of an id toggles between "image://<provider
// id>/<id>" and the same text followed by "?", and both forms name the id.

#include <QString>
#include <QUuid>

namespace imageSource {

// "imageProvider", the id under which the provider is registered with QML.
QString providerId();
// "image://imageProvider/<id without braces>"; a null id gives an empty id
// part, so the source then ends with the slash.
QString fromId(const QUuid& id);
// An empty source gives fromId(id); otherwise the current source with "?"
// appended, or without its trailing "?" when it has one.
QString next(const QUuid& id, const QString& currentSource);
// The text before the last "?" (all of it without one) read as an id; a null
// id for text that is no id.
QUuid idFromSource(const QString& source);

}  // namespace imageSource
