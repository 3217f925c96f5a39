/*
 * Lists an examinee's visits within a date range and shows the stored questionnaires of the
 * selected visit. The page controls are not drawn in the form: buildPages makes them from the
 * qview tables and enters them by name in controls_, where loading, clearing and the open/close
 * rules find them. Choosing an examinee leads to bbt_SelectClick and on to AdvStringGrid1Click,
 * which sets key_ and runs LoadPage for each code in the load order. key_ has to be set before
 * LoadPage, and the pages have to be built before FormShow clears them.
 */
#include "screens/results/TRLT040F1.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TRLT040F1.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMPOL01T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/QuestionnaireView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

namespace {

const qvs::ScreenRegistrar rlt040Registration("RLT040F1", [](QWidget* parent) -> QWidget* {
    return new TRLT040F1(parent);
});

// Image 0 marks the active tab, image 4 the others.
QIcon rlt040TabIcon(bool active)
{
    QPixmap pm(12, 12);
    // A new QPixmap has undefined content, so the ground is made transparent before the dot is
    // drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setBrush(active ? QColor(0, 128, 0) : QColor(160, 160, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 8, 8);
    return QIcon(pm);
}

// Paints an edit as open or closed through its palette. The open colour is read from the
// application palette at the time of the call, so opening undoes the grey without the old colour
// having been kept.
void rlt040Colour(QWidget* w, bool open)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, open ? QApplication::palette().color(QPalette::Base) : QColor(0xE3, 0xE3, 0xE3));
    w->setPalette(pal);
}

// The codes are the part after "tab_" in the tab names. TAB07 stands in the clearing order alone:
// ClearPages hides its tab, and AdvStringGrid1Click does not load it.
const QStringList kRlt040ClearOrder{"TAB03", "TAB04", "TAB08", "TAB05", "TAB06", "TAB07"};
const QStringList kRlt040LoadOrder{"TAB03", "TAB04", "TAB05", "TAB06", "TAB08"};


}  // namespace

// The order of the steps matters. buildPages needs the tabs that setupUi creates; the loop over
// the tab widgets follows buildPages so that the inner ones are found and wired too; FormShow
// comes last because it clears the controls and the answer grid made in buildPages.
TRLT040F1::TRLT040F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT040F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("RLT040F1");
    ui->pn_resno->setVisible(false);
    auto* list = ui->AdvStringGrid1;
    list->setColCount(VisitColumns);
    list->setFixedRows(1);
    list->setRowCount(2);
    const QStringList heads{"순번", "검진일자(0)", "종류", "차수", "상태"};
    list->setRow(0, heads);
    const int widths[] = {34, 80, 40, 36, 34};
    for (int c = 0; c < VsStatus + 1; ++c)
        list->setColumnWidth(c, widths[c]);
    // Columns 5 and 6 have no heading, and 7 (VsExmdat) to 12 (VsKeyOrddat) hold the visit key
    // that AdvStringGrid1Click reads back from the row.
    for (int c = 5; c < 13; ++c)
        list->setColumnHidden(c, true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    buildPages();

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TRLT040F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &TRLT040F1::bbt_ExitClick);
    connect(ui->bbt_patno, &QPushButton::clicked, this, &TRLT040F1::bbt_patnoClick);
    connect(ui->ed_patnum, &QLineEdit::returnPressed, this, &TRLT040F1::bbt_patnoClick);
    // A changed number makes the old name wrong, so the labels are emptied at once.
    // bbt_SelectClick refuses an empty name, which forces a new lookup. Code that fills the screen
    // from outside must set ed_patnum before the labels, or the labels are lost.
    connect(ui->ed_patnum, &QLineEdit::textChanged, this, [this] {
        for (QLabel* l : {ui->pn_patnme, ui->pn_resno, ui->pn_sex, ui->pn_age})
            l->clear();
    });
    connect(list, &StringGrid::cellClicked, this, [this](int, int) { AdvStringGrid1Click(); });
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    for (QTabWidget* t : findChildren<QTabWidget*>()) {
        markTabs(t);
        connect(t, &QTabWidget::currentChanged, this, [this, t] { markTabs(t); });
    }
    // Shown while it is created, as the opening screens expect: the reset runs now.
    FormShow();
}

