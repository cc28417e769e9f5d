#pragma once

#include "printing/EmptyPrintJob.h"
#include "views/ProjectPrintHeader.h"

class IPlanView;

// The graphical project plan of a view over pages across and down, under the header's texts.
class NewProjectPlanPrintJob : public EmptyPrintJob
{
public:
    NewProjectPlanPrintJob(IPlanView* view, ProjectPrintHeader header)
        : view_(view), header_(std::move(header))
    {
    }

    IPlanView* GetView() const { return view_; }
    const ProjectPrintHeader& GetHeader() const { return header_; }

private:
    IPlanView* view_; // not owned
    ProjectPrintHeader header_;
};
