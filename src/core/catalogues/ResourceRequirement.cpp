/*
 * Builds requirements and tests acceptance by comparing pointers, so another object with the same
 * id is not accepted.
 */
#include "core/catalogues/ResourceRequirement.h"

#include <algorithm>

ResourceRequirement::ResourceRequirement(unsigned int id, const char* text) : text_(text), id_(id) {}

bool ResourceRequirement::Accepts(const Qualification* qualification) const
{
    return std::find(accepted_.begin(), accepted_.end(), qualification) != accepted_.end();
}
