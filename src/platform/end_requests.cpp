/*
 * Changes the calling thread's signal mask for a scope: each constructor saves the mask it found
 * and the destructor puts it back, so nested objects must end in reverse order.
 */
#include "platform/end_requests.h"

#include <pthread.h>

#include <initializer_list>

namespace havrel {
namespace {

sigset_t end_requests() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&signals, signal);
  return signals;
}

}  // namespace

EndRequestsHeld::EndRequestsHeld() {
  const sigset_t held = end_requests();
  pthread_sigmask(SIG_BLOCK, &held, &earlier_);
}

// One that came meanwhile is delivered here, before this returns.
EndRequestsHeld::~EndRequestsHeld() { pthread_sigmask(SIG_SETMASK, &earlier_, nullptr); }

EndRequestsLetThrough::EndRequestsLetThrough() {
  const sigset_t requests = end_requests();
  pthread_sigmask(SIG_UNBLOCK, &requests, &earlier_);
}

EndRequestsLetThrough::~EndRequestsLetThrough() {
  // Restores the saved mask instead of blocking, so requests that were not held before stay
  // unblocked.
  pthread_sigmask(SIG_SETMASK, &earlier_, nullptr);
}

}  // namespace havrel
