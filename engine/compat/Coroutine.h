/*
 * Uses the standard header where there is one, and otherwise defines what the compiler looks up in
 * std to build a coroutine: the traits that find its promise type, the handles that resume or
 * destroy its frame, and two trivial awaitables. A handle is only a pointer to the frame: copies
 * refer to the same coroutine, and none of them destroys it by itself.
 */
#pragma once
// The coroutine types the routines use. The web build's libc++ 13 has only
// <experimental/coroutine>; clang 14 looks for these types in std first, so
// they are given there on clang's coroutine builtins.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <cstddef>

namespace std {

// A coroutine's return type has to name its promise_type; the argument types play no part here.
template <class Result, class... Arguments>
struct coroutine_traits {
    using promise_type = typename Result::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static constexpr coroutine_handle from_address(void* address) noexcept {
        coroutine_handle handle;
        handle.frame_ = address;
        return handle;
    }
    constexpr void* address() const noexcept { return frame_; }
    constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }
    // This and the calls below need a live, suspended coroutine; a null handle is not checked for.
    bool done() const { return __builtin_coro_done(frame_); }
    void operator()() const { resume(); }
    void resume() const { __builtin_coro_resume(frame_); }
    void destroy() const { __builtin_coro_destroy(frame_); }

protected:
    void* frame_ = nullptr;
};

// Adds no data to the untyped handle, so converting to that one loses only the promise's type.
template <class Promise>
struct coroutine_handle : coroutine_handle<> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static coroutine_handle from_promise(Promise& promise) noexcept {
        coroutine_handle handle;
        // The promise lies inside the frame at a distance that depends on its alignment. True goes
        // from promise to frame, false the other way, as in promise().
        handle.frame_ = __builtin_coro_promise(&promise, alignof(Promise), true);
        return handle;
    }
    static constexpr coroutine_handle from_address(void* address) noexcept {
        coroutine_handle handle;
        handle.frame_ = address;
        return handle;
    }
    Promise& promise() const { return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false)); }
};

// Typed handles convert to the base, so handles of different promise types compare by frame
// address.
constexpr bool operator==(coroutine_handle<> left, coroutine_handle<> right) noexcept {
    return left.address() == right.address();
}

struct suspend_always {
    constexpr bool await_ready() const noexcept { return false; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

struct suspend_never {
    constexpr bool await_ready() const noexcept { return true; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

}  // namespace std
#endif
