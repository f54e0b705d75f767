/*
 * Splits a grid reference into its four text parts and joins them again, without checking their
 * content.
 */
#include "domain/usng/entities/UsngReferenceCode.h"

#include <QStringList>

namespace usng {

UsngReferenceCode UsngReferenceCode::fromText(const QString& text) {
  const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
  UsngReferenceCode code;
  QString* const fields[] = {&code.gridZone, &code.squareId, &code.easting, &code.northing};
  // The pointers follow the order of the text, and parts after the fourth are dropped.
  for (int i = 0; i < parts.size() && i < 4; ++i) *fields[i] = parts[i];
  return code;
}

QString UsngReferenceCode::toString() const {
  QString text = gridZone;
  if (!squareId.isEmpty()) text += ' ' + squareId;
  if (!easting.isEmpty() && !northing.isEmpty()) text += ' ' + easting + ' ' + northing;
  return text;
}

}  // namespace usng
