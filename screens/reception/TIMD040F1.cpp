/*
 * Shows the checkup history of one examinee: the checkups of a period in a first grid and, for the
 * one opened, the results, text results, judgements and hearing chart of up to three rounds. An
 * examinee is picked first, the listing then keeps each checkup's keys in hidden columns, and
 * AdvStringGrid1Click copies them into members. LoadRoundResults and LoadRoundJudgements take
 * their keys from those members, so they must run after that copy. Opening a checkup is not purely
 * reading: LoadRoundResults can store a computed first-round value.
 */
#include "screens/reception/TIMD040F1.h"
#include "app/kit/ResultRows.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD040F1.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/ExamHistory.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>

namespace {

const qvs::ScreenRegistrar imd040Reg("IMD040F1", [](QWidget* parent) -> QWidget* { return new TIMD040F1(parent); });


// Touches the heading row only. Calling it again also turns a caption with a count, such as
// "검진일자(12)", back into its "(0)" form.
void imd040Head(StringGrid* g, const QStringList& h)
{
    for (int c = 0; c < h.size(); ++c)
        g->setCells(c, 0, h[c]);
}

// The names of one code group, read once.
const QStringList imd040ListHead{"순번", "검진일자(0)", "2차검진", "3차검진", "종류", "상태", "사업장명"};
const QStringList imd040ResultHead{"순번", "검사항목(0)", "1차결과", "2차결과", "3차결과", "참고치"};
const QStringList imd040TextHead{"순번", "검사항목(0)", "1차결과", "2차결과", "3차결과"};
// Same order as the values that LoadRoundJudgements writes into each row; a caption moved here
// needs its value moved there.
const QStringList imd040JudgeHead{"순번", "차수", "판정", "소견명(0)", "조치명", "유해인자", "업무적합성", "사후관리",
                                  "질병소견", "관련질환", "표적장기"};

}  // namespace

TIMD040F1::TIMD040F1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TIMD040F1>())
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    // Per grid, all its columns and how many of them are shown. Columns from "shown" on are hidden
    // and carry codes for later lookups. The result and text grids share the Round columns; the
    // text grid merely ends at the third round and shows no reference range.
    struct G {
        StringGrid* g;
        int cols, shown;
    } grids[] = {{ui->AdvStringGrid1, ListColumns, ListShown}, {ui->AdvStringGrid2, RoundColumns, RoundRange + 1},
                 {ui->AdvStringGrid3, RoundTextColumns, RoundThird + 1},
                 {ui->AdvStringGrid4, JudgeColumns, JudgeShown}};
    for (const G& x : grids) {
        x.g->setColCount(x.cols);
        x.g->setRowCount(2);
        x.g->setFixedRows(1);
        for (int c = x.shown; c < x.cols; ++c)
            x.g->setColumnHidden(c, true);
        ClearGrid(x.g);
    }
    // Headings come after the loop, because the loop ends with ClearGrid for each grid.
    imd040Head(ui->AdvStringGrid1, imd040ListHead);
    imd040Head(ui->AdvStringGrid2, imd040ResultHead);
    imd040Head(ui->AdvStringGrid3, imd040TextHead);
    imd040Head(ui->AdvStringGrid4, imd040JudgeHead);
    ui->dtp_ToDate->setDate(qvs::today());
    // 1095 is three times 365 days, so a leap day within the span shortens it by one: from 10 May
    // 2024 it goes back to 11 May 2021. Both dates are set before their handlers are connected.
    ui->dtp_FromDate->setDate(qvs::today().addDays(-1095));
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD040F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_patno, &QPushButton::clicked, this, &TIMD040F1::bbt_patnoClick);
    connect(ui->ed_patnum, &QLineEdit::returnPressed, this, &TIMD040F1::bbt_patnoClick);
    // Editing the number drops everything known about the former examinee. The emptied name also
    // makes bbt_SelectClick refuse to list until an examinee has been picked for the new number.
    connect(ui->ed_patnum, &QLineEdit::textChanged, this, [this] {
        for (QLabel* l : {ui->pn_patnme, ui->pn_resno, ui->pn_sex, ui->pn_age, ui->pn_custcd, ui->pn_cst, ui->pn_pkgnme})
            l->clear();
    });
    // This and the next handler keep the from-date no later than the to-date by pulling the other
    // end along. With a period of 1 to 10 May, a from-date of 20 May makes the to-date 20 May; the
    // signal this raises finds both equal and stops there.
    connect(ui->dtp_FromDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d > ui->dtp_ToDate->date())
            ui->dtp_ToDate->setDate(d);
    });
    connect(ui->dtp_ToDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d < ui->dtp_FromDate->date())
            ui->dtp_FromDate->setDate(d);
    });
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMD040F1::AdvStringGrid1Click);
    // The cells are too small for long texts, so a click copies those of the three rounds into the
    // memos; a double click shows or hides the panel pn_rltviw.
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, [this](int row) {
        ui->mm_reslt1->setPlainText(ui->AdvStringGrid3->cells(RoundFirst, row));
        ui->mm_reslt2->setPlainText(ui->AdvStringGrid3->cells(RoundSecond, row));
        ui->mm_reslt3->setPlainText(ui->AdvStringGrid3->cells(RoundThird, row));
    });
    connect(ui->AdvStringGrid3, &StringGrid::cellDoubleClicked, this,
            [this] { ui->pn_rltviw->setVisible(!ui->pn_rltviw->isVisible()); });
    // The same pattern for judgements: a click copies the name and the text of the row, a double
    // click switches pn_jugviw.
    connect(ui->AdvStringGrid4, &StringGrid::cellClicked, this, [this](int row) {
        ui->mm_diagt1->setPlainText(ui->AdvStringGrid4->cells(JudgeName, row));
        ui->mm_diagt2->setPlainText(ui->AdvStringGrid4->cells(JudgeText, row));
    });
    connect(ui->AdvStringGrid4, &StringGrid::cellDoubleClicked, this,
            [this] { ui->pn_jugviw->setVisible(!ui->pn_jugviw->isVisible()); });
    ui->ed_patnum->setFocus();
}

