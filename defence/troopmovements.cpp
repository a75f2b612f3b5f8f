#include "defence/troopmovements.h"

namespace durnhollow {

// The walls are not manned yet: moving guards arrive with the defence rules.
void troopmovements(game& /*g*/, const tick_pass& /*pass*/) {}

}  // namespace durnhollow
