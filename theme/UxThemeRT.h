// Run-time binding of the desktop's visual-style library. The program must start
// and work where that library is missing, so nothing links against it: the
// library is loaded by name when the program starts, every entry it offers is
// looked up once, and callers ask for an entry and get none when it is absent.
#pragma once

#include <QLibrary>
#include <QString>

// The entries looked up, in the order of their slots.
#define BANDRIX_THEME_ENTRIES(X)                                                                                       \
    X(OpenThemeData)                                                                                                   \
    X(CloseThemeData)                                                                                                  \
    X(DrawThemeBackground)                                                                                             \
    X(DrawThemeText)                                                                                                   \
    X(GetThemeBackgroundContentRect)                                                                                   \
    X(GetThemeBackgroundExtent)                                                                                        \
    X(GetThemePartSize)                                                                                                \
    X(GetThemeTextExtent)                                                                                              \
    X(GetThemeTextMetrics)                                                                                             \
    X(GetThemeBackgroundRegion)                                                                                        \
    X(HitTestThemeBackground)                                                                                          \
    X(DrawThemeEdge)                                                                                                   \
    X(DrawThemeIcon)                                                                                                   \
    X(IsThemePartDefined)                                                                                              \
    X(IsThemeBackgroundPartiallyTransparent)                                                                           \
    X(GetThemeColor)                                                                                                   \
    X(GetThemeMetric)                                                                                                  \
    X(GetThemeString)                                                                                                  \
    X(GetThemeInt)                                                                                                     \
    X(GetThemeEnumValue)                                                                                               \
    X(GetThemePosition)                                                                                                \
    X(GetThemeFont)                                                                                                    \
    X(GetThemeRect)                                                                                                    \
    X(GetThemeMargins)                                                                                                 \
    X(GetThemeIntList)                                                                                                 \
    X(GetThemePropertyOrigin)                                                                                          \
    X(SetWindowTheme)                                                                                                  \
    X(GetThemeFilename)                                                                                                \
    X(GetThemeSysColor)                                                                                                \
    X(GetThemeSysColorBrush)                                                                                           \
    X(GetThemeSysBool)                                                                                                 \
    X(GetThemeSysSize)                                                                                                 \
    X(GetThemeSysFont)                                                                                                 \
    X(GetThemeSysString)                                                                                               \
    X(GetThemeSysInt)                                                                                                  \
    X(IsThemeActive)                                                                                                   \
    X(IsAppThemed)                                                                                                     \
    X(GetWindowTheme)                                                                                                  \
    X(EnableThemeDialogTexture)                                                                                        \
    X(IsThemeDialogTextureEnabled)                                                                                     \
    X(GetThemeAppProperties)                                                                                           \
    X(SetThemeAppProperties)                                                                                           \
    X(GetCurrentThemeName)                                                                                             \
    X(GetThemeDocumentationProperty)                                                                                   \
    X(DrawThemeParentBackground)                                                                                       \
    X(EnableTheming)

enum TThemeEntry {
#define BANDRIX_THEME_ENTRY_ENUM(name) te##name,
    BANDRIX_THEME_ENTRIES(BANDRIX_THEME_ENTRY_ENUM)
#undef BANDRIX_THEME_ENTRY_ENUM
        teCount
};

// Loads the desktop's style library ("UxTheme.dll" on Windows; other systems
// have none, so the binding stays unbound there) and fills the slots.
void BindThemeLibrary();
// The same with the library named by the caller. A library already bound is
// released first; when loading fails the binding is left unbound.
void BindThemeLibrary(const QString &libraryName);
bool ThemeLibraryBound();
// Releases the library, if any, and empties every slot.
void UnbindThemeLibrary();

// The address of an entry, or nullptr while unbound or when the library lacks it.
QFunctionPointer ThemeEntry(TThemeEntry entry);
