// Step-wise routines: coroutines that the scheduler resumes once a frame. Write them as member or free functions with
// their arguments by value, never as capturing lambdas.
//
//   co_await NextFrame();   co_await Seconds(0.5f);   co_await Until([&] { return done; });   co_await OtherRoutine();
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace market {

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::function<bool()> ready;  // what the routine waits for; empty for the next frame
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  // Runs to the next wait if the present one is over. Answers whether the routine has ended.
  bool Step();

  // Awaiting a routine runs it to its end.
  bool await_ready() { return Step(); }
  void await_suspend(Handle outer) {
    outer.promise().ready = [this] { return Step(); };
  }
  void await_resume() {}

 private:
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

using NextFrame = std::suspend_always;

// Does not wait at all if the condition already holds.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

  bool await_ready() { return _condition(); }
  void await_suspend(Routine::Handle routine) { routine.promise().ready = std::move(_condition); }
  void await_resume() {}

 private:
  std::function<bool()> _condition;
};

// Waits at least one frame.
class Seconds {
 public:
  explicit Seconds(float seconds) : _seconds(seconds) {}

  bool await_ready() { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() {}

 private:
  float _seconds;
};

}  // namespace market
