#include "service/OribastAppExtensionContextProvider.h"

OribastAppExtensionContextProvider& GetOribastAppExtensionContextProvider()
{
    static OribastAppExtensionContextProvider provider;
    return provider;
}
