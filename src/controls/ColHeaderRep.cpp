/*
 * Joins the owner's list from the base constructor, before the derived part exists.
 */
#include "controls/ColHeaderRep.h"

ColHeaderRep::ColHeaderRep(ptrlist<ColHeaderRep>& owner, PopupMenuRegistry* registry) : menu_(registry)
{
    owner.Append(this);
}
