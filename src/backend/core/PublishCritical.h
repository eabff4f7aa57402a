#pragma once
// Hands a caught critical exception to the critical-exception hub with its own class, so the hub
// presents each kind in its own way.
#include <exception>

// The exception must hold a KorvoCriticalException (or subclass).
void PublishCritical(const std::exception_ptr& exception);
