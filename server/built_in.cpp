/*
 * Runs the backend inside the calling process, behind the `Transport` interface. A request becomes
 * a `Job` with a ticket, under which `waiting_` keeps its handlers. Jobs go to a worker's thread
 * or, with a seed, to a service that `Poll` runs itself. Either way the replies land in `inbox_`
 * through `Receive`, and `Poll` delivers them, so that handlers run only on the thread that calls
 * `Poll`.
 */
#include "server/built_in.h"

#include <atomic>
#include <map>
#include <utility>

#include "platform/clock.h"
#include "platform/log.h"
#include "server/service/worker.h"

namespace server {
namespace {

class BuiltInBackend : public Transport {
 public:
  explicit BuiltInBackend(const BuiltInOptions& options) : on_mended_(options.on_mended) {
    ServiceOptions service{.database = options.database,
                           .asset_dir = options.asset_dir,
                           .seed = options.seed,
                           .test_email = options.test_email,
                           .test_password = options.test_password,
                           .on_failure = [this](const std::string& why) { Report(failures_, why); },
                           .keeps_copies = true,
                           .on_mended = [this](const std::string& notice) { Report(notices_, notice); }};
    if (options.seed) {
      service_.emplace(std::move(service));
    } else {
      worker_.emplace(std::move(service), [this](std::vector<Reply> replies) { Receive(std::move(replies)); });
    }
  }

  // Requests sent since the last `Poll` still take effect here, but their replies are dropped.
  ~BuiltInBackend() override {
    if (service_ && !jobs_.empty()) service_->Process(jobs_);
  }

  void Send(HttpRequest request, OnDone on_done) override { OpenStream(std::move(request), {}, std::move(on_done)); }

  Id OpenStream(HttpRequest request, OnData on_data, OnDone on_end) override {
    // Tickets count up from 1, and the stream id given to the caller is the same number.
    Job job{++last_ticket_, {.name = RequestName(request.url), .form = std::move(request.body)}};
    job.request.now = DateTime::UtcNow().ToEpochMs();
    for (auto& [name, value] : request.headers) {
      if (name == "Authorization") job.request.token = std::move(value);
    }
    waiting_[last_ticket_] = {std::move(on_data), std::move(on_end)};
    Post(std::move(job));
    return static_cast<Id>(last_ticket_);
  }

  void CloseStream(Id stream) override {
    // With the entry gone, `Deliver` drops replies that were already on their way to this stream.
    waiting_.erase(stream);
    Post({.ticket = static_cast<Ticket>(stream), .is_leaving = true});
  }

  void Poll() override {
    // Without a worker, an operator's writes are looked for now and then.
    constexpr int kPollsPerIdleCheck = 30;
    // `idle_polls_` goes up only when no job is waiting, so every 30th idle call runs the service
    // with an empty list.
    if (service_ && (!jobs_.empty() || ++idle_polls_ % kPollsPerIdleCheck == 0)) {
      Receive(service_->Process(std::exchange(jobs_, {})));
    }
    std::vector<std::string> notices;
    // The flag spares the lock when nothing is new. It is cleared before the lists are emptied:
    // news that comes in between is taken now and at worst causes one needless look at the next
    // call, whereas clearing it afterwards could lose news.
    if (has_news_.exchange(false)) {
      std::lock_guard lock(mutex_);
      for (const std::string& why : std::exchange(failures_, {})) Debug::LogError("Built-in backend: " + why);
      notices = std::exchange(notices_, {});
      for (Reply& reply : std::exchange(inbox_, {})) due_.push_back(std::move(reply));
    }
    for (const std::string& notice : notices) {
      Debug::LogWarning(notice);
      if (on_mended_) on_mended_(notice);
    }
    while (!due_.empty()) {
      // The reply leaves the queue before its handlers run, so if one of them calls `Poll` again,
      // that call goes on with the next reply and repeats none.
      Reply reply = std::move(due_.front());
      due_.pop_front();
      for (Ticket ticket : reply.to) Deliver(ticket, reply);
    }
  }

 private:
  struct Handlers {
    OnData on_data;
    OnDone on_done;
  };

  void Post(Job job) {
    if (worker_) return worker_->Post(std::move(job));
    jobs_.push_back(std::move(job));
  }

  void Receive(std::vector<Reply> replies) {
    std::lock_guard lock(mutex_);
    for (Reply& reply : replies) inbox_.push_back(std::move(reply));
    has_news_ = true;
  }

  void Report(std::vector<std::string>& list, const std::string& text) {
    std::lock_guard lock(mutex_);
    list.push_back(text);
    has_news_ = true;
  }

  void Deliver(Ticket ticket, Reply& reply) {
    auto entry = waiting_.find(ticket);
    if (entry == waiting_.end()) return;
    // An answer is final: the entry is taken out of the map before its handler runs, so the
    // handler can send or close requests without touching an entry in use.
    if (!reply.events) return waiting_.extract(entry).mapped().on_done(std::move(reply.response));
    // A copy, since the handler may close its own stream.
    if (OnData on_data = entry->second.on_data) on_data(*reply.events);
  }

  std::function<void(const std::string&)> on_mended_;
  std::map<Ticket, Handlers> waiting_;
  Ticket last_ticket_ = 0;
  std::deque<Reply> due_;

  // Shared with the worker's thread.
  std::mutex mutex_;
  std::vector<Reply> inbox_;
  std::vector<std::string> failures_;
  std::vector<std::string> notices_;
  std::atomic<bool> has_news_ = false;

  // Either the service is run from `Poll`, or the worker runs it. The worker is last, so that it ends first.
  std::vector<Job> jobs_;
  uint64_t idle_polls_ = 0;
  std::optional<Service> service_;
  std::optional<Worker> worker_;
};

}  // namespace

std::unique_ptr<Transport> MakeBuiltInBackend(BuiltInOptions options) {
  return std::make_unique<BuiltInBackend>(options);
}

}  // namespace server