TRLT040F1::~TRLT040F1() = default;

// Pads a short key with empty strings to seven parts, since LoadPage and loadSpecialTwo index k[0]
// to k[6] without checking the size. A key of three parts, for example, gains four empty ones.
void TRLT040F1::setVisitKey(const QStringList& key)
{
    key_ = key;
    while (key_.size() < 7)
        key_ << QString();
}

// Lays out the pages from qview: an inner tab for each sub page, with a scroll area holding its
// blocks. qview::KindOf decides from a control's name which widget it becomes. Check boxes and
// groups are tied to runRule; radio buttons and edits raise no rule. Names must differ across all
// pages, since controls_ is one map and a second insert under the same name replaces the first.
void TRLT040F1::buildPages()
{
    for (const qview::Page& page : qview::Pages()) {
        QWidget* tab = findChild<QWidget*>("tab_" + page.code);
        auto* outer = new QVBoxLayout(tab);
        outer->setContentsMargins(2, 2, 2, 2);
        // This page shows its answers in a grid, so it gets a heading line and answers_, and its
        // inner tab widget is hidden further down.
        if (page.code == u"TAB08") {
            auto* heading = new QWidget(tab);
            heading->setObjectName("pn_heading8");
            auto* h = new QHBoxLayout(heading);
            h->setContentsMargins(0, 0, 0, 0);
            auto* no = new QLabel("순번", heading);
            no->setFixedWidth(37);
            auto* q = new QLabel("설문내용(0)", heading);
            q->setObjectName("lb_question");
            q->setFixedWidth(478);
            auto* scale = new QLabel("없음 가끔 중간 자주 매우심함\n없음 가끔 중간 자주 항상", heading);
            scale->setFixedWidth(152);
            h->addWidget(no);
            h->addWidget(q);
            h->addWidget(scale);
            h->addStretch();
            outer->addWidget(heading);
            answers_ = new StringGrid(AnswerColumns, 1, tab);
            answers_->setObjectName("AdvStringGrid4");
            answers_->setSelectionBehavior(QAbstractItemView::SelectRows);
            answers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
            const int widths[] = {35, 478, 31, 30, 30, 30, 31};
            for (int c = 0; c < 7; ++c)
                answers_->setColumnWidth(c, widths[c]);
            outer->addWidget(answers_);
            answerHeading_ = q;
        }
        auto* inner = new QTabWidget(tab);
        inner->setObjectName(page.inner);
        outer->addWidget(inner);
        if (page.code == u"TAB08")
            inner->setVisible(false);
        QStringList names;
        for (const qview::SubPage& sub : page.subPages) {
            auto* area = new QScrollArea(inner);
            area->setWidgetResizable(true);
            auto* body = new QWidget(area);
            auto* v = new QVBoxLayout(body);
            for (const qview::Block& b : sub.blocks) {
                if (!b.title.isEmpty())
                    v->addWidget(new QLabel(b.title, body));
                auto* row = new QGridLayout;
                int col = 0, line = 0;
                for (const qview::Control& c : b.controls) {
                    QWidget* w = nullptr;
                    switch (qview::KindOf(c.name)) {
                    case qview::Kind::Check: {
                        auto* box = new QCheckBox(c.caption, body);
                        // The name is copied into the handler, which runs long after the loop
                        // variable c is gone. A box passes 1 for on and 0 for off, where a group
                        // passes its item index.
                        connect(box, &QCheckBox::toggled, this,
                                [this, n = c.name](bool on) { runRule(n, on ? 1 : 0); });
                        w = box;
                        break;
                    }
                    case qview::Kind::Radio:
                        w = new QRadioButton(c.caption, body);
                        break;
                    case qview::Kind::Group: {
                        auto* g = new qview::QuestionGroup(c.name, c.caption, c.items, c.cols, body);
                        connect(g, &qview::QuestionGroup::picked, this,
                                [this, g, n = c.name] { runRule(n, g->itemIndex()); });
                        w = g;
                        break;
                    }
                    case qview::Kind::Edit: {
                        auto* e = new QLineEdit(body);
                        // The limit also applies to loaded text: QLineEdit cuts what exceeds it,
                        // so a stored text of 40 characters shows its first 30 in a field whose
                        // name starts with ed_qu4.
                        e->setMaxLength(c.name.startsWith(u"ed_qu4") ? 30 : 100);
                        if (!c.caption.isEmpty())
                            e->setPlaceholderText(c.caption);
                        w = e;
                        break;
                    }
                    }
                    w->setObjectName(c.name);
                    controls_.insert(c.name, w);
                    names << c.name;
                    row->addWidget(w, line, col);
                    if (++col == 4) {
                        col = 0;
                        ++line;
                    }
                }
                v->addLayout(row);
            }
            v->addStretch();
            area->setWidget(body);
            inner->addTab(area, sub.caption);
        }
        pageControls_.insert(page.code, names);
    }
    // The design state agrees with the rules: every dependent starts closed.
    for (const QString& n : qview::Dependents())
        closeControl(n);
    for (const QString& n : qview::AlwaysClosed())
        closeControl(n);
}

