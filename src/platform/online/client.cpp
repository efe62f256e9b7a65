/*
 * Holds the one running client and drives it from the main loop. Calls made for the player go
 * through the session, while reports are kept back until someone is signed in and the device has a
 * network. `Update` sends those reports first, then lets the session, the event stream and the
 * connection do their work in turn.
 */
#include "platform/online/client.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/device.h"

namespace Online {
namespace {

constexpr size_t kMaxUntold = 100;

std::unique_ptr<Client> running;

}  // namespace

Client::Client(const Options& options, std::unique_ptr<Transport> built_in)
    : options(options), connection(options, std::move(built_in)) {}

void Client::Update() {
  if (!session.uid().empty() && Device::IsReachable()) {
    for (HttpRequest& request : std::exchange(untold_, {})) session.Send(std::move(request), AsResult({}));
    if (on_push_registered) std::exchange(on_push_registered, {})();
  }
  session.Update();
  events.Update();
  connection.Update();
}

void Client::Call(const std::string& function, const Fields& fields, Callback done) {
  session.Send(connection.Post(function, fields), AsResult(std::move(done)));
}

void Client::Tell(const std::string& function, const Fields& fields) {
  // When the list is full the oldest report makes room: the 101st pushes out the first.
  if (untold_.size() == kMaxUntold) untold_.erase(untold_.begin());
  untold_.push_back(connection.Post(function, fields));
}

void Client::SendForGame(HttpRequest request, Transport::OnDone on_done) {
  auto is_token = [&](const auto& header) { return header.first == "Authorization" && session.Issued(header.second); };
  // The translator is another service, so the game's headers, the ID token among them, are dropped
  // before the request goes there.
  if (request.url == connection.root() + "user-translate/" && !options.translate_url.empty()) {
    request.url = options.translate_url;
    // The test itself removes the header. A backend request that carried a token of this session
    // goes out through the session; one with any other authorization keeps it and is sent as it
    // is.
    request.headers.clear();
  } else if (request.url.starts_with(connection.root()) && std::erase_if(request.headers, is_token)) {
    return session.Send(std::move(request), std::move(on_done));
  }
  connection.Send(std::move(request), std::move(on_done));
}

Client& client() {
  if (!running) Start({});
  return *running;
}

Transport::OnDone AsResult(Callback done) {
  return [done = std::move(done)](HttpResponse response) {
    if (done) done(response.ok() ? Result{.value = std::move(response.body)} : Result{response.Problem()});
  };
}

void Start(const Options& options, std::unique_ptr<Transport> built_in) {
  // The old client is gone before the new one is constructed, so the two never exist side by side.
  Stop();
  running = std::make_unique<Client>(options, std::move(built_in));
}

void Start(const Options& options) { Start(options, nullptr); }

void Update() {
  if (running) running->Update();
}

bool Drain(double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    Update();
    // Looked at only after an `Update`, so even zero seconds give one round. Reports still waiting
    // for a sign-in do not count as under way.
    if (!running || running->connection.IsIdle()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

void Stop() { running.reset(); }

}  // namespace Online
