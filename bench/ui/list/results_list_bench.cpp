// The results list at its ceiling of 32767 rows, in the main window shown on
// Qt's offscreen platform. Every timed step includes the model's change
// signals and the view brought up to date: pending events handled and the
// list's visible rows painted. The list is put back to 32767 rows (or to the
// step's starting state) outside the timed part.
//
// Settings are read from and written to a throwaway folder, never the user's.

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>

#include <fwl/unit_converter.h>

#include "app/preferences.h"
#include "bench/ui/qt_bench_main.h"
#include "ui/list/list_file_rows.h"
#include "ui/list/list_numbering.h"
#include "ui/list/results_list.h"
#include "ui/main/conversion_panel.h"
#include "ui/main/frm_main.h"
#include "ui/platform/sorted_combo_box.h"
#include "ui/quick_list/quick_list_panel.h"

namespace {

using brisko::kMaxListRows;
using brisko::ui::ResultsList;
using brisko::ui::ResultsModel;

struct Window {
    brisko::Preferences preferences;
    fwl::UnitConverter converter;
    std::unique_ptr<brisko::ui::frmMain> main;

    Window() {
        converter.Add("foot", "meter", "Length", 0.3048);
        main = std::make_unique<brisko::ui::frmMain>(preferences, converter);
        main->UpdateCaption();
        main->show();
        auto& panel = main->Panel();
        panel.cboCategory->SetText(QStringLiteral("Length"));
        panel.FillUnits();
        panel.cboUnitFrom->SetText(QStringLiteral("foot"));
        panel.cboUnitTo->SetText(QStringLiteral("meter"));
        auto& quickList = main->QuickList();
        quickList.txtStartValue->setText(QStringLiteral("1"));
        quickList.txtIncrement->setText(QStringLiteral("0.5"));
        quickList.txtCount->setText(QStringLiteral("255"));
        panel.UpdateButtons();
    }

    ResultsList& List() { return main->List(); }

    // Rows 1 to count, as a list file would give them.
    void Fill(int count) {
        std::vector<ResultsModel::Row> rows;
        rows.reserve(static_cast<std::size_t>(count));
        for (int number = 1; number <= count; ++number) {
            ResultsModel::Row row;
            row[ResultsModel::NumberColumn] = QString::number(number);
            row[ResultsModel::CategoryColumn] = QStringLiteral("Length");
            row[ResultsModel::ValueColumn] = QString::number(number * 1.25, 'f', 3);
            row[ResultsModel::UnitFromColumn] = QStringLiteral("foot");
            row[ResultsModel::ResultColumn] = QString::number(number * 1.25 * 0.3048, 'f', 3);
            row[ResultsModel::UnitToColumn] = QStringLiteral("meter");
            row[ResultsModel::SortColumn] = brisko::ui::SortKey(number);
            rows.push_back(row);
        }
        List().Clear();
        List().AppendRows(std::move(rows));
        Settle();
    }

    // The view brought up to date.
    void Settle() {
        QCoreApplication::processEvents();
        main->lvwResults->viewport()->repaint();
    }

