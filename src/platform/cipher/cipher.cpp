/*
 * Wraps OpenSSL's AES and libsodium's encodings and random bytes in functions over strings. Both
 * directions of AES run through `RunAes`, and differ in a flag and in how failure reaches the
 * caller.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <memory>

namespace Cipher {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::optional<std::string> RunAes(std::string_view input, const Block& key, const Block& iv, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 plain bytes become 32.
  std::string output(input.size() + sizeof(Block), '\0');
  int body = 0;
  int tail = 0;
  // The final call writes behind the body. When decrypting it also checks the padding, and a
  // mismatch ends in `nullopt`.
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) ||
      !EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Encrypt(std::string_view plain, const Block& key, const Block& iv) {
  // A failure inside OpenSSL surfaces here as an exception from `value`.
  return RunAes(plain, key, iv, true).value();
}

std::optional<std::string> Decrypt(std::string_view enciphered, const Block& key, const Block& iv) {
  return RunAes(enciphered, key, iv, false);
}

std::string ToBase64(std::string_view bytes) {
  // The length includes a closing zero, which is dropped below: 3 bytes ask for 5 characters and
  // leave 4.
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kBase64);
  text.pop_back();
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  size_t size = 0;
  // Skips whitespace in the text. With no end pointer passed, anything left over after the encoded
  // part is an error.
  if (sodium_base642bin(Bytes(bytes), bytes.size(), text.data(), text.size(), " \t\r\n", &size, nullptr, kBase64) !=
      0) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

std::string RandomHex(size_t bytes) {
  std::string secret(bytes, '\0');
  randombytes_buf(secret.data(), bytes);
  // One more than the digits, for the closing zero: 16 bytes need 33 and return 32.
  std::string digits(bytes * 2 + 1, '\0');
  sodium_bin2hex(digits.data(), digits.size(), Bytes(secret), bytes);
  digits.pop_back();
  return digits;
}

}  // namespace Cipher
