#include "app/Unit1.h"

#include "about/Unit2.h"
#include "app/Application.h"
#include "app/MessageBoxes.h"
#include "app/ResistorImage.h"
#include "app/Settings.h"
#include "colorcode/PictureSurface.h"
#include "convert/DecodeBands.h"
#include "convert/EncodeValue.h"
#include "theme/ComCtrlsXP.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <array>
#include <initializer_list>
#include <limits>

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList Items(const std::vector<std::string_view> &items)
{
    QStringList texts;
    for (std::string_view item : items)
        texts << Text(item);
    return texts;
}

QRadioButton *MakeRadioButton(QWidget *page, const QString &caption, const QRect &geometry)
{
    auto *button = new QRadioButton(caption, page);
    button->setGeometry(geometry);
    return button;
}

QPushButton *MakeButton(QWidget *page, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, page);
    button->setGeometry(geometry);
    // Enter on a focused push button clicks that button, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

// A choose-only list with nothing selected: its selection comes from the settings.
QComboBox *MakeList(QWidget *page, const std::vector<std::string_view> &items, const QRect &geometry, int visibleItems,
                    QPalette::ColorRole background, const QString &accessibleName)
{
    auto *list = new QComboBox(page);
    list->addItems(Items(items));
    list->setCurrentIndex(-1);
    list->setGeometry(geometry);
    list->setMaxVisibleItems(visibleItems);
    QPalette colours = list->palette();
    colours.setColor(QPalette::Button, colours.color(background));
    colours.setColor(QPalette::Base, colours.color(background));
    list->setPalette(colours);
    list->setAccessibleName(accessibleName);
    return list;
}

QLineEdit *MakeEdit(QWidget *page, const QRect &geometry, const QString &accessibleName)
{
    auto *edit = new QLineEdit(page);
    edit->setGeometry(geometry);
    edit->setAccessibleName(accessibleName);
    return edit;
}

// The toolkit keeps one radio button of a page checked; the settings may ask
// for none, so the exclusion is suspended for the moment of the uncheck.
void SetRadioChecked(QRadioButton *button, bool checked)
{
    if (checked || !button->isChecked()) {
        button->setChecked(checked);
        return;
    }
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

// The Tab key visits the controls in the order given.
void SetTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

// A radio button takes part in the Tab order only while it is checked.
void KeepRadioTabStops(QRadioButton *first, QRadioButton *second)
{
    const auto update = [first, second] {
        for (QRadioButton *button : {first, second})
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(first, &QRadioButton::toggled, first, update);
    QObject::connect(second, &QRadioButton::toggled, second, update);
    update();
}

// A stored position that shows no pixel of the window on any screen (another
// monitor set-up, a damaged file) opens the window at the top-left corner.
QPoint OnSomeScreen(const QPoint &wanted, const QSize &size)
{
    const qint64 left = wanted.x();
    const qint64 top = wanted.y();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        if (left < qint64(area.x()) + area.width() && left + size.width() > area.x()
            && top < qint64(area.y()) + area.height() && top + size.height() > area.y())
            return wanted;
    }
    return QPoint(0, 0);
}

// A slot without a colour repeats the surface's current fill colour.
void PaintSlot(TPictureSurface &surface, TResistorKind kind, int slot, std::optional<TBandColor> color)
{
    if (color)
        PaintBandColor(surface, kind, slot, *color);
    else
        PaintBand(surface, kind, slot);
}

// Runs a handler of the window for a control's signal; an error that ends it
// is reported at once, so it never unwinds through the toolkit.
template<typename... Args>
auto Reporting(TForm1 *form, void (TForm1::*handler)())
{
    return [form, handler](Args...) {
        RunReportingErrors([form, handler] { (form->*handler)(); });
    };
}

} // namespace

