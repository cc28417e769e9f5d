/*
 * Runs the count query in its constructor, with count_ bound beforehand as the target of the
 * single result column.
 */
#include "db/templates/TemplateProjectExists.h"

#include "db/framework/SimpleBuffer.h"

#include <string>

TemplateProjectExists::TemplateProjectExists(int templateId)
{
    BindResult(&count_);
    const std::string sql = std::string("SELECT COUNT(*) FROM ") + "TemplateProject" +
                            " where id = " + std::to_string(templateId);
    Select(sql.c_str());
}
