/*
 * Runs HTTP transfers on one libcurl multi handle without blocking. `Send` and `OpenStream` only
 * queue a transfer; `Poll` starts those whose turn has come, lets curl work, notes which ones
 * ended and then runs the handlers. A transfer stays in the list until its outcome is delivered or
 * it is closed, and that is what keeps requests to one address in order. Time limits are kept here
 * by deadlines, apart from the one for connecting.
 */
#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <optional>
#include <utility>

#include "platform/http/transport.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxAnswerBytes = 16 << 20;
constexpr long kConnectSeconds = 10;
/// The server sends a heartbeat several times as often, so a stream that is silent for this long is dead.
constexpr std::chrono::seconds kStreamSilence{50};

enum class Reach { Refused, ThisMachine, Anywhere };

// Gives an empty text for a part that is absent. curl allocates the text, so it is copied and
// freed with `curl_free`.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
  std::string copy = text;
  curl_free(text);
  return copy;
}

// Decides by scheme and host where a request may go: HTTPS anywhere, plain HTTP only to this
// machine.
Reach ReachOf(const std::string& address) {
  std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return Reach::Refused;
  std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  std::string host = UrlPart(url.get(), CURLUPART_HOST);
  if (scheme != "https" && scheme != "http") return Reach::Refused;
  in_addr number;
  bool is_loopback = inet_pton(AF_INET, host.c_str(), &number) == 1 && ntohl(number.s_addr) >> 24 == 127;
  if (is_loopback || host == "localhost" || host == "[::1]") return Reach::ThisMachine;
  return scheme == "https" ? Reach::Anywhere : Reach::Refused;
}

std::string Sentence(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return "The server cannot be reached.";
    case CURLE_OPERATION_TIMEDOUT: return "The server did not answer in time.";
    case CURLE_PEER_FAILED_VERIFICATION: return "The server's certificate is not trusted.";
    default: return std::string("The connection failed: ") + curl_easy_strerror(code) + ".";
  }
}

// Waits without a handle, runs with one, and has ended once `outcome` is set. curl keeps pointers
// to the transfer and to its request body, so it must not move while it runs; a `std::list` sees
// to that.
struct Transfer {
  Transport::Id id;
  HttpRequest request;
  Transport::OnData on_data;  ///< Set for a stream.
  Transport::OnDone on_done;
  Clock::time_point deadline;

  CURL* handle = nullptr;  ///< None while it waits for its turn.
  curl_slist* headers = nullptr;
  std::string received;
  std::optional<HttpResponse> outcome;

  int Status() const {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }
};

// Taking fewer bytes than offered makes curl abort the transfer with an error, which is how the
// size limit works. It counts the bytes not yet handed on, so a long stream can pass it in total.
size_t Receive(char* data, size_t, size_t size, void* transfer) {
  std::string& received = static_cast<Transfer*>(transfer)->received;
  if (received.size() + size > kMaxAnswerBytes) return 0;
  received.append(data, size);
  return size;
}

class NetworkTransport : public Transport {
 public:
  explicit NetworkTransport(std::string ca_file) : ca_file_(std::move(ca_file)), multi_(curl_multi_init()) {}

  ~NetworkTransport() override {
    // The easy handles have to leave the multi handle before that is cleaned up. No handler runs
    // here.
    for (Transfer& transfer : transfers_) Release(transfer);
    curl_multi_cleanup(multi_);
  }

  // An empty `on_data` is what marks an ordinary request.
  void Send(HttpRequest request, OnDone on_done) override { OpenStream(std::move(request), {}, std::move(on_done)); }

  Id OpenStream(HttpRequest request, OnData on_data, OnDone on_end) override {
    // For a request the time runs from here, the wait for its turn included. For a stream it is
    // the longest silence, renewed with each delivery.
    auto patience = on_data ? kStreamSilence : std::chrono::milliseconds(static_cast<int64_t>(request.timeout * 1000));
    transfers_.push_back(
        {++last_id_, std::move(request), std::move(on_data), std::move(on_end), Clock::now() + patience});
    return last_id_;
  }

  // Also removes finished requests for `DeliverOne`. An unknown id does nothing.
  void CloseStream(Id stream) override {
    for (Transfer& transfer : transfers_) {
      if (transfer.id == stream) Release(transfer);
    }
    transfers_.remove_if([&](const Transfer& transfer) { return transfer.id == stream; });
  }

