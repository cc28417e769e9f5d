#pragma once

#include "core/ModelForward.h"
#include "printing/EmptyPrintJob.h"
#include "views/ProjectPrintHeader.h"

// The graphical printout of one plan project, under the header's texts.
class ProjectPrintJob : public EmptyPrintJob
{
public:
    ProjectPrintJob(Project<Time>* project, ProjectPrintHeader header)
        : project_(project), header_(std::move(header))
    {
    }

    Project<Time>* GetProject() const { return project_; }
    const ProjectPrintHeader& GetHeader() const { return header_; }

private:
    Project<Time>* project_; // not owned
    ProjectPrintHeader header_;
};
