/*
 * Lists the visits of a period that have a row of the chest X-ray item, and stores a typed reading
 * or a picked finding for the marked ones. bbt_SelectClick builds the list from two reads matched
 * in memory, then AdvStringGrid1Click shows the current row's text and FillFindingList its
 * findings. Hidden list columns carry each visit's full key, from which MarkedVisits builds the
 * input of every store and delete; after a success the list is read again. A second page loads a
 * conversion file and checks it row by row, apart from the list.
 */
#include "screens/results/TRLT031F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/OnceEach.h"
#include "app/kit/RowBlocks.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/ListGrid.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TRLT031F1.h"

#include "app/common/Utilities.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/db/Databases.h"
#include "platform/db/Parallel.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultScreenParts.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QKeyEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

const qvs::ScreenRegistrar xrayRegistration("RLT031F1", [](QWidget* parent) -> QWidget* {
    return new TRLT031F1(parent);
});

const QStringList kXrayHeader = {"순번",     "검진일자", "수진번호", "수진자명", "성별",     "연령",    "분류",
                                 "판독결과(0)", "사업장명", "상하구분", "검진형태", "검진종류", "검진차수"};
const QStringList kXrayConversionHeader = {"수진번호", "수진자명", "검진종류", "검진차수", "검진일자", "검사항목",
                                           "분류",     "판독일자", "판독결과", "면허번호", "판독의사", "비고"};

// Row 0 is an ordinary grid row, so the headings have to be written again whenever the contents
// are cleared.
void xrayHeader(StringGrid* g, const QStringList& heading) { g->setRow(0, heading); }

QString xrayStatus(int total, int row, const xray::Visit& v)
{
    return QStringLiteral("%1 ==> %2 %3(%4) 님의 흉부직촬(P-A)14*17 자료가 처리 되었습니다.")
        .arg(total)
        .arg(row)
        .arg(v.name, v.key.PATNUM);
}

}  // namespace

