#include "economy/CondatorSeconds.h"

#include "state/SS.h"

void CondatorSeconds::Awake() {
  Static = this;
  StartCountdown();
}

void CondatorSeconds::StartCountdown() {
  // Two counts at once would take two seconds a second.
  if (running_) StopCoroutine(running_);
  running_ = StartCoroutine(Count());
}

Routine CondatorSeconds::Count() {
  while (SS::sv->SecondsReward > 0) {
    --SS::sv->SecondsReward;
    co_await Wait(1.0f);
  }
  SS::sv->SecondsReward = 0;
}
