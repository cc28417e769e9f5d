/*
 * Makes the stamper drop its pointer before the source deletes this state.
 */
#include "views/planview/VagtStamperState.h"

#include "views/planview/VagtStamperScenario.h"

void VagtStamperState::SourceGone()
{
    if (stamper_) stamper_->ForgetState();
}