TRLT031F1::TRLT031F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT031F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    list_ = new StringGrid(ListColumns, 2, ui->gridHolder1);
    list_->setObjectName(QStringLiteral("AdvStringGrid1"));
    list_->setFixedRows(1);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The hidden columns hold the mark, the full reading and the raw visit key, which the later
    // reads and stores depend on.
    for (int c = ShownColumns; c < ListColumns; ++c)
        list_->setColumnHidden(c, true);
    list_->setItemDelegate(new results::RowMarkDelegate(
        list_, [this](int row) { return row > 0 && list_->cells(XlMark, row) == GridMark; }));
    ui->gridHolder1->layout()->addWidget(list_);
    findings_ = new StringGrid(FindingColumns, 2, ui->gridHolder5);
    findings_->setObjectName(QStringLiteral("AdvStringGrid5"));
    findings_->setFixedRows(1);
    findings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    findings_->setSelectionBehavior(QAbstractItemView::SelectRows);
    findings_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = FdName + 1; c < FindingColumns; ++c)
        findings_->setColumnHidden(c, true);
    findings_->setItemDelegate(new results::RowMarkDelegate(
        findings_, [this](int row) { return row > 0 && findings_->cells(FdMark, row) == GridMark; }, {}, true));
    ui->gridHolder5->layout()->addWidget(findings_);
    conversion_ = new StringGrid(ConversionColumns, 2, ui->gridHolder2);
    conversion_->setObjectName(QStringLiteral("AdvStringGrid2"));
    conversion_->setFixedRows(1);
    ui->gridHolder2->layout()->addWidget(conversion_);
    xraytp_ = new QButtonGroup(this);
    xraytp_->addButton(ui->rg_xraytp_0, 0);
    xraytp_->addButton(ui->rg_xraytp_1, 1);
    ui->rg_xraytp_0->setChecked(true);
    ui->mm_result->setObjectName(QStringLiteral("mm_result"));

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TRLT031F1::bbt_SelectClick);
    // idClicked answers to the user's click only, so the setChecked above does not start a
    // selection.
    connect(xraytp_, &QButtonGroup::idClicked, this, &TRLT031F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TRLT031F1::bbt_insertClick);
    connect(ui->bbt_savall, &QPushButton::clicked, this, &TRLT031F1::bbt_savallClick);
    connect(ui->bbt_delall, &QPushButton::clicked, this, &TRLT031F1::bbt_delallClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TRLT031F1::bbt_excelClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TRLT031F1::bbt_cstClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TRLT031F1::bbt_patClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TRLT031F1::bbt_cstClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TRLT031F1::bbt_patClick);
    // textEdited is not sent when code sets the text, so a name filled in by PickWorkplace is not
    // wiped at once; typing by hand clears it, as it may no longer fit the code.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    // textChanged also reports text set by code. The labels are therefore cleared only when the
    // field becomes empty, whoever emptied it.
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty())
            return;
        for (QLabel* l : {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age})
            l->clear();
    });
    connect(ui->bbt_filopn, &QPushButton::clicked, this, &TRLT031F1::bbt_filopnClick);
    connect(ui->bbt_search, &QPushButton::clicked, this, &TRLT031F1::bbt_searchClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    // Two separate notions: the selection decides which rows are marked for storing, the current
    // cell decides which visit's text and findings are shown.
    connect(list_, &StringGrid::itemSelectionChanged, this, &TRLT031F1::UpdateMarks);
    connect(list_, &StringGrid::currentCellChanged, this, [this] { AdvStringGrid1Click(); });
    connect(list_, &QWidget::customContextMenuRequested, this, [this] {  // the right button marks every row
        // The rectangle runs over all columns because UpdateMarks asks for selectedRows, which
        // reports only rows selected in full width.
        if (list_->rowCount() > 1)
            list_->setSelectionRect(
                {.left = 0, .top = 1, .right = list_->colCount() - 1, .bottom = list_->rowCount() - 1});
    });
    connect(findings_, &StringGrid::cellDoubleClicked, this, [this](int row, int) { AdvStringGrid5DblClick(row); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        ui->bbt_filopn->setVisible(page == 1);
        ui->bbt_search->setVisible(page == 1);
    });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TRLT031F1::~TRLT031F1() = default;

// Fills headings, code combos, dates and page first, because the bbt_SelectClick at the end reads
// its conditions from them.
void TRLT031F1::FormShow()
{
    // The conversion page's save is not settled: its tab stays hidden.
    ui->PageControl1->setTabVisible(1, false);
    xrayHeader(list_, kXrayHeader);
    xrayHeader(findings_, {"순번", "소견", "소견명"});
    xrayHeader(conversion_, kXrayConversionHeader);
    results::FillCodeCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq);
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    bbt_SelectClick();
}

// The item code is the text of a label on the form, so changing that label changes what is listed,
// read and stored.
QString TRLT031F1::ItemCode() const { return ui->pn_exmcod->text(); }
bool TRLT031F1::OnReadingPage() const { return ui->PageControl1->currentIndex() == 0; }

