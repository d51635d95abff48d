/*
 * Loads the visual-style library by name and hands out its entry addresses. One shared binding
 * holds the loaded library beside one slot per entry, indexed by TThemeEntry. Binding always
 * releases any earlier library first, then resolves every name into its slot.
 */
#include "theme/UxThemeRT.h"

#include <array>
#include <memory>

namespace {

// Built from the same entry list as the enum, so index i holds the name of entry i.
const std::array<const char *, teCount> EntryNames = {
#define BANDRIX_THEME_ENTRY_NAME(name) #name,
    BANDRIX_THEME_ENTRIES(BANDRIX_THEME_ENTRY_NAME)
#undef BANDRIX_THEME_ENTRY_NAME
};

// One binding for the whole program: the handle and its slots live and die together.
struct TThemeBinding
{
    std::unique_ptr<QLibrary> Library;
    std::array<QFunctionPointer, teCount> Slots {};
};

TThemeBinding &Binding()
{
    static TThemeBinding binding;
    return binding;
}

} // namespace

void BindThemeLibrary()
{
#ifdef Q_OS_WIN
    BindThemeLibrary(QStringLiteral("UxTheme.dll"));
#else
    UnbindThemeLibrary();
#endif
}

void BindThemeLibrary(const QString &libraryName)
{
    UnbindThemeLibrary();
    if (libraryName.isEmpty())
        return;
    auto library = std::make_unique<QLibrary>(libraryName);
    if (!library->load())
        return;
    TThemeBinding &binding = Binding();
    // An entry the library lacks resolves to nullptr, leaving its slot empty.
    for (int i = 0; i < teCount; ++i)
        binding.Slots[i] = library->resolve(EntryNames[i]);
    // Stored only after a successful load, so ThemeLibraryBound turns true only then.
    binding.Library = std::move(library);
}

bool ThemeLibraryBound()
{
    return Binding().Library != nullptr;
}

void UnbindThemeLibrary()
{
    TThemeBinding &binding = Binding();
    // Emptied before unloading, so no slot keeps an address into a released library.
    binding.Slots.fill(nullptr);
    if (binding.Library) {
        binding.Library->unload();
        binding.Library.reset();
    }
}

QFunctionPointer ThemeEntry(TThemeEntry entry)
{
    // An out-of-range entry, teCount included, gives nullptr.
    return entry >= 0 && entry < teCount ? Binding().Slots[entry] : nullptr;
}
