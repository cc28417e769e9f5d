#pragma once

#include "core/plan/ProjectTemplateID.h"

class TaskType;

// A stored template of two weeks on one task of the team: A on its first two days and B on its
// fourth and fifth, as bars or as an Abe of those two working days, B one working day after A.
// Answers the header, and A's id through firstId; false in saved when the template could not be
// stored.
ProjectTemplateID StoreTwoActivityTemplate(const char* title, TaskType* team, bool abe,
                                           int* firstId = nullptr, bool* saved = nullptr);
