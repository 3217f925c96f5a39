/*
 * Turns the marked rows of a visit grid into printed result reports, one document per visit, and
 * records the notice date on visits whose pages reached the printer. begin() comes first: it fills
 * run_, the institution, doctor and workplace values that the later steps read. print() then takes
 * each marked row through readVisit(), which gathers the visit's values, fill(), which writes them
 * into a fresh form and picks the pages, the send_ callback and StampIfPrinted(). A failed or
 * cancelled output sets the result's error, and the marked rows after it are only listed as
 * unstamped. RunMessage() turns the outcome into text.
 */
#include "reports/ResultReportPrint.h"
#include "app/kit/Institution.h"
#include "platform/core/Format.h"

#include "app/common/Utilities.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMJUDGOT.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "reports/ResultReportForms.h"
#include "reports/ResultNotices.h"
#include "reports/StampPicture.h"

#include <QFileInfo>
#include <QSet>

namespace resultreport {

using report::Form;

namespace {

const QString kBoxEmpty = QStringLiteral("□");
const QString kBoxFull = QStringLiteral("■");

// One entry of the code table. found tells a missing code from an entry whose fields are blank,
// which the title and fitness lookups in fillPersonalTable() depend on.
struct prn020Code {
    bool found = false;
    QString name, text, type;
};

// An empty code skips the query and gives the not-found value, so callers can pass a blank grid
// cell or a blank column as it is.
prn020Code prn020ReadCode(const QString& group, const QString& code)
{
    prn020Code c;
    if (code.isEmpty())
        return c;
    RIMOCODMT r;
    if (r.SelectByKey(group, code) > 0) {
        c.found = true;
        c.name = r.DTLNME.text();
        c.text = r.DTLTXT.text();
        c.type = r.DTLTYP.text();
    }
    return c;
}

// A blank or unknown code gives blank fields. readVisit() sees the blank first address line and
// then tries the row's own workplace.
WorkplaceValues prn020ReadWorkplace(const QString& code)
{
    WorkplaceValues w;
    if (code.isEmpty())
        return w;
    RIMCUSTMT r;
    if (r.SelectByKey(code, QStringLiteral("1")) > 0) {
        w.found = true;
        w.industry = r.UPJONM.text();
        w.laborOffice = r.JBGSNM.text();
        w.zip = r.ZIPCOD.text();
        w.addr1 = r.ADDRS1.text();
        w.addr2 = r.ADDRS2.text();
    }
    return w;
}

// These items get special treatment in all the lists: a row without a value is left out, and the
// stored name is replaced by prn020EyesightName().
bool prn020IsEyesight(const QString& code)
{
    return code == u"HC001" || code == u"HC002" || code == u"HC003" || code == u"HC004";
}

// Call this only for codes that pass prn020IsEyesight(). HC001 and HC003 give the left eye, and
// everything else gives the right.
QString prn020EyesightName(const QString& code)
{
    return code == u"HC001" || code == u"HC003" ? QStringLiteral("시력(좌)") : QStringLiteral("시력(우)");
}

// The long result text of an item of a round at a date; none without a date.
QString prn020Text(const VisitValues& v, const QString& round, const QString& date, const QString& code)
{
    if (date.isEmpty())
        return {};
    // Round and date come from the caller instead of from the visit, so one visit can also read
    // the texts of its other round and of an earlier examination.
    return ReadTextIMEXAMMT({v.key.PATNUM, v.key.EXMDAT, {}, {}, v.key.EXMKND, round, date}, {}, code, QStringLiteral("TXT2"));
}

// "[grade] ▷ name  ▶ text", or without the text part when the text is empty.
QString prn020FindingLine(const QString& grade, const QString& name, const QString& text)
{
    QString line = u'[' + grade + QStringLiteral("] ▷ ") + name;
    if (!text.isEmpty())
        line += QStringLiteral("  ▶ ") + text;
    return line;
}

// Joins the names of the agents tied to one judgement on the visit's day, with commas between
// them. It is empty when the query finds none.
QString prn020RelatedAgents(const VisitValues& v, const QString& jugcod)
{
    RIMJUDGNT n;
    const int k = n.ListNoxByJudgement(v.day(), jugcod, QStringLiteral("2"));
    QStringList names;
    for (int i = 0; i < k; ++i)
        names << n.NOXNME[i];
    return names.join(QStringLiteral(", "));
}

// A table here is a group of memos side by side, one for each column: "qm_noxi8" stands for
// qm_noxi81 to qm_noxi84. Each call adds one line to all four, and a missing cell adds an empty
// line, so the columns stay level. The fifth memo of a group holds the work fitness and is written
// separately.
void prn020TableRow(const Form& f, const QString& memo, const QStringList& cells)
{
    for (int c = 0; c < 4; ++c)
        f.addLine(memo + QString::number(c + 1), cells.value(c));
}

}  // namespace

// blocks_ is a plain pointer into ownBlocks_, so ownBlocks_ has to be initialised first and must
// live as long as blocks_ is used.
ResultReportPrint::ResultReportPrint(PrintOptions options)
    : opt_(std::move(options)), ownBlocks_(std::make_unique<ResultNotices>()), blocks_(ownBlocks_.get())
{
    // The default way out for a document. The lambda holds this and reads opt_ when a document is
    // sent, so the object must stay in place while send_ is in use. Messages are switched off
    // because the outcome travels back in the returned result, where StampIfPrinted() reads it.
    send_ = [this](const report::Document& doc, const VisitValues& v) {
        report::Output out;
        out.preview = opt_.preview;
        out.jobName = v.key.PATNUM + u' ' + v.patientName;
        out.paper = QStringLiteral("결과지");
        out.showMessages = false;
        return out.run(doc);
    };
}

// Returns the message to show, or an empty string when the day offset can be parsed. Call it
// before begin(), which parses the same text without testing ok.
QString ResultReportPrint::check() const
{
    if (!ParseDayOffset(opt_.noticeDayOffset).ok)
        return QStringLiteral("통보일자 가산일수는 숫자로 입력하십시오.");
    return {};
}

void ResultReportPrint::begin()
{
    // Start from blank values, so that nothing of a former run, such as an override name, carries
    // over into this one.
    run_ = RunValues();
    run_.offset = ParseDayOffset(opt_.noticeDayOffset);
    run_.doctorCode = opt_.doctorCode;
    run_.doctorName = opt_.doctorName;
    run_.doctorText = opt_.doctorText;
    const prn020Code h1 = prn020ReadCode(QStringLiteral("HOS"), QStringLiteral("H01"));
    run_.institutionName = h1.name;
    run_.institutionCareCode = h1.type;
    // The institution's name and care code come from the code table for both layouts, but the
    // address does not. Older reads it from the workplace record of G_InstCode and leaves it blank
    // when that code is empty or not on record.
    if (opt_.layout == Layout::Older) {
        RIMCUSTMT inst;
        if (!G_InstCode.isEmpty() && inst.SelectByKey(G_InstCode, QStringLiteral("1")) > 0) {
            run_.institutionAddress = inst.ADDRS1.text() + u' ' + inst.ADDRS2.text();
            run_.institutionPhone = inst.TELNO1.text();
            run_.institutionZip = fmt::PostalCode(inst.ZIPCOD.text());
        }
    } else {
        // In this entry the text field holds the address, the name field the phone number and the
        // type field the postal code. The postal code is taken as stored here, while the Older
        // branch formats it.
        const prn020Code h3 = prn020ReadCode(QStringLiteral("HOS"), QStringLiteral("H03"));
        run_.institutionAddress = h3.text;
        run_.institutionPhone = h3.name;
        run_.institutionZip = h3.type;
    }
    QString code = opt_.workplaceCode.trimmed();
    // An override name brings its own code with it, even a blank one. With a name and no code, no
    // workplace is read at all, and the one chosen in the options is not used in its place.
    if (!opt_.overrideName.isEmpty()) {
        code = opt_.overrideCode.trimmed();
        run_.workplaceName = opt_.overrideName;
    }
    run_.workplace = prn020ReadWorkplace(code);
    // Runs after the run's own values are set and before the first visit is filled. blocks_ may be
    // null, so each use of it is guarded.
    if (blocks_)
        blocks_->beginRun(opt_);
}

// Collects what the pages need for one grid row, from the cells first and then from the records.
// Later steps depend on earlier ones: the round dates need the key, the previous dates need the
// first-round date, and the work duration needs the hire and transfer dates.
VisitValues ResultReportPrint::readVisit(const QStringList& cells, int gridRow) const
{
    VisitValues v;
    // Trims the cell so that keys and codes match in lookups. A column past the end of a short row
    // gives an empty string. The display texts further down are taken untrimmed, as the grid shows
    // them.
    auto cell = [&](int c) { return cells.value(c).trimmed(); };
    v.gridRow = gridRow;
    v.key.PATNUM = cell(ColPatnum);
    v.key.EXMDAT = cell(ColExmdat);
    v.key.EXMSBK = cell(ColExmsbk);
    v.key.EXMTYP = cell(ColExmtyp);
    v.key.EXMKND = cell(ColExmknd);
    v.key.EXMSEQ = cell(ColExmseq);
    v.ORDDAT = cell(ColOrddat);
    v.CUSTCD = cell(ColCustcd);
    v.patientName = cells.value(ColName);
    v.examDateText = cells.value(ColExamDate);
    v.sexText = cells.value(ColSex);
    v.ageText = cells.value(ColAge);
    v.packageKindNames = cells.value(ColKindNames);
    v.visitPackageCode = cell(ColVisitPackage);
    v.examYear = cell(ColExamYear);
    v.judgeDate = DashedDate(cell(ColJudgeDate));
    // This value is both printed on the notice pages and stored by StampIfPrinted(), so paper and
    // record show the same date.
    v.noticeDate = NoticeDate(cell(ColJudgeDate), run_.offset, opt_.noticeDate);

    // A doctor chosen for the run takes the place of the row's doctor. rowDoctorCode is set either
    // way because loadStamp() finds the stamp picture by it.
    if (run_.doctorCode.isEmpty()) {
        v.rowDoctorCode = cell(ColDoctor);
        const prn020Code d = prn020ReadCode(QStringLiteral("DOT"), v.rowDoctorCode);
        v.doctorName = d.name;
        v.doctorText = d.text;
    } else {
        v.rowDoctorCode = run_.doctorCode;
        v.doctorName = run_.doctorName;
        v.doctorText = run_.doctorText;
    }
    v.workplaceName = !run_.workplaceName.isEmpty() ? run_.workplaceName : cells.value(ColWorkplace);

    RIMPATBAT pat;
    QString zip, addr1, addr2;
    // For an examinee who is not on record these values stay blank, and the address then comes
    // from the workplace.
    if (pat.SelectByKey(v.key.PATNUM, {}) > 0) {
        v.residentNoMasked = ResidentNoMasked(pat.RESNO.text());
        v.patientDept = pat.DEPTNM.text();
        v.patientPhone = pat.TELNO1.text();
        v.patientProcess = pat.PROGNM.text();
        zip = pat.ZIPCOD.text();
        addr1 = pat.ADDRS1.text();
        addr2 = pat.ADDRS2.text();
        v.hireDate = DashedDate(pat.IPSADT.text());
        v.transferDate = DashedDate(pat.JNIPDT.text());
    }
    // Without an address of the examinee or of the chosen workplace, the row's own
    // workplace gives it, for this row only.
    v.workplace = run_.workplace;
    if (addr1.isEmpty() && v.workplace.addr1.isEmpty())
        v.workplace = prn020ReadWorkplace(v.CUSTCD);
    v.patientZip = zip.isEmpty() ? v.workplace.zip : zip;
    v.patientAddr1 = addr1.isEmpty() ? v.workplace.addr1 : addr1;
    v.patientAddr2 = addr2.isEmpty() ? v.workplace.addr2 : addr2;
    // Has to follow the patient lookup, which supplies the hire and transfer dates.
    v.workDuration = WorkDuration(v.hireDate, v.transferDate, v.examDateText);

    RIMRESVMT rounds;
    if (rounds.FirstAndLaterRoundDates(v.key.PATNUM, v.key.EXMDAT, v.key.EXMSBK, v.key.EXMTYP, v.key.EXMKND) > 0) {
        v.firstRoundDate = rounds.ORDDAT.text();
        // Rounds 1 and 3 leave the second-round date blank even if a later round is on record.
        // fillResultList() takes a blank date as the sign to read no second-round text.
        if (v.key.EXMSEQ == u"2" || v.key.EXMSEQ == u"4")
            v.secondRoundDate = rounds.ORDDT2.text();
    }
    // The search for an earlier examination needs the first-round date as its reference point.
    // Without one the previous dates stay blank, and so do the previous texts in the list.
    if (!v.firstRoundDate.isEmpty()) {
        RIMRESVMT prev;
        if (prev.PreviousRoundDates(v.key.PATNUM, v.key.EXMDAT, v.key.EXMSBK, v.key.EXMTYP, v.key.EXMKND, v.key.EXMSEQ, v.firstRoundDate) > 0) {
            v.prevFirstRoundDate = prev.ORDDAT.text();
            v.prevSecondRoundDate = prev.ORDDT2.text();
        }
    }
    // For EXMSEQ 3 the Older layout reads the two rounds' texts under 3 and 4. In other cases
    // roundOne and roundTwo keep the values VisitValues starts with.
    if (opt_.layout == Layout::Older) {
        if (v.key.EXMSEQ == u"3") {
            v.roundOne = QStringLiteral("3");
            v.roundTwo = QStringLiteral("4");
        }
    } else if (IsSpecialKindCode(v.key.EXMKND)) {
        // The next check-up note is made only for the Current layout and special kinds, and only
        // when the visit has an examination term. fillPersonalTable() prints it under the same
        // layout condition.
        RIMRESVPT term;
        if (term.MinExamTerm(v.key, v.ORDDAT) > 0)
            v.nextCheckupNote = NextCheckupNote(v.key.EXMKND, v.ORDDAT, term.EXMTRM.text());
    }
    v.examDateLong = LongDate(v.ORDDAT);
    v.judgeDateLong = LongDate(v.judgeDate);
    v.noticeDateLong = LongDate(v.noticeDate);
    return v;
}

// Clears the picture first, so that the form shows no stamp when stamping is switched off or the
// doctor has no picture file.
void ResultReportPrint::loadStamp(Form& f, const QString& image, const VisitValues& v) const
{
    f.image(image).clearPicture();
    if (opt_.doctorStamp) {
        const QString file = stamppicture::PathOf(v.rowDoctorCode);
        if (!file.isEmpty())
            f.setPicture(image, file);
    }
}

// Fills the rows of QuickRep4 from one of two sources. printKind 2 lists the results of the
// visit's day and looks up the first round item by item; other kinds use one query that brings the
// rounds and the earlier examination together. Both end in store(), so the rows have the same
// shape.
void ResultReportPrint::fillResultList(Form& f, const VisitValues& v) const
{
    QList<QStringList> rows;
    QString group;
    const bool notice = opt_.printKind == 2;
    const bool older = opt_.layout == Layout::Older;
    auto store = [&](QString code, QString name, const QString& type, const QString& first, const QString& second,
                     QString previous, const QString& unit, const QString& r1, const QString& r2,
                     const QString& prngrp, const QString& grpnme) {
        if (opt_.leaveOutEarlier)
            previous.clear();
        // The group name appears only on the first row of a run with the same PRNGRP, so groups
        // 10, 10, 20 give name, blank, name. This relies on the query returning the rows of a
        // group together. The comparison starts from an empty group, so a first row with an empty
        // PRNGRP gets no name.
        const QString groupName = prngrp != group ? grpnme : QString();
        group = prngrp;
        // One cell for each ResultListColumn value. Indexing does not lengthen the list, so a new
        // column also needs a larger size here.
        QStringList row(10);
        row[RlGroup] = groupName;
        row[RlCode] = code;
        row[RlName] = name;
        row[RlType] = type;
        row[RlFirst] = first;
        row[RlSecond] = second;
        row[RlPrevious] = previous;
        row[RlUnit] = unit;
        row[RlRange1] = r1;
        row[RlRange2] = r2;
        rows << row;
    };
    if (notice) {
        RIMEXAMMT r;
        const int n = r.ListResults(v.day(), QStringLiteral("A"), {}, {});
        for (int i = 0; i < n; ++i) {
            QString code = r.EXMCOD[i], name = r.EXMNME[i];
            const QString type = r.RSLTYP[i], value = r.RESLT1[i];
            if (prn020IsEyesight(code)) {
                // Skipping happens before store(), so a left-out first item does not use up the
                // group name; the next item of the group still shows it.
                if (value.isEmpty())
                    continue;
                name = prn020EyesightName(code);
            }
            QString first, second;
            if (type != u"T") {
                first = value;
                // The day's own value belongs in the second column for round 2, and the first
                // column is looked up again from round 1. With a day value of 98 and a round 1
                // value of 130, the row reads 130, then 98.
                if (v.key.EXMSEQ == u"2") {
                    second = value;
                    // This item has another code in the first round. The swap has to come before
                    // the lookup below, and the row is then stored under the swapped code as well.
                    if (code == u"LCC3711B")
                        code = QStringLiteral("L0MC3711");
                    // When the first round has no result for the item, the first column is
                    // emptied, so the second-round value does not appear twice.
                    RIMEXAMOT o;
                    first = o.SelectByItem({v.key.withRound(QStringLiteral("1")), v.firstRoundDate},
                                           code) > 0
                                ? o.RESLT1.text()
                                : QString();
                }
            } else {
                // Older reads the first column from the first round. Current reads the visit's own
                // round and date, except that N102130 in round 2 takes its first-round text from
                // item G2101.
                if (older)
                    first = prn020Text(v, v.roundOne, v.firstRoundDate, code);
                else if (v.key.EXMSEQ == u"2" && code == u"N102130")
                    first = prn020Text(v, v.roundOne, v.firstRoundDate, QStringLiteral("G2101"));
                else
                    first = prn020Text(v, v.key.EXMSEQ, v.ORDDAT, code);
                if (!v.secondRoundDate.isEmpty())
                    second = prn020Text(v, v.roundTwo, v.secondRoundDate, code);
                // Puts the first result in brackets after the second: with first A and second B
                // the cell reads "B (1차결과: A)". The first column keeps its text too. Current
                // leaves the bracket out in this branch.
                if (older && v.key.EXMSEQ == u"2" && !first.isEmpty())
                    second += QStringLiteral(" (1차결과: ") + first + u')';
            }
            // The previous column is passed blank because this branch looks up no earlier
            // examination.
            store(code, name, type, first, second, {}, r.RSTUNT[i],
                  RangeText(v.sexText, r.MALELP[i], r.MALEHP[i], r.FELELP[i], r.FELEHP[i]),
                  RangeText(v.sexText, r.MALELB[i], r.MALEHB[i], r.FELELB[i], r.FELEHB[i]), r.PRNGRP[i], r.GRPNME[i]);
        }
    } else {
        RIMEXAMMT r;
        const int n = r.ListResultsAcrossRounds(v.key.PATNUM, v.key.EXMKND, v.key.EXMSEQ, v.firstRoundDate, v.secondRoundDate,
                                                v.prevFirstRoundDate, v.prevSecondRoundDate, {});
        for (int i = 0; i < n; ++i) {
            const QString code = r.EXMCOD[i], type = r.RSLTYP[i];
            QString name = r.EXMNME[i];
            if (prn020IsEyesight(code)) {
                if (r.RESLT1[i].isEmpty())
                    continue;
                name = prn020EyesightName(code);
            }
            QString first, second, previous;
            if (type != u"T") {
                first = r.RESLT1[i];
                second = r.RESLT2[i];
                // RESLT4 comes before RESLT3: with 7.1 in RESLT4 and 6.8 in RESLT3 the column
                // shows 7.1, and 6.8 appears only when RESLT4 is empty. The text branch keeps the
                // same order, previous second round before previous first.
                previous = r.RESLT4[i].isEmpty() ? r.RESLT3[i] : r.RESLT4[i];
            } else {
                first = prn020Text(v, v.roundOne, v.firstRoundDate, code);
                if (!v.secondRoundDate.isEmpty())
                    second = prn020Text(v, v.roundTwo, v.secondRoundDate, code);
                // The dates decide which earlier round is read. The date is added in brackets so
                // that the reader can tell which examination the text belongs to.
                if (!v.prevSecondRoundDate.isEmpty())
                    previous = prn020Text(v, v.roundTwo, v.prevSecondRoundDate, code) + u'(' + v.prevSecondRoundDate +
                               u')';
                else if (!v.prevFirstRoundDate.isEmpty())
                    previous = prn020Text(v, v.roundOne, v.prevFirstRoundDate, code) + u'(' + v.prevFirstRoundDate +
                               u')';
                if (v.key.EXMSEQ == u"2" && !first.isEmpty())
                    second += QStringLiteral(" (1차결과: ") + first + u')';
            }
            store(code, name, type, first, second, previous, r.RSTUNT[i],
                  RangeText(v.sexText, r.MALELP[i], r.MALEHP[i], r.FELELP[i], r.FELEHP[i]),
                  RangeText(v.sexText, r.MALELB[i], r.MALEHB[i], r.FELELB[i], r.FELEHB[i]), r.PRNGRP[i], r.GRPNME[i]);
        }
    }
    // The rows are set even when the list is empty, unlike in fillAddedItems(), which leaves its
    // report's rows alone if the query finds nothing.
    f.report(QStringLiteral("QuickRep4")).setRows(report::RowSource::fromRows(rows));
    f.setText(QStringLiteral("ql_resno4"), v.residentNoMasked);
    f.setText(QStringLiteral("ql_patno4"), v.key.PATNUM);
    f.setText(QStringLiteral("ql_patnm4"), v.patientName);
    f.setText(QStringLiteral("ql_orddt4"), v.examDateText);
    f.setText(QStringLiteral("ql_Locatenm4"), kit::CentreLine(run_.institutionName));
    if (older)
        f.setText(QStringLiteral("ql_Locatenm3"), kit::CentreLine(run_.institutionName));
}

// The head labels are written first, whatever the query finds. The return value says whether it
// found any items, and fill() hands that on to ChoosePages().
bool ResultReportPrint::fillAddedItems(Form& f, const VisitValues& v) const
{
    f.setText(QStringLiteral("ql_resno5"), v.residentNoMasked);
    f.setText(QStringLiteral("ql_patno5"), v.key.PATNUM);
    f.setText(QStringLiteral("ql_patnm5"), v.patientName);
    f.setText(QStringLiteral("ql_orddt5"), v.examDateText);
    f.setText(QStringLiteral("ql_Locatenm5"), kit::CentreLine(run_.institutionName));
    RIMEXAMMT r;
    const int n = r.ListResults(v.day(), QStringLiteral("A"), QStringLiteral("Y"), {});
    if (n <= 0)
        return false;
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        const QString code = r.EXMCOD[i], type = r.RSLTYP[i];
        QString name = r.EXMNME[i];
        if (prn020IsEyesight(code)) {
            if (r.RESLT1[i].isEmpty())
                continue;
            name = prn020EyesightName(code);
        }
        // Long texts are read for round 1 on the first-round date, whatever round the visit is in.
        // Without that date the cell stays blank.
        const QString result = type != u"T" ? r.RESLT1[i]
                                            : prn020Text(v, QStringLiteral("1"), v.firstRoundDate, code);
        // One cell for each AddedItemColumn value, to be kept in step with that enum.
        QStringList row(7);
        row[AiCode] = code;
        row[AiName] = name;
        row[AiType] = type;
        row[AiResult] = result;
        row[AiUnit] = r.RSTUNT[i];
        row[AiRange1] = RangeText(v.sexText, r.MALELP[i], r.MALEHP[i], r.FELELP[i], r.FELEHP[i]);
        row[AiRange2] = RangeText(v.sexText, r.MALELB[i], r.MALEHB[i], r.FELELB[i], r.FELEHB[i]);
        rows << row;
    }
    f.report(QStringLiteral("QuickRep5")).setRows(report::RowSource::fromRows(rows));
    return true;
}

