#include <sodium.h>

#include "platform/files.h"
#include "platform/online/client.h"
#include "platform/utf8.h"

namespace Online {

Result DeviceSecret() {
  constexpr size_t kSecretBytes = 32;
  const std::string& folder = client().options.data_dir;
  if (folder.empty()) return {"There is no data folder."};
  std::string path = folder + "/device.secret";
  if (Files::Exists(path)) {
    // A new secret would be a new player, so a damaged one is never replaced.
    std::string secret(Utf8::Trim(Files::Read(path).value_or("")));
    if (secret.size() != 2 * kSecretBytes) return {"The file " + path + " cannot be read."};
    return {.value = secret};
  }
  if (sodium_init() < 0) return {"The system has no source of randomness."};
  unsigned char bytes[kSecretBytes];
  char secret[2 * kSecretBytes + 1];
  randombytes_buf(bytes, sizeof bytes);
  sodium_bin2hex(secret, sizeof secret, bytes, sizeof bytes);
  if (!Files::WriteAtomically(path, secret)) return {"The file " + path + " cannot be written."};
  return {.value = secret};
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
