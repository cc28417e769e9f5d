#pragma once

struct PeekInfo;

// Where the peek of a dragged project reads its record, the base set to the project's planned days.
class PeekTooltipClient
{
public:
    virtual ~PeekTooltipClient() = default;
    virtual PeekInfo* GetInfo() = 0;
};
