/*
 * Finds a requirement row's text, with a fallback when no competence is accepted.
 */
#include "dialogs/PACompetenceRequirementHandle.h"

#include "core/catalogues/Qualification.h"

const char* PACompetenceRequirementHandle::GetDisplayText() const
{
    return accepted_.empty() ? text_.Chars() : accepted_.front()->GetText();
}
