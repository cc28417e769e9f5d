/*
 * Registers Doc for MFC's dynamic creation through its runtime class.
 */
#include "app/Doc.h"

IMPLEMENT_DYNCREATE(Doc, CDocument)
