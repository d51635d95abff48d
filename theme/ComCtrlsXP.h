// Tab page that lets the desktop style's tab body show behind its controls.
#pragma once

#include <QWidget>

class TXPTabSheet : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
