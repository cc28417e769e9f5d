#pragma once

#include "controls/ToolTipFactory.h"

// Makes bordered tooltip windows.
class ToolTipWindowFactory : public ToolTipFactory
{
public:
    ToolTip* Create(const char* text) override;
};
