/*
 * Supplies a hook whose empty body leaves the program state untouched.
 */
#include "engine/landing/ContaminatedLandingHooks.h"

namespace rv5 {

void ContaminatedLandingDistance(ProgramState&) {}

}  // namespace rv5
