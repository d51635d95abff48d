// Instructions of the Convert handlers, counted by callgrind: the window is
// made and shown as at start, then the chosen handler runs N times, each time
// on the other of two inputs so that every run changes the text and the
// bands, and only the handler (and, for the "paint" cases, the painting it
// causes) is counted. Two runs before the counted ones load what a first
// conversion loads once (the fonts of the result text); "cold" counts a
// single first run instead.
//
//   valgrind --tool=callgrind --collect-atstart=no bench_handlers <case> <N> [cold]
//
// Cases: button1, button1-paint, button2, button2-paint. Without valgrind the
// program runs the same work uncounted.
#include "app/Application.h"
#include "app/Unit1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <valgrind/callgrind.h>

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s button1|button1-paint|button2|button2-paint <N> [cold]\n", argv[0]);
        return 2;
    }
    const std::string which = argv[1];
    const bool cold = argc == 4 && std::strcmp(argv[3], "cold") == 0;
    const int count = cold ? 1 : std::atoi(argv[2]);
    const int warmUps = cold ? 0 : 2;
    const bool codeTab = which.rfind("button1", 0) == 0;
    const bool paint = which.size() > 6 && which.compare(which.size() - 6, 6, "-paint") == 0;

    TBandrixApplication application(argc, argv);
    SetupBandrixApplication();
    QTemporaryDir folder;
    TForm1 form(folder.filePath(QStringLiteral("Bandrix.ini")));
    form.show();
    form.PageControl1->setCurrentIndex(codeTab ? 0 : 1);
    form.ComboBox4->setCurrentIndex(2);
    form.ComboBox5->setCurrentIndex(5);
    form.ComboBox6->setCurrentIndex(1);
    form.ComboBox7->setCurrentIndex(5);
    Settle();

    for (int i = -warmUps; i < count; ++i) {
        // 4.7 kOhm and 1 kOhm in turn, on either tab.
        const bool second = (i + warmUps) % 2;
        if (codeTab) {
            form.ComboBox1->setCurrentIndex(second ? 1 : 4);
            form.ComboBox2->setCurrentIndex(second ? 0 : 7);
        } else {
            form.Edit2->setText(second ? QStringLiteral("1") : QStringLiteral("4.7"));
        }
        Settle();
        const bool counted = i >= 0;
        if (counted)
            CALLGRIND_TOGGLE_COLLECT;
        if (codeTab)
            form.Button1Click();
        else
            form.Button2Click();
        if (paint)
            QCoreApplication::processEvents();
        if (counted)
            CALLGRIND_TOGGLE_COLLECT;
    }
    const QString result = codeTab ? form.Edit1->text() : form.Edit3->text();
    std::printf("%s\n", result.toUtf8().constData());
    return result.isEmpty() ? 1 : 0;
}
