#pragma once
// The endpoint contract: what the facade runs. An endpoint serves one call; its inputs come in
// a parameter object of its own class (an endpoint handed another class sends nothing, writes
// nothing and counts as a success).
#include <functional>

#include "backend/core/AuthAccessResults.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

// Marks the objects that carry a call's inputs from the caller to the endpoint.
class IRequestParameter {
  public:
    virtual ~IRequestParameter() = default;
};

// The parameter of calls without inputs.
class EmptyRequestParameter final : public IRequestParameter {
  public:
    static const EmptyRequestParameter Default;
};

// The failure callback: the error record of the failed call, or null when the endpoint has none.
using FailedAction = std::function<void(const AuthAccessErrorResponse* errorResponse)>;

class IRequestAPI {
  public:
    virtual ~IRequestAPI() = default;
    // Runs the call. The parameter must outlive the await.
    virtual engine::Task<void> Request(FailedAction failedAction, const IRequestParameter& param,
                                       engine::CancellationToken cancellationToken) = 0;
    virtual bool IsSuccess() const = 0;
};
