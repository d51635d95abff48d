// Time taken by inputs far beyond what anyone types: a value of a million
// characters through the value tab's conversion and through the window's
// Convert handler, and a settings file with a 100,000-byte line. The tests in
// tests/robustness check the outcomes; this measures how long they take.
#include "app/Application.h"
#include "app/MessageBoxes.h"
#include "app/Settings.h"
#include "app/Unit1.h"
#include "colorcode/NumberText.h"
#include "convert/EncodeValue.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <limits>
#include <string>

namespace {

constexpr int Million = 1000000;

void BM_EncodeValueUnreadable(benchmark::State &state)
{
    SetDecimalSeparator('.');
    const std::string text(Million, '1');
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(EncodeValue(text, 0, 5, rkGeneral));
        } catch (const EConvertError &error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}
BENCHMARK(BM_EncodeValueUnreadable)->Unit(benchmark::kMillisecond);

void BM_EncodeValueTrailingZeros(benchmark::State &state)
{
    SetDecimalSeparator('.');
    const std::string text = "47." + std::string(Million - 3, '0');
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeValue(text, 0, 5, rkGeneral));
}
BENCHMARK(BM_EncodeValueTrailingZeros)->Unit(benchmark::kMillisecond);

void BM_ReadSettingsLongLine(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Bandrix.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    file.write("[Setting]\r\nEdit2=" + QByteArray(100000, '7') + "\r\nN1=1\r\n");
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSettings(path));
}
BENCHMARK(BM_ReadSettingsLongLine)->Unit(benchmark::kMillisecond);

// The value field as the window builds it, and without a length limit.
void Button2ClickMillion(benchmark::State &state, bool unlimited)
{
    SetMessageSink([](QWidget *, const QString &, const QString &) {});
    QTemporaryDir folder;
    TForm1 form(folder.filePath(QStringLiteral("Bandrix.ini")));
    if (unlimited)
        form.Edit2->setMaxLength(std::numeric_limits<int>::max());
    form.ComboBox6->setCurrentIndex(0);
    const QString text(Million, QLatin1Char('1'));
    for (auto _ : state) {
        form.Edit2->setText(text);
        // As the button's click runs it: the error ends the handler and is reported.
        RunReportingErrors([&form] { form.Button2Click(); });
    }
    state.SetLabel(std::to_string(form.Edit2->text().size()) + " characters kept");
    SetMessageSink({});
}

void BM_Button2ClickMillionAsBuilt(benchmark::State &state)
{
    Button2ClickMillion(state, false);
}
BENCHMARK(BM_Button2ClickMillionAsBuilt)->Unit(benchmark::kMillisecond);

void BM_Button2ClickMillionUnlimited(benchmark::State &state)
{
    Button2ClickMillion(state, true);
}
BENCHMARK(BM_Button2ClickMillionUnlimited)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TBandrixApplication application(argc, argv);
    SetupBandrixApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