// Fills the personal table in this order: head labels, history, judgements, then the agent table
// and the organ table. In both tables the items with findings come first, and those without are
// collected on the way and added at the end with grade A.
void ResultReportPrint::fillPersonalTable(Form& f, const VisitValues& v) const
{
    QStringList packages, agentNames;
    RIMRESVPT p;
    const int np = p.ListPackages(v.key, {});
    // The limit counts only the packages that are kept. Packages of other kinds are passed over
    // without using it up.
    for (int i = 0; i < np && packages.size() < 51; ++i)
        if (IsSpecialKindCode(p.PKGTYP[i])) {
            packages << p.PKGCOD[i];
            agentNames << p.PKGNME[i];
        }
    QStringList organCodes, organNames;
    RIMRESVPT t;
    const int nt = t.ListTags(v.key);
    for (int i = 0; i < nt && organCodes.size() < 51; ++i) {
        organCodes << t.TAGCOD[i];
        organNames << t.TAGNME[i];
    }
    const prn020Code kind = prn020ReadCode(QStringLiteral("KND"), v.key.EXMKND);
    // Takes the word for check-up out of the kind's name, so "특수검진" becomes "특수". An unknown kind
    // gets that same short word.
    f.setText(QStringLiteral("ql_title8"),
              kind.found ? ReplaceAll(kind.name, QStringLiteral("검진"), QString()) : QStringLiteral("특수"));
    const QList<QPair<const char*, QString>> labels = {
        {"ql_patnm81", v.patientName},       {"ql_patnm82", v.patientName},
        {"ql_patnm83", v.patientName},       {"ql_orddt8", v.examDateText},
        {"ql_cstnm8", v.workplaceName},      {"ql_cstnm81", v.workplaceName},
        {"ql_upjon8", v.workplace.industry}, {"ql_jbgsn8", v.workplace.laborOffice},
        {"ql_dptnm8", v.patientDept},        {"ql_dptnm81", v.patientDept},
        {"ql_resno8", v.residentNoMasked},
        {"ql_kndnm8", v.packageKindNames},   {"ql_exmse8", v.key.EXMSEQ + QStringLiteral("차")},
        {"ql_zipcd8", fmt::PostalCode(v.patientZip)}, {"ql_addr81", v.patientAddr1},
        {"ql_addr82", v.patientAddr2},       {"ql_agetp8", v.ageText},
        {"ql_sextp8", v.sexText},            {"ql_ipsad8", v.hireDate},
        {"ql_jnipd8", v.transferDate},       {"ql_woktm8", v.workDuration},
        {"ql_wokda8", QStringLiteral("8")},  {"ql_telno8", v.patientPhone},
        {"ql_pronm8", v.patientProcess},     {"ql_noxnm8", agentNames.join(u'+')},
        {"ql_tagnm8", organNames.join(QStringLiteral(", "))},
        {"ql_hosnm8", run_.institutionName}};
    for (const auto& [name, text] : labels)
        f.setText(QLatin1String(name), text);
    if (opt_.layout == Layout::Current)
        f.setText(QStringLiteral("ql_futdt8"), v.nextCheckupNote);
    // addLine() adds to what a memo holds, so all memos are emptied before the first line goes in.
    // The loop below runs to 5 because the fifth column holds the work fitness.
    for (const QString& m : {QStringLiteral("qm_pron81"), QStringLiteral("qm_jugt82")})
        f.memo(m).clear();
    for (int c = 1; c <= 5; ++c) {
        f.memo(QStringLiteral("qm_noxi8%1").arg(c)).clear();
        f.memo(QStringLiteral("qm_targ8%1").arg(c)).clear();
    }
    f.setText(QStringLiteral("ql_docto8"), u' ' + v.doctorName);
    loadStamp(f, QStringLiteral("QRImage13"), v);

    // The history is read under roundOne and the first-round date, so a second-round visit shows
    // what was recorded in its first round.
    const QString history =
        ReadTextIMEXAMMT({v.key.withRound(v.roundOne), v.firstRoundDate}, {},
                         QStringLiteral("HSOO1"), QStringLiteral("TXT2"));
    if (!v.firstRoundDate.isEmpty() && !history.isEmpty())
        f.addLine(QStringLiteral("qm_pron81"), history);

    RIMJUDGMT lines;
    const int nl = lines.ListForReport(v.day(), QStringLiteral("01"));
    for (int i = 0; i < nl; ++i)
        f.addLine(QStringLiteral("qm_jugt82"), prn020FindingLine(lines.JUGTYP[i], lines.JUGNME[i], lines.JUGTXT[i]));
    // Without any judgement the box gets a fixed normal finding, so it is not left blank.
    if (nl <= 0) {
        f.addLine(QStringLiteral("qm_jugt82"), QStringLiteral("◈ A - 정상"));
        f.addLine(QStringLiteral("qm_jugt82"), QStringLiteral("   건강검진결과 특이소견은 없습니다."));
    }

    // Related agents are looked up only for grades that begin with C or D: C1 runs the query,
    // while A or R gives an empty cell.
    auto related = [&](const QString& grade, const QString& jugcod) {
        return grade.startsWith(u'C') || grade.startsWith(u'D') ? prn020RelatedAgents(v, jugcod) : QString();
    };
    QStringList agentsWithout;
    const QString packageRound = v.key.EXMSEQ == u"1" || v.key.EXMSEQ == u"3" ? v.roundOne : QString();
    for (const QString& pkg : packages) {
        RIMPAKGMT m;
        // A package with no entry for this examination year is passed over entirely. It gets
        // neither a finding nor a normal row.
        if (m.SelectByKey(v.examYear, packageRound, pkg) <= 0)
            continue;
        const QString nox = m.NOXCOD.text(), noxName = m.NOXNME.text();
        RIMJUDGMT found;
        const int nf = found.ListWithNoxNames(v.day(), nox);
        // Kept for later, so that the normal rows come after all the findings.
        if (nf <= 0)
            agentsWithout << noxName;
        for (int i = 0; i < nf; ++i) {
            // In round 2 a grade R judgement is replaced by the judgements linked to it through
            // RELCOD. The continue keeps the R row itself out of the table, even when nothing is
            // linked to it.
            if (v.key.EXMSEQ == u"2" && found.JUGTYP[i] == u"R") {
                RIMJUDGOT rel;
                const int nr = rel.ListWithNoxByRelation(v.day(), found.RELCOD[i], nox);
                for (int k = 0; k < nr; ++k)
                    prn020TableRow(f, QStringLiteral("qm_noxi8"),
                                   {rel.NOXNME[k], rel.JUGTYP[k], rel.JUGNME[k], related(rel.JUGTYP[k], rel.JUGCOD[k])});
                continue;
            }
            prn020TableRow(f, QStringLiteral("qm_noxi8"),
                           {found.NOXNME[i], found.JUGTYP[i], found.JUGNME[i], related(found.JUGTYP[i], found.JUGCOD[i])});
        }
    }
    RIMJUDGOT work;
    // Stays empty when there is no work code or the code is unknown, and then neither table gets a
    // fitness line. Otherwise the text is written once per table, beside the rows and not on each
    // of them.
    QString fitness;
    if (work.MaxWorkCode(v.day(), QStringLiteral("01")) > 0) {
        const prn020Code w = prn020ReadCode(QStringLiteral("WOK"), work.WOKCOD.text());
        if (w.found)
            fitness = w.name;
    }
    if (!fitness.isEmpty())
        f.addLine(QStringLiteral("qm_noxi85"), fitness);
    for (const QString& agent : agentsWithout)
        prn020TableRow(f, QStringLiteral("qm_noxi8"),
                       {agent, QStringLiteral("A"), QStringLiteral("정상"), QStringLiteral("해당없음")});

    QStringList organsWithout;
    for (int o = 0; o < organCodes.size(); ++o) {
        RIMJUDGMT tag;
        const int nf = tag.ListByTag(v.day(), organCodes[o]);
        for (int i = 0; i < nf; ++i) {
            RIMJUDGNT agents;
            // A judgement without an agent adds no row. It still counts in nf, so its organ is not
            // listed as normal below either.
            if (agents.ListNoxByJudgement(v.day(), tag.JUGCOD[i], QStringLiteral("1")) <= 0)
                continue;
            prn020TableRow(f, QStringLiteral("qm_targ8"),
                           {tag.TAGNME[i], tag.JUGTYP[i], tag.JUGNME[i], prn020RelatedAgents(v, tag.JUGCOD[i])});
        }
        if (nf <= 0)
            organsWithout << organNames[o];
    }
    if (!fitness.isEmpty())
        f.addLine(QStringLiteral("qm_targ85"), fitness);
    for (const QString& organ : organsWithout)
        prn020TableRow(f, QStringLiteral("qm_targ8"), {organ, QStringLiteral("A"), QStringLiteral("정상"), QString()});
}

