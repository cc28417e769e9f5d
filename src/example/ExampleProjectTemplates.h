#pragma once

#include "core/plan/ProjectTemplateID.h"

#include <vector>

struct ExampleCatalogue;
struct ExampleScale;

// The firm's three project templates: an office fit-out, a heating renewal and a kitchen
// refurbishment, each a chain of activities of the work teams with relative constraints and one
// decision point. At scales with more activities per project each template repeats its phases
// for further building sections that start one after the other. Writes the headers and the
// contents through the templates' own save; gives the stored headers. 0 when all was stored,
// else the code of the first failed write (1 for a failed template save).
int WriteExampleProjectTemplates(const ExampleScale& scale, const ExampleCatalogue& catalogue,
                                 std::vector<ProjectTemplateID>& headers);