TIMD040F1::~TIMD040F1() = default;

void TIMD040F1::status(const QString& t) { ui->StatusBar1->setText(t); }

// Picks an examinee for the typed number and lists the checkups at once. If the pick fails or is
// given up, nothing is listed.
void TIMD040F1::bbt_patnoClick()
{
    if (!kit::PickExaminee(this, ui->ed_patnum,
                           {.name = ui->pn_patnme, .residentNo = ui->pn_resno, .sex = ui->pn_sex, .age = ui->pn_age},
                           false))
        return;
    // G_RetItems is a global filled by the pick, so it is read right away, before another search
    // can refill it. The labels are set after the pick, as a change of ed_patnum clears them.
    ui->pn_custcd->setText(G_RetItems[10]);
    ui->pn_cst->setText(G_RetItems[11]);
    bbt_SelectClick();
}

void TIMD040F1::bbt_SelectClick()
{
    if (ui->ed_patnum->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        ui->ed_patnum->setFocus();
        ui->ed_patnum->selectAll();
        return;
    }
    // A filled name is the sign that the number went through the pick, since typing in the number
    // field empties it.
    if (ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        ui->ed_patnum->setFocus();
        ui->ed_patnum->selectAll();
        return;
    }
    StringGrid* g = ui->AdvStringGrid1;
    ClearGrid(g);
    imd040Head(g, imd040ListHead);
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListPatientAllVisits(ui->ed_patnum->text().trimmed(), ui->pn_resno->text(),
                                         ui->dtp_FromDate->date().toString("yyyyMMdd"),
                                         ui->dtp_ToDate->date().toString("yyyyMMdd"));
    // Covers a failed read as well as an empty one; the grid has already been cleared, so no
    // checkups of the former listing remain.
    if (n < 1) {
        busy.release();
        status(ui->pn_patnme->text() + QStringLiteral("님의 자료가 없습니다."));
        return;
    }
    // Code names once per listing.
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND")), states = kit::CodeNames(QStringLiteral("STU"));
    // Shortens a kind's name for the joined form by cutting two recurring words: "일반검진" becomes
    // "일반". An unknown code gives an empty text.
    auto kindName = [&kinds](const QString& code) {
        return QString(kinds.value(code)).remove(QStringLiteral("검진")).remove(QStringLiteral("전환기"));
    };
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        g->setRow(row, {QString::number(row), fmt::Dashed(r.ORDDAT[i], fmt::NotYmd::Empty),
                        fmt::Dashed(r.ORDDT2[i], fmt::NotYmd::Empty), fmt::Dashed(r.ORDDT3[i], fmt::NotYmd::Empty),
                        QString(kinds.value(r.EXMKND[i])).remove(QStringLiteral("검진")), states.value(r.STATUS[i]),
                        r.CUSTNM[i]});
        const QString pkg = r.PKGCOD[i];
        QStringList parts;
        // The package code holds up to two kind codes, characters 4-5 and 2-3, and the later pair
        // is named first. "A1122" gives the name of "22", a plus sign and the name of "11". The
        // size checks keep short codes out, and a pair that is not a known kind adds nothing.
        if (pkg.size() >= 5 && kinds.contains(pkg.mid(3, 2)))
            parts << kindName(pkg.mid(3, 2));
        if (pkg.size() >= 3 && kinds.contains(pkg.mid(1, 2)))
            parts << kindName(pkg.mid(1, 2));
        // Plain values for the hidden columns, placed from ListOrdtyp on. The dates are written
        // again without dashes because the round queries take them in that form. The order must
        // follow the List columns.
        g->setRow(row,
                  {r.ORDTYP[i], r.EXMKND[i], r.ORDDAT[i], r.ORDDT2[i], r.ORDDT3[i], pkg, r.JUGDAT[i], r.JUGDOT[i],
                   parts.join(QLatin1Char('+')), r.EXAMYY[i]},
                  ListOrdtyp);
        // The rest of the key, placed from ListExmdat on; AdvStringGrid1Click and the package read
        // below take it from here.
        g->setRow(row, {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.STATUS[i]}, ListExmdat);
    }
    // The round-1 package names of every listed checkup in one read per row kind "I".
    for (int row = 1; row <= n; ++row) {
        // Rows of other types have no package read, which saves a query for each of them.
        if (g->cells(ListOrdtyp, row) != QLatin1String("I"))
            continue;
        RIMRESVPT p;
        const int m = p.ListPackages({.PATNUM = ui->ed_patnum->text().trimmed(),
                                      .EXMDAT = g->cells(ListExmdat, row),
                                      .EXMSBK = g->cells(ListExmsbk, row),
                                      .EXMTYP = g->cells(ListExmtyp, row),
                                      .EXMKND = g->cells(ListExmknd, row),
                                      .EXMSEQ = QStringLiteral("1")},
                                     {});
        QStringList names;
        // Blanks inside a package name are removed before joining, so the plus signs stand out as
        // the separators. No packages leave an empty text.
        for (int j = 0; j < m; ++j)
            names << QString(p.PKGNME[j]).remove(QLatin1Char(' '));
        g->setCells(ListPackages, row, names.join(QLatin1Char('+')));
    }
    g->setCells(ListFirst, 0, QStringLiteral("검진일자(%1)").arg(n));
    busy.release();
    status(QStringLiteral("%1 건의 자료가 조회되었습니다.").arg(n));
    // The handler is called directly because it is wired to cellClicked and not to a change of the
    // current cell. The current cell must be set first, as the handler takes its row from there.
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TIMD040F1::AdvStringGrid1Click()
{
    // Clears chart, memos and package name before looking at the row, so that an empty row does
    // not leave the details of the former checkup on display.
    ui->Chart1->clear();
    for (QPlainTextEdit* m : {ui->mm_reslt1, ui->mm_reslt2, ui->mm_reslt3, ui->mm_diagt1, ui->mm_diagt2, ui->mm_remrk2})
        m->clear();
    ui->pn_pkgnme->clear();
    ui->mm_remrk2->hide();
    StringGrid* g = ui->AdvStringGrid1;
    // No current cell (-1) and the heading (0) both count as row 1, the first checkup.
    const int row = qMax(g->currentRow(), 1);
    if (g->cells(ListNumber, row).isEmpty())
        return;
    // From here on the members describe the open checkup. ORDDT2 and ORDDT3 stay empty when the
    // row holds no date for those rounds, and the code below skips such rounds.
    PATNUM = ui->ed_patnum->text().trimmed();
    ORDTYP = g->cells(ListOrdtyp, row);
    EXMKND = g->cells(ListExmknd, row);
    ORDDAT = g->cells(ListOrddat, row);
    ORDDT2 = g->cells(ListOrddt2, row);
    ORDDT3 = g->cells(ListOrddt3, row);
    EXMDAT = g->cells(ListExmdat, row);
    EXMSBK = g->cells(ListExmsbk, row);
    EXMTYP = g->cells(ListExmtyp, row);
    ui->pn_pkgnme->setText(g->cells(ListPackages, row));
    // The remark is read with the key of round 1, whichever rounds exist.
    const QString remark = ReadTextIMRESVMT({.PATNUM = PATNUM,
                                             .EXMDAT = EXMDAT,
                                             .EXMSBK = EXMSBK,
                                             .EXMTYP = EXMTYP,
                                             .EXMKND = EXMKND,
                                             .EXMSEQ = QStringLiteral("1")},
                                            QStringLiteral("TXT1"));
    // The memo was hidden above and appears only when there is a remark to show.
    if (!remark.isEmpty()) {
        ui->mm_remrk2->setPlainText(remark);
        ui->mm_remrk2->show();
    }
    LoadRoundResults(QStringLiteral("ASG02"));
    LoadRoundResults(QStringLiteral("ASG03"));
    LoadRoundJudgements();
    // The latest round with a hearing test, only that one.
    const std::pair<QString, QString> rounds[] = {{ORDDT3, "3"}, {ORDDT2, "2"}, {ORDDAT, "1"}};
    // Goes from round 3 down and returns at the first one that has rows. If rounds 1 and 3 have
    // dates but only round 1 has a hearing test, round 3 is asked and gives nothing, round 2 is
    // skipped unasked, and round 1 is drawn.
    for (const auto& [date, seq] : rounds) {
        if (date.isEmpty())
            continue;
        RIMEXAMMT a;
        const int n = a.ListAudiogramRows(PATNUM, EXMKND, seq, date);
        if (n < 1)
            continue;
        QList<hist::AudiogramRow> rows;
        for (int i = 0; i < n; ++i)
            rows.append({a.EXMTP3[i], {a.RESLT1[i], a.RESLT2[i], a.RESLT3[i], a.RESLT4[i], a.RESLT5[i], a.RESLT6[i],
                                       a.RESLT7[i], a.RESLT8[i], a.RESLT9[i]}});
        ui->Chart1->setChart(hist::HearingSeries(rows));
        return;
    }
    // Reached when no round has a hearing test; the chart is then built from an empty list.
    ui->Chart1->setChart(hist::HearingSeries({}));
}

