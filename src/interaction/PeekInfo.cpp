/*
 * Keeps one PeekInfo for the whole program, built on the first call.
 */
#include "interaction/PeekInfo.h"

PeekInfo& GetPeekInfo()
{
    static PeekInfo info;
    return info;
}
