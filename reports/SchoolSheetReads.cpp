/*
 * Loads the visit lists, results and judgements behind the civil-servant, dormitory and student
 * screens, and writes back decisions and dormitory results. Each list function returns rows of
 * text cells addressed by a column enum, and the matching VisitOf function rebuilds the visit key
 * from the raw key cells of such a row. The load, read and save functions then take that key.
 * LoadDormResults has to run before SaveDormResults, which compares the edits with what was
 * loaded. Apart from constant tables the functions keep no state between calls, so a reload reads
 * the records again.
 */
#include "reports/SchoolSheetReads.h"

#include "app/common/Utilities.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/ResultReportRules.h"
#include "app/kit/Codes.h"
#include "records/clinical/RIMJOBSMT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMOCODST.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/FirstRounds.h"
#include "reports/SchoolSheetRules.h"
#include <tuple>

namespace schoolsheet {

namespace {

// Results of type "T" are fetched by a separate text read for the visit and item code; others come
// from RESLT1 of the row already loaded. Only the second branch trims here, so a caller that needs
// trimmed text must do it itself.
QString schoolItemValue(const RIMEXAMMT& items, int i, const VisitDay& day)
{
    if (items.RSLTYP[i] == u"T")
        return ReadTextIMEXAMMT(day, {}, items.EXMCOD[i], QStringLiteral("TXT2"));
    return items.RESLT1[i].trimmed();
}

// The order is a contract with the dormitory functions, which use fixed indexes: 4 antigen, 5
// antibody, 6 status, 7 chest. The number of codes must also match kDormResults, or DormEditTexts
// stops deriving the status.
const QStringList& dormCodes()
{
    static const QStringList codes = {"L13B1010", "L0FB2570", "L0GB2580", "C4600",
                                      "C4802",    "C4812",    "OY104",    "G2101"};
    return codes;
}

}  // namespace

QList<QStringList> ListCivilVisits(const CivilFilter& f)
{
    // A search for one examinee reaches 365 days further back: a start of 2024-03-01 becomes
    // 2023-03-02. The decisions below use the same widened period, so older visits find theirs
    // too.
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    const QString fromText = from.toString(QStringLiteral("yyyyMMdd")), toText = f.to.toString(QStringLiteral("yyyyMMdd"));
    RIMRESVMT r;
    const int n = r.ListForResultReport(fromText, toText, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD,
                                        f.PATNUM, {}, f.sortKey, f.direction);
    QList<QStringList> rows;
    // Zero rows and a negative result both end here with an empty list, before the decisions are
    // read.
    if (n <= 0)
        return rows;
    // One read for the whole period, joined to the visits in memory by key, instead of a query for
    // each row. If a key occurred twice, the later decision would replace the earlier.
    QHash<VisitKey, QPair<QString, QString>> decisions;  // RSLTYP, HEPTYP
    RIMJOBSMT d;
    const int m = d.ListByExamDates(fromText, toText);
    for (int i = 0; i < m; ++i)
        decisions.insert(VisitKey::at(d, i), {d.RSLTYP[i], d.HEPTYP[i]});
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The list is created at full width with empty cells, so columns not assigned below stay
        // empty and every enum index is valid.
        QStringList c(CivilColumns);
        c[CivilNumber] = QString::number(i + 1);
        c[CivilExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[CivilPatnum] = r.PATNUM[i];
        c[CivilName] = r.PATNME[i];
        std::tie(c[CivilSex], c[CivilAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[CivilAgreed] = r.AGRTYP[i] == u"Y" ? QStringLiteral("○") : QString();
        // A visit without a stored decision keeps both cells empty.
        if (const auto it = decisions.constFind(VisitKey::at(r, i)); it != decisions.constEnd()) {
            c[CivilDecision] = DecisionText(it->first);
            c[CivilVaccination] = VaccinationText(it->second);
        }
        c[CivilPackageName] = r.PKGNME[i];
        c[CivilDepartment] = r.DEPTNM[i];
        c[CivilWorkplace] = r.CUSTNM[i];
        // The key cells hold the raw column values, unlike the dashed date shown in CivilExamDate,
        // because CivilVisitOf feeds them back into lookups.
        c[CivilExmdat] = r.EXMDAT[i];
        c[CivilExmsbk] = r.EXMSBK[i];
        c[CivilExmtyp] = r.EXMTYP[i];
        c[CivilExmknd] = r.EXMKND[i];
        c[CivilExmseq] = r.EXMSEQ[i];
        c[CivilOrddat] = r.ORDDAT[i];
        c[CivilDoctor] = r.JUGDOT[i];
        c[CivilResidentNo] = r.RESNO[i];
        rows << c;
    }
    return rows;
}

VisitDay CivilVisitOf(const QStringList& row)
{
    // The values are positional and must follow the field order of VisitDay. Using value() gives
    // an empty string for a missing cell, so a short row yields an incomplete key rather than an
    // out-of-range access.
    return {row.value(CivilPatnum), row.value(CivilExmdat), row.value(CivilExmsbk), row.value(CivilExmtyp),
            row.value(CivilExmknd), row.value(CivilExmseq), row.value(CivilOrddat)};
}

const QList<CivilEdit>& CivilEdits()
{
    // An edit with two codes shows whichever of them has a value; if both have one, the later in
    // the result list wins.
    static const QList<CivilEdit> edits = {
        {"ed_height", {"HA001"}},          {"ed_weight", {"HA002"}},  {"ed_cheval", {"OY113"}},
        {"ed_bolvl1", {"HB001"}},          {"ed_bolvl2", {"HB002"}},  {"ed_eyevl1", {"HC001", "HC003"}},
        {"ed_eyevl2", {"HC002", "HC004"}}, {"ed_earvl1", {"OHA04"}},  {"ed_earvl2", {"OHA54"}},
        {"ed_colval", {"OY103"}},          {"ed_valu01", {"OY016"}},  {"ed_valu02", {"OY012"}},
        {"ed_valu03", {"OY205"}},          {"ed_valu04", {"OY013"}},  {"ed_valu05", {"OY008"}},
        {"ed_valu06", {"OY014"}},          {"ed_valu07", {"OY009"}},  {"ed_valu08", {"OY017"}},
        {"ed_valu09", {"OY010"}},          {"ed_valu10", {"OY015"}},  {"ed_valu11", {"OY011"}},
        {"ed_valu12", {"C4600"}},          {"ed_valu13", {"G2101"}},
    };
    return edits;
}

CivilVisit LoadCivilVisit(const VisitDay& day)
{
    // Reverses the table to look up the edit by item code, so each result needs one hash lookup.
    QHash<QString, QString> editOf;
    for (const CivilEdit& e : CivilEdits())
        for (const QString& code : e.codes)
            editOf.insert(code, QString::fromLatin1(e.edit));

    CivilVisit v;
    RIMEXAMMT items;
    const int n = items.ListResults(day, QStringLiteral("A"), {}, {});
    QString antigen, antibody;
    for (int i = 0; i < n; ++i) {
        const QString code = items.EXMCOD[i];
        const QString value = schoolItemValue(items, i, day);
        // A blank result is skipped before anything is set, so it can neither erase a value from
        // the edit's other code nor change the vision marker.
        if (value.isEmpty())
            continue;
        if (code == u"HC001" || code == u"HC002")
            v.eyeType = QStringLiteral("교정(No)");
        else if (code == u"HC003" || code == u"HC004")
            v.eyeType = QStringLiteral("교정(Yes)");
        if (const auto it = editOf.constFind(code); it != editOf.constEnd())
            v.edits[*it] = value;
        // These two codes have no edit in CivilEdits; their values are kept for the hepatitis
        // check after the loop.
        if (code == u"C4802")
            antigen = value;
        else if (code == u"C4812")
            antibody = value;
    }
    // With no results at all nothing is proposed. Otherwise code "3" preselects the vaccination,
    // and ed_valu14, which no item code fills, receives the derived text.
    if (n > 0) {
        const QString code = VaccinationCode(antigen, antibody);
        v.vaccinate = code == u"3";
        if (const QString text = HepatitisCheckText(code); !text.isEmpty())
            v.edits[QStringLiteral("ed_valu14")] = text;
    }
    RIMJOBSMT decision;
    // Read last on purpose: a stored decision replaces the vaccination proposed from the hepatitis
    // results. The result edits are left as they were filled.
    if (decision.SelectByKey(day) > 0) {
        v.stored = true;
        v.decision = DecisionIndex(decision.RSLTYP);
        v.vaccinate = decision.HEPTYP.text() == u"Y";
        v.remark = decision.REMARK;
        v.remak2 = decision.REMAK2;
    }
    return v;
}

void SaveCivilDecision(const VisitDay& day, int decision, bool vaccinate, const QString& remark,
                       const QString& remak2)
{
    IMJOBSMTRow row;
    day.into(row);
    row.ORDDAT = day.ORDDAT;
    row.RSLTYP = DecisionCode(decision);
    // LoadCivilVisit compares with "Y" when it reads this back, so the two must stay in step.
    row.HEPTYP = vaccinate ? QStringLiteral("Y") : QStringLiteral("N");
    row.REMARK = remark.trimmed();
    row.REMAK2 = remak2.trimmed();
    // The existence check and the write share one transaction scope. A lookup result of -1 selects
    // the insert, and any other value selects the update.
    db::TransactionScope tx;
    if (RIMJOBSMT().SelectByKey(day) == -1)
        RIMJOBSMT().Insert(row);
    else
        RIMJOBSMT().Update(row);
    tx.commit();
}

void DeleteCivilDecision(const VisitKey& key) { RIMJOBSMT().Delete(key); }

QList<DormResult> LoadDormResults(const VisitDay& day)
{
    QList<DormResult> out;
    // One entry for each code is created first, so positions stay fixed and items the visit lacks
    // remain with present false.
    for (const QString& code : dormCodes())
        out.append(DormResult{.exmcod = code});
    RIMEXAMMT items;
    const int n = items.ListResultsForReport(day, QStringLiteral("A"), {});
    for (int i = 0; i < n; ++i) {
        const int at = int(dormCodes().indexOf(items.EXMCOD[i]));
        if (at < 0)
            continue;
        DormResult& r = out[at];
        r.present = true;
        // Remembers which kind of result this is, since SaveDormResults picks the text or the
        // plain update from it.
        r.text = items.RSLTYP[i] == u"T";
        // Text values arrive untrimmed. SaveDormResults compares with trimmed edits, so stray
        // blanks kept here would make an untouched result look changed.
        r.stored = schoolItemValue(items, i, day).trimmed();
    }
    return out;
}

QStringList DormEditTexts(const QList<DormResult>& loaded)
{
    QStringList texts;
    for (const DormResult& r : loaded)
        texts << r.stored;
    // Antigen 4, antibody 5, status 6.
    if (texts.size() == kDormResults && texts[6].isEmpty() && !texts[4].isEmpty() && !texts[5].isEmpty())
        texts[6] = HepatitisStatus(texts[4], texts[5]);
    return texts;
}

int SaveDormResults(const VisitDay& day, const QList<DormResult>& loaded, const QStringList& edits)
{
    int written = 0;
    db::TransactionScope tx;
    // Stops at the shorter list, so a missing edit leaves its result untouched.
    for (int i = 0; i < loaded.size() && i < edits.size(); ++i) {
        const DormResult& r = loaded[i];
        const QString value = edits[i].trimmed();
        // An emptied edit differs from a stored value and is therefore written as blank. An item
        // the visit lacks is skipped even if text was typed for it.
        if (!r.present || value == r.stored)
            continue;
        if (r.text)
            RIMEXAMMT().UpdateTextResultByItem(day, r.exmcod, value);
        else
            RIMEXAMMT().UpdateResultByItem(day, r.exmcod, value);
        ++written;
    }
    tx.commit();
    return written;
}

QList<QStringList> ListDormVisits(const CivilFilter& f)
{
    // The same 365-day extension for a single examinee as in ListCivilVisits.
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    RIMRESVMT r;
    const int n = r.ListForReport(from.toString(QStringLiteral("yyyyMMdd")), f.to.toString(QStringLiteral("yyyyMMdd")),
                                  f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, QStringLiteral("D"), f.CUSTCD, f.PATNUM, {},
                                  f.sortKey, f.direction);
    QList<QStringList> rows;
    if (n <= 0)
        return rows;
    const QHash<QString, QString> statusNames = kit::CodeNames(QStringLiteral("STU"));
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        QStringList c(DormColumns);
        c[DormNumber] = QString::number(i + 1);
        c[DormExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[DormPatnum] = r.PATNUM[i];
        c[DormName] = r.PATNME[i];
        std::tie(c[DormSex], c[DormAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[DormStatus] = statusNames.value(r.STATUS[i]);
        c[DormPackageName] = r.PKGNME[i];
        c[DormDepartment] = r.DEPTNM[i];
        c[DormYear] = r.CLASS2[i];
        c[DormSchool] = r.CUSTNM[i];
        c[DormJudgeDate] = resultreport::DashedDate(r.JUGDAT[i].trimmed());
        c[DormPrintDate] = resultreport::DashedDate(r.PRNDAT[i].trimmed());
        c[DormExmdat] = r.EXMDAT[i];
        c[DormExmsbk] = r.EXMSBK[i];
        c[DormExmtyp] = r.EXMTYP[i];
        c[DormExmknd] = r.EXMKND[i];
        c[DormExmseq] = r.EXMSEQ[i];
        c[DormOrddat] = r.ORDDAT[i];
        c[DormResidentNo] = r.RESNO[i];
        // TELNO2 is preferred, and TELNO1 is used when the former is blank.
        c[DormPhone] = r.TELNO2[i].trimmed().isEmpty() ? r.TELNO1[i] : r.TELNO2[i];
        rows << c;
    }
    return rows;
}

VisitDay DormVisitOf(const QStringList& row)
{
    return {row.value(DormPatnum), row.value(DormExmdat), row.value(DormExmsbk), row.value(DormExmtyp),
            row.value(DormExmknd), row.value(DormExmseq), row.value(DormOrddat)};
}

DormSheetValues ReadDormSheet(const VisitDay& day)
{
    DormSheetValues v;
    // The seven labels must exist before the loop assigns them by index; items the visit lacks
    // then print as empty.
    for (int i = 0; i < 7; ++i)
        v.labels << QString();
    RIMEXAMMT items;
    const int n = items.ListResultsForReport(day, QStringLiteral("A"), {});
    QString antigen, antibody;
    for (int i = 0; i < n; ++i) {
        const QString code = items.EXMCOD[i];
        const int at = int(dormCodes().indexOf(code));
        if (at < 0)
            continue;
        const QString value = schoolItemValue(items, i, day);
        // The raw values are kept before SheetWord translates them, because HepatitisStatus below
        // works on the untranslated results.
        if (code == u"C4802")
            antigen = value;
        else if (code == u"C4812")
            antibody = value;
        // The last code goes to a list of its own, since labels has just the indexes 0 to 6.
        if (at == 7)
            v.chest << SheetWord(value);
        else
            v.labels[at] = SheetWord(value);
    }
    // Derives the status only when the visit brought none and both hepatitis values are there, the
    // same rule DormEditTexts applies to the edits.
    if (v.labels[6].isEmpty() && !antigen.isEmpty() && !antibody.isEmpty())
        v.labels[6] = HepatitisStatus(antigen, antibody);
    RIMJUDGMT judged;
    const int m = judged.ListByJudgeClass(day, {});
    QList<JudgementLine> lines;
    for (int i = 0; i < m; ++i)
        lines << JudgementLine{.pkgcod = judged.PKGCOD[i],
                               .jugtyp = judged.JUGTYP[i],
                               .jugnme = judged.JUGNME[i],
                               .jugtxt = judged.JUGTXT[i]};
    v.findings = DormitoryFindings(lines);
    return v;
}

QList<QStringList> ListStudentVisits(const CivilFilter& f)
{
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    const QString fromText = from.toString(QStringLiteral("yyyyMMdd")), toText = f.to.toString(QStringLiteral("yyyyMMdd"));
    RIMRESVMT r;
    const int n = r.ListForReport(fromText, toText, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, QStringLiteral("D"),
                                  f.CUSTCD, f.PATNUM, {}, f.sortKey, f.direction);
    QList<QStringList> rows;
    if (n <= 0)
        return rows;
    const QHash<QString, QString> statusNames = kit::CodeNames(QStringLiteral("STU"));
    const kit::VisitNames names = kit::VisitCodeNames();
    struct ClassRow {
        QString text, level;
    };
    // Class codes are loaded once and give each row both the class text and the school level.
    QHash<QString, ClassRow> classes;
    RIMOCODMT cla;
    const int m = cla.ListCodes(QStringLiteral("CLA"), {}, QStringLiteral("COD"));
    for (int i = 0; i < m; ++i)
        classes.insert(cla.DTLCOD[i], {cla.DTLTXT[i], cla.DTLTYP[i]});
    // Built once from the loaded visits and the same period and filters, so the loop can find a
    // second visit's first round without a query of its own.
    const FirstRounds firsts =
        FirstRounds::read(r, n, fromText, toText, f.EXMSBK, f.EXMTYP, f.EXMKND, f.CUSTCD, f.PATNUM);
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        QStringList c(StudentColumns);
        c[StudentNumber] = QString::number(i + 1);
        c[StudentExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[StudentPatnum] = r.PATNUM[i];
        c[StudentName] = r.PATNME[i];
        std::tie(c[StudentSex], c[StudentAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[StudentStatus] = statusNames.value(r.STATUS[i]);
        c[StudentPackageName] = r.PKGNME[i];
        const auto cls = classes.constFind(r.CLASS1[i]);
        const bool hasClass = cls != classes.constEnd();
        // The iterator may be dereferenced only when the class code was found, so both uses test
        // hasClass first.
        c[StudentClass] = ClassText(hasClass, hasClass ? cls->text : QString(), r.CLASS2[i], r.CLASS3[i]);
        c[StudentSchool] = r.CUSTNM[i];
        c[StudentSbk] = names.sbk.value(r.EXMSBK[i]);
        c[StudentTyp] = names.typ.value(r.EXMTYP[i]);
        c[StudentKnd] = names.knd.value(r.EXMKND[i]);
        c[StudentSeq] = names.seq.value(r.EXMSEQ[i]);
        QString package = r.PKGCOD[i];
        // A second-round visit takes the package of its first round. If that round is not found
        // the package becomes empty, and PackageKindNames then returns an empty text too. Other
        // visits keep their own package and an empty first-round cell.
        if (r.EXMSEQ[i] == u"2") {
            const FirstRound* first = firsts.of(r, i);
            package = first ? first->package : QString();
            c[StudentFirstRound] = first ? first->date : QString();
        }
        c[StudentPackage] = package;
        c[StudentKinds] = resultreport::PackageKindNames(package, names.knd);
        c[StudentExmdat] = r.EXMDAT[i];
        c[StudentExmsbk] = r.EXMSBK[i];
        c[StudentExmtyp] = r.EXMTYP[i];
        c[StudentExmknd] = r.EXMKND[i];
        c[StudentExmseq] = r.EXMSEQ[i];
        c[StudentOrddat] = r.ORDDAT[i];
        c[StudentOrdseq] = r.ORDSEQ[i];
        c[StudentDoctor] = r.JUGDOT[i];
        // Kept trimmed but undashed, unlike the judgement date of the dormitory list.
        c[StudentJudgeDate] = r.JUGDAT[i].trimmed();
        c[StudentLevel] = hasClass ? cls->level : QString();
        rows << c;
    }
    return rows;
}

VisitDay StudentVisitOf(const QStringList& row)
{
    return {row.value(StudentPatnum), row.value(StudentExmdat), row.value(StudentExmsbk), row.value(StudentExmtyp),
            row.value(StudentExmknd), row.value(StudentExmseq), row.value(StudentOrddat)};
}

StudentHealthPage ReadStudentHealth(const VisitDay& day, const QString& sex, const QString& age)
{
    RIMEXAMMT items;
    const int n = items.ListResultsForReport(day, QStringLiteral("A"), {});
    QList<StudentItem> list;
    for (int i = 0; i < n; ++i)
        list << StudentItem{items.EXMCOD[i], items.RSLTYP[i],
                            items.RSLTYP[i] == u"T"
                                ? ReadTextIMEXAMMT(day, {}, items.EXMCOD[i], QStringLiteral("TXT2"))
                                : items.RESLT1[i].trimmed()};
    StudentHealthPage page;
    // The callback lets the label rules ask for a class once they have the body-mass value.
    // DTLNME[0] is read only after a positive count, otherwise the class is empty. It captures sex
    // and age by reference, so it must not outlive this call.
    page.labels = StudentHealthLabels(list, day.EXMKND, [&sex, &age](const QString& bmi) {
        RIMOCODST per;
        return per.LookupBmiClassByAge(QStringLiteral("PER"), sex, age, bmi) > 0 ? per.DTLNME[0] : QString();
    });
    RIMJUDGMT judged;
    const int m = judged.ListByJudgeClass(day, {});
    QList<JudgementLine> lines;
    for (int i = 0; i < m; ++i)
        lines << JudgementLine{.pkgcod = judged.PKGCOD[i],
                               .jugtyp = judged.JUGTYP[i],
                               .jugnme = judged.JUGNME[i],
                               .jugtxt = judged.JUGTXT[i]};
    const StudentMemos memos = StudentJudgementMemos(lines);
    page.opinion = memos.opinion;
    page.home = memos.home;
    return page;
}

StudentOralPage ReadStudentOral(const VisitDay& day, const QString& schoolLevel)
{
    QHash<QString, QString> answers;
    RIMPOLTOT row;
    const bool found = row.SelectByKey(day) > 0;
    if (found) {
        const IMPOLTOTRow answered = row.row();
        // Walks the row's member table, so the answers are keyed by column name and a column added
        // to that table is included without a change here.
        for (const auto& m : IMPOLTOTRow::members())
            answers.insert(QLatin1String(m.name), answered.*(m.member));
    }
    // Runs even without a stored row, with no answers, so the page still gets whatever labels
    // follow from the school level.
    const OralPage labels = OralPageLabels(answers, schoolLevel);
    StudentOralPage page;
    page.labels = labels.labels;
    page.otherTeeth = labels.otherTeeth;
    // The memos belong to the stored row, so they are not looked up when there is none.
    if (!found)
        return page;
    const auto add = [&day](QStringList& memo, const char* selector) {
        if (const QString text = ReadTextIMPOLTOT(day, QLatin1String(selector)); !text.isEmpty())
            memo << text;
    };
    // The call order is the print order of the memos: TXT2 before TXT1 and TXT4 before TXT3. Empty
    // texts are dropped by add.
    add(page.opinion, "TXT2");
    add(page.opinion, "TXT1");
    add(page.home, "TXT4");
    add(page.home, "TXT3");
    return page;
}

StudentAddress ReadStudentAddress(const QString& patnum)
{
    StudentAddress a;
    RIMPATBAT p;
    // An unknown examinee, or a failed lookup, yields an address with all fields empty.
    if (p.SelectByKey(patnum, {}) <= 0)
        return a;
    a.birth = BirthDate(p.BITDAT, p.RESNO);
    a.zip = p.ZIPCOD.text().trimmed();
    a.addrs1 = p.ADDRS1;
    a.addrs2 = p.ADDRS2;
    return a;
}

}  // namespace schoolsheet
