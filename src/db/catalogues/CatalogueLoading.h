#pragma once

// Empties the six catalogue lists and reads every master table into them, creating and upgrading
// the tables on the way. Ranked competences come back in rank order.
void LoadCatalogues();
// Adds, without clearing, the competences, work teams, requirements and accepted competences that
// another writer has stored since; entries already loaded keep their identity.
void RefreshTaskTypeCatalogues();
