/*
 * Stores a page's result in g_Result before its window unloads.
 */
#include "shared/PageButtons.h"

#include "toolkit/Desktop.h"

void LeavePage(tk::Form& page, PageResult result)
{
    g_Result = result;
    tk::Unload(page);
}
