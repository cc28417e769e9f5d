#pragma once

#include "app/Resolution.h"
#include "core/framework/CleanupClient.h"
#include "core/framework/Singelton.h"

#include <vector>

// The four time resolutions (day, week, 4 weeks, 13 weeks), the current one, and the stored choice.
class ResolutionManager : public CleanupClient, public Singelton<ResolutionManager>
{
public:
    static ResolutionManager& Instance();

    // Owned by the manager, in list order.
    const std::vector<Resolution*>& GetResolutions() const { return resolutions_; }
    Resolution* GetCurrent() const { return current_; }
    // Makes an entry current, tells every view, then stores its position.
    void SetResolution(Resolution* resolution);
    // The entry after the current one; the current one when it is the last.
    Resolution* NextResolution() const;
    void Cleanup() override;

    ResolutionManager();
    ~ResolutionManager();

private:
    std::vector<Resolution*> resolutions_;
    Resolution* current_ = nullptr;
};

// Days per column of the current resolution.
int CurrentResolutionDays();
