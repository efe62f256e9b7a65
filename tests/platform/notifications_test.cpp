/*
 * Drives the notification schedule with a clock set by hand and records what reaches the desktop.
 * Each test sends notifications for given times, moves the clock, which also lets those due be
 * shown, and compares the recorded calls. The backend, the schedule and the preferences are shared
 * by the whole process, so the fixture sets them up and clears them around each test.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/format.h"
#include "platform/notifications.h"
#include "platform/prefs.h"
#include "tests/support/fixed_clock.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it is asked to show and to close.
class FakeDesktop : public Notifications::Backend {
 public:
  explicit FakeDesktop(std::vector<std::string>& calls) : calls_(calls) {}
  void Show(const Notifications::Notification& shown) override {
    calls_.push_back(Format("show {0} {1}: {2}", shown.id, shown.title, shown.text));
  }
  void Close(int id) override { calls_.push_back(Format("close {0}", id)); }

 private:
  // Belongs to the fixture, since the backend itself is handed over to `Notifications`; it must
  // outlive the backend.
  std::vector<std::string>& calls_;
};

/// A morning on a fixed clock, with a fresh schedule in memory.
class Shown : public testing::Test {
 protected:
  Shown() {
    Prefs::Open("");
    Notifications::RegisterChannel({"full"});
  }
  ~Shown() override {
    // Goes first, so that cancelling what is left no longer writes into `calls`.
    Notifications::SetBackend(nullptr);
    Notifications::CancelAll();
  }

  void WatchFrom(DateTime time) {
    // The clock moves before the backend is set, so that the watch begins at `time` and not at the
    // fixture's 8:00.
    At(time);
    Notifications::SetBackend(std::make_unique<FakeDesktop>(calls));
  }
  int Send(const std::string& title, DateTime time) { return Notifications::Send("full", title, "come", time); }
  void At(DateTime time) const {
    clock.Set(time);
    Notifications::ShowDue();
  }

  FixedClock clock{DateTime(2027, 3, 1, 8, 0)};
  std::vector<std::string> calls;
};

TEST_F(Shown, EachFallsDueOnceAndLeavesTheSchedule) {
  WatchFrom(DateTime(2027, 3, 1, 10, 0));
  const int soon = Send("soon", DateTime(2027, 3, 1, 10, 0, 30));
  Send("later", DateTime(2027, 3, 1, 16, 0));
  // One second before it is due, then one second after; the look at 10:05 must not show it again.
  At(DateTime(2027, 3, 1, 10, 0, 29));
  EXPECT_THAT(calls, IsEmpty());
  At(DateTime(2027, 3, 1, 10, 0, 31));
  At(DateTime(2027, 3, 1, 10, 5));
  EXPECT_THAT(calls, ElementsAre(Format("show {0} soon: come", soon)));
  ASSERT_EQ(Notifications::Scheduled().size(), 1u);
  EXPECT_EQ(Notifications::Scheduled()[0].title, "later");
  // Minimised for hours, the game may look only now and then.
  At(DateTime(2027, 3, 1, 19, 0));
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_THAT(Notifications::Scheduled(), IsEmpty());
}

TEST_F(Shown, OnesThatFellDueBeforeTheWatchBeganAreNeverShown) {
  // Sent while the clock stands at 8:00, so it lies ahead when sent and is an hour past when the
  // watch begins.
  Send("from an earlier run", DateTime(2027, 3, 1, 9, 0));
  WatchFrom(DateTime(2027, 3, 1, 10, 0));
  At(DateTime(2027, 3, 1, 10, 1));
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(Notifications::Scheduled(), IsEmpty());
}

TEST_F(Shown, CancellingTakesWhatWasShownOffTheDesktopAndWhatWasNotOffTheSchedule) {
  WatchFrom(DateTime(2027, 3, 1, 10, 0));
  const int first = Send("first", DateTime(2027, 3, 1, 10, 1));
  const int second = Send("second", DateTime(2027, 3, 1, 10, 1));
  const int pending = Send("pending", DateTime(2027, 3, 1, 11, 0));
  Send("other", DateTime(2027, 3, 1, 11, 0));
  At(DateTime(2027, 3, 1, 10, 2));
  // Drops the two lines about showing, so that what follows sees closings alone.
  calls.clear();
  Notifications::Cancel(first);
  Notifications::Cancel(pending);
  // Already closed, so a second cancel must add no line.
  Notifications::Cancel(first);
  EXPECT_THAT(calls, ElementsAre(Format("close {0}", first)));
  Notifications::CancelAll();
  // Past the time of "other", which would appear here if it were still on the schedule.
  At(DateTime(2027, 3, 1, 12, 0));
  EXPECT_THAT(calls, ElementsAre(Format("close {0}", first), Format("close {0}", second)));
}

TEST_F(Shown, WithoutABusTheDesktopBackendCarriesOnSilently) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  At(DateTime(2027, 3, 1, 10, 0));
  Notifications::SetBackend(Notifications::DesktopBackend("Farstride"));
  const int shown = Send("shown", DateTime(2027, 3, 1, 10, 1));
  At(DateTime(2027, 3, 1, 10, 2));
  // It fell due but no service took it, so closing it must cope with a notification that never
  // reached a desktop.
  Notifications::Cancel(shown);
  Notifications::SetBackend(nullptr);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_THAT(Notifications::Scheduled(), IsEmpty());
}

}  // namespace
