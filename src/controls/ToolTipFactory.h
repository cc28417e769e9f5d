#pragma once

class ToolTip;

// Makes the tooltip for a text; the caller owns it.
class ToolTipFactory
{
public:
    virtual ~ToolTipFactory() = default;
    virtual ToolTip* Create(const char* text) = 0;
};
