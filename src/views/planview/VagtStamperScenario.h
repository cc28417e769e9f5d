#pragma once

#include "interaction/stamping/StamperScenario.h"

class VagtStamperState;

// Stamps one duty type on employee rows: each accepted press gives one duty of the type on the
// employee and day under the cursor (drag kind 5 to the row's drop protocol).
class VagtStamperScenario : public StamperScenario
{
public:
    // Takes the state; tells the catalogue that the mode started.
    VagtStamperScenario(IPlanView* view, VagtStamperState* state);
    ~VagtStamperScenario() override;

    // The state leaves the catalogue's source.
    void EndStamping() override;
    // The catalogue's source is going and deletes the state itself.
    void ForgetState() { state_ = nullptr; }

    VagtStamperState* GetState() const { return state_; }

private:
    VagtStamperState* state_;
};
