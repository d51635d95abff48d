#include "resources/ProgramIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <memory>

namespace {

// The toolkit decodes every file as soon as it is added to an icon, and six
// drawings cost more than the rest of the window's icon handling. This engine
// builds that icon only when the icon is first asked for a size or a picture,
// which on many platforms never happens before the window is on screen, and
// answers every question through it, so the icon behaves exactly as if it had
// been built at once.
class TDeferredIconEngine : public QIconEngine
{
public:
    QIconEngine *clone() const override { return new TDeferredIconEngine(*this); }

    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }

    // Sizes here are in device pixels: the icon that calls the engine has
    // already applied the display's pixel ratio, so the built icon is asked at
    // a ratio of 1.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Built().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qGuiApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Built().availableSizes(mode, state);
    }

    bool isNull() override { return Built().isNull(); }

private:
    struct TBuilt
    {
        QIcon Icon;
        bool Done = false;
    };

    const QIcon &Built()
    {
        if (!FBuilt->Done) {
            for (const int size : {16, 32, 48, 64, 128, 256})
                FBuilt->Icon.addFile(QStringLiteral(":/icons/window/bandrix-%1.png").arg(size), QSize(size, size));
            FBuilt->Done = true;
        }
        return FBuilt->Icon;
    }

    // Shared with the engine's copies, which a copy of the icon may make.
    std::shared_ptr<TBuilt> FBuilt = std::make_shared<TBuilt>();
};

} // namespace

QIcon ProgramIcon()
{
    return QIcon(new TDeferredIconEngine);
}
