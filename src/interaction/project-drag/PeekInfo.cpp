/*
 * Hands every caller the same peek record, so changes are shared.
 */
#include "interaction/project-drag/PeekInfo.h"

PeekInfo& GetPeekInfo()
{
    static PeekInfo info;
    return info;
}