TForm1::TForm1(const QString &settingsPath, QWidget *parent)
    : QWidget(parent)
    , FSettingsPath(settingsPath.isEmpty() ? DefaultSettingsPath() : settingsPath)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Bandrix"));
    setFixedSize(312, 154);
    setFont(WindowFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    move(190, 109);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, 312, 154);
    PageControl1->setAccessibleName(QStringLiteral("変換の向き"));
    CreateCodeTab();
    CreateValueTab();
    CreatePopupMenu();

    // Every right click reaches the window's own menu: no control shows one of its own.
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child != PopupMenu1)
            child->setContextMenuPolicy(Qt::NoContextMenu);
    }

    // The designer's names, for assistive tools and for finding a control by name.
    const std::pair<QObject *, const char *> names[] = {{PageControl1, "PageControl1"},
                                                        {TabSheet1, "TabSheet1"},
                                                        {RadioButton1, "RadioButton1"},
                                                        {RadioButton2, "RadioButton2"},
                                                        {Button1, "Button1"},
                                                        {TabSheet2, "TabSheet2"},
                                                        {ComboBox1, "ComboBox1"},
                                                        {ComboBox2, "ComboBox2"},
                                                        {ComboBox3, "ComboBox3"},
                                                        {ComboBox4, "ComboBox4"},
                                                        {ComboBox5, "ComboBox5"},
                                                        {Image1, "Image1"},
                                                        {Image2, "Image2"},
                                                        {RadioButton3, "RadioButton3"},
                                                        {RadioButton4, "RadioButton4"},
                                                        {Button2, "Button2"},
                                                        {Edit2, "Edit2"},
                                                        {ComboBox7, "ComboBox7"},
                                                        {Edit1, "Edit1"},
                                                        {Edit3, "Edit3"},
                                                        {ComboBox6, "ComboBox6"},
                                                        {Button3, "Button3"},
                                                        {Button4, "Button4"},
                                                        {PopupMenu1, "PopupMenu1"},
                                                        {N1, "N1"},
                                                        {N2, "N2"},
                                                        {About1, "About1"},
                                                        {Exit1, "Exit1"}};
    for (const auto &[control, name] : names)
        control->setObjectName(QLatin1String(name));
    setObjectName(QStringLiteral("Form1"));

    ConnectHandlers();
    FormCreate();
}

void TForm1::CreateCodeTab()
{
    TabSheet1 = new TXPTabSheet(PageControl1);
    TabSheet1->setAccessibleName(QStringLiteral("カラーコード→抵抗値"));
    PageControl1->addTab(TabSheet1, QStringLiteral("カラーコード→抵抗値"));

    RadioButton1 = MakeRadioButton(TabSheet1, Text(KindCaption(rkGeneral)), QRect(8, 24, 73, 17));
    RadioButton2 = MakeRadioButton(TabSheet1, Text(KindCaption(rkPrecision)), QRect(8, 48, 81, 17));
    Button1 = MakeButton(TabSheet1, QStringLiteral("変換"), QRect(8, 96, 81, 25));
    // Drawn as the page's default button; the window passes Enter to it.
    Button1->setDefault(true);
    ComboBox1 = MakeList(TabSheet1, DigitListItems(), QRect(96, 16, 41, 20), 12, QPalette::Light,
                         QStringLiteral("第1数字の色"));
    ComboBox2 = MakeList(TabSheet1, DigitListItems(), QRect(136, 16, 41, 20), 12, QPalette::Light,
                         QStringLiteral("第2数字の色"));
    ComboBox3 = MakeList(TabSheet1, DigitListItems(), QRect(176, 16, 41, 20), 12, QPalette::Light,
                         QStringLiteral("第3数字の色"));
    ComboBox4 = MakeList(TabSheet1, MultiplierListItems(), QRect(216, 16, 41, 20), 12, QPalette::Light,
                         QStringLiteral("乗数の色"));
    ComboBox5 = MakeList(TabSheet1, CodeToleranceListItems(), QRect(256, 16, 41, 20), 12, QPalette::Light,
                         QStringLiteral("許容差の色"));
    Image1 = new TResistorImage(stCodeTab, TabSheet1);
    Image1->setGeometry(96, 48, 201, 49);
    Image1->setAccessibleName(QStringLiteral("抵抗の図"));
    Edit1 = MakeEdit(TabSheet1, QRect(144, 98, 97, 20), QStringLiteral("抵抗値"));
    // Reached by the mouse, skipped by the Tab key.
    Edit1->setFocusPolicy(Qt::ClickFocus);
    Button3 = MakeButton(TabSheet1, QStringLiteral("コピー"), QRect(248, 98, 49, 25));
    Button3->setAccessibleDescription(QStringLiteral("抵抗値をクリップボードにコピー"));

    SetTabOrder(
        {RadioButton1, RadioButton2, Button1, ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, Edit1, Button3});
    KeepRadioTabStops(RadioButton1, RadioButton2);
}

