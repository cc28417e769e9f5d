/*
 * Deletes the content of one template with a fixed series of DELETE statements, each run through a
 * broker of its own. Rows further down are found only through their parents, so the order goes
 * from the deepest tables up: a parent deleted first would leave its children out of reach.
 */
#include "db/templates/ProjectTemplateDeletion.h"

#include "db/framework/SQLBroker.h"
#include "db/framework/TableHelpers.h"

#include <sstream>
#include <string>

namespace
{
void Run(const std::string& sql)
{
    SQLBroker broker;
    broker.Execute(sql.c_str());
}
} // namespace

void DeleteTemplateProject(int templateId)
{
    // Without this table nothing is deleted, not even from the TemplateActivity tables below.
    if (!TableExists("TemplateProjectActivity")) return;
    const std::string id = std::to_string(templateId);
    if (TableExists("TemplateProjectActivityMaterial"))
        Run("DELETE FROM TemplateProjectActivityMaterial m WHERE EXISTS( \tSELECT * FROM     "
            "\tTemplateProjectActivity "
            "pa   WHERE \t    pa.project = " +
            id + "   AND m.ProjectActivity = pa.id )");
    // Goes from qualification to requirement to activity, so both parent tables must still hold
    // their rows here.
    Run("DELETE FROM TemplateProjectActivityAcceptedQualification aq WHERE EXISTS( \tSELECT * FROM \t    "
        "TemplateProjectActivityResourceRequirement rr,     \tTemplateProjectActivity pa   WHERE \t    "
        "pa.project = " +
        id + "   AND rr.ProjectActivity = pa.id   AND  aq.requirement     = rr.id )");
    Run("DELETE FROM TemplateProjectActivityResourceRequirement rr WHERE EXISTS( \tSELECT * FROM     "
        "\tTemplateProjectActivity pa   WHERE \t    pa.project = " +
        id + "   AND rr.ProjectActivity = pa.id )");
    // The assignments go with the requirements they belong to, or they would be left without owner.
    if (TableExists("TemplateActivityAssignment"))
        Run("DELETE FROM TemplateActivityAssignment saa WHERE EXISTS ( SELECT * FROM "
            "TemplateActivityResourceRequirement rr, TemplateActivity a WHERE a.skabelon = " +
            id + " AND rr.activity = a.id AND saa.requirement = rr.id )");
    Run("DELETE FROM TemplateActivityResourceRequirement rr WHERE EXISTS ( \tSELECT * FROM TemplateActivity "
        "a "
        "\tWHERE \t    a.skabelon = " +
        id + " \tAND a.id = rr.activity )");
    // From here on each table is matched by a column with the template id itself. TemplateActivity
    // could not go earlier, as the statements above look up its rows.
    Run("DELETE FROM TemplateActivity WHERE skabelon = " + id);
    Run("DELETE FROM TemplateProject WHERE id = " + id);
    Run("DELETE FROM TemplateProjectActivity WHERE project = " + id);
    Run("DELETE FROM TemplateRelativeConstraint WHERE project = " + id);
    Run("DELETE FROM TemplateTaskStructure WHERE template = " + id);
}
