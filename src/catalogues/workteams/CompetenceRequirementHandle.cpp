/*
 * GetDisplayText reads only the front competence, so later ones do not show.
 */
#include "catalogues/workteams/CompetenceRequirementHandle.h"

#include "core/catalogues/Qualification.h"

const char* CompetenceRequirementHandle::GetDisplayText() const
{
    return accepted_.empty() ? "" : accepted_.front()->GetText();
}
