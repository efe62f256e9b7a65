#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/online/client.h"
#include "platform/utf8.h"

namespace Online {
namespace {

constexpr size_t kSecretBytes = 32;

constexpr const char* kMended =
    "The file device.secret was damaged. It was set aside, and you were signed in again from its copy.";
constexpr const char* kLost =
    "The file device.secret is damaged and has no good copy, so the game cannot tell who you are. It was left as it "
    "is; to begin a new game instead, remove it from the game's data folder.";

/// The secret as the game writes it: hex digits, with nothing but white space around them.
std::optional<std::string> ReadSecret(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::string secret(Utf8::Trim(Files::Read(path).value_or("")));
  auto is_hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  if (secret.size() != 2 * kSecretBytes || !std::all_of(secret.begin(), secret.end(), is_hex)) return std::nullopt;
  return secret;
}

/// A short hash of the secret, so that the copy knows itself whole: a secret altered into other hex digits still
/// looks like a secret, and only a copy that can tell would keep the player from being made anew.
std::string Checksum(const std::string& secret) {
  unsigned char hash[8];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                     0);
  char hex[2 * sizeof hash + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return hex;
}

/// The copy is the secret, a line feed and its checksum; one whose checksum does not fit is no copy.
std::optional<std::string> ReadCopy(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::string text = Files::Read(path).value_or("");
  size_t line = text.find('\n');
  if (line == std::string::npos || line != 2 * kSecretBytes) return std::nullopt;
  std::string secret = text.substr(0, line);
  if (Utf8::Trim(text.substr(line + 1)) != Checksum(secret)) return std::nullopt;
  return secret;
}

bool WriteCopy(const std::string& path, const std::string& secret) {
  return Files::WriteAtomically(path, secret + "\n" + Checksum(secret) + "\n");
}

}  // namespace

SecretResult DeviceSecret() {
  const std::string& folder = client().options.data_dir;
  if (folder.empty()) return {{"There is no data folder."}};
  if (sodium_init() < 0) return {{"The system has no source of randomness."}};
  const std::string path = folder + "/device.secret";
  const std::string copy = path + ".copy";
  const bool exists = Files::Exists(path);
  std::optional<std::string> secret = exists ? ReadSecret(path) : std::nullopt;
  std::optional<std::string> kept = ReadCopy(copy);
  if (secret && (!kept || kept == secret)) {
    // Without a good copy the game plays on, and the next start tries again.
    if (!kept) (void)WriteCopy(copy, *secret);
    return {{.value = secret}};
  }
  if (kept) {
    // The copy vouches for itself, so a secret that differs from it was damaged, even into other hex digits.
    if (exists) {
      Debug::LogError("Setting aside the damaged " + path);
      if (!Files::SetAside(path, "damaged")) return {{"The file " + path + " cannot be written."}};
    }
    if (!Files::WriteAtomically(path, *kept)) return {{"The file " + path + " cannot be written."}};
    return {{.value = kept}, exists ? kMended : ""};
  }
  if (exists) return {{kLost}};

  unsigned char bytes[kSecretBytes];
  char made[2 * kSecretBytes + 1];
  randombytes_buf(bytes, sizeof bytes);
  sodium_bin2hex(made, sizeof made, bytes, sizeof bytes);
  if (!Files::WriteAtomically(path, made)) return {{"The file " + path + " cannot be written."}};
  (void)WriteCopy(copy, made);
  return {{.value = made}};
}

void SignInWithDevice(const std::string& secret, Callback done) {
  client().session.SignIn("auth-device", {{"secret", secret}}, std::move(done));
}

void SignInWithEmail(const std::string& email, const std::string& password, Callback done) {
  client().session.SignIn("auth-email", {{"email", email}, {"password", password}}, std::move(done));
}

void CreateEmailAccount(const std::string& email, const std::string& password, Callback done) {
  client().session.SignIn("auth-create", {{"email", email}, {"password", password}}, std::move(done));
}

void SignInAnonymously(Callback done) { client().session.SignIn("auth-anonymous", {}, std::move(done)); }

void SignInWithCustomToken(const std::string& token, Callback done) {
  client().session.SignIn("auth-token", {{"token", token}}, std::move(done));
}

const std::string& UserId() { return client().session.uid(); }

const std::string& IdToken() { return client().session.token(); }

void RequestIdToken(bool force_refresh, Callback done) {
  if (force_refresh) client().session.Expire();
  client().connection.Later([done] {
    client().session.WithToken([done](HttpResponse response) {
      if (done) done(response.ok() ? Result{.value = IdToken()} : Result{response.Problem()});
    });
  });
}

void OnIdTokenChanged(std::function<void()> handler) { client().session.on_token_changed = std::move(handler); }

}  // namespace Online