void TForm1::CreateValueTab()
{
    TabSheet2 = new TXPTabSheet(PageControl1);
    TabSheet2->setAccessibleName(QStringLiteral("抵抗値→カラーコード"));
    PageControl1->addTab(TabSheet2, QStringLiteral("抵抗値→カラーコード"));

    RadioButton3 = MakeRadioButton(TabSheet2, Text(KindCaption(rkGeneral)), QRect(8, 24, 73, 17));
    RadioButton4 = MakeRadioButton(TabSheet2, Text(KindCaption(rkPrecision)), QRect(8, 48, 73, 17));
    Button2 = MakeButton(TabSheet2, QStringLiteral("変換"), QRect(8, 96, 81, 25));
    Button2->setDefault(true);
    Edit2 = MakeEdit(TabSheet2, QRect(104, 16, 65, 20), QStringLiteral("抵抗値の入力"));
    // The typed value has no length limit: a long paste is checked whole, not cut.
    Edit2->setMaxLength(std::numeric_limits<int>::max());
    ComboBox7 = MakeList(TabSheet2, ValueToleranceListItems(), QRect(232, 16, 65, 20), 8, QPalette::Base,
                         QStringLiteral("許容差"));
    Edit3 = MakeEdit(TabSheet2, QRect(152, 48, 89, 20), QStringLiteral("カラーコード"));
    ComboBox6
        = MakeList(TabSheet2, UnitListItems(), QRect(168, 16, 49, 20), 12, QPalette::Light, QStringLiteral("単位"));
    Button4 = MakeButton(TabSheet2, QStringLiteral("コピー"), QRect(248, 46, 49, 25));
    Button4->setAccessibleDescription(QStringLiteral("カラーコードをクリップボードにコピー"));
    Image2 = new TResistorImage(stValueTab, TabSheet2);
    Image2->setGeometry(104, 72, 201, 49);
    Image2->setAccessibleName(QStringLiteral("抵抗の図"));

    SetTabOrder({Button3, RadioButton3, RadioButton4, Button2, Edit2, ComboBox7, Edit3, ComboBox6, Button4});
    KeepRadioTabStops(RadioButton3, RadioButton4);
}

void TForm1::CreatePopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setFont(WindowFont());
    N1 = PopupMenu1->addAction(QStringLiteral("常に手前に表示(&T)"));
    N1->setCheckable(true);
    About1 = PopupMenu1->addAction(QStringLiteral("バージョン情報(&A)"));
    N2 = PopupMenu1->addSeparator();
    Exit1 = PopupMenu1->addAction(QStringLiteral("終了(&X)"));
}

