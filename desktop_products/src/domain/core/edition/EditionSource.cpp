#include "domain/core/edition/EditionSource.h"

namespace edition {

namespace {

const QString kBuildVersionText = QStringLiteral("1.5.1");

}  // namespace

// Parsed anew on each call; text that does not parse would give 0.0.0.
Version buildVersion() { return Version::fromVersionString(kBuildVersionText); }

}  // namespace edition
