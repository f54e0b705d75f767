#pragma once

#include <mutex>

namespace velmora::ioimage {

// Exiv2 leaves the XMP toolkit's namespace table unguarded: each encode removes every custom
// namespace and registers it again, and a decode registers the unknown ones it meets, so a
// packet decoded on another thread meanwhile loses those namespaces' keys. Every call into
// Exiv2 that decodes or encodes XMP holds this lock; Exiv2's own namespace registrations take
// it again from inside those calls, hence a recursive mutex.
std::unique_lock<std::recursive_mutex> lockXmpToolkit();

}  // namespace velmora::ioimage