// Reads the conditions, fetches visits and item rows, matches them and refills the list. It also
// serves as the refresh after each successful store or delete. Signals of the list are blocked
// while it is refilled, so the panels beside it are updated by explicit calls.
void TRLT031F1::bbt_SelectClick()
{
    if (!OnReadingPage())
        return;
    const QString patnum = ui->ed_pat->text().trimmed();
    // With an examinee given, the period starts 1095 days (3 times 365) earlier, so older visits
    // of that person appear too. Only the local copy moves; the date field keeps its value.
    QDate from = ui->dtp_FromDate->date();
    if (!patnum.isEmpty())
        from = from.addDays(-1095);
    ui->mm_result->clear();
    // The last list's rows stay to be written over; a list of none empties the grid.
    const auto emptyList = [this] {
        // Without the block, clearing would fire the selection and current cell handlers on a half
        // emptied grid.
        const QSignalBlocker block(list_);
        list_->clearContents();
        list_->setRowCount(2);
        xrayHeader(list_, kXrayHeader);
    };
    {
        const QSignalBlocker block(list_);
        xrayHeader(list_, kXrayHeader);
    }
    kit::BusyCursor busy;
    const QString fromText = from.toString(QStringLiteral("yyyyMMdd")),
                  toText = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")), item = ItemCode();
    const bool withFinding = xraytp_->checkedId() == 1;
    // The visits of the period, and the item's rows of the period with their
    // findings, read at once (on two connections where the session allows) and
    // matched here: a visit is listed when it has a row of the item, and with the
    // finding switch when it has a finding other than "X01". The visit's first item
    // row (by order number) gives its reading and its findings, shown by type
    // descending, then code. Visits are found by examinee, then by the rest of
    // their key.
    struct XrayShown {
        // An index into the column lists of f, kept so that the rest of the visit's key can be
        // compared without copying it.
        int row;  // a row read of the visit
        int ordnum;
        QString reading, types;
        std::vector<std::pair<QString, QString>> findings;  // type, code
        bool other = false;  // a finding other than "X01"
    };
    // A visit's key without its examinee, as read into `f` (row k) and into `r` (row i).
    struct KeyLists {
        // The pointers refer to lists inside the record objects f and r, which must outlive every
        // use of same() and must not be read into again meanwhile.
        const QStringList *orddat, *exmdat, *exmseq, *exmknd, *exmsbk, *exmtyp;
        bool same(int a, const KeyLists& o, int b) const
        {
            return orddat->at(a) == o.orddat->at(b) && exmdat->at(a) == o.exmdat->at(b) &&
                   exmseq->at(a) == o.exmseq->at(b) && exmknd->at(a) == o.exmknd->at(b) &&
                   exmsbk->at(a) == o.exmsbk->at(b) && exmtyp->at(a) == o.exmtyp->at(b);
        }
    };
    RIMRESVMT r;
    RIMEXRAYT f;
    int n = -1;
    QHash<QString, std::vector<XrayShown>> shown;
    // Stays null when no item row is found. shown is then empty as well, so the matching below
    // never reaches same() with null pointers.
    KeyLists read{};
    const auto readings = [&] {
        const int fn = f.ListReadingsForPeriod(fromText, toText, patnum, item);
        if (fn <= 0)
            return;
        read = {.orddat = &f.ORDDAT.list(),
                .exmdat = &f.EXMDAT.list(),
                .exmseq = &f.EXMSEQ.list(),
                .exmknd = &f.EXMKND.list(),
                .exmsbk = &f.EXMSBK.list(),
                .exmtyp = &f.EXMTYP.list()};
        const QStringList &PATNUM = f.PATNUM.list(), &ORDNUM = f.ORDNUM.list(), &RESLT2 = f.RESLT2.list(),
                          &JUGCOD = f.JUGCOD.list(), &JUGTYP = f.JUGTYP.list();
        // fn is an upper limit, since an examinee can have several rows but gets one entry.
        shown.reserve(fn);
        for (int k = 0; k < fn; ++k) {
            std::vector<XrayShown>& visits = shown[PATNUM[k]];
            const int ordnum = ORDNUM[k].toInt();
            auto it = std::find_if(visits.begin(), visits.end(),
                                   [&](const XrayShown& v) { return read.same(k, read, v.row); });
            // Keeps the rows with the lowest order number. With numbers 3, 1, 1, 5 for one visit,
            // the 3 opens the entry, the first 1 replaces it along with its findings and its other
            // flag, the second 1 falls through and only adds its finding, and the 5 is skipped.
            if (it == visits.end())
                it = visits.insert(visits.end(),
                                   {.row = k, .ordnum = ordnum, .reading = RESLT2[k], .types = {}, .findings = {}});
            else if (ordnum > it->ordnum)
                continue;
            else if (ordnum < it->ordnum)
                *it = {.row = k, .ordnum = ordnum, .reading = RESLT2[k], .types = {}, .findings = {}};
            // An item row without a finding code still makes the visit listed; it just adds
            // nothing here. A visit with X01 alone keeps other at false and drops out when the
            // finding switch is on.
            if (!JUGCOD[k].isEmpty()) {
                it->findings.emplace_back(JUGTYP[k], JUGCOD[k]);
                if (JUGCOD[k] != QLatin1String("X01"))
                    it->other = true;
            }
        }
        for (std::vector<XrayShown>& visits : shown)
            for (XrayShown& v : visits) {
                if (v.findings.empty())
                    continue;
                // For example (1, X02), (2, X05), (2, X03) becomes (2, X03), (2, X05), (1, X02),
                // and the types cell reads "2, 2, 1". A type is repeated for each finding that has
                // it.
                std::sort(v.findings.begin(), v.findings.end(), [](const auto& a, const auto& b) {
                    return a.first != b.first ? a.first > b.first : a.second < b.second;
                });
                QStringList types;
                for (const auto& [type, code] : v.findings)
                    types << type;
                v.types = types.join(QStringLiteral(", "));
            }
    };
    // The widgets are read here, before the parallel part, so that the readers work on plain
    // strings and do not touch the form from another thread.
    const QString sbkCode = ui->cbx_sbk->currentData().toString(), typCode = ui->cbx_typ->currentData().toString(),
                  kndCode = ui->cbx_knd->currentData().toString(), seqCode = ui->cbx_seq->currentData().toString(),
                  custcd = ui->ed_cst->text().trimmed();
    const auto visits = [&] {
        n = r.ListForXrayReading(fromText, toText, sbkCode, typCode, kndCode, seqCode, custcd, patnum);
    };
    try {
        // With two readers, part 0 fetches the visits and part 1 the item rows. With one, only
        // part 0 runs there and the item rows follow afterwards. The two lambdas write different
        // variables (r and n against f, read and shown), so they need no lock.
        const int parts = db::parallelReaders(db::routeDatabase(db::Handling::None, {}), 2);
        db::runInParallel(parts, [&](int part) { part == 0 ? visits() : readings(); });
        if (parts < 2)
            readings();
    } catch (...) {
        // Rows of the previous selection would otherwise stay on screen under the new conditions.
        // The error itself is passed on to the caller.
        emptyList();
        throw;
    }
    // The listed visits, each with its readings, found in blocks of rows at once.
    const KeyLists listed{.orddat = &r.ORDDAT.list(),
                          .exmdat = &r.EXMDAT.list(),
                          .exmseq = &r.EXMSEQ.list(),
                          .exmknd = &r.EXMKND.list(),
                          .exmsbk = &r.EXMSBK.list(),
                          .exmtyp = &r.EXMTYP.list()};
    const QStringList &PATNUM = r.PATNUM.list();
    // One slot per visit, sized beforehand so that the blocks can write to different elements
    // without a lock. The pointers lead into shown, which must stay unchanged until the cells are
    // built. A negative n counts as no visits.
    std::vector<const XrayShown*> match(size_t(std::max(n, 0)), nullptr);
    kit::ForRowBlocks(n, [&](int first, int last) {
        for (int i = first; i < last; ++i) {
            // constFind leaves the hash as it is. The [] operator could insert an entry, which
            // blocks running at the same time must not do.
            auto e = shown.constFind(PATNUM[i]);
            if (e == shown.constEnd())
                continue;
            for (const XrayShown& v : *e)
                if (read.same(v.row, listed, i)) {
                    if (!withFinding || v.other)
                        match[size_t(i)] = &v;
                    // Entries of one examinee differ in their keys, so the search ends at the
                    // first match, even if the finding switch has just rejected it.
                    break;
                }
        }
    });
    // Closes the gaps while keeping the order of the visits: matches at 0, 2 and 5 become entries
    // 0, 1 and 2, each still knowing its index into the lists of r.
    std::vector<std::pair<int, const XrayShown*>> kept;
    kept.reserve(match.size());
    for (int i = 0; i < n; ++i)
        if (match[size_t(i)])
            kept.emplace_back(i, match[size_t(i)]);
    const int shownRows = int(kept.size());
    if (kit::NoneListed(ui->StatusBar1, shownRows == 0)) {
        emptyList();
        busy.release();
        // The block in emptyList silenced the handler that would have done this, so the marks of
        // the previous visit are removed by hand.
        FillFindingList();
        return;
    }
    const QHash<QString, QString> sbk = kit::CodeNames("SBK"), typ = kit::CodeNames("TYP"),
                                  knd = kit::CodeNames("KND"), seq = kit::CodeNames("SEQ");
    // Held to the end of the method, so neither the refill nor setCurrentCell runs the handlers.
    const QSignalBlocker block(list_);
    kit::RelistGrid(list_, XlReading, QStringLiteral("판독결과("), shownRows);
    // Each row whole, the shown cells then the full reading and the visit's key in
    // their hidden columns, made in blocks of rows at once and written into the
    // grid in one pass. Within a block a date's dashed form is worked out once; sex
    // and age are read on each visit's day without a table (SexAgeOnVisitDay).
    const QStringList &ORDDAT = r.ORDDAT.list(), &PATNME = r.PATNME.list(), &RESNO = r.RESNO.list(),
                      &CUSTNM = r.CUSTNM.list(), &EXMDAT = r.EXMDAT.list(), &EXMSBK = r.EXMSBK.list(),
                      &EXMTYP = r.EXMTYP.list(), &EXMKND = r.EXMKND.list(), &EXMSEQ = r.EXMSEQ.list(),
                      &ORDSEQ = r.ORDSEQ.list(), &JUGDOT = r.JUGDOT.list(), &JUGDAT = r.JUGDAT.list();
    std::vector<QStringList> rows(kept.size());
    kit::ForRowBlocks(shownRows, [&](int first, int last) {
        const QHash<QString, QString> sbkNames = kit::OwnTexts(sbk), typNames = kit::OwnTexts(typ),
                                      kndNames = kit::OwnTexts(knd), seqNames = kit::OwnTexts(seq);
        kit::OnceEach<QString> dashed([](const QString& t) { return fmt::Dashed(t); });
        for (int shownRow = first; shownRow < last; ++shownRow) {
            // Two indexes are in play: i addresses the lists of r, shownRow the list being built.
            const auto& [i, visit] = kept[size_t(shownRow)];
            const std::pair<QString, QString> sa = SexAgeOnVisitDay(RESNO[i], ORDDAT[i]);
            QStringList cells(ListColumns);
            cells[XlOrddat] = dashed(ORDDAT[i]);
            cells[XlPatnum] = PATNUM[i];
            cells[XlPatnme] = PATNME[i];
            cells[XlSex] = sa.first;
            cells[XlAge] = sa.second;
            cells[XlTypes] = visit->types;
            // The visible column gets the one-line form; the hidden XlFullReading below keeps the
            // text as it was read.
            cells[XlReading] = visit->reading.isEmpty() ? QString() : LineBreaksToSlash(visit->reading);
            cells[XlFullReading] = visit->reading;
            cells[XlCustnm] = CUSTNM[i];
            // A code without a name gives an empty cell, not an error; the raw code is kept in
            // XlExmsbk. The three lookups that follow work the same way.
            cells[XlSbk] = sbkNames.value(EXMSBK[i]);
            cells[XlTyp] = typNames.value(EXMTYP[i]);
            cells[XlKnd] = kndNames.value(EXMKND[i]);
            cells[XlSeq] = seqNames.value(EXMSEQ[i]);
            cells[XlExmdat] = EXMDAT[i];
            cells[XlExmsbk] = EXMSBK[i];
            cells[XlExmtyp] = EXMTYP[i];
            cells[XlExmknd] = EXMKND[i];
            cells[XlExmseq] = EXMSEQ[i];
            // The raw order date, since XlOrddat holds the dashed form, which would not fit as
            // part of the visit's key.
            cells[XlKeyOrddat] = ORDDAT[i];
            cells[XlOrdseq] = ORDSEQ[i];
            cells[XlJugdot] = JUGDOT[i];
            cells[XlJugdat] = JUGDAT[i];
            // Each block fills only its own positions of a vector already at full size, so no lock
            // is needed here either.
            rows[size_t(shownRow)] = std::move(cells);
        }
    });
    QList<int> centred;
    // Everything shown is centred except the columns between XlAge and XlSbk.
    for (int c = XlNumber; c < ShownColumns; ++c)
        if (c <= XlAge || c >= XlSbk)
            centred << c;
    kit::FillListRows(list_, rows, kit::ColumnAlignment(centred, Qt::AlignCenter));
    busy.release();
    list_->setCurrentCell(1, 0);
    // Called directly because the signal of setCurrentCell is still blocked; otherwise the text
    // and findings would stay those of the earlier visit.
    AdvStringGrid1Click();
}

