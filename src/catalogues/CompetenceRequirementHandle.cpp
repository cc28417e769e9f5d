/*
 * Shows the first accepted entry's text, or an empty string without one.
 */
#include "catalogues/CompetenceRequirementHandle.h"

#include "core/Qualification.h"

const char* CompetenceRequirementHandle::GetDisplayText() const
{
    return accepted_.empty() ? "" : accepted_.front()->GetText();
}
