/*
 * Ties the application's provider to the process-wide service context; the provider is a static
 * object created on first use.
 */
#include "service/OribastContextProvider.h"

#include "service/OribastServiceContextImpl.h"

OribastServiceContext* OribastContextProvider::GetContext()
{
    return &GetOribastServiceContext();
}

HTTPServiceContextProvider* GetOribastContextProvider()
{
    static OribastContextProvider provider;
    return &provider;
}
