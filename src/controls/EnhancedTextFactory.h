#pragma once

#include "controls/ToolTipFactory.h"

// Makes the tooltips that show nothing (DrawEnhancedText).
class EnhancedTextFactory : public ToolTipFactory
{
public:
    ToolTip* Create(const char* text) override;
};
