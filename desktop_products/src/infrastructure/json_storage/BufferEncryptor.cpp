/*
 * Switches between Base64 and unchanged bytes by the one flag set at construction, the same in
 * both directions.
 */
#include "infrastructure/json_storage/BufferEncryptor.h"

namespace json_storage {

QByteArray BufferEncryptor::encrypt(const QByteArray& bytes) const {
  return m_encode ? bytes.toBase64() : bytes;
}

QByteArray BufferEncryptor::decrypt(const QByteArray& bytes) const {
  return m_encode ? QByteArray::fromBase64(bytes) : bytes;
}

}  // namespace json_storage