  void Poll() override {
    if (transfers_.empty()) return;
    for (auto transfer = transfers_.begin(); transfer != transfers_.end(); ++transfer) {
      // An earlier request to the same URL holds back a later one until it is delivered. Streams
      // hold nothing back, since they may never end.
      auto goes_first = [&](const Transfer& other) {
        return !other.on_data && other.request.url == transfer->request.url;
      };
      if (!transfer->handle && !transfer->outcome && std::none_of(transfers_.begin(), transfer, goes_first))
        Begin(*transfer);
    }
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      for (Transfer& transfer : transfers_) {
        if (transfer.handle == message->easy_handle) End(transfer, message->data.result);
      }
    }
    while (DeliverOne()) {
    }
  }

 private:
  void Begin(Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    Reach reach = ReachOf(request.url);
    if (reach == Reach::Refused) {
      // Gets no handle; `DeliverOne` reports the outcome in the same `Poll`.
      transfer.outcome = {.error = "The server's address must begin with https://."};
      return;
    }
    CURL* handle = transfer.handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // A proxy would take unprotected text off this machine.
    if (reach == Reach::ThisMachine) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (!ca_file_.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca_file_.c_str());
    // curl does not copy the body, which therefore has to live in the transfer. This option also
    // makes the request a POST.
    if (request.is_post) curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
    // A header without a value removes curl's own. Otherwise curl may hold back a larger body
    // until the server agrees to take it.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
      transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Keeps curl from using signals for its time-outs.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_multi_add_handle(multi_, handle);
  }

  // Reads the status from the handle, so it must come before `Release`. A failure leaves the
  // status at 0, which means that no answer came.
  static void End(Transfer& transfer, CURLcode code) {
    if (code == CURLE_OK) {
      transfer.outcome = {transfer.Status(), std::exchange(transfer.received, {})};
    } else {
      transfer.outcome = {.error = Sentence(code)};
    }
  }

  // The pointers are stale afterwards, so the transfer must be dropped at once.
  void Release(Transfer& transfer) {
    if (!transfer.handle) return;
    curl_multi_remove_handle(multi_, transfer.handle);
    curl_easy_cleanup(transfer.handle);
    curl_slist_free_all(transfer.headers);
  }

  /// One at a time, since a handler may add and close transfers.
  bool DeliverOne() {
    Clock::time_point now = Clock::now();
    for (Transfer& transfer : transfers_) {
      // Only a stream answered with 200 hands on its data. The text of a refusal stays in
      // `received` and becomes the body of the outcome.
      if (transfer.on_data && !transfer.received.empty() && transfer.Status() == 200) {
        transfer.deadline = now + kStreamSilence;
        // Calls a copy, because the handler may close its own stream and so destroy the original
        // while it runs.
        OnData(transfer.on_data)(std::exchange(transfer.received, {}));
        return true;
      }
      if (!transfer.outcome && now > transfer.deadline) End(transfer, CURLE_OPERATION_TIMEDOUT);
      if (transfer.outcome) {
        // Both are moved out first, since `CloseStream` destroys the transfer. By the time the
        // handler runs, the transfer is gone from the list.
        OnDone on_done = std::move(transfer.on_done);
        HttpResponse response = std::move(*transfer.outcome);
        CloseStream(transfer.id);
        on_done(std::move(response));
        return true;
      }
    }
    return false;
  }

  std::string ca_file_;
  CURLM* multi_;
  std::list<Transfer> transfers_;
  Id last_id_ = 0;
};

}  // namespace

bool HasNetworkFor(const std::string& url) {
  ifaddrs* links = nullptr;
  // When the links cannot be listed, it is better to try than to claim that there is no network.
  if (ReachOf(url) != Reach::Anywhere || getifaddrs(&links) != 0) return true;
  bool is_connected = false;
  for (const ifaddrs* link = links; link; link = link->ifa_next) {
    int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    // Counts a link that has an IP address, is running and is not loopback: of the two flags
    // exactly `IFF_RUNNING` must be set.
    is_connected |=
        (family == AF_INET || family == AF_INET6) && (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(links);
  return is_connected;
}

std::unique_ptr<Transport> MakeNetworkTransport(std::string ca_file) {
  // A local static, so that curl is set up once, before the first multi handle is made.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<NetworkTransport>(std::move(ca_file));
}
