#pragma once

#include <QEventLoop>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <stdexcept>

// Runs a coroutine to its end on the test's event loop; its failure is rethrown here.
// A task still running after `timeoutMs` fails the test with std::runtime_error.
namespace TestSupport {

template<typename T> T await(QCoro::Task<T> task, int timeoutMs = 20000)
{
    bool done = false;
    QEventLoop loop;
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    auto runner = [&]() -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                result.emplace(true);
            } else {
                result.emplace(co_await task);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done)
        throw std::runtime_error("task did not finish in time");
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// The failure a task ends with, as E; nothing when it succeeds or fails otherwise.
template<typename E, typename T> std::optional<E> failureOf(QCoro::Task<T> task, int timeoutMs = 20000)
{
    try {
        await(std::move(task), timeoutMs);
    } catch (const E &e) {
        return e;
    } catch (...) {}
    return std::nullopt;
}
}