// Greys all icons before marking the current one, since the tab that was left is not known here.
// currentIndex() is -1 for a widget without tabs.
void TRLT040F1::markTabs(QTabWidget* tabs)
{
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabIcon(i, rlt040TabIcon(false));
    if (tabs->currentIndex() >= 0)
        tabs->setTabIcon(tabs->currentIndex(), rlt040TabIcon(true));
}

// Enables a control without giving it a value, so one that was closed comes back empty. A name
// that has no control is skipped.
void TRLT040F1::openControl(const QString& name)
{
    QWidget* w = controls_.value(name);
    if (!w)
        return;
    w->setEnabled(true);
    if (qobject_cast<QLineEdit*>(w))
        rlt040Colour(w, true);
}

// Closing also discards the answer: edits are cleared, groups go to index -1 and boxes are
// unchecked. A radio button matches none of the branches and stays as it is.
void TRLT040F1::closeControl(const QString& name)
{
    QWidget* w = controls_.value(name);
    if (!w)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setEnabled(false);
        rlt040Colour(e, false);
        e->clear();
    } else if (auto* g = qobject_cast<qview::QuestionGroup*>(w)) {
        g->setEnabled(false);
        g->setItemIndex(-1);
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        // toggled is emitted on a change alone: a checked box passes the closing on to its own
        // dependents, while one already unchecked ends the chain.
        b->setChecked(false);  // runs the box's own rule
        b->setEnabled(false);
    }
}

void TRLT040F1::runRule(const QString& source, int answer)
{
    const qview::Rule* rule = qview::RuleOf(source);
    if (!rule)
        return;
    const qview::Effect e = qview::Apply(*rule, answer);
    // Closing goes first, so a control named in both lists ends up open, though emptied.
    for (const QString& c : e.close)
        closeControl(c);
    for (const QString& o : e.open)
        openControl(o);
}

// Puts the screen into its starting state. The range reaches back 1095 days, three times 365,
// which is one day short of three calendar years when a leap day lies in between.
void TRLT040F1::FormShow()
{
    ClearGrid(ui->AdvStringGrid1);
    ClearGridAndHeader(answers_);
    ClearPages({});
    ui->dtp_FromDate->setDate(qvs::today().addDays(-1095));
    ui->dtp_ToDate->setDate(qvs::today());
    for (QTabWidget* t : findChildren<QTabWidget*>())
        t->setCurrentIndex(0);
    ui->ed_patnum->setFocus();
    ui->ed_patnum->selectAll();
}

