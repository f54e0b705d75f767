#include "domain/cloud/entities/CloudRequest.h"

#include <QFile>
#include <QHttpPart>
#include <QNetworkRequest>

namespace cloud::entities {

HttpMultiPartRequest::HttpMultiPartRequest()
    : m_multiPart(std::make_shared<QHttpMultiPart>(QHttpMultiPart::FormDataType)) {}

void HttpMultiPartRequest::addHttpSimplePart(const QString& name, const QByteArray& data) {
  QHttpPart part;
  part.setHeader(QNetworkRequest::ContentDispositionHeader,
                 QStringLiteral("form-data; name=\"%1\"").arg(name));
  part.setBody(data);
  m_multiPart->append(part);
}

void HttpMultiPartRequest::addHttpFilePart(const QString& path) {
  QHttpPart part;
  part.setHeader(QNetworkRequest::ContentDispositionHeader,
                 QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(path));
  auto* file = new QFile(path, m_multiPart.get());
  // An unopened file fails the request in the network layer.
  file->open(QIODevice::ReadOnly);
  part.setBodyDevice(file);
  m_multiPart->append(part);
}

}  // namespace cloud::entities
