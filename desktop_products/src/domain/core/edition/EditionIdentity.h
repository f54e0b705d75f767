#pragma once

#include <QString>
#include <QUrl>

#include "domain/core/edition/Version.h"

namespace edition {

// What an edition is called and where its texts point, for shared code that
// names it. Start-up takes it from the edition object and hands it to the
// services it makes, and they to what they make.
struct Identity {
  // The product name: the application name of the settings store, the single
  // instance lock file's name and the name the texts give.
  QString name;
  // The suffix of the edition's project files, dot included.
  QString projectFileSuffix;
  // The OAuth client id the token service knows the edition by.
  QString clientId;
  // The edition's code in the release service's paths.
  QString productCode;
  // The "flow" word of a sign-up or confirmation e-mail request.
  QString signUpFlow;
  // The ":/" path of the edition's icon with its name, which PDF reports carry.
  QString iconWithTextPath;
  // Pages the notices and scan reports link to.
  QUrl versionUpdateDownloadUrl;
  QUrl unsupportedCamerasLearnMoreUrl;
  QUrl errorStitchingLearnMoreUrl;
  QUrl shareToCloudDemoUrl;
  QUrl contactSupportUrl;
};

// The identity of no edition: every text and link empty, for code handed
// none (tests of shared code).
inline const Identity& noIdentity() {
  static const Identity kNone;
  return kNone;
}

// The version of this build: 1.5.1. Not the edition's: both are built at one.
Version buildVersion();

}  // namespace edition
