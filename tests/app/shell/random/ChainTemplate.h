#pragma once

#include "core/plan/ProjectTemplateID.h"

class TaskType;

// A stored template of two weeks on one task of the team, a chain without gaps: A as bars on its
// first three days, the Abe X on Thursday and Friday, B as bars on the next Monday and Tuesday
// and C on that Wednesday, each linked with the next. The header; its id stays 0 when the template
// could not be stored.
ProjectTemplateID StoreChainTemplate(const char* title, TaskType* team);
