#pragma once

#include "core/framework/ModelForward.h"
#include "interaction/project-drag/DropProjectActivityShowWadiWadiInitializer.h"

class DropProjectActivityShowWadiWadi;
template <class TimeT> class ProjectActivityAbe;

// An Abe: its working days around the grabbed day, on the band above the bars.
class DropProjectActivityAbeInitializer : public DropProjectActivityShowWadiWadiInitializer
{
public:
    DropProjectActivityAbeInitializer(DropProjectActivityShowWadiWadi* feedback,
                                      ProjectActivityAbe<Time>* abe)
        : feedback_(feedback), abe_(abe)
    {
    }

    void Init() override;

private:
    DropProjectActivityShowWadiWadi* feedback_; // not owned
    ProjectActivityAbe<Time>* abe_;             // not owned
};