// Empties the page with the given code, or all pages of kRlt040ClearOrder when the code is empty.
// Once the values are gone, the dependent controls are closed again, which returns the page to the
// state buildPages left it in.
void TRLT040F1::ClearPages(const QString& code)
{
    for (const QString& page : kRlt040ClearOrder) {
        if (!code.isEmpty() && code != page)
            continue;
        if (page == u"TAB07") {
            ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->tab_TAB07), false);
            continue;
        }
        const QStringList& names = pageControls_.value(page);
        for (const QString& n : names) {
            QWidget* w = controls_.value(n);
            if (auto* b = qobject_cast<QCheckBox*>(w))
                b->setChecked(false);
            else if (auto* r = qobject_cast<QRadioButton*>(w)) {
                // Qt refuses to uncheck the checked button of an auto-exclusive set, so
                // exclusivity is lifted for the moment of unchecking and then restored.
                r->setAutoExclusive(false);
                r->setChecked(false);
                r->setAutoExclusive(true);
            } else if (auto* g = qobject_cast<qview::QuestionGroup*>(w))
                g->setItemIndex(-1);
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->clear();
        }
        // Clearing an answer by code raises no rule: its dependents are closed here.
        for (const QString& n : names)
            if (qview::Dependents().contains(n) || qview::AlwaysClosed().contains(n))
                closeControl(n);
        if (page == u"TAB08" && answers_) {
            ClearGridAndHeader(answers_);
            answerHeading_->setProperty("text", QStringLiteral("설문내용(0)"));
        }
    }
}

// Clears one page and fills it from the questionnaire record of the visit in key_. Because
// clearing comes first, a failed or empty read leaves the page blank and not with the answers of
// the previous visit.
void TRLT040F1::LoadPage(const QString& code)
{
    ClearPages(code);
    if (code == u"TAB08") {
        loadSpecialTwo();
        return;
    }
    const qview::Page* page = qview::PageOf(code);
    if (!page)
        return;
    kit::BusyCursor busy;
    const QStringList& k = key_;
    std::unique_ptr<db::Record> rec;
    int found = -1;
    if (code == u"TAB03") {
        auto r = std::make_unique<RIMPOL02T>();
        found = r->SelectByKey({k[0], k[1], k[2], k[3], k[4], k[5], k[6]});
        rec = std::move(r);
    } else if (code == u"TAB04") {
        auto r = std::make_unique<RIMPOL01T>();
        found = r->SelectByKey({k[0], k[1], k[2], k[3], k[4], k[5], k[6]}, "1");
        rec = std::move(r);
    } else if (code == u"TAB05") {
        auto r = std::make_unique<RIMPOLTOT>();
        found = r->SelectByKey({k[0], k[1], k[2], k[3], k[4], k[5], k[6]});
        rec = std::move(r);
    } else if (code == u"TAB06") {
        auto r = std::make_unique<RIMPOL04T>();
        found = r->SelectByKey({k[0], k[1], k[2], k[3], k[4], k[5], k[6]});
        rec = std::move(r);
    }
    if (found >= 1) {
        for (const qview::Field& f : page->fields) {
            const db::Field* field = rec->field(f.column);
            const QString whole = field ? field->text() : QString();
            // A position above 0 means the column packs several answers, and Packed takes out the
            // one at that position; otherwise the whole column is the answer. A column the record
            // does not have counts as empty text.
            const QString v = f.pos > 0 ? qview::Packed(whole, f.pos) : whole;
            QWidget* w = controls_.value(f.control);
            if (auto* b = qobject_cast<QCheckBox*>(w))
                b->setChecked(qview::FlagOn(v));
            else if (auto* r = qobject_cast<QRadioButton*>(w))
                r->setChecked(qview::FlagOn(v));
            else if (auto* g = qobject_cast<qview::QuestionGroup*>(w)) {
                // An answer that is no number is no answer: the group stays as it is.
                if (const auto index = qview::ItemIndex(v, g->count()))
                    g->setItemIndex(*index);
            } else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(v);
        }
    }
    busy.release();
}

// Fills the TAB08 grid. It has no heading row of its own, so answer i goes to row i and is
// numbered i + 1. GradeColumn turns the stored value into the column that gets the ring; a result
// of 0 or less leaves the question unmarked.
void TRLT040F1::loadSpecialTwo()
{
    ClearGridAndHeaderKeepRowCount(answers_);
    answerHeading_->setProperty("text", QStringLiteral("설문내용(0)"));
    kit::BusyCursor busy;
    const QStringList& k = key_;
    RIMPOLL1T r;
    const int n = r.ListAnswers({k[0], k[1], k[2], k[3], k[4], k[5], k[6]}, {});
    if (n < 1) {
        ClearGridAndHeader(answers_);
    } else {
        answers_->setRowCount(n);
        answerHeading_->setProperty("text", QStringLiteral("설문내용(%1)").arg(n));
        for (int i = 0; i < n; ++i) {
            answers_->setRow(i, {QString::number(i + 1), r.QUENME[i], {}, {}, {}, {}, {}});
            const int c = qview::GradeColumn(r.QUEVAL[i]);
            if (c > 0)
                answers_->setCells(c, i, QStringLiteral("○"));
        }
    }
    busy.release();
}

