#pragma once

// The secrets under which this installation protects its stored values: a
// 256-bit cipher key and an integrity constant of 64 upper-case hex digits,
// both drawn from a cryptographically seeded generator at first use.
//
// They live in the desktop keyring where a Secret Service runs, and otherwise
// in the owner-only file "settings-protector.key" of the platform's
// application-local data folder (the development override of that folder
// does not move it, as it does not move the settings store whose values the
// key protects). The file holds the key and the constant as two lines of 64
// upper-case hex digits. It is created with O_EXCL and mode 0600; a file that
// is not this user's, is not owner-only, is a link or does not hold two such
// lines is not used: an ERROR line, it is replaced by a new key, and what was
// protected under it reads as empty (the user signs in again).

#include <QString>

#include <botan/secmem.h>

#include <memory>
#include <string>

namespace protector {

struct Secrets {
  Botan::secure_vector<std::uint8_t> key;  // 32 bytes
  std::string integrityConstant;           // 64 upper-case hex digits
};

// The secrets of this installation, made at the first call. Loaded once per
// key file; a key file that was replaced or removed since is read (or made)
// again, so that the running process sees what a new start would. When none
// can be stored, the process keeps a key of its own for its lifetime, with an
// ERROR line. Thread-safe.
std::shared_ptr<const Secrets> currentSecrets();

// The path of the key file, in the platform's application-local data folder
// (which depends on the application's organisation and name); empty when the
// platform gives no such folder.
QString keyFilePath();

// Fresh secrets from Botan's AutoSeeded_RNG.
Secrets makeSecrets();

}  // namespace protector
