/*
 * Steps once, then alternates short event waits with clock checks until the button goes up.
 */
#include "kestravo/core/button_repeat.h"

#include "kestravo/core/clock.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"

namespace kestravo {

void repeatWhileLeftHeld(long long periodMs, const std::function<void()>& step) {
  step();
  long long next = clockMs() + periodMs;
  while (M_LEFT) {
    QMU_MESSAGE message{};
    message.wait = 10;
    if (GetQMUMessage(QMU_EV_LEFT_UP | QMU_EV_TIMER, &message) & QMU_EV_LEFT_UP) {
      zw::push_event({zw::EventType::MouseUp, message.x, message.y, 1, 0, 0});
      break;
    }
    // Moving next by whole periods catches up missed steps: 250 ms late at period 100 runs three.
    for (; clockMs() >= next && M_LEFT; next += periodMs) step();
  }
}

}  // namespace kestravo
