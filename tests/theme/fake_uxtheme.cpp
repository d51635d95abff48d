// Stand-in for the desktop's style library: every export returns the position
// of its name in the binding's lookup order, so a test can tell which function
// a slot really holds. The partial build exports only a few names, and lacks
// CloseThemeData, one of the entries the tab pages need.
#include <QtGlobal>

#define FAKE_ENTRY(name, position)                                                                                     \
    extern "C" Q_DECL_EXPORT int name()                                                                                \
    {                                                                                                                  \
        return position;                                                                                               \
    }

FAKE_ENTRY(OpenThemeData, 0)
FAKE_ENTRY(DrawThemeText, 3)
FAKE_ENTRY(IsThemeActive, 35)
FAKE_ENTRY(IsAppThemed, 36)
FAKE_ENTRY(DrawThemeParentBackground, 44)
FAKE_ENTRY(EnableTheming, 45)

#ifndef FAKE_UXTHEME_PARTIAL
FAKE_ENTRY(CloseThemeData, 1)
FAKE_ENTRY(DrawThemeBackground, 2)
FAKE_ENTRY(GetThemeBackgroundContentRect, 4)
FAKE_ENTRY(GetThemeBackgroundExtent, 5)
FAKE_ENTRY(GetThemePartSize, 6)
FAKE_ENTRY(GetThemeTextExtent, 7)
FAKE_ENTRY(GetThemeTextMetrics, 8)
FAKE_ENTRY(GetThemeBackgroundRegion, 9)
FAKE_ENTRY(HitTestThemeBackground, 10)
FAKE_ENTRY(DrawThemeEdge, 11)
FAKE_ENTRY(DrawThemeIcon, 12)
FAKE_ENTRY(IsThemePartDefined, 13)
FAKE_ENTRY(IsThemeBackgroundPartiallyTransparent, 14)
FAKE_ENTRY(GetThemeColor, 15)
FAKE_ENTRY(GetThemeMetric, 16)
FAKE_ENTRY(GetThemeString, 17)
FAKE_ENTRY(GetThemeInt, 18)
FAKE_ENTRY(GetThemeEnumValue, 19)
FAKE_ENTRY(GetThemePosition, 20)
FAKE_ENTRY(GetThemeFont, 21)
FAKE_ENTRY(GetThemeRect, 22)
FAKE_ENTRY(GetThemeMargins, 23)
FAKE_ENTRY(GetThemeIntList, 24)
FAKE_ENTRY(GetThemePropertyOrigin, 25)
FAKE_ENTRY(SetWindowTheme, 26)
FAKE_ENTRY(GetThemeFilename, 27)
FAKE_ENTRY(GetThemeSysColor, 28)
FAKE_ENTRY(GetThemeSysColorBrush, 29)
FAKE_ENTRY(GetThemeSysBool, 30)
FAKE_ENTRY(GetThemeSysSize, 31)
FAKE_ENTRY(GetThemeSysFont, 32)
FAKE_ENTRY(GetThemeSysString, 33)
FAKE_ENTRY(GetThemeSysInt, 34)
FAKE_ENTRY(GetWindowTheme, 37)
FAKE_ENTRY(EnableThemeDialogTexture, 38)
FAKE_ENTRY(IsThemeDialogTextureEnabled, 39)
FAKE_ENTRY(GetThemeAppProperties, 40)
FAKE_ENTRY(SetThemeAppProperties, 41)
FAKE_ENTRY(GetCurrentThemeName, 42)
FAKE_ENTRY(GetThemeDocumentationProperty, 43)
#endif
