#pragma once

// One request to the cloud service: method, full URL and body. Always held
// as a shared object, so that its body lives until the reply finished.

#include <QByteArray>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <memory>
#include <variant>

namespace cloud::entities {

// A form-data multipart body; copies share one multipart.
class HttpMultiPartRequest {
 public:
  HttpMultiPartRequest();

  // A part named `name` (between double quotes) holding `data`.
  void addHttpSimplePart(const QString& name, const QByteArray& data);
  // A part named "file" streaming the file at `path`, which is also its
  // file name.
  void addHttpFilePart(const QString& path);
  QHttpMultiPart* getRequest() const { return m_multiPart.get(); }

 private:
  std::shared_ptr<QHttpMultiPart> m_multiPart;
};

struct CloudRequest {
  enum class Method { GET = 0, POST = 1, PUT = 2 };
  // Form fields, a JSON object, a JSON array, a file to stream, a multipart.
  using Body = std::variant<QUrlQuery, QJsonObject, QJsonArray, QFileInfo, HttpMultiPartRequest>;

  CloudRequest() = default;
  CloudRequest(Method method, QUrl url, Body body = QUrlQuery())
      : method(method), body(std::move(body)), url(std::move(url)) {}

  Method method = Method::GET;
  Body body = QUrlQuery();
  QUrl url;
  // Names the request in log lines only.
  QUuid id = QUuid::createUuid();
};

}  // namespace cloud::entities
