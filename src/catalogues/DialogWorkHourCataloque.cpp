/*
 * Defines the catalogue's command handlers with empty bodies; calling them has no effect.
 */
#include "catalogues/DialogWorkHourCataloque.h"

void DialogWorkHourCataloque::OnProfileSelected() {}
void DialogWorkHourCataloque::OnEdit() {}
void DialogWorkHourCataloque::OnDelete() {}
