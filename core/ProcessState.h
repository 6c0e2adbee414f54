#pragma once

namespace gw {

// Puts every static of the game back to its value at process start. Tests
// call it between cases so no state leaks from one to the next; each class
// with statics adds its own reset here.
void ResetProcessState();

}  // namespace gw
