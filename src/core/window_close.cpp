/*
 * Latches a close request, from the platform or asked for, until cleared.
 */
#include "core/window_close.h"

#include "platform/input.h"

namespace {
bool requested = false;
}

bool WindowCloseRequested() {
  if (AppTerminate()) requested = true;
  return requested;
}

void RequestWindowClose() { requested = true; }

void ClearWindowCloseRequest() { requested = false; }