void TRLT031F1::UpdateMarks()
{
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    QSet<int> chosen;
    for (const QModelIndex& i : rows)
        chosen.insert(i.row());
    // Goes over all rows, not just the chosen ones, so that marks of deselected rows disappear.
    // The blank row of an empty list has no number and is never marked, which keeps it out of
    // MarkedVisits.
    for (int r = 1; r < list_->rowCount(); ++r)
        SetGridMark(list_, XlMark, r, chosen.contains(r) && !list_->cells(XlNumber, r).isEmpty());
    // The delegate draws a row by its mark cell, so the other cells of that row need repainting as
    // well.
    list_->viewport()->update();
}

void TRLT031F1::AdvStringGrid1Click()
{
    ui->mm_result->clear();
    const int row = list_->currentRow();
    // Row 0 is the heading, and an empty number means the blank row. patnum_ and orddat_ then keep
    // their old values, but FillFindingList makes the same test and does not use them.
    if (row < 1 || list_->cells(XlNumber, row).isEmpty()) {
        FillFindingList();
        return;
    }
    // Both fields must be set before FillFindingList, which reads the findings with them.
    patnum_ = list_->cells(XlPatnum, row);
    orddat_ = list_->cells(XlKeyOrddat, row);
    ui->mm_result->setEnabled(true);
    // The text is read anew by the full visit key and not copied from XlFullReading.
    ui->mm_result->setPlainText(ReadTextIMEXAMMT({patnum_, list_->cells(XlExmdat, row), list_->cells(XlExmsbk, row), list_->cells(XlExmtyp, row), list_->cells(XlExmknd, row), list_->cells(XlExmseq, row), orddat_}, {}, ItemCode(),
                                                 QStringLiteral("TXT2")));
    FillFindingList();
}

