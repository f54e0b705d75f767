/*
 * Turns a value into an envelope of digest, IV and ciphertext, and back. Both directions take the
 * key and constant from protector::currentSecrets() and compute the digest with the same helper,
 * so the order of its inputs must stay the same for stored values to remain readable. Reading
 * checks size, IV and digest before it deciphers, and the failures it detects leave through one
 * function that logs and returns an empty string. The Base64 methods only wrap these two.
 */
#include "domain/common/utils/EncryptionUtils.h"

#include <botan/auto_rng.h>
#include <botan/cipher_mode.h>
#include <botan/exceptn.h>
#include <botan/hash.h>
#include <botan/hex.h>
#include <botan/mem_ops.h>

#include "Common/utils/Log.h"
#include "domain/common/utils/ProtectorKeys.h"
#include "domain/common/utils/detail/Base64.h"

namespace {

using quarn::log::LogLevel;

// SHA3-512 gives 64 bytes, hence 128 digits, and the 16-byte IV takes 32. The ciphertext therefore
// starts at offset 160. Changing one of these makes stored envelopes unreadable.
constexpr std::size_t kDigestDigits = 128;
constexpr std::size_t kIvDigits = 32;
constexpr std::size_t kIvBytes = 16;
constexpr std::size_t kHeaderBytes = kDigestDigits + kIvDigits;
const char* const kCipher = "AES-256/CBC/PKCS7";
const char* const kDigest = "SHA-3(512)";
const char* const kCorrupted = "Failed to process corrupted data: original data need to be regenerated, ";

// Upper-case hex digits of SHA3-512 over IV, ciphertext and the constant.
std::string digestText(const std::uint8_t* iv, std::size_t ivSize, const std::uint8_t* ciphertext,
                       std::size_t ciphertextSize, const std::string& constant) {
  const std::unique_ptr<Botan::HashFunction> hash = Botan::HashFunction::create_or_throw(kDigest);
  hash->update(iv, ivSize);
  hash->update(ciphertext, ciphertextSize);
  hash->update(constant);
  return Botan::hex_encode(hash->final(), true);
}

// Returns the empty string itself, so that a failed check can log and leave in one statement.
std::string refuse(const std::string& reason) {
  QUARN_LOG(LogLevel::ERROR) << kCorrupted << reason;
  return std::string();
}

}  // namespace

std::string EncryptionUtils::encrypt(const std::string& value) {
  // Returns before the secrets are asked for, so an empty value does not cause a key to be made.
  if (value.empty()) return std::string();
  const std::shared_ptr<const protector::Secrets> secrets = protector::currentSecrets();
  Botan::AutoSeeded_RNG rng;
  const Botan::secure_vector<std::uint8_t> iv = rng.random_vec(kIvBytes);

  const std::unique_ptr<Botan::Cipher_Mode> cipher =
      Botan::Cipher_Mode::create_or_throw(kCipher, Botan::ENCRYPTION);
  cipher->set_key(secrets->key);
  cipher->start(iv);
  Botan::secure_vector<std::uint8_t> text(value.begin(), value.end());
  // Works in place and adds the padding, so the buffer grows to the next multiple of 16: 5 bytes
  // become 16, and 16 become 32.
  cipher->finish(text);

  std::string envelope = digestText(iv.data(), iv.size(), text.data(), text.size(),
                                    secrets->integrityConstant);
  envelope += Botan::hex_encode(iv, true);
  envelope.append(reinterpret_cast<const char*>(text.data()), text.size());
  return envelope;
}

std::string EncryptionUtils::decrypt(const std::string& envelope) {
  if (envelope.empty()) return std::string();
  // Equality is refused too, because padding makes the ciphertext at least 16 bytes long. The
  // shortest envelope encrypt produces has 176 bytes.
  if (envelope.size() <= kHeaderBytes) return refuse("size mismatch.");
  const std::shared_ptr<const protector::Secrets> secrets = protector::currentSecrets();
  const auto* ciphertext = reinterpret_cast<const std::uint8_t*>(envelope.data()) + kHeaderBytes;
  const std::size_t ciphertextSize = envelope.size() - kHeaderBytes;

  std::vector<std::uint8_t> iv;
  try {
    iv = Botan::hex_decode(envelope.substr(kDigestDigits, kIvDigits));
  } catch (const Botan::Invalid_Argument& error) {
    return refuse(error.what());
  }
  const std::string computed =
      digestText(iv.data(), iv.size(), ciphertext, ciphertextSize, secrets->integrityConstant);
  // In constant time, so that the time taken tells nothing of where they differ.
  if (!Botan::constant_time_compare(reinterpret_cast<const std::uint8_t*>(computed.data()),
                                    reinterpret_cast<const std::uint8_t*>(envelope.data()),
                                    kDigestDigits)) {
    return refuse("integrity mismatch.");
  }
  // The digest covers the constant but not the key, so deciphering can still fail after a match,
  // for instance on the padding. An Invalid_Argument thrown here ends in the same empty result as
  // the earlier checks.
  try {
    const std::unique_ptr<Botan::Cipher_Mode> cipher =
        Botan::Cipher_Mode::create_or_throw(kCipher, Botan::DECRYPTION);
    cipher->set_key(secrets->key);
    cipher->start(iv);
    Botan::secure_vector<std::uint8_t> text(ciphertext, ciphertext + ciphertextSize);
    cipher->finish(text);
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
  } catch (const Botan::Invalid_Argument& error) {
    return refuse(error.what());
  }
}

QByteArray EncryptionUtils::encryptToBase64(const QByteArray& value) {
  // The size is passed along because the value may hold zero bytes, at which a plain C string
  // would end.
  const std::string envelope = encrypt(std::string(value.constData(), value.size()));
  return QByteArray(envelope.data(), static_cast<int>(envelope.size())).toBase64();
}

QByteArray EncryptionUtils::decryptFromBase64(const QByteArray& stored) {
  const std::string value = decrypt(protector::detail::lenientBase64Decode(stored));
  return QByteArray(value.data(), static_cast<int>(value.size()));
}
