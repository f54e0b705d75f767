#pragma once

#include <stdexcept>

namespace velmora::ioimage {

// The failures of the image library. Every class carries only its message;
// catch Exception to handle all of them.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of the metadata-key errors; never thrown itself.
class ExifError : public Exception {
 public:
  using Exception::Exception;
};

// A metadata key outside the EXIF and XMP families, or one that is absent.
class InvalidExifKey : public ExifError {
 public:
  using ExifError::ExifError;
};

// A metadata value that cannot be converted to the requested type, or a key
// whose family cannot hold the value.
class InvalidExifKeyFormat : public ExifError {
 public:
  using ExifError::ExifError;
};

// Writing metadata back into a file failed.
class ExifWritingException : public ExifError {
 public:
  using ExifError::ExifError;
};

// A file (or one of its pages) cannot be opened, sized, read or created.
class FileAccessError : public Exception {
 public:
  using Exception::Exception;
};

// File or text content cannot be decoded.
class FormatError : public Exception {
 public:
  using Exception::Exception;
};

// No reader accepts the file, or its samples have a type the library lacks.
class FormatNotSupported : public Exception {
 public:
  using Exception::Exception;
};

// Arguments that contradict the data they describe.
class InvalidArguments : public Exception {
 public:
  using Exception::Exception;
};

// A view or conversion that the image's sample type or channels forbid.
class InvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// A channel index outside the image.
class InvalidChannel : public Exception {
 public:
  using Exception::Exception;
};

// A PixelType value outside the enumeration.
class UnknownPixelType : public Exception {
 public:
  using Exception::Exception;
};

// Conversion weights that do not match the image's channels.
class InconsistentConversionParameters : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace velmora::ioimage
