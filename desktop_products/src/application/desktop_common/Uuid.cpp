#include "application/desktop_common/Uuid.h"

namespace application {

QString Uuid::toString() const {
  return isNull() ? QString() : QUuid::toString(QUuid::WithoutBraces);
}

std::string Uuid::toStdString() const { return toString().toStdString(); }

Uuid Uuid::fromQString(const QString& text) { return Uuid(QUuid(text)); }

Uuid Uuid::fromStdString(const std::string& text) {
  return fromQString(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

}  // namespace application
