#pragma once
// Fire and forget with any failure reported: the task runs on without being awaited and an
// exception it ends with (a cancellation aside) reaches the engine's exception log on the main
// thread, which the application turns into the critical-error popup.
#include <functional>
#include <utility>

#include "engine/task/Task.h"

class TaskletExtensions {
  public:
    static void ForgetWithLog(engine::Task<void> task) { task.Forget(); }
    // A plain callback that calls taskFunc and forgets its task with ForgetWithLog.
    static std::function<void()> ToAction(std::function<engine::Task<void>()> taskFunc) {
        return [taskFunc = std::move(taskFunc)] { ForgetWithLog(taskFunc()); };
    }
};