// Fills the text grid for "ASG03" and the ordinary result grid for any other selector. One row per
// item, with the three rounds side by side.
void TIMD040F1::LoadRoundResults(const QString& selector)
{
    const bool text = selector == QLatin1String("ASG03");
    StringGrid* g = text ? ui->AdvStringGrid3 : ui->AdvStringGrid2;
    ClearGridKeepRowCount(g);
    imd040Head(g, text ? imd040TextHead : imd040ResultHead);
    if (ORDTYP != QLatin1String("I")) {
        ClearGrid(g);
        return;
    }
    RIMEXAMMT r;
    const int n = r.ListRoundResults(PATNUM, EXMKND, ORDDAT, ORDDT2, ORDDT3, text ? QStringLiteral("T") : QString());
    if (n < 1) {
        ClearGrid(g);
        imd040Head(g, text ? imd040TextHead : imd040ResultHead);
        return;
    }
    g->setRowCount(n + 1);
    // First-round results by item code, gathered in the ordinary run only and needed after the
    // loop for the computed value.
    QMap<QString, QString> first;
    // True for "M" only; an empty sex label is treated like any other value.
    const std::vector<kit::ResultRow> rows = kit::ResultRows(r, n, ui->pn_sex->text() == QLatin1String("M"));
    for (int i = 0; i < n; ++i) {
        const kit::ResultRow& item = rows[size_t(i)];
        const int row = i + 1;
        g->setRow(row, {QString::number(row), item.EXMNME});
        // The item code goes into a hidden column; the last loop of this method finds its row by
        // it.
        g->setRow(row, {item.EXMCOD, item.RSLTYP}, RoundExmcod);
        if (text) {
            const std::pair<QString, QString> rounds[] = {{ORDDAT, "1"}, {ORDDT2, "2"}, {ORDDT3, "3"}};
            // Texts are read singly, so an item costs up to three reads; a round without a date is
            // left out and its cell stays blank. RoundFirst, RoundSecond and RoundThird must stay
            // adjacent, as the column is RoundFirst + k.
            for (int k = 0; k < 3; ++k)
                if (!rounds[k].first.isEmpty())
                    g->setCells(RoundFirst + k, row,
                                ReadTextIMEXAMMT({PATNUM, {}, {}, {}, EXMKND, rounds[k].second, rounds[k].first}, {},
                                                 item.EXMCOD, QStringLiteral("TXT2")));
            continue;
        }
        g->setRow(row, {item.RESLT1, item.RESLT2, item.RESLT3, kit::RangeText(item, kit::RangeStyle::Listed)},
                  RoundFirst);
        g->setRow(row, {item.low, item.high}, RoundLow);
        first.insert(item.EXMCOD, item.RESLT1);
    }
    g->setCells(RoundItem, 0, QStringLiteral("검사항목(%1)").arg(n));
    // Goes on only if the item is on the list and its first-round result is blank. The contains
    // test is needed because value() gives an empty text for a missing item too, which would pass
    // for a blank result.
    if (text || !first.contains(QStringLiteral("LOUC2430C")) || !first.value(QStringLiteral("LOUC2430C")).isEmpty())
        return;
    // The LDL value is stored only when one was computed.
    const std::optional<QString> ldl = hist::LdlValue(first.value("L0KC2411"), first.value("L0VC2420"),
                                                      first.value("L0LC2443"));
    // Without a value from the three first-round results, neither the record nor the grid is
    // touched.
    if (!ldl)
        return;
    RIMEXAMMT item;
    // The update runs only when the item's round-1 row is found; no row is inserted here.
    if (item.SelectByItem({PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, QStringLiteral("1"), ORDDAT},
                          QStringLiteral("LOUC2430C"), {}) > 0)
        RIMEXAMMT().UpdateResultByItem({PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, QStringLiteral("1"), ORDDAT},
                                       QStringLiteral("LOUC2430C"), *ldl);
    // The rows are already drawn, so the value is put in afterwards; the row is searched by code
    // because an item's position varies with the list.
    for (int row = 1; row < g->rowCount(); ++row)
        if (g->cells(RoundExmcod, row) == QLatin1String("LOUC2430C"))
            g->setCells(RoundFirst, row, *ldl);
}

