#include "platform/StopSignals.h"

#include <signal.h>

#include <csignal>

namespace {

// Only an async-signal-safe store happens in the handler.
volatile std::sig_atomic_t g_received = 0;

struct sigaction g_previousInt;
struct sigaction g_previousTerm;

void OnSignal(int signal) { g_received = signal; }

void Install(int signal, const struct sigaction& action, struct sigaction& previous) {
  sigaction(signal, nullptr, &previous);
  // A signal the starter chose to ignore (a background job of a script
  // ignores Ctrl-C) stays ignored.
  if (previous.sa_handler == SIG_IGN) return;
  sigaction(signal, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND: the first signal asks, the second one ends the process.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  Install(SIGINT, action, g_previousInt);
  Install(SIGTERM, action, g_previousTerm);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &g_previousInt, nullptr);
  sigaction(SIGTERM, &g_previousTerm, nullptr);
}

StopSignals::Stop StopSignals::Received() {
  switch (g_received) {
    case SIGINT: return Stop::Interrupt;
    case SIGTERM: return Stop::Terminate;
    default: return Stop::None;
  }
}

void StopSignals::Clear() { g_received = 0; }

const char* StopSignals::Describe(Stop stop) {
  switch (stop) {
    case Stop::Interrupt: return "Ctrl-C (SIGINT)";
    case Stop::Terminate: return "SIGTERM";
    case Stop::None: break;
  }
  return "nothing";
}

void StopSignals::Send(Stop stop) {
  if (stop == Stop::Interrupt) std::raise(SIGINT);
  if (stop == Stop::Terminate) std::raise(SIGTERM);
}
