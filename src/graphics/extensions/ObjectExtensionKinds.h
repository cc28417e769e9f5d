#pragma once

// The kinds of object extension that the activity bars offer.
constexpr int PlanMaterialExtensionKind = 10;
constexpr int TemplateMaterialExtensionKind = 11;

// Whether an extension of the kind is loaded: asks the extension host.
int IsObjectExtensionLoaded(int kind);
