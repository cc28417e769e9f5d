#pragma once

#include "core/framework/ModelForward.h"

class ProjectPrintJob;
struct ProjectPrintHeader;

// The printout of one plan project under the header's texts; the caller owns it.
ProjectPrintJob* NewProjectPrintJob(Project<Time>* project, const ProjectPrintHeader& header);
