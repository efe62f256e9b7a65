/*
 * Sends each request through the built-in backend or the network, chosen by whether its address
 * begins with the root. Answers come back while `Update` polls the transports, which also runs the
 * actions put off by `Later`.
 */
#include "platform/online/connection.h"

#include "platform/device.h"

namespace Online {

Connection::Connection(const Options& options, std::unique_ptr<Transport> built_in)
    : root_(built_in ? "built-in://backend/" : options.server_url),
      ca_file_(options.ca_file),
      built_in_(std::move(built_in)) {
  if (!root_.ends_with('/')) root_ += '/';
}

Transport& Connection::network() {
  if (!network_) network_ = MakeNetworkTransport(ca_file_);
  return *network_;
}

HttpRequest Connection::Post(const std::string& function, const Fields& fields) const {
  return {.url = root_ + function + '/', .is_post = true, .body = EncodeForm(fields)};
}

void Connection::Send(HttpRequest request, Transport::OnDone on_done) {
  // Put off, so that the callback does not run inside the call that takes it.
  if (!Device::IsReachable()) return Later([on_done] { on_done({.error = "There is no network connection."}); });
  ++under_way_;
  Transport& transport = request.url.starts_with(root_) ? backend() : network();
  transport.Send(std::move(request), [this, on_done = std::move(on_done)](HttpResponse response) {
    --under_way_;
    on_done(std::move(response));
  });
}

void Connection::Later(std::function<void()> action) { later_.push_back(std::move(action)); }

void Connection::Update() {
  // Counted before polling: whatever the answers or the actions add waits for the next `Update`,
  // so an action that queues itself again cannot loop here forever.
  size_t due = later_.size();
  if (built_in_) built_in_->Poll();
  if (network_) network_->Poll();
  for (; due > 0 && !later_.empty(); --due) {
    std::function<void()> action = std::move(later_.front());
    later_.pop_front();
    action();
  }
}

}  // namespace Online
