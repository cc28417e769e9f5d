#pragma once

#include <algorithm>

class Qualification;

// Whether a row still listed in a competence editor names the competence. A row holds it without
// counting as a use until the editor applies it, so the competence catalogue asks the open editors
// before it deletes a competence.
template <class HandleList>
bool RowsHoldCompetence(const HandleList& handles, const Qualification* competence)
{
    return std::any_of(handles.begin(), handles.end(), [competence](const auto& handle) {
        const auto& accepted = handle->GetAccepted();
        return !handle->IsRemoved() &&
               std::find(accepted.begin(), accepted.end(), competence) != accepted.end();
    });
}
