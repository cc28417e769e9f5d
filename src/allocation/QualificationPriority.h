#pragma once

#include "core/catalogues/ResourceRequirement.h"

#include <cstdint>

// The largest priority: ten thousand times it plus any overlap and index still fits in 64 bits.
inline constexpr std::int64_t MaxQualificationPriority = 100'000'000'000'000;

// How well the second competence list serves the first: each competence of the first list found in
// the second adds its 1-based position in the first times ten to the power of its 0-based position
// in the second. 0 when the lists share nothing; a missing list shares nothing. Exact up to
// MaxQualificationPriority, which it never exceeds.
std::int64_t QualificationPriority(const ResourceRequirement::QualificationList* first,
                                   const ResourceRequirement::QualificationList* second);
