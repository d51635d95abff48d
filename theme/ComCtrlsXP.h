// Tab page of the main window that lets the desktop style's tab body show
// behind its controls. Under Qt the style paints the tab widget's pane, so the
// page paints no flat background of its own, and the radio buttons, check boxes
// and labels put on it draw their captions straight over that pane. Where the
// style has no tab-body look the pane is the window's button-face colour.
// On Windows with visual styles the page draws the "TAB" body itself through
// the run-time binding of UxThemeRT, as native pages do.
#pragma once

#include <QWidget>

class TXPTabSheet : public QWidget
{
    Q_OBJECT
public:
    explicit TXPTabSheet(QWidget *parent = nullptr);
    ~TXPTabSheet() override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    void LetBackgroundShowThrough(QObject *child);
#ifdef Q_OS_WIN
    bool Themed();
    bool DrawThemedBody();
    void CloseTheme();

    void *FTheme = nullptr; // HTHEME of the "TAB" class, opened on the first themed paint
#endif
};
