// The rows window over a declaration of 30,000 rows: opening it, moving, searching, saving,
// deleting and reading the rows again, against the bare ordered SQLCipher statement over the
// same rows; and the heap that the window with its rows takes.

#include "BenchApplication.h"
#include "BenchRows.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TextBox.h"
#include "rows/SearchForm.h"
#include "rows/VemForm2.h"
#include "start/Vars.h"

#include <QComboBox>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

const char kWindowSql[] = "SELECT * FROM XEL_EMPLOYEES WHERE id = 1  ORDER BY "
                          "insured_id,surname,sal_month,wage_code,row_num";

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

/// The program's state for the window: a Qt application, the shared connection on the
/// benchmark database, the period, and message boxes that answer at once.
struct WindowSetting
{
    bench::Database db;

    WindowSetting()
    {
        bench::EnsureApplication();
        Vars::DbConn = std::make_unique<Connection>();
        Vars::DbConn->Open(db.connectionString());
        Vars::DbOpen = true;
        Vars::DeclId = 1;
        Vars::PeriodFrom = u"012002"_s;
        Vars::PeriodTo = u"032002"_s;
        SetMsgBoxHandler([](const QString&, MsgStyle, const QString&) { return MsgAnswer::Yes; });
    }

    sqlite3* raw() const { return Vars::DbConn->handle(); }
};

WindowSetting& setting()
{
    static WindowSetting s;
    return s;
}

double rawQuerySeconds()
{
    const auto t0 = Clock::now();
    if (bench::rawStatementLoop(setting().raw(), kWindowSql) < bench::kRows - 1000)
        std::abort();
    return seconds(t0, Clock::now());
}

/// The window, opened on the declaration, for the tests of one run.
class Window : public VemForm2
{
public:
    using RowsForm::RequeryRows;
};

std::unique_ptr<Window> openWindow()
{
    auto w = std::make_unique<Window>();
    w->Form_Load();
    if (!w->Loaded())
        std::abort();
    return w;
}

void typeValidRow(QWidget* w)
{
    const std::pair<const char*, QString> values[] = {
        { "Text18_1", u"0001"_s },
        { "Text18_2", u"5210"_s },
        { "Text19", u"123456789"_s },
        { "Text21", u"Παπαδόπουλος"_s },
        { "Text22", u"Γιώργος"_s },
        { "Text23", u"Νίκος"_s },
        { "Text24", u"Ελένη"_s },
        { "Text25", u"15/05/1970"_s },
        { "Text26", u"012345678"_s },
        { "Text29", u"0"_s },
        { "Text30", u"713010"_s },
        { "Text32", u"0101"_s },
        { "Text33_1", u"02"_s },
        { "Text33_2", u"2002"_s },
        { "Text36", u"01"_s },
        { "Text37", u"25"_s },
        { "Text39", u"1000,5"_s },
    };
    for (const auto& [name, value] : values)
        w->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(value);
}

void BM_WindowOpen(benchmark::State& state)
{
    setting();
    double window = 0, raw = 0;
    for (auto _ : state) {
        auto w = std::make_unique<Window>();
        const auto t0 = Clock::now();
        w->Form_Load();
        const auto t1 = Clock::now();
        state.SetIterationTime(seconds(t0, t1));
        window += seconds(t0, t1);
        raw += rawQuerySeconds();
        w.reset();
    }
    state.counters["ratio_to_raw"] = window / raw;
}
BENCHMARK(BM_WindowOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

/// One move of the shown row, each of the four.
void BM_Move(benchmark::State& state)
{
    setting();
    auto w = openWindow();
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Middle of the set for next and previous, so that no end message interferes.
        state.PauseTiming();
        w->FirstCmd_Click();
        for (int i = 0; i < 3; ++i)
            w->Nextcmd_Click();
        state.ResumeTiming();
        switch (which) {
        case 0:
            w->Nextcmd_Click();
            break;
        case 1:
            w->PrevCmd_Click();
            break;
        case 2:
            w->FirstCmd_Click();
            break;
        default:
            w->LastCmd_Click();
            break;
        }
    }
}
BENCHMARK(BM_Move)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgName("next_prev_first_last")
    ->Unit(benchmark::kMicrosecond);

void BM_SearchBySurnameFindingNothing(benchmark::State& state)
{
    setting();
    auto w = openWindow();
    SetModalHandler([](QDialog* d) {
        auto* dialog = static_cast<SearchForm*>(d);
        dialog->Text2->setText(u"ΩΜΕΓΑ"_s);
        dialog->Command1_Click();
    });
    for (auto _ : state)
        w->SeekCmd_Click();
    SetModalHandler({});
}
BENCHMARK(BM_SearchBySurnameFindingNothing)->Unit(benchmark::kMillisecond);

void BM_InsertNewRow(benchmark::State& state)
{
    setting();
    auto w = openWindow();
    w->NewCmd_Click();
    typeValidRow(w.get());
    for (auto _ : state)
        w->OkCmd_Click();
    // The rows stored here go, so that every figure sees the same declaration.
    Vars::DbConn->Execute(u"DELETE FROM XEL_EMPLOYEES WHERE id = 1 AND row_num > %1"_s.arg(bench::kRows));
}
BENCHMARK(BM_InsertNewRow)->Unit(benchmark::kMillisecond);