// Lists the judgements of all three rounds together, one row each, with code names in the shown
// columns and the codes themselves in hidden ones.
void TIMD040F1::LoadRoundJudgements()
{
    StringGrid* g = ui->AdvStringGrid4;
    ClearGridKeepRowCount(g);
    imd040Head(g, imd040JudgeHead);
    if (ORDTYP != QLatin1String("I")) {
        ClearGrid(g);
        return;
    }
    RIMJUDGMT j;
    const int n = j.ListRoundJudgements(PATNUM, EXMKND, {}, ORDDAT, ORDDT2, ORDDT3);
    if (n < 1) {
        ClearGrid(g);
        imd040Head(g, imd040JudgeHead);
        return;
    }
    // Read once before the loop. A code without a name in its group leaves its cell empty.
    const QHash<QString, QString> wok = kit::CodeNames("WOK"), dis = kit::CodeNames("DIS"), rel = kit::CodeNames("REL"),
                                 tag = kit::CodeNames("TAG");
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QString seq = j.EXMSEQ[i];
        // Each judgement belongs to one round, and the lookups below need that round's own date.
        // Anything but "3" or "2" counts as round 1.
        const QString date = seq == QLatin1String("3") ? ORDDT3 : seq == QLatin1String("2") ? ORDDT2 : ORDDAT;
        // Joins the names stored for this judgement under one type with plus signs; none gives an
        // empty text. It queries at each call and is called twice per row, so ten judgements mean
        // twenty reads.
        auto nox = [&](const char* type, bool noBlanks) {
            RIMJUDGNT x;
            const int m = x.ListNoxCodes({PATNUM, {}, {}, {}, EXMKND, seq, date}, j.JUGCOD[i], QLatin1String(type), {});
            QStringList names;
            for (int k = 0; k < m; ++k)
                names << (noBlanks ? QString(x.NOXNME[k]).remove(QLatin1Char(' ')) : x.NOXNME[k]);
            return names.join(QLatin1Char('+'));
        };
        // Type "1" fills the column "유해인자" and type "2" the column "사후관리", the latter without
        // blanks inside its names.
        g->setRow(row, {QString::number(row), seq, j.JUGTYP[i], j.JUGNME[i], j.JUGTXT[i], nox("1", false),
                        wok.value(j.WOKCOD[i]), nox("2", true), dis.value(j.DISCOD[i]), rel.value(j.RELCOD[i]),
                        tag.value(j.TAGCOD[i])});
        // The codes behind the names, in two groups because they start at separate columns,
        // JudgeJugcod and JudgeDiscod.
        g->setRow(row, {j.JUGCOD[i], j.WOKCOD[i]}, JudgeJugcod);
        g->setRow(row, {j.DISCOD[i], j.RELCOD[i], j.TAGCOD[i]}, JudgeDiscod);
    }
    // Written last, since the heading was reset to "(0)" at the start.
    g->setCells(JudgeName, 0, QStringLiteral("소견명(%1)").arg(n));
}
