#include "domain/core/edition/EditionSource.h"

namespace edition {

namespace {

const QString kBuildVersionText = QStringLiteral("1.5.1");

Source*& installed() {
  static Source* source = nullptr;
  return source;
}

}  // namespace

Identity identity() {
  const Source* source = installed();
  return source != nullptr ? source->identity() : Identity();
}

Version buildVersion() { return Version::fromVersionString(kBuildVersionText); }

void install(Source* source) { installed() = source; }

}  // namespace edition
