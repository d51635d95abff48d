// Run-time binding of the desktop's visual-style library, optional everywhere.
#pragma once

void BindThemeLibrary();
bool ThemeLibraryBound();
void UnbindThemeLibrary();
