#include "views/planview/VagtStamperScenario.h"

#include "core/events/EventBus.h"
#include "dragdrop/PlanItemRep.h"
#include "views/planview/VagtStamperModeEvent.h"
#include "views/planview/VagtStamperState.h"

VagtStamperScenario::VagtStamperScenario(IPlanView* view, VagtStamperState* state)
    : StamperScenario(view), state_(state)
{
    SetRecord(StampRecord{PlanItemRep::dutyTypeKind, state->GetVagtType()});
    PublishEvent(new VagtStamperModeEvent(&GetProtocol(), state->GetVagtType()));
    state_->SetStamper(this);
}

// Without the end of the mode the state stays with the catalogue's source, which deletes it when it
// goes; a state that no source holds would be lost, so it goes here.
VagtStamperScenario::~VagtStamperScenario()
{
    if (!state_) return;
    state_->SetStamper(nullptr);
    if (!state_->GetSource()) delete state_;
}

void VagtStamperScenario::EndStamping()
{
    delete state_;
    state_ = nullptr;
}
