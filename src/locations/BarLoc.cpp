/*
 * Registers one click handler on waking, which leads to Location::Bar.
 */
#include "locations/BarLoc.h"

void BarLoc::Awake() {
  AddHandler("ClickBar", [this](const std::string&) { ClickBar(); });
}

void BarLoc::ClickBar() { Go(Location::Bar); }
