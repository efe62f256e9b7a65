#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Ciphers and encodings over strings of bytes. Any thread may call them.
namespace Cipher {

using Block = std::array<unsigned char, 16>;

/// AES-128 in cipher-block chaining with PKCS#7 padding.
std::string Encrypt(std::string_view plain, const Block& key, const Block& iv);
/// None when the length or the padding is wrong.
std::optional<std::string> Decrypt(std::string_view enciphered, const Block& key, const Block& iv);

/// The standard alphabet, padded with "=".
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// `bytes` unpredictable bytes from the system, as twice as many hexadecimal digits.
std::string RandomHex(size_t bytes);

}  // namespace Cipher
