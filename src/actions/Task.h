// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

// The code generator of the Qt front end reads this header through the window's and cannot
// parse the standard coroutine header; it needs none of it.
#ifndef Q_MOC_RUN
#include "actions/Coroutine.h"
#endif
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// A procedure that can stop at a wait and go on later: a coroutine that starts when it is
// awaited (or started on an ActionStack) and hands its result to the procedure that awaits it.
// Awaiting one runs it at once, up to its first wait; when it ends, the awaiting procedure
// goes on without growing the stack.
template <typename T = void> class Task;

namespace task_detail {

// The procedure to go on with next. One that awaits another, or one that ends while another
// awaits it, never resumes the other from inside itself: it leaves it here and stops, and the
// loop that resumed it (RunHandingOver) goes on with it. So the stack does not grow with the
// depth of awaiting, and no engine has to offer tail calls for it.
inline std::coroutine_handle<> Handover;

// Resumes first and every procedure handed over after it, until one stops at a wait or the
// last one ends.
inline void RunHandingOver(std::coroutine_handle<> first)
{
    for (std::coroutine_handle<> next = first; next; next = std::exchange(Handover, {}))
        next.resume();
}

struct PromiseBase {
    std::coroutine_handle<> Continuation;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P> void await_suspend(std::coroutine_handle<P> done) noexcept
        {
            Handover = done.promise().Continuation;
        }
        void await_resume() noexcept { }
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    // The program has no exceptions of its own; one that escapes a long action ends it.
    void unhandled_exception() noexcept { std::terminate(); }
};

template <typename T> struct Promise : PromiseBase {
    std::optional<T> Value;
    Task<T> get_return_object();
    void return_value(T value) { Value = std::move(value); }
};

template <> struct Promise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() { }
};

} // namespace task_detail

template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = task_detail::Promise<T>;

    Task(Task&& other) noexcept
        : handle_(std::exchange(other.handle_, {}))
    { }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task()
    {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> caller) noexcept
    {
        handle_.promise().Continuation = caller;
        task_detail::Handover = handle_;
    }
    T await_resume()
    {
        if constexpr (!std::is_void_v<T>)
            return std::move(*handle_.promise().Value);
    }

    // For the stack that runs it as an action of its own.
    std::coroutine_handle<> Handle() const { return handle_; }
    bool Done() const { return !handle_ || handle_.done(); }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle)
        : handle_(handle)
    { }
    std::coroutine_handle<promise_type> handle_;
};

template <typename T> Task<T> task_detail::Promise<T>::get_return_object()
{
    return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}

inline Task<void> task_detail::Promise<void>::get_return_object()
{
    return Task<void>(std::coroutine_handle<Promise>::from_promise(*this));
}
