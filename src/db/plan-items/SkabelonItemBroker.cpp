#include "db/plan-items/SkabelonItemBroker.h"

#include "db/framework/MemberBuffer.h"
#include "db/plan-items/ActivityTables.h"
#include "db/plan-items/PlanContentNames.h"

#include <type_traits>

template <class Row, class Other, class TimeT>
SkabelonItemBroker<Row, Other, TimeT>::SkabelonItemBroker(const char* table, int templateId,
                                                          PlanSchema<Row, Other, TimeT>* schema)
    : ObjectBroker<DBSkabelonItem<Row, Other, TimeT>>(table), schema_(schema)
{
    record.skabelon = static_cast<unsigned>(templateId);
    creating_ = 1;
    if constexpr (std::is_same_v<Row, Task>) CreateTemplateActivityTables(*this);
    creating_ = 0;
    using R = DBSkabelonItem<Row, Other, TimeT>;
    BindMember("id", &R::id, 1);
    BindMember(ItemOwnerColumn<Row>(), &R::owner);
    BindMember("skabelon", &R::skabelon);
    BindMember("fra", &R::fra);
    BindMember("til", &R::til);
    BindMember("info", &R::info);
}

template <class Row, class Other, class TimeT>
int SkabelonItemBroker<Row, Other, TimeT>::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBSkabelonItem<Row, Other, TimeT>>::Error(code, text);
}

template class SkabelonItemBroker<Task, Resource, TimeSpan>;
template class SkabelonItemBroker<Resource, Task, TimeSpan>;
