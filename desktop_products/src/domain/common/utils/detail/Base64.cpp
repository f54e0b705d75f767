/*
 * Decodes the whole text in a single libb64 call, then trims the buffer to the bytes written.
 */
#include "domain/common/utils/detail/Base64.h"

// libb64's C header declares no C linkage.
extern "C" {
#include <b64/cdecode.h>
}

namespace protector::detail {

std::string lenientBase64Decode(const QByteArray& text) {
  // Leaves room for an incomplete last group: 7 characters get 6 bytes and decode to 5.
  std::string bytes(static_cast<std::size_t>(text.size()) / 4 * 3 + 3, '\0');
  base64_decodestate state;
  base64_init_decodestate(&state);
  const int written = base64_decode_block(text.constData(), text.size(), bytes.data(), &state);
  bytes.resize(static_cast<std::size_t>(written));
  return bytes;
}

}  // namespace protector::detail