    void ShowRow(int row) {
        main->lvwResults->scrollTo(List().Model().index(row, 0));
        Settle();
    }
};

Window* g_window = nullptr;

void BM_AddOneRow(benchmark::State& state) {
    Window& w = *g_window;
    w.Fill(kMaxListRows - 1);
    w.ShowRow(kMaxListRows - 2);
    for (auto _ : state) {
        w.main->AddListEntry(QStringLiteral("1.000"), QStringLiteral("0.305"));
        w.Settle();
        state.PauseTiming();
        w.List().SelectRow(kMaxListRows - 1);
        w.List().DeleteSelectedRow();
        w.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddOneRow)->Unit(benchmark::kMillisecond);

// One click on a move button with the middle row selected; the other button
// puts the row back outside the timed part.
void MoveInTheMiddle(benchmark::State& state, QPushButton* brisko::ui::frmMain::*timed,
                     QPushButton* brisko::ui::frmMain::*undo) {
    Window& w = *g_window;
    w.Fill(kMaxListRows);
    const int middle = kMaxListRows / 2;
    w.List().SelectRow(middle);
    w.ShowRow(middle);
    for (auto _ : state) {
        ((*w.main).*timed)->click();
        w.Settle();
        state.PauseTiming();
        ((*w.main).*undo)->click();
        w.Settle();
        state.ResumeTiming();
    }
}

void BM_MoveUpInTheMiddle(benchmark::State& state) {
    MoveInTheMiddle(state, &brisko::ui::frmMain::cmdMoveUp, &brisko::ui::frmMain::cmdMoveDown);
}
BENCHMARK(BM_MoveUpInTheMiddle)->Unit(benchmark::kMillisecond);

void BM_MoveDownInTheMiddle(benchmark::State& state) {
    MoveInTheMiddle(state, &brisko::ui::frmMain::cmdMoveDown, &brisko::ui::frmMain::cmdMoveUp);
}
BENCHMARK(BM_MoveDownInTheMiddle)->Unit(benchmark::kMillisecond);

void BM_DeleteFirstRow(benchmark::State& state) {
    Window& w = *g_window;
    w.Fill(kMaxListRows);
    w.ShowRow(0);
    for (auto _ : state) {
        w.List().SelectRow(0);
        w.List().DeleteSelectedRow();
        w.Settle();
        state.PauseTiming();
        // A row added at the end and moved to the top restores the list.
        w.main->AddListEntry(QStringLiteral("1.250"), QStringLiteral("0.381"));
        w.List().MoveListEntry(kMaxListRows, 1);
        w.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteFirstRow)->Unit(benchmark::kMillisecond);

// What a drop of the last row onto the first runs: the selected (dragged)
// row renumbered onto the target's number, the rows between shifted.
void BM_DropLastOntoFirst(benchmark::State& state) {
    Window& w = *g_window;
    w.Fill(kMaxListRows);
    w.ShowRow(0);
    for (auto _ : state) {
        w.List().SelectRow(kMaxListRows - 1);
        w.List().MoveListEntry(kMaxListRows, 1);
        w.Settle();
        state.PauseTiming();
        w.List().MoveListEntry(1, kMaxListRows);
        w.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DropLastOntoFirst)->Unit(benchmark::kMillisecond);

void BM_FormatListAllRows(benchmark::State& state) {
    Window& w = *g_window;
    w.Fill(kMaxListRows);
    w.ShowRow(0);
    uint8_t places = 2;
    for (auto _ : state) {
        w.main->FormatList(true, places, places, 15, 15);
        w.Settle();
        places = places == 2 ? 4 : 2;
    }
}
BENCHMARK(BM_FormatListAllRows)->Unit(benchmark::kMillisecond);

void BM_QuickList255Rows(benchmark::State& state) {
    Window& w = *g_window;
    const int base = kMaxListRows - 255;
    w.Fill(base);
    w.ShowRow(base - 1);
    for (auto _ : state) {
        w.main->QuickList().cmdFillList->click();
        w.Settle();
        state.PauseTiming();
        if (w.List().RowCount() != kMaxListRows)
            state.SkipWithError("the run did not fill the list to its ceiling");
        w.Fill(base);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuickList255Rows)->Unit(benchmark::kMillisecond);

// A full list file's rows, as the core reads them, made into the list's rows:
// texts decoded, sort keys built, repeated texts shared.
void BM_FullListFileRowsToListRows(benchmark::State& state) {
    std::vector<brisko::ListRow> fileRows;
    for (int number = 1; number <= kMaxListRows; ++number)
        fileRows.push_back({std::to_string(number), "Temperature", std::to_string(number * 1.25), "Celsius",
                            std::to_string(number * 2.25 + 32), "Fahrenheit"});
    for (auto _ : state)
        benchmark::DoNotOptimize(brisko::ui::ToModelRows(fileRows).data());
}
BENCHMARK(BM_FullListFileRowsToListRows)->Unit(benchmark::kMillisecond);

// One window for every benchmark, closed before the application.
const bool g_windowMade = brisko::bench::SetUpOnce([] {
    auto window = std::make_shared<Window>();
    g_window = window.get();
    return window;
});

} // namespace
