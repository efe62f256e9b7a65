#pragma once

#include <string>

#include "tools/load/abuse_client.h"

namespace abuse {

/// What an abuse achieved, and whether the server stopped it. Each one ends by itself within about fifteen seconds.
struct Outcome {
  std::string what;
  /// By what the abuse itself saw. It also has to leave the honest player his pace and the server its memory.
  bool stopped = false;
};

/// Nothing but the honest player, for reference.
Outcome Quiet(int port, const World& world);
/// Thousands of fresh accounts that reach "stage 20" and name the victim, from one address and from many networks.
Outcome ReferralFarm(int port, const World& world);
/// New e-mail accounts and wrong passwords from 32 clients, each on a network of its own.
Outcome PasswordFlood(int port, const World& world);
/// Chat lines and reports from the gathered accounts, all behind one address.
Outcome ChatAndReportFlood(int port, const World& world);
/// Event streams that never read, on one token and on a few.
Outcome IdleReaders(int port, const World& world);
/// Opens of the biggest snapshot that a stream can ask for, read and dropped over and over.
Outcome StreamOpens(int port, const World& world);

}  // namespace abuse
