#pragma once

#include "service/HTTPServiceContextProvider.h"

// The application's provider: host "Oribast" and the process-wide service context.
class OribastContextProvider final : public HTTPServiceContextProvider
{
public:
    const char* GetHostName() override { return "Oribast"; }
    OribastServiceContext* GetContext() override;
};

// The application's context provider, which every user of the server passes.
HTTPServiceContextProvider* GetOribastContextProvider();
