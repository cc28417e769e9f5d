#pragma once

#include "service/HTTPServiceContextProvider.h"

// The provider of a server started without one: host "NullHost", no context.
class NullContextProvider final : public HTTPServiceContextProvider
{
public:
    const char* GetHostName() override { return "NullHost"; }
    OribastServiceContext* GetContext() override { return nullptr; }
};