void TRLT031F1::FillFindingList()
{
    // Back to one blank row first, so that a code list without entries leaves no rows of the
    // previous fill behind.
    findings_->clearContents();
    findings_->setRowCount(2);
    xrayHeader(findings_, {"순번", "소견", "소견명"});
    RIMOCODMT codes;
    const int n = codes.ListCodes(QStringLiteral("XRA"), {}, {});
    if (n <= 0)
        return;
    findings_->setRowCount(n + 1);
    const int row = list_->currentRow();
    const bool visit = row >= 1 && !list_->cells(XlNumber, row).isEmpty();
    // The visit's recorded findings in one read.
    QSet<QString> recorded;
    // For another item, or without a current visit, recorded stays empty and the codes are listed
    // without marks.
    if (visit && ItemCode() == QLatin1String(xray::kItem)) {
        RIMEXRAYT f;
        // This read is limited by examinee, order date and item only. The loop compares the other
        // five key parts, so findings of another visit with the same order date are not marked.
        const int fn = f.ListFindings(patnum_, orddat_, ItemCode());
        for (int k = 0; k < fn; ++k)
            if (f.EXMDAT[k] == list_->cells(XlExmdat, row) && f.EXMSBK[k] == list_->cells(XlExmsbk, row) &&
                f.EXMTYP[k] == list_->cells(XlExmtyp, row) && f.EXMKND[k] == list_->cells(XlExmknd, row) &&
                f.EXMSEQ[k] == list_->cells(XlExmseq, row))
                recorded.insert(f.JUGCOD[k]);
    }
    for (int i = 0; i < n; ++i) {
        findings_->setCells(FdNumber, i + 1, QString::number(i + 1));
        findings_->setCells(FdType, i + 1, codes.DTLTYP[i]);
        findings_->setCells(FdName, i + 1, codes.DTLNME[i]);
        findings_->setCells(FdCode, i + 1, codes.DTLCOD[i]);
        const bool has = recorded.contains(codes.DTLCOD[i]);
        // Columns 4 and 6 carry the same mark and are always set as a pair, here and in
        // AdvStringGrid5DblClick.
        SetGridMark(findings_, 4, i + 1, has);
        SetGridMark(findings_, 6, i + 1, has);
    }
}