// Prepares the second-round notice. A visit package with kind 07 uses the page whose labels end in
// 13, and all others use the page ending in 10. Besides the labels it empties the boxes and memos,
// so it has to run before secondRoundBlocks(); run afterwards, it would wipe what that call wrote.
void ResultReportPrint::fillSecondRoundHeader(Form& f, const VisitValues& v) const
{
    const bool life = HasKind(v.visitPackageCode, QStringLiteral("07"));
    const QString s = life ? QStringLiteral("13") : QStringLiteral("10");
    // Suffix of the signature labels. On the 07 page they end in 132 instead of 13, so "ql_docto"
    // becomes ql_docto132; on the other page both suffixes are 10.
    const QString sig = life ? QStringLiteral("132") : QStringLiteral("10");
    const QList<QPair<QString, QString>> labels = {
        {QStringLiteral("ql_haddrs") + s, run_.institutionAddress},
        {QStringLiteral("ql_hosnme") + s, run_.institutionName},
        {QStringLiteral("ql_htelno") + s, run_.institutionPhone},
        {QStringLiteral("ql_hzipcd") + s, run_.institutionZip},
        {QStringLiteral("ql_zipcd") + s, fmt::PostalCode(v.patientZip)},
        {QStringLiteral("ql_addr") + s + u'1', v.patientAddr1},
        {QStringLiteral("ql_addr") + s + u'2', v.patientAddr2},
        {QStringLiteral("ql_patnm") + s, v.patientName},
        {QStringLiteral("ql_cstnm") + s, v.workplaceName},
        {QStringLiteral("ql_dptnm") + s, v.patientDept},
        {life ? QStringLiteral("ql_patnm133") : QStringLiteral("ql_patnm102"), v.patientName},
        {QStringLiteral("ql_resno") + s, v.residentNoMasked},
        {QStringLiteral("ql_orddt") + s, v.examDateLong},
        {QStringLiteral("ql_jugdt") + sig, v.judgeDateLong},
        {QStringLiteral("ql_licen") + sig, v.doctorText},
        {QStringLiteral("ql_docto") + sig, v.doctorName},
        {QStringLiteral("ql_prndt") + sig, v.noticeDateLong},
        {QStringLiteral("ql_hosnm") + sig, run_.institutionName},
        {QStringLiteral("ql_hosno") + sig, run_.institutionCareCode}};
    for (const auto& [name, text] : labels)
        f.setText(name, text);
    const QString place = life ? QStringLiteral("ql_exmtp3") : QStringLiteral("ql_exmtp1");
    // Exactly one of the two boxes is filled: the first for EXMTYP A, the second for any other
    // value, blank included.
    f.setText(place + u'1', v.key.EXMTYP == u"A" ? kBoxFull : kBoxEmpty);
    f.setText(place + u'2', v.key.EXMTYP == u"A" ? kBoxEmpty : kBoxFull);
    loadStamp(f, life ? QStringLiteral("QRImage21") : QStringLiteral("QRImage17"), v);

    if (!life) {
        // The group limits which judgements are listed below. It changes to 06 together with the
        // title, and only in the Current layout; Older keeps 02 and the title its form was built
        // with.
        QString group = QStringLiteral("02");
        if (HasKind(v.visitPackageCode, QStringLiteral("06")) && opt_.layout == Layout::Current) {
            f.setText(QStringLiteral("ql_title10"), QStringLiteral("채용건강검진 결과통보서(2차 검진)"));
            group = QStringLiteral("06");
        } else if (opt_.layout == Layout::Current) {
            f.setText(QStringLiteral("ql_title10"), QStringLiteral("일반건강검진 결과통보서(2차 검진)"));
        }
        for (const QString& box : SecondRoundBoxes())
            f.setText(box, kBoxEmpty);
        f.setText(QStringLiteral("ql_blovl10"), {});
        f.setText(QStringLiteral("ql_pulvl10"), {});
        f.memo(QStringLiteral("qm_jugtx10")).clear();
        RIMJUDGMT j;
        const int n = j.ListJudgements(v.day(), {}, group);
        for (int i = 0; i < n; ++i)
            f.addLine(QStringLiteral("qm_jugtx10"),
                      QStringLiteral("▶ ") + j.JUGTYP[i] + QStringLiteral(" : ") + j.JUGNME[i] +
                          QStringLiteral(" ▷▷ ") + j.JUGTXT[i]);
        if (n <= 0)
            f.addLine(QStringLiteral("qm_jugtx10"), QStringLiteral("▶ A : 정상"));
        // The rest of the method concerns the 07 page only.
        return;
    }
    f.setText(QStringLiteral("ql_patno132"), v.key.PATNUM);
    f.setText(QStringLiteral("ql_patnm132"), v.patientName);
    f.setText(QStringLiteral("ql_resno132"), v.residentNoMasked);
    f.setText(QStringLiteral("ql_orddt132"), v.ORDDAT);
    f.memo(QStringLiteral("qm_jugtx13")).clear();
    f.memo(QStringLiteral("qm_jugtx132")).clear();
    for (const char* name : {"ql_blovl13", "ql_pulvl13", "ql_valu01", "ql_valu02", "ql_valu03", "ql_valu04",
                             "ql_valu05", "ql_ord13370", "ql_ort13340", "ql_ord13570"})
        f.setText(QLatin1String(name), {});
    for (const QString& box : LifeSecondRoundBoxes())
        f.setText(box, kBoxEmpty);
    // A blank or unreadable year converts to 0 and so counts as before 2010. The year 2009 turns
    // on the four extra labels and the bracketed wording, and 2010 turns both off.
    const bool before2010 = v.examYear.toInt() < 2010;
    for (const char* name : {"ql_jugb134", "ql_jugp134", "ql_jugb1341", "ql_jugp1341"})
        f.setEnabled(QLatin1String(name), before2010);
    f.setText(QStringLiteral("ql_jugb1331"), before2010 ? QStringLiteral("당뇨병(          )") : QStringLiteral("당뇨병"));
    f.setText(QStringLiteral("ql_jugp1331"), before2010 ? QStringLiteral("고혈압(          )") : QStringLiteral("고혈압"));
}

