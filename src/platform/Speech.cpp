/*
 * Holds the process-wide voice pointer without taking ownership of it.
 */
#include "platform/Speech.h"

namespace {
Speech* gInstalled = nullptr;
}  // namespace

Speech* Speech::Installed() { return gInstalled; }

void Speech::Install(Speech* speech) { gInstalled = speech; }
