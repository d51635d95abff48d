// The main window: both tab pages with their controls, the pop-up menu, and
// every handler of the window. The controls are the program's state; each
// handler reads the controls it needs, calls one conversion and applies the
// result. The window restores its settings when it is created and stores them
// when it closes.
#pragma once

#include "colorcode/ColorCode.h"

#include <QString>
#include <QWidget>
#include <optional>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TAboutBox;
class TResistorImage;
class TXPTabSheet;
struct TFormSettings;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // An empty settings path stands for the default location beside the program.
    explicit TForm1(const QString &settingsPath = QString(), QWidget *parent = nullptr);

    QTabWidget *PageControl1;
    TXPTabSheet *TabSheet1;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QPushButton *Button1;
    TXPTabSheet *TabSheet2;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    QComboBox *ComboBox4;
    QComboBox *ComboBox5;
    TResistorImage *Image1;
    TResistorImage *Image2;
    QRadioButton *RadioButton3;
    QRadioButton *RadioButton4;
    QPushButton *Button2;
    QLineEdit *Edit2;
    QComboBox *ComboBox7;
    QLineEdit *Edit1;
    QLineEdit *Edit3;
    QComboBox *ComboBox6;
    QPushButton *Button3;
    QPushButton *Button4;
    QMenu *PopupMenu1;
    QAction *N1;
    QAction *N2;
    QAction *About1;
    QAction *Exit1;

    // Made by the program start after this window; shown by About1Click.
    TAboutBox *AboutBox = nullptr;

    void FormCreate();
    void FormClose();

    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void Button1Click();
    void Button3Click();

    void RadioButton3Click();
    void RadioButton4Click();
    void Button2Click();
    void Button4Click();

    void N1Click();
    void About1Click();
    void Exit1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void CreateCodeTab();
    void CreateValueTab();
    void CreatePopupMenu();
    void ConnectHandlers();

    void ApplySettings(const TFormSettings &settings);
    TFormSettings CurrentSettings() const;
    void SetStayOnTop(bool onTop);

    std::optional<TResistorKind> CodeKind() const;
    std::optional<TResistorKind> ValueKind() const;
    void PaintCodeBand(std::optional<TBandColor> color, int generalSlot, int precisionSlot);

    QString FSettingsPath;
};