// The result table fill() uses for the Older layout and years before 2009. General judgements go
// to qm_jugt31 and special ones to qm_jugt32.
void ResultReportPrint::fillResultTable(Form& f, const VisitValues& v) const
{
    const bool special = IsSpecialKindCode(v.key.EXMKND);
    // For special kinds the general box shrinks from 615 to 330 pixels to make room for the
    // special box below it. The frame stays 10 pixels taller than its memo, at 340 or 625, so
    // change both together.
    f.setHeight(QStringLiteral("qm_jugt31"), special ? 330 : 615);
    f.setHeight(QStringLiteral("qr_knbg12"), special ? 340 : 625);
    for (const char* name : {"ql_kntit2", "qr_knbg21", "qr_knbg22", "qm_jugt32"})
        f.setEnabled(QLatin1String(name), special);
    f.setText(QStringLiteral("ql_zipcd3"), fmt::PostalCode(v.patientZip));
    f.setText(QStringLiteral("ql_adrs31"), v.patientAddr1);
    f.setText(QStringLiteral("ql_adrs32"), v.patientAddr2);
    f.setText(QStringLiteral("ql_patnm3"), v.patientName);
    f.setText(QStringLiteral("ql_cstnm3"), v.workplaceName);
    f.setText(QStringLiteral("ql_dptnm7"), v.patientDept);
    f.setText(QStringLiteral("ql_patno3"), v.key.PATNUM);
    f.setText(QStringLiteral("ql_resno3"), v.residentNoMasked);
    f.setText(QStringLiteral("ql_exmkn3"), v.packageKindNames);
    f.setText(QStringLiteral("ql_exmse3"), v.key.EXMSEQ + QStringLiteral("차"));
    f.setText(QStringLiteral("ql_licen3"), v.doctorText);
    f.setText(QStringLiteral("ql_docto3"), u' ' + v.doctorName);
    loadStamp(f, QStringLiteral("QRImage4"), v);
    // Outside round 2 one date stands at 115 and the second label is emptied and disabled. Round 2
    // shows two dates, so the first moves up 10 pixels to 105 to make room for the other.
    if (v.key.EXMSEQ != u"2") {
        f.setTop(QStringLiteral("ql_orddt3"), 115);
        f.setText(QStringLiteral("ql_orddt3"), v.examDateText);
        f.setText(QStringLiteral("ql_orddt7"), {});
        f.setEnabled(QStringLiteral("ql_orddt7"), false);
    } else {
        f.setTop(QStringLiteral("ql_orddt3"), 105);
        f.setText(QStringLiteral("ql_orddt3"), DashedDate(v.firstRoundDate) + QStringLiteral("(1차)"));
        f.setText(QStringLiteral("ql_orddt7"), DashedDate(v.secondRoundDate) + QStringLiteral("(2차)"));
        f.setEnabled(QStringLiteral("ql_orddt7"), true);
    }
    // True when the package has none of these four kinds. The general box then gets no normal
    // line, since nothing general was examined.
    const bool specialOnly = !HasAnyKind(v.visitPackageCode, {QStringLiteral("02"), QStringLiteral("03"),
                                                               QStringLiteral("06"), QStringLiteral("07")});
    f.memo(QStringLiteral("qm_jugt31")).clear();
    f.memo(QStringLiteral("qm_jugt32")).clear();
    auto normal = [](const QString& round) {
        return QStringLiteral("◈ ") + round + QStringLiteral("차 판정 : A - 정상");
    };
    RIMJUDGMT j;
    const int n = j.ListRoundJudgements(v.key.PATNUM, v.key.EXMKND, v.key.EXMSEQ, v.firstRoundDate, v.secondRoundDate, {});
    // With no judgement at all, the visit's own round number goes into the normal lines, since
    // there is no listed judgement to take a round from.
    if (n <= 0) {
        if (!specialOnly)
            f.addLine(QStringLiteral("qm_jugt31"), normal(v.key.EXMSEQ));
        f.addLine(QStringLiteral("qm_jugt32"), normal(v.key.EXMSEQ));
        return;
    }
    bool general = false, specialPart = false;
    QString round;
    for (int i = 0; i < n; ++i) {
        const bool toSpecial = IsSpecialKindCode(j.PKGTYP[i]);
        // The package kind of each judgement chooses its box. The flags remember which boxes
        // received something, so that an empty one can get a normal line after the loop.
        const QString memo = toSpecial ? QStringLiteral("qm_jugt32") : QStringLiteral("qm_jugt31");
        (toSpecial ? specialPart : general) = true;
        f.addLine(memo, prn020FindingLine(j.JUGTYP[i], j.JUGNME[i], j.JUGTXT[i]));
        f.addLine(memo, QString());
        // Ends up as the round of the last judgement listed, which the normal lines below name: if
        // that is 2, they read "◈ 2차 판정 : A - 정상".
        round = j.EXMSEQ[i];
    }
    if (!specialPart)
        f.addLine(QStringLiteral("qm_jugt32"), normal(round));
    if (!specialOnly && !general)
        f.addLine(QStringLiteral("qm_jugt31"), normal(round));
}

