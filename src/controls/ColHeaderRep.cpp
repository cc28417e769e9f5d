#include "controls/ColHeaderRep.h"

ColHeaderRep::ColHeaderRep(ptrlist<ColHeaderRep>& owner, PopupMenuRegistry* registry) : registry_(registry)
{
    owner.Append(this);
}
