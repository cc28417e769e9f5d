/*
 * Creates the job here, so callers can do with forward declarations.
 */
#include "graphics/NewProjectPrintJob.h"

#include "printing/ProjectPrintJob.h"

ProjectPrintJob* NewProjectPrintJob(Project<Time>* project, const ProjectPrintHeader& header)
{
    return new ProjectPrintJob(project, header);
}