void TForm1::ConnectHandlers()
{
    // A radio button's handler runs when it becomes checked, by the user or by
    // the program; the button losing its check runs nothing.
    const auto onChecked = [this](QRadioButton *button, void (TForm1::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                RunReportingErrors([this, handler] { (this->*handler)(); });
        });
    };
    onChecked(RadioButton1, &TForm1::RadioButton1Click);
    onChecked(RadioButton2, &TForm1::RadioButton2Click);
    onChecked(RadioButton3, &TForm1::RadioButton3Click);
    onChecked(RadioButton4, &TForm1::RadioButton4Click);

    // Only the user's pick runs a list's handler, never a selection set by the program.
    connect(ComboBox1, &QComboBox::activated, this, Reporting<int>(this, &TForm1::ComboBox1Change));
    connect(ComboBox2, &QComboBox::activated, this, Reporting<int>(this, &TForm1::ComboBox2Change));
    connect(ComboBox3, &QComboBox::activated, this, Reporting<int>(this, &TForm1::ComboBox3Change));
    connect(ComboBox4, &QComboBox::activated, this, Reporting<int>(this, &TForm1::ComboBox4Change));
    connect(ComboBox5, &QComboBox::activated, this, Reporting<int>(this, &TForm1::ComboBox5Change));

    connect(Button1, &QPushButton::clicked, this, Reporting<bool>(this, &TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Reporting<bool>(this, &TForm1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Reporting<bool>(this, &TForm1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, Reporting<bool>(this, &TForm1::Button4Click));

    connect(N1, &QAction::triggered, this, Reporting<bool>(this, &TForm1::N1Click));
    connect(About1, &QAction::triggered, this, Reporting<bool>(this, &TForm1::About1Click));
    connect(Exit1, &QAction::triggered, this, Reporting<bool>(this, &TForm1::Exit1Click));
}

void TForm1::FormCreate()
{
    ApplySettings(ReadSettings(FSettingsPath));
    // The tab control shows the page of its selected tab by itself. The lists
    // got their selections after the kinds were restored: paint them now.
    ComboBox1Change();
    ComboBox2Change();
    ComboBox3Change();
    ComboBox4Change();
    ComboBox5Change();
}

void TForm1::ApplySettings(const TFormSettings &settings)
{
    move(OnSomeScreen(QPoint(settings.WindowPosX, settings.WindowPosY), size()));
    // A tab the control does not have keeps the code tab.
    if (settings.Tabindex >= 0 && settings.Tabindex < PageControl1->count())
        PageControl1->setCurrentIndex(settings.Tabindex);
    SetRadioChecked(RadioButton1, settings.RadioButton1);
    SetRadioChecked(RadioButton2, settings.RadioButton2);
    SetRadioChecked(RadioButton3, settings.RadioButton3);
    SetRadioChecked(RadioButton4, settings.RadioButton4);
    // An index the list does not have leaves it without a selection.
    const std::array<QComboBox *, 7> lists
        = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7};
    for (std::size_t i = 0; i < lists.size(); ++i)
        lists[i]->setCurrentIndex(settings.ComboBox[i]);
    // After the kinds, whose handlers empty Edit3.
    Edit1->setText(settings.Edit1);
    Edit2->setText(settings.Edit2);
    Edit3->setText(settings.Edit3);
    SetStayOnTop(settings.N1);
}

TFormSettings TForm1::CurrentSettings() const
{
    TFormSettings settings;
    settings.WindowPosX = x();
    settings.WindowPosY = y();
    settings.Tabindex = PageControl1->currentIndex();
    settings.RadioButton1 = RadioButton1->isChecked();
    settings.RadioButton2 = RadioButton2->isChecked();
    settings.RadioButton3 = RadioButton3->isChecked();
    settings.RadioButton4 = RadioButton4->isChecked();
    const std::array<const QComboBox *, 7> lists
        = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7};
    for (std::size_t i = 0; i < lists.size(); ++i)
        settings.ComboBox[i] = lists[i]->currentIndex();
    settings.Edit1 = Edit1->text();
    settings.Edit2 = Edit2->text();
    settings.Edit3 = Edit3->text();
    settings.N1 = N1->isChecked();
    return settings;
}

void TForm1::FormClose()
{
    WriteSettings(FSettingsPath, CurrentSettings());
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The window closes only once the settings are stored. A failure is
    // reported here rather than let out of the toolkit's close, which would
    // then refuse every later close; each later close tries again.
    event->ignore();
    if (RunReportingErrors([this] { FormClose(); }))
        event->accept();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Enter reaches the window when no control used it (edit fields, closed
    // lists, radio buttons): it clicks the Convert button of the page shown.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (PageControl1->currentWidget() == TabSheet1)
            Button1->click();
        else if (PageControl1->currentWidget() == TabSheet2)
            Button2->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(0, 0)) : event->globalPos();
    PopupMenu1->popup(at);
}

std::optional<TResistorKind> TForm1::CodeKind() const
{
    if (RadioButton1->isChecked())
        return rkGeneral;
    if (RadioButton2->isChecked())
        return rkPrecision;
    return std::nullopt;
}

std::optional<TResistorKind> TForm1::ValueKind() const
{
    if (RadioButton3->isChecked())
        return rkGeneral;
    if (RadioButton4->isChecked())
        return rkPrecision;
    return std::nullopt;
}

// Paints one list's band on the code tab's picture for the kind selected; a
// general slot of 0 means the general picture has no such band.
void TForm1::PaintCodeBand(std::optional<TBandColor> color, int generalSlot, int precisionSlot)
{
    if (generalSlot > 0 && RadioButton1->isChecked())
        PaintSlot(Image1->Surface, rkGeneral, generalSlot, color);
    if (RadioButton2->isChecked())
        PaintSlot(Image1->Surface, rkPrecision, precisionSlot, color);
}

