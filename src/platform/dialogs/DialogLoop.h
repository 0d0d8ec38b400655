#pragma once
// The event loop of the dialogs.

#include <functional>

namespace dialogs {

// Lets the dialogs' events run until `finished` is true or no dialog window is shown any more.
void RunDialogs(const std::function<bool()>& finished);

}  // namespace dialogs
