#pragma once

#include "views/planview/VagtStamperSourceClient.h"

class VagtStamperScenario;
class VagtType;

// What one duty stamper stamps, registered with the catalogue's source: when the source goes
// first, the stamper forgets the state and the source deletes it.
class VagtStamperState : public VagtStamperSourceClient
{
public:
    VagtStamperState(VagtType* dutyType, VagtStamperSource* source)
        : VagtStamperSourceClient(source), dutyType_(dutyType)
    {
    }

    void SourceGone() override;

    VagtType* GetVagtType() const { return dutyType_; }
    VagtStamperScenario* GetStamper() const { return stamper_; }
    void SetStamper(VagtStamperScenario* stamper) { stamper_ = stamper; }

private:
    VagtType* dutyType_;                     // not owned
    VagtStamperScenario* stamper_ = nullptr; // not owned
};
