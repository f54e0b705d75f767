/*
 * Keeps the installed source as a process-wide raw pointer that is never deleted here; while it is
 * null, capabilities() answers with the default values.
 */
#include "domain/core/edition/EditionCapabilities.h"

namespace edition {

namespace {

const CapabilitySource*& installed() {
  static const CapabilitySource* source = nullptr;
  return source;
}

}  // namespace

const Capabilities& capabilities() {
  static const Capabilities kNoEdition;
  const CapabilitySource* source = installed();
  return source != nullptr ? source->capabilities() : kNoEdition;
}

void install(const CapabilitySource* source) { installed() = source; }

}  // namespace edition
