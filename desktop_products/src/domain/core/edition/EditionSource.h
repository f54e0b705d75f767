#pragma once

#include <QString>

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/edition/EditionIdentity.h"

namespace edition {

// Implemented by the edition object the process runs as. Start-up hands its
// capabilities and identity to the services it makes, and they to what they
// make, and the object itself to the new-version check.
class Source {
 public:
  virtual ~Source() = default;
  virtual const Capabilities& capabilities() const = 0;
  virtual Identity identity() const = 0;
  virtual void announceNewVersion(const QString& version) = 0;
};

}  // namespace edition
