#pragma once

#include <csignal>

namespace havrel {

/// While one lives, a request from outside to end the program (a hang-up, SIGINT or SIGTERM)
/// waits, and takes effect, as it would have at once, when the last one goes. So a deletion and
/// the line that lists it are not parted. Waiting for the operator or the terminal lets the request
/// through, so that a program can always be ended.
class EndRequestsHeld {
 public:
  EndRequestsHeld();
  EndRequestsHeld(const EndRequestsHeld&) = delete;
  EndRequestsHeld& operator=(const EndRequestsHeld&) = delete;
  ~EndRequestsHeld();

 private:
  sigset_t earlier_{};
};

/// The other way round, while the program waits for the world outside.
class EndRequestsLetThrough {
 public:
  EndRequestsLetThrough();
  EndRequestsLetThrough(const EndRequestsLetThrough&) = delete;
  EndRequestsLetThrough& operator=(const EndRequestsLetThrough&) = delete;
  ~EndRequestsLetThrough();

 private:
  sigset_t earlier_{};
};

}  // namespace havrel
