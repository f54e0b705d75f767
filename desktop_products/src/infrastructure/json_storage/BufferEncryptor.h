#pragma once

#include <QByteArray>

namespace json_storage {

// Turns the JSON text of one record into the text a record file holds, and
// back. Despite its name it only encodes: with the flag on the text becomes
// standard Base64, with the flag off it stays as it is. No key and no cipher
// are involved, so it protects nothing: anyone who can read the user's folder
// can decode the records. The name is kept because callers use it.
class BufferEncryptor {
 public:
  explicit BufferEncryptor(bool encode) : m_encode(encode) {}

  // Base64 (RFC 4648 alphabet with "+" and "/", padded, no line breaks).
  QByteArray encrypt(const QByteArray& bytes) const;
  // Lenient Base64: characters outside the alphabet are skipped, so text that
  // is not Base64 decodes to other bytes, possibly none. Never fails.
  QByteArray decrypt(const QByteArray& bytes) const;

 private:
  bool m_encode;
};

}  // namespace json_storage
