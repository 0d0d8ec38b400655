#pragma once
// The event loop of the dialogs.

#include <functional>

namespace dialogs {

// Lets the dialogs' events run until `finished` is true or no dialog window is shown any more.
void RunDialogs(const std::function<bool()>& finished);

// Runs `tick` every `seconds` inside the dialogs' event loop for as long as it lives.
class RepeatingTimer {
public:
    RepeatingTimer(double seconds, std::function<void()> tick);
    ~RepeatingTimer();
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

private:
    static void Fire(void* data);
    double seconds_;
    std::function<void()> tick_;
};

}  // namespace dialogs
