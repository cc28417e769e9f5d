/*
 * Makes the stamper, if there is one, forget this state.
 */
#include "views/VagtStamperState.h"

#include "views/VagtStamperScenario.h"

void VagtStamperState::SourceGone()
{
    if (stamper_) stamper_->ForgetState();
}