// Builds a fresh form for one visit and fills it before choosing the pages, because ChoosePages()
// needs to know which parts were filled. The form travels in the returned value, and the page
// names refer to reports inside it.
VisitPages ResultReportPrint::fill(const VisitValues& v) const
{
    VisitPages out;
    out.values = v;
    out.form = MakeResultReportForm(opt_.layout);
    Form& f = *out.form;
    f.setSubject(v.key.PATNUM);
    fillResultList(f, v);
    PageChoiceInput in;
    in.layout = opt_.layout;
    in.packageCode = v.visitPackageCode;
    in.exmseq = v.key.EXMSEQ;
    // toInt() gives 0 for text that is not a plain number, so such a visit is treated as age 0
    // when pages and bands are chosen.
    in.age = v.ageText.trimmed().toInt();
    in.printKind = opt_.printKind;
    in.examYear = v.examYear.toInt();
    // The old table replaces the personal table, the notice pages and the added items. In the
    // Older layout 2008 uses it and 2009 does not; a blank year reads as 0 and uses it too.
    const bool oldTable = opt_.layout == Layout::Older && in.examYear < 2009;
    if (oldTable) {
        fillResultTable(f, v);
    } else {
        if (HasSpecialKind(v.visitPackageCode)) {
            fillPersonalTable(f, v);
            out.personalTable = true;
        }
        if (NoticePagesApply(v.key.EXMKND, v.visitPackageCode)) {
            out.noticePages = true;
            if (v.key.EXMSEQ == u"1") {
                if (blocks_) {
                    blocks_->firstRoundNotice(f, v, opt_, run_);
                    // The appraisal belongs to kinds 02, 03 and 07. A first-round visit without
                    // any of them gets the notice alone.
                    if (HasAnyKind(v.visitPackageCode, {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("07")}))
                        blocks_->appraisal(f, v, opt_, run_);
                }
            } else {
                // The header comes first because it empties the boxes that secondRoundBlocks()
                // then works on.
                fillSecondRoundHeader(f, v);
                if (blocks_)
                    blocks_->secondRoundBlocks(f, v, opt_, run_);
            }
        }
        if (opt_.layout == Layout::Current && opt_.printKind == 1)
            out.addedItems = fillAddedItems(f, v);
    }
    in.personalTable = out.personalTable;
    in.noticePages = out.noticePages;
    in.addedItems = out.addedItems;
    out.pages = ChoosePages(in);
    // The bands of the combined page depend on package and age, so they are set only once that
    // page is known to be printed. The two memo labels are touched only when the general band is
    // on.
    if (opt_.printKind == 1 && out.pages.contains(QStringLiteral("QuickRep2"))) {
        const CombinedBands b = ChooseCombinedBands(v.visitPackageCode, in.age);
        f.setEnabled(QStringLiteral("QRStringsBand9"), b.general);
        f.setEnabled(QStringLiteral("QRStringsBand10"), b.forty);
        f.setEnabled(QStringLiteral("QRStringsBand11"), b.sixtySix);
        if (b.general) {
            f.setEnabled(QStringLiteral("ql_memt201"), b.memo);
            f.setEnabled(QStringLiteral("ql_memt202"), b.memo);
        }
    }
    return out;
}

