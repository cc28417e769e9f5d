#pragma once

#include "db/framework/ColumnText.h"

// Titles and sites of templates: at most 254 characters.
inline constexpr std::size_t TemplateTextCharacters = 254;
inline constexpr std::size_t TemplateTextBufferSize = ColumnBufferSize(TemplateTextCharacters);

// A row of table TemplatePlan.
struct DBProjectTemplateID {
    int id = 0;
    char title[TemplateTextBufferSize]{};
    char site[TemplateTextBufferSize]{};
    int weeks = 0;
};
