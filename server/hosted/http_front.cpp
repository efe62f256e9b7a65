#include "server/hosted/http_front.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>

#include "platform/clock.h"
#include "server/service/worker.h"
#include "server/store/players.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::beast::get_lowest_layer;
using boost::system::error_code;
using PlainStream = boost::beast::tcp_stream;
using TlsStream = asio::ssl::stream<PlainStream>;
using namespace std::chrono_literals;

/// How long a peer may take over a whole request, or over taking what is written to it.
constexpr auto kPatience = 15s;
constexpr auto kHeartbeat = 12s;
/// A form can be three times as long as the record in it.
constexpr size_t kMaxBodyBytes = 3 * players::kMaxRecordBytes + 1024;
/// A reader that falls further behind is cut off. It comes back to a fresh snapshot and catches up.
constexpr size_t kMaxBacklogBytes = 512 << 10;
/// The backlogs of all readers together. Past it, every reader that falls further behind is cut off.
constexpr size_t kMaxAllBacklogBytes = 64 << 20;
/// Events go out to this many streams at a time, with other work in between.
constexpr size_t kFanOutSlice = 64;

constexpr std::string_view kStreamHeader =
    "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";

/// Where the replies to one request are left for its connection.
struct Mailbox {
  explicit Mailbox(asio::io_context& io) : bell(io) {}

  awaitable<void> Wait(std::chrono::milliseconds longest) {
    error_code rung;
    bell.expires_after(longest);
    co_await bell.async_wait(asio::redirect_error(use_awaitable, rung));
  }

  /// Of `events` and `sending` together, which count towards the backlogs of all readers.
  size_t backlog() const { return events.size() + sending; }

  asio::steady_timer bell;
  /// Of a stream: the service has ended it.
  std::optional<HttpResponse> response;
  std::string events;
  /// The events being written.
  size_t sending = 0;
  bool is_cut_off = false;
};

class Front {
 public:
  Front(const FrontOptions& options, ServiceOptions service)
      : worker_(std::move(service), [this](std::vector<Reply> replies) {
          asio::post(io_, [this, replies = std::move(replies)]() mutable { Sort(std::move(replies)); });
        }) {
    if (!options.cert_file.empty()) {
      tls_.emplace(asio::ssl::context::tls_server);
      SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
      tls_->use_certificate_chain_file(options.cert_file);
      tls_->use_private_key_file(options.key_file, asio::ssl::context::pem);
    }
    acceptor_ = tcp::acceptor(io_, *tcp::resolver(io_).resolve(options.host, options.port).begin());
  }

  void Run() {
    asio::signal_set signals(io_, SIGINT, SIGTERM);
    signals.async_wait([this](error_code, int) { io_.stop(); });
    asio::co_spawn(io_, Accept(), asio::detached);
    tcp::endpoint local = acceptor_.local_endpoint();
    std::printf(local.address().is_v6() ? "Listening on %s://[%s]:%d\n" : "Listening on %s://%s:%d\n",
                tls_ ? "https" : "http", local.address().to_string().c_str(), local.port());
    std::fflush(stdout);
    io_.run();
  }

 private:
  awaitable<void> Accept() {
    while (true) {
      error_code error;
      tcp::socket socket = co_await acceptor_.async_accept(asio::redirect_error(use_awaitable, error));
      if (error) {
        // Most likely out of file descriptors, until some connection ends.
        asio::steady_timer pause(io_, 100ms);
        co_await pause.async_wait(use_awaitable);
      } else if (tls_) {
        asio::co_spawn(io_, Converse(std::make_shared<TlsStream>(std::move(socket), *tls_)), asio::detached);
      } else {
        asio::co_spawn(io_, Converse(std::make_shared<PlainStream>(std::move(socket))), asio::detached);
      }
    }
  }

