#pragma once

#include <QString>

// A release number of the application: major, minor, patch.
struct Version {
  int major = 0;
  int minor = 0;
  int patch = 0;

  // The leading "major.minor.patch" of `text`; anything after the third
  // number is ignored. 0.0.0 when the text does not start so, or when a
  // number does not fit an int.
  static Version fromVersionString(const QString& text);

  // Compares major, then minor, then patch; true only when strictly greater.
  bool isNewerThan(const Version& other) const;
  // "major.minor.patch".
  QString toString() const;
};
