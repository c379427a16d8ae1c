/*
 * Hashes bytes with OpenSSL's one-shot EVP_Digest. A failed digest gives the empty text; otherwise
 * each byte becomes two hex digits, high nibble first.
 */
#include "platform/digest.h"

#include <openssl/evp.h>

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr)) return std::string();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0xF]);
  }
  return text;
}