  /// Serves one connection. A network error ends it by an exception, which nobody needs to hear of.
  template <class Stream>
  awaitable<void> Converse(std::shared_ptr<Stream> stream) {
    PlainStream& wire = get_lowest_layer(*stream);
    wire.socket().set_option(tcp::no_delay(true));
    std::string address = wire.socket().remote_endpoint().address().to_string();
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      wire.expires_after(kPatience);
      co_await stream->async_handshake(asio::ssl::stream_base::server, use_awaitable);
    }
    boost::beast::flat_buffer buffer;
    for (bool keep_alive = true; keep_alive;) {
      auto mailbox = std::make_shared<Mailbox>(io_);
      Ticket ticket = ++last_ticket_;
      {
        http::request_parser<http::string_body> parser;
        parser.body_limit(kMaxBodyBytes);
        error_code error;
        wire.expires_after(kPatience);
        co_await http::async_read(*stream, buffer, parser, asio::redirect_error(use_awaitable, error));
        if (error && (!parser.got_some() || error == boost::beast::error::timeout)) co_return;
        keep_alive = !error && parser.keep_alive();
        auto& request = parser.get();
        if (error == http::error::body_limit) {
          mailbox->response = {413, "The request is too large."};
        } else if (error || (request.method() != http::verb::get && request.method() != http::verb::post)) {
          mailbox->response = {400, "The request is malformed."};
        } else {
          mailboxes_[ticket] = mailbox;
          worker_.Post({ticket,
                        {RequestName(request.target()), std::move(request.body()),
                         std::string(request[http::field::authorization]), address, DateTime::UtcNow().ToEpochMs()}});
        }
      }
      buffer.shrink_to_fit();
      while (!mailbox->response && mailbox->events.empty()) co_await mailbox->Wait(kPatience);
      if (!mailbox->response) co_return co_await StreamEvents(stream, mailbox, ticket);

      http::response<http::string_body> response(http::status(mailbox->response->status), 11,
                                                 std::move(mailbox->response->body));
      response.set(http::field::content_type, "text/plain; charset=utf-8");
      response.keep_alive(keep_alive);
      response.prepare_payload();
      wire.expires_after(kPatience);
      co_await http::async_write(*stream, response, use_awaitable);
    }
  }

  template <class Stream>
  awaitable<void> StreamEvents(std::shared_ptr<Stream> stream, std::shared_ptr<Mailbox> mailbox, Ticket ticket) {
    PlainStream& wire = get_lowest_layer(*stream);
    // A listener has nothing more to say, so whatever comes from him is his leaving.
    wire.socket().async_wait(tcp::socket::wait_read, [stream, mailbox](error_code) {
      mailbox->is_cut_off = true;
      mailbox->bell.cancel();
      get_lowest_layer(*stream).close();
    });
    auto has_ended = [&] { return mailbox->is_cut_off || mailbox->response; };
    std::string text(kStreamHeader);
    for (error_code error; !error && !has_ended();) {
      mailbox->sending = mailbox->events.size();
      text += mailbox->events.empty() && text.empty() ? ":\n\n" : std::exchange(mailbox->events, {});
      wire.expires_after(kPatience);
      co_await asio::async_write(*stream, asio::buffer(text), asio::redirect_error(use_awaitable, error));
      all_backlogs_ -= std::exchange(mailbox->sending, 0);
      std::string().swap(text);
      if (error || has_ended() || !mailbox->events.empty()) continue;
      // Each stream has its own beat, so that they do not all fall together.
      co_await mailbox->Wait(kHeartbeat + std::chrono::milliseconds(ticket % 5000));
    }
    wire.close();
    all_backlogs_ -= mailbox->events.size();
    std::string().swap(mailbox->events);
    mailboxes_.erase(ticket);
    worker_.Post({.ticket = ticket, .is_leaving = true});
  }

  /// Answers go out at once; events join the queue.
  void Sort(std::vector<Reply> replies) {
    bool is_fanning_out = !fan_out_.empty();
    for (Reply& reply : replies) {
      if (reply.events) {
        fan_out_.push_back(std::move(reply));
      } else if (auto entry = mailboxes_.extract(reply.to[0])) {
        // An answer to a stream ends it, and what it had not sent yet is never sent.
        Mailbox& mailbox = *entry.mapped();
        all_backlogs_ -= mailbox.events.size();
        std::string().swap(mailbox.events);
        mailbox.response = std::move(reply.response);
        mailbox.bell.cancel();
      }
    }
    if (!is_fanning_out) FanOut();
  }

  void FanOut() {
    for (size_t served = 0; served < kFanOutSlice && !fan_out_.empty(); ++served) {
      Reply& reply = fan_out_.front();
      if (reply.to.empty()) {
        fan_out_.pop_front();
        continue;
      }
      if (auto entry = mailboxes_.find(reply.to.back()); entry != mailboxes_.end()) {
        Mailbox& mailbox = *entry->second;
        bool is_behind = mailbox.backlog() > 0;
        mailbox.is_cut_off |= mailbox.backlog() > kMaxBacklogBytes ||
                              (is_behind && all_backlogs_ + reply.events->size() > kMaxAllBacklogBytes);
        if (!mailbox.is_cut_off) {
          mailbox.events += *reply.events;
          all_backlogs_ += reply.events->size();
        }
        mailbox.bell.cancel();
      }
      reply.to.pop_back();
    }
    if (!fan_out_.empty()) asio::post(io_, [this] { FanOut(); });
  }

  std::optional<asio::ssl::context> tls_;
  asio::io_context io_{1};
  tcp::acceptor acceptor_{io_};
  std::unordered_map<Ticket, std::shared_ptr<Mailbox>> mailboxes_;
  Ticket last_ticket_ = 0;
  std::deque<Reply> fan_out_;
  /// The bytes in every mailbox's `backlog`.
  size_t all_backlogs_ = 0;
  /// Last, so that it has ended before anything that it posts to.
  Worker worker_;
};

}  // namespace

void ServeHttp(const FrontOptions& front, ServiceOptions service) { Front(front, std::move(service)).Run(); }

}  // namespace server
