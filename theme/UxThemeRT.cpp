#include "theme/UxThemeRT.h"

void BindThemeLibrary() {}
bool ThemeLibraryBound()
{
    return false;
}
void UnbindThemeLibrary() {}
