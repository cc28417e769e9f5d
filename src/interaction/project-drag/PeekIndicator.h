#pragma once

#include "dragdrop/DragCursor.h"

class PeekTooltipClient;

// The red triangle that marks the highest matching rate reached, as tall as the record's top
// offset and half as wide again.
class PeekIndicator : public DragCursor
{
public:
    explicit PeekIndicator(PeekTooltipClient* client) : client_(client) {}
    ~PeekIndicator() override;

protected:
    SIZE Measure(HDC dc) override;
    void Draw(HDC dc, const RECT& rect) override;

private:
    PeekTooltipClient* client_; // not owned
};
