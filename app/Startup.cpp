#include "app/Startup.h"

#include "about/Unit2.h"
#include "app/Application.h"
#include "app/Unit1.h"
#include "theme/UxThemeRT.h"

#include <QPointer>
#include <vector>

namespace {

// Under a Wayland session the program cannot place its window or keep it on
// top, so it asks for the X11 platform where XWayland offers it, unless the
// user chose a platform.
bool PreferX11(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0)
            return false;
    }
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// Runs the hook once, after the window's first paint has been handled.
class TFirstPaintWatch : public QObject
{
public:
    TFirstPaintWatch(TForm1 &form, std::function<void(TForm1 &)> hook)
        : QObject(&form)
        , FForm(form)
        , FHook(std::move(hook))
    {
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &FForm && event->type() == QEvent::Paint) {
            FForm.removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { FHook(FForm); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    TForm1 &FForm;
    std::function<void(TForm1 &)> FHook;
};

} // namespace

int RunBandrix(int &argc, char **argv, const TStartHooks &hooks)
{
    BindThemeLibrary();

    // The toolkit keeps argc and argv for its whole life.
    static char platformOption[] = "-platform";
    static char platformName[] = "xcb";
    std::vector<char *> arguments(argv, argv + argc);
    if (PreferX11(argc, argv)) {
        arguments.push_back(platformOption);
        arguments.push_back(platformName);
    }
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    int result = 0;
    {
        TBandrixApplication application(argumentCount, arguments.data());
        SetupBandrixApplication();
        {
            TForm1 form1(hooks.SettingsPath);
            form1.AboutBox = new TAboutBox(&form1, TAboutBox::fnOnFirstShow);
            if (hooks.FirstPaint)
                new TFirstPaintWatch(form1, hooks.FirstPaint);
            form1.show();
            result = application.exec();
        }
    }

    UnbindThemeLibrary();
    return result;
}
