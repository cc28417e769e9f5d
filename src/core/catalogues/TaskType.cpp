/*
 * Builds work teams; the id-only form counts as not hidden.
 */
#include "core/catalogues/TaskType.h"

TaskType::TaskType(int id, const char* title, const char* initials, int hidden)
    : id_(id), title_(title), initials_(initials), hidden_(hidden)
{
}

TaskType::TaskType(int id) : id_(id), hidden_(0) {}
