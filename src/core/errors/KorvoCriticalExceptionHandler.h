#pragma once
// The hub of critical exceptions under its own name; the hub is used through the static members
// of ExceptionHandler<KorvoCriticalException>, so nothing creates one.
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"

class KorvoCriticalExceptionHandler : public ExceptionHandler<KorvoCriticalException> {};
