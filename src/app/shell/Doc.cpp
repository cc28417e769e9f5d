#include "app/shell/Doc.h"

IMPLEMENT_DYNCREATE(Doc, CDocument)
