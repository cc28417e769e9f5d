/*
 * Scores how well one ordered competence list matches another, with sums and products held at a
 * cap so that they cannot overflow. The result depends on which list comes first.
 */
#include "allocation/QualificationPriority.h"

#include <cstddef>

namespace
{
// i times 10^j, saturated at the cap.
std::int64_t Contribution(std::int64_t i, std::size_t j)
{
    std::int64_t value = i;
    for (std::size_t k = 0; k < j; ++k) {
        // Tested before multiplying, so value never passes the cap on the way up.
        if (value > MaxQualificationPriority / 10) return MaxQualificationPriority;
        value *= 10;
    }
    return value < MaxQualificationPriority ? value : MaxQualificationPriority;
}
} // namespace

std::int64_t QualificationPriority(const ResourceRequirement::QualificationList* first,
                                   const ResourceRequirement::QualificationList* second)
{
    if (!first || !second) return 0;
    std::int64_t result = 0;
    std::int64_t i = 1;
    for (const Qualification* competence : *first) {
        // Example: for lists (X, Y) and (Y, X), X gives 1 * 10 and Y gives 2 * 1, together 12.
        // Only the first match in the second list counts.
        for (std::size_t j = 0; j < second->size(); ++j) {
            if ((*second)[j] != competence) continue;
            const std::int64_t add = Contribution(i, j);
            // Compares with the room left instead of adding first, so the sum stays within the
            // cap.
            result = add > MaxQualificationPriority - result ? MaxQualificationPriority : result + add;
            break;
        }
        ++i;
    }
    return result;
}