// Lists the examinee's rounds in the date range. Since editing the number clears the name, a name
// on the label stands for a number that was looked up. A count below 1 leaves the list empty and
// clears the pages.
void TRLT040F1::bbt_SelectClick()
{
    const QString patnum = ui->ed_patnum->text().trimmed();
    const QString from = ui->dtp_FromDate->date().toString("yyyyMMdd");
    const QString to = ui->dtp_ToDate->date().toString("yyyyMMdd");
    if (patnum.isEmpty() || ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, patnum.isEmpty() ? QStringLiteral("수진자 정보가 없습니다.")
                                                : QStringLiteral("수진자명이 없습니다."));
        ui->ed_patnum->setFocus();
        ui->ed_patnum->selectAll();
        return;
    }
    StringGrid* list = ui->AdvStringGrid1;
    ClearGrid(list);
    list->setCells(VsOrddat, 0, QStringLiteral("검진일자(0)"));
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListPatientRounds(patnum, from, to);
    if (n < 1) {
        busy.release();
        ui->StatusBar1->showMessage(ui->pn_patnme->text() + QStringLiteral("님의 자료가 없습니다."));
        ClearPages({});
        return;
    }
    // Code names are read once per list.
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND")),
                                  states = kit::CodeNames(QStringLiteral("STU"));
    list->setRowCount(n + 1);
    list->setCells(VsOrddat, 0, QStringLiteral("검진일자(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        list->setCells(VsNumber, row, QString::number(row));
        list->setCells(VsOrddat, row, fmt::Dashed(r.ORDDAT[i]));
        QString kind = kinds.value(r.EXMKND[i]);
        // Takes the word 검진 out of the kind name, so a kind called 일반검진 is listed as 일반.
        list->setCells(VsKind, row, ReplaceAll(kind, QStringLiteral("검진"), {}));
        list->setCells(VsSeq, row, r.EXMSEQ[i] + QStringLiteral("차"));
        list->setCells(VsStatus, row, states.value(r.STATUS[i]));
        // The six values fill columns 7 to 12, so their order has to follow the enum from VsExmdat
        // on.
        list->setRow(row, {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]}, VsExmdat);
    }
    // The visit key is later built from this number and not from ed_patnum, which may have been
    // edited since the list was read.
    listPatient_ = patnum;
    busy.release();
    ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    list->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

// The pages are cleared before the row is checked, so a click on the heading or on a blank row
// leaves nothing of the earlier visit on screen.
void TRLT040F1::AdvStringGrid1Click()
{
    ClearPages({});
    StringGrid* list = ui->AdvStringGrid1;
    const int row = list->currentRow();
    if (row < 1 || list->cells(VsNumber, row).trimmed().isEmpty())
        return;
    setVisitKey({listPatient_, list->cells(VsExmdat, row).trimmed(), list->cells(VsExmsbk, row).trimmed(),
                 list->cells(VsExmtyp, row).trimmed(), list->cells(VsExmknd, row).trimmed(),
                 list->cells(VsExmseq, row).trimmed(), list->cells(VsKeyOrddat, row).trimmed()});
    for (const QString& code : kRlt040LoadOrder)
        LoadPage(code);
}

// When PickExaminee returns false, no new query runs and the current list stays.
void TRLT040F1::bbt_patnoClick()
{
    if (!kit::PickExaminee(this, ui->ed_patnum,
                           {.name = ui->pn_patnme, .residentNo = ui->pn_resno, .sex = ui->pn_sex, .age = ui->pn_age}))
        return;
    bbt_SelectClick();
}

// Closing also deletes the widget because of WA_DeleteOnClose, so the screen must not be used
// afterwards.
void TRLT040F1::bbt_ExitClick()
{
    close();
}
