#pragma once

// Ctrl-C and SIGTERM as a request to stop, for a loop that has no event
// queue to receive them (the headless runner). While an instance lives the
// two signals only raise a flag, so the loop can finish its frame and save
// as a quit does; a second signal of the same kind ends the process as
// usual, in case the loop never gets round to looking.
//
// SDL installs handlers of its own that turn these signals into quit
// events, which only a window loop reads: create this after SDL is set up
// so ours are the ones that run.
class StopSignals {
 public:
  enum class Stop { None, Interrupt, Terminate };

  StopSignals();
  ~StopSignals();  // puts back the handlers that were there before
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // What arrived since the last Clear (or since the process started).
  static Stop Received();
  static void Clear();
  // "Ctrl-C (SIGINT)", "SIGTERM".
  static const char* Describe(Stop stop);
  // Sends the signal to this process, as the terminal or `kill` would.
  static void Send(Stop stop);
};
