#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/ColumnText.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SharedIds.h"

#include <map>
#include <set>
#include <tuple>

// Reads project-activity requirements with their accepted competences into the loaded activities.
template <class TimeT> class ProjectActivityRequirementBroker : public SQLBroker
{
public:
    ProjectActivityRequirementBroker(ProjectList<TimeT>* list, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    ProjectList<TimeT>* list_;
    unsigned requirement_ = 0;
    unsigned activity_ = 0;
    char text_[NameBufferSize] = {};
    unsigned priority_ = 0;
    unsigned qualification_ = 0;
    int creating_ = 0;
    SharedIds ids_;
    // The activity of each requirement read, the rows taken and the requirements left out.
    std::map<unsigned, unsigned> owners_;
    std::set<std::tuple<unsigned, unsigned, unsigned>> rows_;
    std::set<unsigned> leftOut_;
};

extern template class ProjectActivityRequirementBroker<Time>;
extern template class ProjectActivityRequirementBroker<TimeSpan>;
