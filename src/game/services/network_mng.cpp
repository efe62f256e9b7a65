/*
 * Sends requests to the cloud functions, signed with the backend's token or unsigned, and keeps
 * the count behind the busy overlay. Each request goes through one sender, which raises the count
 * before the request leaves and lowers it before the answer is handed on. Above that sender, one
 * path hands on an answer of any kind, one resends after a refused token, and the awaitable ones
 * park the answer until their routine looks for it. Losing the network holds one more count until
 * it returns.
 */
#include "game/services/network_mng.h"

#include <memory>

#include "foundation/string_ex.h"
#include "game/services/backend_mng.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/online.h"
#include "ui/popups/loading.h"
#include "ui/toasts/toast_group.h"

namespace {

using Answer = std::function<void(const WebRequest&)>;

constexpr int kUnauthorised = 401;
constexpr int kMostResends = 2;

WebRequest Build(const std::string& uri, const std::optional<Fields>& fields) {
  // Addresses end in exactly one added slash: "etc-log" is sent as "etc-log/", and a uri that has
  // its slash keeps it.
  const std::string url = NetworkMng::Root() + uri + (uri.ends_with('/') ? "" : "/");
  return fields ? WebRequest::Post(url, *fields) : WebRequest::Get(url);
}

WebRequest BuildSigned(const std::string& uri, const std::optional<Fields>& fields) {
  WebRequest request = Build(uri, fields);
  // The token is read while the request is built, so a resend must build a new request to carry a
  // renewed one.
  if (const BackendMng* backend = BackendMng::existing()) request.SetHeader("Authorization", backend->token);
  return request;
}

/// The count comes down with the answer, whatever has become of whoever asked.
void Send(WebRequest request, bool is_counted, Answer done) {
  // The callback keeps the manager that was counted up, so that the same one is counted down even
  // if another has taken its place by then.
  const Ref<NetworkMng> counter = is_counted ? NetworkMng::existing() : nullptr;
  if (counter) counter->AddLoading(1);
  request.Send([counter, done = std::move(done)](const WebRequest& answer) {
    if (counter) counter->AddLoading(-1);
    done(answer);
  });
}

void LogAnswer(const std::string& uri, const WebRequest& answer) {
  if (answer.IsSuccess())
    return Debug::Log(Format("<color=cyan>({0})</color> {1}\n{2}", uri, answer.url(), answer.body()));
  Debug::LogError(Format("<color=cyan>{0}|{1}</color>{2}\n{3}\n{4}", uri, answer.status(), answer.url(), answer.error(),
                         answer.body()));
}

/// Hands the answer of a call to a routine that may be gone by then.
class Pending {
 public:
  Answer Receiver() const {
    // Captures the shared slot and not this object, so an answer that comes after the routine was
    // stopped still has somewhere to go.
    return [answer = answer_](const WebRequest& request) { *answer = request; };
  }
  WaitUntil Arrival() const {
    return WaitUntil([this] { return answer_->has_value(); });
  }
  const WebRequest& answer() const { return **answer_; }

 private:
  std::shared_ptr<std::optional<WebRequest>> answer_ = std::make_shared<std::optional<WebRequest>>();
};

// A 401 asks for a new token and sends again, at most twice, which makes three sends in all. The
// outcome of the token request is not looked at, so a failed renewal uses up a resend too. When
// the last one is refused as well, a counted call alerts like any other failure. `cb` runs on
// success only.
void SendAndResend(const std::string& uri, const std::function<void(const std::string&)>& cb, bool is_counted,
                   const std::optional<Fields>& fields, int resends_left) {
  Send(BuildSigned(uri, fields), is_counted, [=](const WebRequest& answer) {
    LogAnswer(uri, answer);
    if (answer.IsSuccess()) {
      if (cb) cb(answer.body());
    } else if (answer.status() == kUnauthorised && resends_left > 0) {
      Online::RequestIdToken(
          true, [=](const Online::Result&) { SendAndResend(uri, cb, is_counted, fields, resends_left - 1); });
    } else if (is_counted) {
      ToastGroup::Alert(StringEx::TryL(answer.Problem()));
    }
  });
}

}  // namespace

std::string NetworkMng::Root() { return Online::FunctionsRoot(); }

void NetworkMng::Call(const std::string& uri, bool isCount, const std::optional<Fields>& fields, Answer done) {
  Send(BuildSigned(uri, fields), isCount, [uri, isCount, done = std::move(done)](const WebRequest& answer) {
    LogAnswer(uri, answer);
    // A 401 raises no alert here, but `done` still gets it and can tell it by its status.
    if (!answer.IsSuccess() && answer.status() != kUnauthorised) {
      isCount ? ToastGroup::Alert("Error: " + StringEx::TryL(answer.Problem()))
              : Debug::Log(Format("<color=cyan>{0} Error: {1}</color>", uri, answer.Problem()));
    }
    if (done) done(answer);
  });
}

Task<WebRequest> NetworkMng::FuncAsync(std::string uri, bool isCount, std::optional<Fields> fields) {
  const Pending pending;
  Call(uri, isCount, fields, pending.Receiver());
  co_await pending.Arrival();
  co_return pending.answer();
}

void NetworkMng::Func(std::string uri, std::function<void(const std::string&)> cb, bool isCount,
                      std::optional<Fields> fields) {
  SendAndResend(uri, cb, isCount, fields, kMostResends);
}

Task<WebRequest> NetworkMng::ReqAsync(std::string uri, bool isCount, std::optional<Fields> fields) {
  const Pending pending;
  Send(Build(uri, fields), isCount, pending.Receiver());
  co_await pending.Arrival();
  const WebRequest& answer = pending.answer();
  LogAnswer(uri, answer);
  if (isCount && !answer.IsSuccess() && answer.status() != kUnauthorised) {
    ToastGroup::Alert(Format("Error:{0} {1} {2}", answer.status(), answer.error(), answer.body()));
  }
  co_return answer;
}

void NetworkMng::Log(const std::string& key, const std::string& value) {
  Call("etc-log", false, Fields{{key, value}}, {});
}

void NetworkMng::AddLoading(int change) {
  cnt_loading_ += change;
  // With two requests pending, losing the network makes the count 3 and shows the hint; regaining
  // it makes 2, and the overlay stays without the hint.
  if (cnt_loading_ <= 0) return Loading::inst()->Hide();
  Loading::inst()->Show(is_reachable_ ? "" : StringEx::L("Need_Check_Internet"));
}

void NetworkMng::Update() {
  if (Device::IsReachable() == is_reachable_) return;
  // Flipped before the count changes, because AddLoading picks its text by this flag.
  is_reachable_ = !is_reachable_;
  AddLoading(is_reachable_ ? -1 : 1);
}
