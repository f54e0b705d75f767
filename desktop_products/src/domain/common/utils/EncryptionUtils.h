#pragma once

// Protection of the values the application keeps on the user's machine that
// must neither be read nor silently altered there: the cloud client's tokens
// and cached user information, and the user's contact details.
//
// A value is enciphered with AES-256 in CBC mode with PKCS#7 padding under a
// fresh random IV, and carries a SHA3-512 digest of IV, ciphertext and an
// integrity constant. The envelope is
//   128 upper-case hex digits of the digest | 32 of the IV | raw ciphertext,
// stored as standard Base64. The key and the constant belong to this
// installation (see ProtectorKeys.h); envelopes of another installation read
// as empty.
//
// A value that fails a check comes back empty, exactly as a value never
// stored, with one ERROR line that names the failure and no secret. Nothing
// here throws for damaged input. All operations may run on any thread.

#include <QByteArray>

#include <string>

class EncryptionUtils {
 public:
  // The envelope of `value`; empty for an empty value.
  static std::string encrypt(const std::string& value);
  // The value enciphered in `envelope`; empty for an empty envelope and for
  // every envelope that fails a check.
  static std::string decrypt(const std::string& envelope);

  // encrypt over all bytes of `value` (zero bytes included), as Base64 text.
  static QByteArray encryptToBase64(const QByteArray& value);
  // Lenient Base64 decoding, as Qt's (characters outside the alphabet are
  // skipped), then decrypt.
  static QByteArray decryptFromBase64(const QByteArray& stored);
};