void TForm1::RadioButton1Click()
{
    if (RadioButton1->isChecked()) {
        ComboBox3->hide();
        Image1->LoadPicture(rkGeneral);
    }
    ComboBox1Change();
    ComboBox2Change();
    ComboBox4Change();
    ComboBox5Change();
}

void TForm1::RadioButton2Click()
{
    if (RadioButton2->isChecked()) {
        ComboBox3->show();
        Image1->LoadPicture(rkPrecision);
    }
    ComboBox1Change();
    ComboBox2Change();
    ComboBox3Change();
    ComboBox4Change();
    ComboBox5Change();
}

void TForm1::ComboBox1Change()
{
    PaintCodeBand(DigitListColor(ComboBox1->currentIndex()), 1, 1);
}

void TForm1::ComboBox2Change()
{
    PaintCodeBand(DigitListColor(ComboBox2->currentIndex()), 2, 2);
}

void TForm1::ComboBox3Change()
{
    PaintCodeBand(DigitListColor(ComboBox3->currentIndex()), 0, 3);
}

void TForm1::ComboBox4Change()
{
    PaintCodeBand(MultiplierListColor(ComboBox4->currentIndex()), 3, 4);
}

void TForm1::ComboBox5Change()
{
    PaintCodeBand(CodeToleranceListColor(ComboBox5->currentIndex()), 4, 5);
}

void TForm1::Button1Click()
{
    // Neither kind selected decodes as the general kind.
    const TResistorKind kind = RadioButton2->isChecked() ? rkPrecision : rkGeneral;
    Edit1->setText(Text(DecodeBands(kind, ComboBox1->currentIndex(), ComboBox2->currentIndex(),
                                    ComboBox3->currentIndex(), ComboBox4->currentIndex(), ComboBox5->currentIndex())));
}

void TForm1::Button3Click()
{
    QGuiApplication::clipboard()->setText(Edit1->text());
}

void TForm1::RadioButton3Click()
{
    if (!RadioButton3->isChecked())
        return;
    Image2->LoadPicture(rkGeneral);
    Edit3->clear();
}

void TForm1::RadioButton4Click()
{
    if (!RadioButton4->isChecked())
        return;
    Image2->LoadPicture(rkPrecision);
    Edit3->clear();
}

void TForm1::Button2Click()
{
    const std::optional<TResistorKind> kind = ValueKind();
    const TEncodedValue result
        = EncodeValue(Edit2->text().toStdString(), ComboBox6->currentIndex(), ComboBox7->currentIndex(), kind);
    const QString valueText = Text(result.Reduced.ValueText);
    if (valueText != Edit2->text())
        Edit2->setText(valueText);
    if (!result.Reduced.Message.empty()) {
        ShowErrorBox(this, QStringLiteral("エラー"), Text(result.Reduced.Message));
        return;
    }
    // The picture is painted as it stands, slot by slot: every slot of the
    // kind is repainted, so nothing of an earlier conversion remains.
    const TBandAssignment &bands = result.Assignment;
    if (kind) {
        for (std::size_t i = 0; i < bands.Bands.size(); ++i) {
            const bool hasColor = i < bands.HasColor.size() && bands.HasColor[i];
            const std::optional<TBandColor> color = hasColor ? std::optional(bands.Bands[i]) : std::nullopt;
            PaintSlot(Image2->Surface, *kind, static_cast<int>(i) + 1, color);
        }
    }
    Edit3->setText(Text(bands.NamesText));
}

void TForm1::Button4Click()
{
    QGuiApplication::clipboard()->setText(Edit3->text());
}

void TForm1::N1Click()
{
    // The menu flips the item's own mark before this runs; the window level,
    // which always agrees with the mark, tells what the mark was.
    SetStayOnTop(!windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TForm1::SetStayOnTop(bool onTop)
{
    N1->setChecked(onTop);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the level hides the window; it comes back at the same place.
    const QPoint at = pos();
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    move(at);
    if (shown)
        show();
}

void TForm1::About1Click()
{
    if (AboutBox)
        AboutBox->exec();
}

void TForm1::Exit1Click()
{
    close();
}
