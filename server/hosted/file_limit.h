#pragma once

#include <sys/resource.h>

#include <fstream>

namespace server {

/// Raises this process's limit on open files as far as the system lets it, since each player holds a connection: to
/// the system's ceiling where we may raise the hard limit, and else to the hard limit. Gives the limit before.
inline rlimit RaiseFileLimit() {
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  rlim_t ceiling = 0;
  std::ifstream("/proc/sys/fs/nr_open") >> ceiling;
  rlimit wanted{ceiling, ceiling};
  if (ceiling <= before.rlim_max || setrlimit(RLIMIT_NOFILE, &wanted) != 0) {
    wanted = {before.rlim_max, before.rlim_max};
    setrlimit(RLIMIT_NOFILE, &wanted);
  }
  return before;
}

}  // namespace server