/// The deletion's transaction of the row numbered k (first row of the order), which
/// renumbers the n - k later rows: k = 1 renumbers every other row. The requery that
/// follows is timed on its own. Between two deletions the row is put back.
void BM_DeleteRow(benchmark::State& state)
{
    setting();
    auto w = openWindow();
    Connection& db = *Vars::DbConn;
    const QString k = QString::number(state.range(0));
    // The row numbered k sorts first.
    db.Execute(u"UPDATE XEL_EMPLOYEES SET insured_id = '000000000' WHERE id = 1 AND row_num = "_s + k);
    w->RequeryRows();
    w->FirstCmd_Click();
    // Any other row gives the values of the row put back.
    const QString template_ = state.range(0) == 1 ? u"2"_s : u"1"_s;
    double requery = 0, raw = 0;
    for (auto _ : state) {
        if (w->CurRowNum != k || !w->DeleteShownRow())
            std::abort();
        state.PauseTiming();
        const auto t0 = Clock::now();
        w->ShowRowsAfterDeletion();
        requery += seconds(t0, Clock::now());
        raw += rawQuerySeconds();
        db.Execute(u"UPDATE XEL_EMPLOYEES SET row_num = row_num + 1 WHERE id = 1 AND row_num >= "_s + k);
        db.Execute(u"INSERT INTO XEL_EMPLOYEES SELECT id, "_s + k
            + u", emp_branch_id, kad, '000000000', amka, surname, name, father_name, mother_name, "
              u"birth_date, "
              u"taxation_id, full_day, all_days, sundays_sum, insur_categ_code, special_insur_code, "
              u"covcod_cover_code, sal_month, sal_year, sal_from, sal_to, wage_code, insurance_days, "
              u"daily_wages, "
              u"salary, insured_contr, employer_contr, total_contr, subsidy_amount, emp_subsidy_percent, "
              u"emp_subsidy_amount, payed_contr FROM XEL_EMPLOYEES WHERE id = 1 AND row_num = "_s
            + template_);
        w->RequeryRows();
        w->FirstCmd_Click();
        state.ResumeTiming();
    }
    db.Execute(u"UPDATE XEL_EMPLOYEES SET insured_id = '999999999' WHERE insured_id = '000000000'"_s);
    state.counters["requery_ratio_to_raw"] = requery / raw;
}
BENCHMARK(BM_DeleteRow)
    ->Arg(1)
    ->Arg(bench::kRows / 2)
    ->Arg(bench::kRows)
    ->ArgName("row")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

/// Cancel of a correction: the requery, the return to the shown row and its showing.
void BM_CancelRequery(benchmark::State& state)
{
    setting();
    auto w = openWindow();
    w->LastCmd_Click();
    double cancel = 0, raw = 0;
    for (auto _ : state) {
        w->UpDateCmd_Click();
        const auto t0 = Clock::now();
        w->CancelCmd_Click();
        const auto t1 = Clock::now();
        state.SetIterationTime(seconds(t0, t1));
        cancel += seconds(t0, t1);
        raw += rawQuerySeconds();
    }
    state.counters["ratio_to_raw"] = cancel / raw;
}
BENCHMARK(BM_CancelRequery)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

/// A correction's save: the checks, the update, the requery and the return to the row.
void BM_CorrectionRequery(benchmark::State& state)
{
    setting();
    auto w = openWindow();
    w->LastCmd_Click();
    double correction = 0, raw = 0;
    for (auto _ : state) {
        w->UpDateCmd_Click();
        const auto t0 = Clock::now();
        w->OkCmd_Click();
        const auto t1 = Clock::now();
        if (!w->findChild<QPushButton*>(u"UpDateCmd"_s)->isVisibleTo(w.get()))
            std::abort();
        state.SetIterationTime(seconds(t0, t1));
        correction += seconds(t0, t1);
        raw += rawQuerySeconds();
    }
    state.counters["ratio_to_raw"] = correction / raw;
}
BENCHMARK(BM_CorrectionRequery)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

/// Bytes allocated on the heap, in the arena and in chunks of their own (mmap).
size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

/// Heap growth of the window with its rows, against the UTF-8 bytes of the rows' texts.
void BM_WindowHeap(benchmark::State& state)
{
    setting();
    Recordset bytes;
    QString sum = u"SELECT "_s;
    {
        Recordset columns;
        columns.Open(u"SELECT * FROM XEL_EMPLOYEES WHERE id = 1 LIMIT 1"_s, *Vars::DbConn);
        QStringList parts;
        for (const QString& c : columns.ColumnNames())
            if (c != u"id"_s && c != u"row_num"_s)
                parts << u"ifnull(sum(length(CAST(%1 AS BLOB))), 0)"_s.arg(c);
        sum += parts.join(u" + "_s) + u" AS n FROM XEL_EMPLOYEES WHERE id = 1"_s;
    }
    bytes.Open(sum, *Vars::DbConn);
    const double textBytes = bytes.Field(u"n"_s).toDouble();
    double growth = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = heapInUse();
        auto w = openWindow();
        const size_t after = heapInUse();
        growth = static_cast<double>(after) - static_cast<double>(before);
        w.reset();
    }
    state.counters["heap_MB"] = growth / 1e6;
    state.counters["text_MB"] = textBytes / 1e6;
    state.counters["ratio"] = growth / textBytes;
}
BENCHMARK(BM_WindowHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
