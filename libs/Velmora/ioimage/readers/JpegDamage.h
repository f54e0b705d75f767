#pragma once

#include <optional>
#include <string>

namespace velmora::ioimage::readers {

// What keeps the JPEG file at `path` from decoding whole, in words that follow the file's name
// ("its image data end before the image does"); empty for a whole file, and for a file that
// holds no JPEG stream at all (other drivers may read it).
//
// Cheap for sound files: the marker segments before the image data are walked with seeks, and
// a file whose last bytes are the end-of-image marker is whole. Only a file that does not end
// so has its image data walked to their end marker; when there is none (a file cut short, or a
// camera's file that lacks only its end marker) it is decoded at an eighth of its size, which
// tells data that stop early from complete ones. Damage inside the data of a file that ends
// with its marker is left to the decoders.
//
// Throws FileAccessError when the file cannot be opened or sized. Keeps no state: may run on
// many threads at once.
std::optional<std::string> findJpegDamage(const std::string& path);

}  // namespace velmora::ioimage::readers
