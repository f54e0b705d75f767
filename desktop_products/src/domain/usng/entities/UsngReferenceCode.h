#pragma once

#include <QString>

namespace usng {

// A US National Grid reference split at its blanks, for example "18S",
// "UJ", "23487" and "06483". The parts are plain texts, so a caller may wrap
// some of them in markup (grey digits) before joining them again.
struct UsngReferenceCode {
  QString gridZone;  // zone number and latitude band
  QString squareId;  // the two letters of the 100 km square
  QString easting;   // digits, as many as the northing
  QString northing;

  // The reference split at blanks: zone, square letters, easting, northing;
  // missing parts stay empty.
  static UsngReferenceCode fromText(const QString& text);

  // The non-empty parts joined by single blanks; the digits only when both
  // easting and northing are present.
  QString toString() const;
};

}  // namespace usng
