#pragma once

#include "core/framework/SimpleString.h"

// The header row of a project template, as its register stores it.
struct ProjectTemplateID {
    int id = 0;
    SimpleString title;
    SimpleString site;
    // The template's length in weeks.
    int weeks = 0;
};
