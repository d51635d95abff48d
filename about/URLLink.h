// Link label: a label that opens a web or mail address on a left click.
#pragma once

#include <QLabel>

class TURLLink : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};