// Builds the second-round notice alone, in the Current form whatever layout the options name,
// without a result list or page choice. The header still picks its page by kind, so v needs 07 in
// its package for the life page. The caller owns the form.
std::unique_ptr<report::Form> ResultReportPrint::lifeSecondRound(const VisitValues& v) const
{
    std::unique_ptr<report::Form> f = MakeResultReportForm(Layout::Current);
    fillSecondRoundHeader(*f, v);
    if (blocks_)
        blocks_->secondRoundBlocks(*f, v, opt_, run_);
    return f;
}

// Handles the rows in grid order and ends each marked row either stamped or listed in unstamped
// with a reason. After an error nothing more is sent: with five marked rows and a failure at the
// second, rows three to five are listed as stopped.
RunResult ResultReportPrint::print(const QList<QStringList>& rows)
{
    const report::PrintRun printRun;  // part of the screen's run where it has one
    RunResult result;
    QSet<QString> problems;
    const int total = int(rows.size());
    for (int i = 0; i < total; ++i) {
        const QStringList& cells = rows[i];
        if (cells.value(ColMark).isEmpty())
            continue;
        ++result.marked;
        // Read even after an error, because the unstamped entry needs the patient's number and
        // name. Grid rows count from 1 in the messages, hence i + 1.
        const VisitValues v = readVisit(cells, i + 1);
        if (!result.error.isEmpty()) {
            result.unstamped << UnstampedRow{.gridRow = v.gridRow,
                                             .PATNUM = v.key.PATNUM,
                                             .name = v.patientName,
                                             .reason = QStringLiteral("인쇄 중단")};
            continue;
        }
        VisitPages pages = fill(v);
        QList<report::OutputResult> sent;
        // A visit with no page to print is listed but is not an error, so the run goes on with the
        // next row.
        if (pages.pages.isEmpty()) {
            result.unstamped << UnstampedRow{.gridRow = v.gridRow,
                                             .PATNUM = v.key.PATNUM,
                                             .name = v.patientName,
                                             .reason = QStringLiteral("인쇄할 면 없음")};
        } else {
            // These pointers lead into pages.form, which must therefore stay alive while the
            // document is laid out.
            QList<report::Report*> reports;
            for (const QString& name : pages.pages)
                reports << &pages.form->report(name);
            const report::Document doc = report::layout(reports);
            QStringList seen;
            sent << send_(doc, v);
            // Only the fields named here are set. firstPrintOnly and organs keep the defaults of
            // StampTarget.
            StampIfPrinted(sent.first(),
                           {.gridRow = v.gridRow, .key = v.key, .name = v.patientName, .noticeDate = v.noticeDate},
                           result, seen);
            for (const QString& p : seen)
                problems.insert(p);
        }
        // Reached for every visit that was filled, printed or not; sent is empty when the visit
        // had no pages. Rows listed after an error do not report progress.
        if (progress_)
            progress_(report::statusLine(QString::number(total) + QStringLiteral(" ==> ") + QString::number(v.gridRow) +
                                             QStringLiteral(" : ") + v.key.PATNUM + u' ' + v.patientName,
                                         sent));
    }
    // The set merges problems that several visits share, but its order is not defined, so the list
    // is sorted to give a steady message.
    result.problems = QStringList(problems.begin(), problems.end());
    result.problems.sort();
    return result;
}

