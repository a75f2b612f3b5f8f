#include "defence/titanwave.h"

namespace durnhollow {

// No titans come yet: waves and battles arrive with the defence rules.
void titanwave(game& /*g*/, const tick_pass& /*pass*/) {}

}  // namespace durnhollow