// Goes by the mark cells, not by the current row. The key parts are passed by position and are all
// strings, so two swapped columns would compile and address a different visit. Without marks the
// result is empty.
QList<xray::Visit> TRLT031F1::MarkedVisits() const
{
    QList<xray::Visit> visits;
    for (int r = 1; r < list_->rowCount(); ++r)
        if (list_->cells(XlMark, r) == GridMark)
            visits.append({{list_->cells(XlPatnum, r), list_->cells(XlExmdat, r), list_->cells(XlExmsbk, r),
                            list_->cells(XlExmtyp, r), list_->cells(XlExmknd, r),
                            list_->cells(XlExmseq, r), list_->cells(XlKeyOrddat, r)},
                           list_->cells(XlPatnme, r)});
    return visits;
}

void TRLT031F1::StoreReading(const QString& reading)
{
    const QList<xray::Visit> visits = MarkedVisits();
    // The current row of the finding list supplies type, name and code. Row 0 or no current row
    // gives an empty finding.
    const int frow = findings_->currentRow();
    const xray::Finding finding = frow >= 1
                                      ? xray::Finding{findings_->cells(FdType, frow), findings_->cells(FdName, frow),
                                                      findings_->cells(FdCode, frow)}
                                      : xray::Finding{};
    const int total = list_->rowCount() - 1;
    kit::BusyCursor busy;
    try {
        xray::StoreReading(visits, ItemCode(), reading, finding, [&](int i, const xray::Visit& v) {
            ui->StatusBar1->showMessage(xrayStatus(total, i + 1, v));
        });
    } catch (const std::exception& e) {
        // After a failure the list is not read again, so the text the user entered stays in the
        // field and can be sent once more.
        busy.release();
        qvs::showMessage(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    busy.release();
    // Shows the stored state. This also clears the text field and makes the first row current.
    bbt_SelectClick();
}

void TRLT031F1::bbt_insertClick()
{
    // currentRow is -1 while nothing is current. Row 1 is then tested instead, and its missing
    // number tells that the list is empty. The store itself goes by the marks.
    const int row = std::max(list_->currentRow(), 1);
    if (!OnReadingPage() || list_->cells(XlNumber, row).isEmpty())
        return;
    // Trimmed before the test, so a text of only spaces or line breaks counts as an empty reading
    // and leads to the question below.
    const QString reading = ui->mm_result->toPlainText().trimmed();
    // An empty reading takes the readings and findings of every marked row away.
    if (reading.isEmpty() && !MarkedVisits().isEmpty() &&
        !results::AskYesNo(this, QStringLiteral("판독결과가 없습니다.\n\n선택된 자료의 판독결과와 소견을 지우시겠습니까?")))
        return;
    StoreReading(reading);
}

void TRLT031F1::AdvStringGrid5DblClick(int row)
{
    if (row < 1 || findings_->cells(FdNumber, row).isEmpty())
        return;
    // Moves the mark to the clicked row alone, before the store runs.
    for (int r = 1; r < findings_->rowCount(); ++r) {
        SetGridMark(findings_, 4, r, r == row);
        SetGridMark(findings_, 6, r, r == row);
    }
    // StoreReading takes the finding from the current row, so the cursor has to be on the clicked
    // row before it is called.
    findings_->setCurrentCell(row, 0);
    ui->mm_result->setPlainText(findings_->cells(FdName, row));
    // The name of the finding becomes the reading. It is stored for all marked visits straight
    // away, without a question.
    StoreReading(findings_->cells(FdName, row).trimmed());
}

// Has xray::SaveNormal handle all marked visits, whatever is typed in the text field or picked in
// the finding list. The current row is only tested to see that the list has entries.
void TRLT031F1::bbt_savallClick()
{
    const int row = std::max(list_->currentRow(), 1);
    if (!OnReadingPage() || list_->cells(XlNumber, row).isEmpty())
        return;
    const int total = list_->rowCount() - 1;
    kit::BusyCursor busy;
    try {
        // i counts from 0, so the status line shows i + 1.
        xray::SaveNormal(MarkedVisits(), ItemCode(), [&](int i, const xray::Visit& v) {
            ui->StatusBar1->showMessage(xrayStatus(total, i + 1, v));
        });
    } catch (const std::exception& e) {
        busy.release();
        qvs::showMessage(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    busy.release();
    bbt_SelectClick();
}

// The counterpart of bbt_savallClick: the same tests and the same marked visits, but through
// xray::CancelNormal. It asks no question first, and the list is read again only after success.
void TRLT031F1::bbt_delallClick()
{
    const int row = std::max(list_->currentRow(), 1);
    if (!OnReadingPage() || list_->cells(XlNumber, row).isEmpty())
        return;
    const int total = list_->rowCount() - 1;
    kit::BusyCursor busy;
    try {
        xray::CancelNormal(MarkedVisits(), ItemCode(), [&](int i, const xray::Visit& v) {
            ui->StatusBar1->showMessage(xrayStatus(total, i + 1, v));
        });
    } catch (const std::exception& e) {
        busy.release();
        qvs::showMessage(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), e);
        return;
    }
    busy.release();
    bbt_SelectClick();
}

void TRLT031F1::bbt_excelClick()
{
    // The first row stands in when none is current; if it has no date, there is nothing to export.
    const int row = std::max(list_->currentRow(), 1);
    if (list_->cells(XlOrddat, row).isEmpty())
        return kit::NothingToExport(this);
    const QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                          ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ui->pn_cst->text() +
                          QStringLiteral(" 판독결과");
    results::ExportGridSheet(list_, 12, title);
}

void TRLT031F1::bbt_cstClick()
{
    // The list is read again only if the picker reports a choice, so a failed or cancelled pick
    // leaves it alone.
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TRLT031F1::bbt_patClick()
{
    // The number set in ed_pat also makes bbt_SelectClick reach further back than the chosen start
    // date.
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

void TRLT031F1::bbt_filopnClick()
{
    QFileDialog dlg(this, QString(), QStringLiteral("D:/"), QStringLiteral("CSV files (*.csv)"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    // A cancelled dialog leaves the rows loaded earlier in the grid.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    LoadConversionFile(dlg.selectedFiles().first());
}

void TRLT031F1::LoadConversionFile(const QString& path)
{
    // The file is read completely before the grid is touched, so a file error leaves the earlier
    // rows in place.
    QList<QStringList> rows;
    try {
        rows = xray::ReadConversionFile(results::ReadTextFile(path));
    } catch (const results::FileError& e) {
        qvs::showMessage(this, {}, e);
        return;
    }
    conversion_->clearContents();
    // The first row of the file goes to grid row 0 as the heading, so no row is added for it. A
    // file of 101 rows gives 101 grid rows and a count of 100.
    conversion_->setRowCount(std::max<int>(2, rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        conversion_->setRow(r, rows[r].mid(0, ConversionColumns));
    // Limited to 0, because an empty file would otherwise give a count of -1.
    const int n = std::max<int>(0, rows.size() - 1);
    // Comes after the rows are written, as the file's own heading would overwrite the count.
    conversion_->setCells(CvItem, 0, QStringLiteral("검사항목(%1)").arg(n));
    ui->StatusBar1->showMessage(QStringLiteral("%1건의 자료가 조회되었습니다.").arg(n));
}

void TRLT031F1::bbt_searchClick()
{
    const int current = std::max(conversion_->currentRow(), 1);
    if (conversion_->cells(CvPatnum, current).isEmpty())
        return;
    // At least 1 here: the test above found a number in a row below the heading, so the percentage
    // never divides by zero.
    const int n = conversion_->rowCount() - 1;
    ui->pn_progrs->show();
    for (int r = 1; r < conversion_->rowCount(); ++r) {
        if (conversion_->cells(CvPatnum, r).isEmpty())
            continue;
        QStringList row;
        for (int c = 0; c < ConversionColumns; ++c)
            row << conversion_->cells(c, r);
        // The check works on the copy of the row, which is then written back over the same grid
        // row, cut to the grid's width.
        xray::CheckConversionRow(row);
        conversion_->setRow(r, row.mid(0, ConversionColumns));
        // Row 3 of 8 gives 37.5, shown as 38. Rows without a number are skipped above and do not
        // move the display.
        ui->lb_process->setText(QString::number(qRound(r * 100.0 / n)));
        ui->StatusBar1->showMessage(
            QStringLiteral("%1 ==> %2 %3(%4) 님의 자료가 검사 되었습니다.").arg(n).arg(r).arg(row[1], row[0]));
    }
    ui->pn_progrs->hide();
}
