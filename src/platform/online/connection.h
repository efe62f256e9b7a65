#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/http/transport.h"
#include "platform/online.h"

namespace Online {

/// The way out of the game: it knows the backend's address, picks the transport, and counts what is under way.
class Connection {
 public:
  /// Without `built_in` the backend is the hosted one of `options`.
  Connection(const Options& options, std::unique_ptr<Transport> built_in);

  /// Ends in "/".
  const std::string& root() const { return root_; }
  Transport& backend() { return built_in_ ? *built_in_ : network(); }
  /// A form post to one of the backend's functions.
  HttpRequest Post(const std::string& function, const Fields& fields) const;

  void Send(HttpRequest request, Transport::OnDone on_done);
  /// Runs `action` from the next `Update`.
  void Later(std::function<void()> action);
  void Update();
  bool IsIdle() const { return under_way_ == 0 && later_.empty(); }

 private:
  Transport& network();

  std::string root_;
  std::string ca_file_;
  std::deque<std::function<void()>> later_;
  int under_way_ = 0;
  std::unique_ptr<Transport> built_in_;
  std::unique_ptr<Transport> network_;
};

}  // namespace Online
