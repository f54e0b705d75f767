#include "Velmora/ioimage/setup/Init.h"

#include <mutex>

#include <exiv2/exiv2.hpp>

#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/setup/TiffTags.h"
#include "Velmora/ioimage/setup/XmpToolkitLock.h"
#include "Velmora/sys/GlobalStateLifetimeManager.h"

namespace velmora::ioimage {
namespace {

struct XmpNamespace {
  const char* prefix;
  const char* uri;
};

// The camera makers' URIs are the ones their cameras write, so that keys of
// these prefixes find the properties of real images and files we write carry
// the names other readers expect. The order is the order of registration.
const XmpNamespace kXmpNamespaces[] = {
    {"Camera", "http://pix4d.com/1.0/"},
    {"velmora", "http://ns.velmora.io/velmora/1.0/"},
    {"sensefly", "http://ns.velmora.io/sensefly/1.0/"},
    {"Airinov", "http://ns.velmora.io/airinov/1.0/"},
    {"drone-dji", "http://www.dji.com/drone-dji/1.0/"},
    {"MicaSense", "http://micasense.com/MicaSense/1.0/"},
};

// Built on first use, as the lifetime below.
std::recursive_mutex& xmpToolkitMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

void lockXmpParser(void* data, bool lock) {
  if (data == nullptr) {
    return;
  }
  auto* mutex = static_cast<std::recursive_mutex*>(data);
  if (lock) {
    mutex->lock();
  } else {
    mutex->unlock();
  }
}

void setUp() {
  // First: a namespace registration initialises the parser without a lock, after which Exiv2
  // ignores the lock given here.
  Exiv2::XmpParser::initialize(lockXmpParser, &xmpToolkitMutex());
  for (const XmpNamespace& xmpNamespace : kXmpNamespaces) {
    Exiv2::XmpNsInfo::Prefix prefix(xmpNamespace.prefix);
    // A prefix registered by someone else keeps its URI.
    if (Exiv2::XmpProperties::lookupNsRegistry(prefix) == nullptr) {
      Exiv2::XmpProperties::registerNs(xmpNamespace.uri, xmpNamespace.prefix);
    }
  }
  gdal::init();
  detail::registerTiffTags();
}

void tearDown() {
  Exiv2::XmpProperties::unregisterNs();
  Exiv2::XmpParser::terminate();
  gdal::finalize();
}

// Built on first use: init() may run from another file's static constructor, before this
// file's globals exist.
sys::GlobalStateLifetimeManager& lifetime() {
  static sys::GlobalStateLifetimeManager manager(setUp, tearDown);
  return manager;
}

}  // namespace

std::unique_lock<std::recursive_mutex> lockXmpToolkit() {
  return std::unique_lock<std::recursive_mutex>(xmpToolkitMutex());
}

void init() { lifetime().init(); }

void finalize() { lifetime().finalize(); }

}  // namespace velmora::ioimage
