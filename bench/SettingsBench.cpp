// The settings holders and the settings protector, each beside the bare
// library call that does the same work.
//
// - 10,000 setters, each of which rewrites and syncs the store file, and
//   10,000 reads of the coordinate format (one per formatted coordinate),
//   against a bare QSettings opened, used and closed the same way.
// - A 4 KB value enciphered to Base64 and deciphered again, against Botan's
//   cipher and hash called directly for the same envelope.
// - Resident memory over 100,000 protector calls, in a forked child.
//
// The program's home and XDG folders are a temporary folder of its own
// (Desktop::isolatedUserFolders), so the user's settings and keys are never
// touched.

#include <benchmark/benchmark.h>

#include <QSettings>

#include <memory>

#include <botan/auto_rng.h>
#include <botan/cipher_mode.h>
#include <botan/hash.h>
#include <botan/hex.h>
#include <botan/mem_ops.h>

#include "Alternate.h"
#include "ChildMemory.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/EnumConversions.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/common/utils/ProtectorKeys.h"

namespace {

constexpr int kCalls = 10000;

void setUp() {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  if (!Product::instance()) application::testing::installTestEdition();
}

using quarn::bench::alternate;

std::unique_ptr<QSettings> bareStore() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Velmora",
                                     "VelmoraQuillon");
}

// Each setter rewrites and syncs the store file.
void BM_settingsSetters(benchmark::State& state) {
  setUp();
  ApplicationSettings settings(application::testing::testEditionName());
  alternate(
      state, kCalls,
      [&](int i) { settings.setLastExportPath(QStringLiteral("/data/exports/%1").arg(i)); },
      [](int i) {
        const std::unique_ptr<QSettings> bare = bareStore();
        bare->beginGroup("Settings");
        bare->setValue("LastImportPath", QStringLiteral("/data/imports/%1").arg(i));
        bare->endGroup();
      });
}
BENCHMARK(BM_settingsSetters)->Iterations(1)->Unit(benchmark::kMillisecond);

// One read per formatted coordinate.
void BM_coordinatesFormatReads(benchmark::State& state) {
  setUp();
  ApplicationSettings settings(application::testing::testEditionName());
  settings.setCoordinatesFormat(application::CoordinatesFormat::DEGREE_MINUTE_SECOND);
  alternate(
      state, kCalls, [&](int) { benchmark::DoNotOptimize(settings.coordinatesFormat()); },
      [](int) {
        const std::unique_ptr<QSettings> bare = bareStore();
        bare->beginGroup("Settings");
        const QString name = bare->value("CoordinatesFormat", "DECIMAL_DEGREES").toString();
        bare->endGroup();
        benchmark::DoNotOptimize(application::stringToCoordinatesFormat(name));
      });
}
BENCHMARK(BM_coordinatesFormatReads)->Iterations(1)->Unit(benchmark::kMillisecond);

const QByteArray& value4k() {
  static const QByteArray value = [] {
    QByteArray bytes(4096, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    return bytes;
  }();
  return value;
}

// The same envelope made and checked with Botan alone: random IV, cipher,
// digest over IV, ciphertext and constant; then digest, constant-time
// comparison and decipher.
class BareEnvelope {
 public:
  BareEnvelope() : m_secrets(protector::makeSecrets()) {}
  bool roundTrip(const QByteArray& value) const {
    Botan::AutoSeeded_RNG rng;
    const Botan::secure_vector<std::uint8_t> iv = rng.random_vec(16);
    auto encryption = Botan::Cipher_Mode::create_or_throw("AES-256/CBC/PKCS7", Botan::ENCRYPTION);
    encryption->set_key(m_secrets.key);
    encryption->start(iv);
    Botan::secure_vector<std::uint8_t> text(value.begin(), value.end());
    encryption->finish(text);
    const auto digest = digestOf(iv, text);
    const auto check = digestOf(iv, text);
    auto decryption = Botan::Cipher_Mode::create_or_throw("AES-256/CBC/PKCS7", Botan::DECRYPTION);
    decryption->set_key(m_secrets.key);
    decryption->start(iv);
    decryption->finish(text);
    return Botan::constant_time_compare(check.data(), digest.data(), digest.size()) &&
           text.size() == static_cast<std::size_t>(value.size());
  }

 private:
  Botan::secure_vector<std::uint8_t> digestOf(const Botan::secure_vector<std::uint8_t>& iv,
                                              const Botan::secure_vector<std::uint8_t>& text) const {
    auto hash = Botan::HashFunction::create_or_throw("SHA-3(512)");
    hash->update(iv);
    hash->update(text);
    hash->update(m_secrets.integrityConstant);
    return hash->final();
  }
  protector::Secrets m_secrets;
};

void BM_protectorRoundTrip4k(benchmark::State& state) {
  setUp();
  const BareEnvelope bare;
  bool same = true;
  alternate(
      state, 2000,
      [&](int) {
        same = EncryptionUtils::decryptFromBase64(EncryptionUtils::encryptToBase64(value4k())) ==
                   value4k() && same;
      },
      [&](int) { same = bare.roundTrip(value4k()) && same; });
  if (!same) state.SkipWithError("a value did not come back");
}
BENCHMARK(BM_protectorRoundTrip4k)->Iterations(1)->Unit(benchmark::kMillisecond);

// 50,000 values enciphered and deciphered again: 100,000 calls.
void BM_protectorCallsMemory(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    quarn::bench::ChildMemory memory;
    const QByteArray token = "eyJhbGciOiJSUzI1NiJ9.a-refresh-token-of-some-length";
    const bool measured = quarn::bench::measureInChild(
        [&] { return EncryptionUtils::decryptFromBase64(EncryptionUtils::encryptToBase64(token)) == token; },
        [&] {
          bool same = true;
          for (int i = 0; i < 50000; ++i) {
            same = EncryptionUtils::decryptFromBase64(EncryptionUtils::encryptToBase64(token)) == token && same;
          }
          return same;
        },
        memory);
    if (!measured) {
      state.SkipWithError("child failed");
      return;
    }
    state.counters["retained_MB"] = static_cast<double>(memory.retainedKb) / 1024.0;
    state.counters["peak_MB"] = static_cast<double>(memory.peakKb) / 1024.0;
  }
}
BENCHMARK(BM_protectorCallsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