// Records the notice date only if the output reached the printer. Each call either raises stamped
// by one or adds one unstamped entry, never both. Layout problems are collected in either case,
// each text once.
void StampIfPrinted(const report::OutputResult& out, const StampTarget& v, RunResult& result, QStringList& problems)
{
    for (const report::Problem& p : out.problems)
        if (!problems.contains(p.text()))
            problems << p.text();
    QString reason;
    if (out.reachedPrinter()) {
        const QString date = ReplaceChar(v.noticeDate, QStringLiteral("-"), QString());
        // One transaction covers the visit and all its organ records, so the commit comes only
        // after the last update.
        db::TransactionScope tx;
        RIMRESVMT visit;
        // firstPrintOnly is tested first, so other callers do not read the visit. With it set, a
        // visit that already has a print date keeps that date, while the organ records below are
        // still updated. A visit not found counts as not yet printed.
        const bool printedBefore =
            v.firstPrintOnly && visit.SelectByKey(v.key) > 0 &&
            !visit.PRNDAT.text().trimmed().isEmpty();
        if (!printedBefore)
            visit.UpdatePrinted(v.key, date);
        for (const StampTarget::Organ organ : v.organs) {
            switch (organ) {
            case StampTarget::Organ::Stomach:
                RIMCANGMT().UpdateDates(v.day(), date, {});
                break;
            case StampTarget::Organ::Breast:
                RIMCANMAT().UpdateDates(v.day(), date, {});
                break;
            case StampTarget::Organ::Colon:
                RIMCANCCT().UpdateDates(v.day(), date, {});
                break;
            case StampTarget::Organ::Liver:
                RIMCANHMT().UpdateDates(v.day(), date, {});
                break;
            case StampTarget::Organ::Cervix:
                RIMCANUMT().UpdateDates(v.day(), date, {});
                break;
            }
        }
        tx.commit();
        ++result.stamped;
        return;
    }
    // A preview or a saved PDF leaves the visit unstamped without setting error, so print() goes
    // on to the next row.
    if (out.outcome == report::Outcome::PreviewedOnly) {
        reason = out.pdfFile.isEmpty() ? QStringLiteral("미리보기만 함") : QStringLiteral("PDF로 저장만 함");
    } else {
        reason = out.outcome == report::Outcome::Cancelled ? QStringLiteral("인쇄 취소") : QStringLiteral("인쇄 실패");
        // print() stops on a non-empty error, so the reason fills in when the output gave no text
        // of its own.
        result.error = out.error.isEmpty() ? reason : out.error;
    }
    result.unstamped << UnstampedRow{.gridRow = v.gridRow, .PATNUM = v.key.PATNUM, .name = v.name, .reason = reason};
}

// Joins up to three parts with a blank line between them: the error, the list of unstamped rows
// and the layout problems. Parts with nothing to say are left out, so a run without any of them
// gives an empty string. An unstamped row reads like "3 : 1001 name (인쇄 실패)".
QString RunMessage(const RunResult& r)
{
    QStringList parts;
    if (!r.error.isEmpty())
        parts << r.error;
    if (!r.unstamped.isEmpty()) {
        QStringList lines{QStringLiteral("다음 자료는 인쇄되지 않아 통보일자를 기록하지 않았습니다.")};
        for (const UnstampedRow& u : r.unstamped)
            lines << QString::number(u.gridRow) + QStringLiteral(" : ") + u.PATNUM + u' ' + u.name + QStringLiteral(" (") +
                         u.reason + u')';
        parts << lines.join(u'\n');
    }
    if (!r.problems.isEmpty())
        parts << r.problems.join(u'\n');
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace resultreport
