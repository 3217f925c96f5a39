/*
 * Fills and prints one result sheet for each marked grid row. The caller runs begin() before
 * print(), because begin() loads the notice offset, workplace and labour office data that the
 * per-visit steps read. For each marked row, print() turns the cells and database records into a
 * SheetVisit, builds a new form, fills it, lays out the one page that fits the round and hands it
 * to send_. Form labels double as working state: several steps read back what an earlier item
 * wrote, so a form must not be reused between visits. Items that don't fit the memo columns are
 * counted and returned with the run result.
 */
#include "reports/SealedSheetPrint.h"
#include "platform/core/Format.h"

#include "app/common/Utilities.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "reports/SealedSheetForms.h"
#include "reports/StampPicture.h"

namespace sealedsheet {

using namespace resultreport;
using report::Form;

namespace {

// Position decides the target label: index + 1 is the label number on both pages. OHA06 at index 2
// goes to ql_heavl3 on the first-round page and to ql_heavl23 on the second-round page, so
// reordering or inserting a code shifts results into the wrong boxes. kSealedRightEar follows the
// same rule.
const QStringList kSealedLeftEar = {"OHA02", "OHA04", "OHA06", "OHA08", "OHA10", "OHA12"};
const QStringList kSealedRightEar = {"OHA52", "OHA54", "OHA56", "OHA58", "OHA60", "OHA62"};
// First-round items with a non-text result that are dropped on purpose: they get no label and no
// memo row, and they do not count as left off. The second-round page does not consult this list,
// so OHA50 and OHA99 can still appear there.
const QStringList kSealedHiddenItems = {"OHB02",  "OHB04", "OHB06", "OHB08", "OHB09", "OHB091",
                                        "OHB12",  "OHA50", "OHB52", "OHB54", "OHB56", "OHB58",
                                        "OHB60",  "OHB62", "OHA99", "OB002"};
// Dropped from the first-round page only when workplaceCode_ is H0004; for other workplaces these
// items go into the ordinary item columns.
const QStringList kSealedH0004Items = {"L22B1091", "L23B1091", "L24B1091", "L25B1091",
                                       "L26B1091", "B0010d",   "L101090"};
// Slots of the second-round page: index + 1, padded to two digits, names the label, so OHA12 at
// index 10 goes to ql_heal11. The blank tenth entry holds the place of ql_heal10, which
// secondRoundBlock fills from OHB09 or OHB091 in a branch of its own. Removing it would move OHA12
// and the codes after it one box back.
const QStringList kSealedHearLeft = {"OHA02", "OHB02", "OHA04", "OHB04", "OHA06", "OHB06",
                                     "OHA08", "OHB08", "OHA10", "",      "OHA12", "OHB12", "OHA50"};
const QStringList kSealedHearRight = {"OHA52", "OHB52", "OHA54", "OHB54", "OHA56", "OHB56", "OHA58",
                                      "OHB58", "OHA60", "OHB60", "OHA62", "OHB62", "OHA99"};

// The first-round page's value labels by item code.
const QHash<QString, QString>& sealedValueLabels()
{
    // Two codes, HC007 and L0MC3711, share ql_blovl3; if a visit has both, the one later in the
    // result list stays. ql_height, ql_weight, ql_hepav1 and ql_hepav2 are also read back later as
    // input for the body mass and hepatitis texts, so renaming one of them here affects those
    // steps as well.
    static const QHash<QString, QString> m = {
        {"HA001", "ql_height"},   {"HA002", "ql_weight"},   {"CIRABD", "ql_wasval"},  {"HB001", "ql_pulvh1"},
        {"HB002", "ql_pulvl1"},   {"L0FB2570", "ql_gotval"}, {"L0GB2580", "ql_gptval"}, {"B2710", "ql_gtpval"},
        {"B003012", "ql_insvl1"}, {"B003018", "ql_insvl2"}, {"B003016", "ql_insvl3"}, {"B003017", "ql_insvl4"},
        {"L14B1020", "ql_blovl1"}, {"L13B1010", "ql_blovl2"}, {"HC007", "ql_blovl3"}, {"L0MC3711", "ql_blovl3"},
        {"L0KC2411", "ql_blovl4"}, {"C4802", "ql_hepav1"},  {"C4812", "ql_hepav2"}};
    return m;
}

// The first-round page's text labels by item code.
const QHash<QString, QString>& sealedTextLabels()
{
    // OY104 lands in ql_hepav3 only for the time being: the end of firstRoundBlock passes that
    // text to HepatitisVerdict and overwrites the label with the answer.
    static const QHash<QString, QString> m = {{"HSOO1", "ql_woknm1"}, {"OY051", "ql_qustx1"}, {"FHX01", "ql_qustx2"},
                                              {"OY212", "ql_qustx3"}, {"OY016", "ql_clitx1"}, {"OY014", "ql_clitx2"},
                                              {"OY017", "ql_clitx3"}, {"OY205", "ql_clitx4"}, {"OY104", "ql_hepav3"}};
    return m;
}

QString sealedText(const Form& f, const QString& label)
{
    return f.label(label).text;
}

// Appends to what the label already holds, with the separator only between entries: "a" and then
// "b" with ", " gives "a, b".
void sealedJoin(const Form& f, const QString& label, const QString& text, const QString& separator)
{
    const QString now = sealedText(f, label);
    f.setText(label, now.isEmpty() ? text : now + separator + text);
}

// One item into the memo pair its count chooses; false when it was left off.
bool sealedList(const Form& f, int& count, const ColumnLimits& limits, const char* const memos[4],
                const QString& name, const QString& result)
{
    // The count goes up even when the item is refused, so it stands for items offered, not items
    // printed. A negative pair means that both columns are full.
    const int pair = MemoPair(count++, limits);
    if (pair < 0)
        return false;
    // Name and result each add one line to neighbouring memos, which keeps them on the same row.
    // Pair 0 uses memos[0] and memos[1], pair 1 uses memos[2] and memos[3]. A result with a line
    // break would push later results out of step with their names, which is why callers flatten
    // texts with OneLine first.
    f.addLine(QLatin1String(memos[pair * 2]), name);
    f.addLine(QLatin1String(memos[pair * 2 + 1]), result);
    return true;
}

// Each array runs name, result, name, result, for the first and then the second column pair;
// sealedList computes its indexes from that order.
const char* const kSealedFirstMemos[4] = {"qm_exmtx1", "qm_reslt1", "qm_exmtx2", "qm_reslt2"};
const char* const kSealedReexamMemos[4] = {"qm_exmn211", "qm_rslt211", "qm_exmn212", "qm_rslt212"};
const char* const kSealedOwnMemos[4] = {"qm_exmn221", "qm_rslt221", "qm_exmn222", "qm_rslt222"};

}  // namespace

// Sets the default way out for a finished document. The lambda reads opt_ through this at each
// call, so it stays tied to this very object: a copy of send_ held elsewhere would still use these
// options and must not outlive them.
SealedSheetPrint::SealedSheetPrint(SheetOptions options) : opt_(std::move(options))
{
    send_ = [this](const report::Document& doc, const SheetVisit& v) {
        report::Output out;
        out.preview = opt_.preview;
        out.jobName = v.key.PATNUM + u' ' + v.patientName;
        out.paper = opt_.copy == Copy::Kept ? QStringLiteral("보관용 결과지") : QStringLiteral("봉합용 결과지");
        // Messages are off for the single sheet, as print() gathers the outcome of the whole run
        // and SheetRunMessage words it once at the end.
        out.showMessages = false;
        return out.run(doc);
    };
}

// Returns the text to show the user, or an empty string when the day offset can be parsed. begin()
// parses the same field again without testing ok, so this check belongs before it.
QString SealedSheetPrint::check() const
{
    if (!ParseDayOffset(opt_.noticeDayOffset).ok)
        return QStringLiteral("통보일자 가산일수는 숫자로 입력하십시오.");
    return {};
}

// Loads what is the same for all visits of a run. Every field is reset or reassigned first, so
// nothing from an earlier run with another workplace stays behind.
void SealedSheetPrint::begin()
{
    offset_ = ParseDayOffset(opt_.noticeDayOffset);
    workplaceCode_ = opt_.workplaceCode.trimmed();
    workplaceName_.clear();
    // Only the kept copy may print another workplace, and only when a name was entered: an
    // override code without a name is ignored. The override code also replaces the one used for
    // the customer lookup below and for the H0004 rule in firstRoundBlock.
    if (opt_.copy == Copy::Kept && !opt_.overrideName.trimmed().isEmpty()) {
        workplaceCode_ = opt_.overrideCode.trimmed();
        workplaceName_ = opt_.overrideName.trimmed();
    }
    ceo_ = contact_ = zip_ = addr1_ = addr2_ = {};
    RIMCUSTMT c;
    // Without a workplace code, or when no customer record is found, the head, contact and address
    // fields stay empty and the sheet still prints.
    if (!workplaceCode_.isEmpty() && c.SelectByKey(workplaceCode_, QStringLiteral("1")) > 0) {
        ceo_ = c.CEONME.text();
        contact_ = c.CONTA1.text();
        zip_ = c.ZIPCOD.text().isEmpty() ? QString() : fmt::PostalCode(c.ZIPCOD.text());
        addr1_ = c.ADDRS1.text();
        addr2_ = c.ADDRS2.text();
    }
    RIMOCODMT office;
    labourOffice_ = office.SelectByKey(QStringLiteral("IOF"), QStringLiteral("I01")) > 0 ? office.DTLNME.text() : QString();
}

// Gathers everything about one visit before a form exists. Cells are read with value(), which
// yields an empty string for a column the row doesn't have instead of failing.
SheetVisit SealedSheetPrint::readVisit(const QStringList& cells, int gridRow) const
{
    SheetVisit v;
    v.gridRow = gridRow;
    v.key.PATNUM = cells.value(ColPatnum);
    v.key.EXMDAT = cells.value(ColExmdat);
    v.key.EXMSBK = cells.value(ColExmsbk);
    v.key.EXMTYP = cells.value(ColExmtyp);
    v.key.EXMKND = cells.value(ColExmknd);
    v.key.EXMSEQ = cells.value(ColExmseq);
    v.ORDDAT = cells.value(ColOrddat);
    v.examDateText = cells.value(ColExamDate);
    v.patientName = cells.value(ColName);
    v.ageText = cells.value(ColAge);
    v.sexWord = cells.value(ColSex) == u"M" ? QStringLiteral("남자") : QStringLiteral("여자");
    // An empty workplaceName_ means no override is active, so each row keeps the workplace from
    // its own cell.
    v.workplaceName = workplaceName_.isEmpty() ? cells.value(ColWorkplace) : workplaceName_;
    v.kindNames = cells.value(ColKindNames);
    v.judgeDate = SheetDate(cells.value(ColJudgeDate));
    v.examYear = cells.value(ColExamYear);
    v.ownPackage = cells.value(ColPkgcod);
    v.noticeDate = NoticeDate(cells.value(ColJudgeDate), offset_, opt_.noticeDate);
    // Only a second-round visit looks up its first round. The date found is printed in the header
    // and, with its dashes removed, becomes the key by which secondRoundBlock finds the
    // first-round findings. For other rounds firstRoundDate stays empty.
    if (v.key.EXMSEQ == u"2") {
        RIMRESVMT first;
        if (first.LatestExamDate({.PATNUM = v.key.PATNUM,
                                  .EXMDAT = v.key.EXMDAT,
                                  .EXMSBK = v.key.EXMSBK,
                                  .EXMTYP = v.key.EXMTYP,
                                  .EXMKND = v.key.EXMKND,
                                  .EXMSEQ = QStringLiteral("1")}) > 0)
            v.firstRoundDate = SheetDate(first.ORDDAT.text());
    }
    RIMPATBAT p;
    if (p.SelectByKey(v.key.PATNUM, {}) > 0) {
        v.residentNoMasked = ResidentNoMasked(p.RESNO.text());
        v.patientAddress = PatientAddress(p.ZIPCOD.text(), p.ADDRS1.text(), p.ADDRS2.text());
        v.hireDate = SheetDate(p.IPSADT.text());
        v.patientDept = p.DEPTNM.text();
        v.phone1 = p.TELNO1.text();
        v.phone2 = p.TELNO2.text();
    }
    // Package names are read only for the special kinds. Spaces inside a name are removed before
    // joining, so "A B" and "C" become "A B" without its gap, plus, C: "AB+C".
    if (IsSpecialKindCode(v.key.EXMKND)) {
        RIMRESVPT packages;
        const int n = packages.ListPackages(v.key, {});
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << ReplaceChar(packages.PKGNME[i], QStringLiteral(" "), QString());
        v.packageNames = names.join(u'+');
    }
    return v;
}

// Fills the labels of both pages whatever the round; only the page named by fill() is laid out
// later, so the other page's values do no harm.
void SealedSheetPrint::fillHeader(Form& f, const SheetVisit& v) const
{
    const bool sealed = opt_.copy == Copy::Sealed;
    const QList<QPair<const char*, QString>> first = {
        {"ql_title1", v.kindNames},       {"ql_noxnme", v.packageNames},   {"ql_patnum", v.key.PATNUM},
        {"ql_patnme", v.patientName},     {"ql_resno", v.residentNoMasked}, {"ql_agetyp", v.ageText},
        {"ql_sextyp", v.sexWord},         {"ql_addres", v.patientAddress}, {"ql_telno1", v.phone1},
        {"ql_telno2", v.phone2},          {"ql_ipsadt", v.hireDate},       {"ql_custnm", v.workplaceName},
        {"ql_deptnm", v.patientDept},     {"ql_indoff", labourOffice_},    {"ql_orddat", v.examDateText},
        {"ql_jugdat", v.judgeDate},       {"ql_curdat", v.noticeDate},     {"ql_ceonme", ceo_},
        {"ql_mannme", contact_},          {"ql_patnm3", v.patientName},    {"ql_resno21", v.residentNoMasked},
        {"ql_agetp21", v.ageText},        {"ql_sextp21", v.sexWord},       {"ql_patno21", v.key.PATNUM},
        {"ql_patnm21", v.patientName},    {"ql_addre21", v.patientAddress}, {"ql_cstnm21", v.workplaceName},
        {"ql_dptnm21", v.patientDept},    {"ql_orddt21", v.firstRoundDate}, {"ql_orddt22", v.examDateText},
        {"ql_jugdt21", v.judgeDate},      {"ql_curdt21", v.noticeDate},    {"ql_patnm22", v.patientName},
        {"ql_ceonm21", sealed ? QString() : ceo_}, {"ql_mannm21", sealed ? QString() : contact_}};
    for (const auto& [name, value] : first)
        f.setText(QLatin1String(name), value);
    // The sealed copy gets the address blocks and stops here. The doctor's line, the stamp and the
    // kind masks further down belong to the kept copy alone.
    if (sealed) {
        const QList<QPair<const char*, QString>> envelope = {
            {"ql_addrs1", addr1_}, {"ql_addrs2", addr2_}, {"ql_zipcod", zip_}, {"ql_cstnm2", v.workplaceName},
            {"ql_dptnm2", v.patientDept}, {"ql_patnm2", v.patientName}, {"ql_addr21", addr1_}, {"ql_addr22", addr2_},
            {"ql_zipcd2", zip_}, {"ql_cstnm3", v.workplaceName}, {"ql_dptnm3", v.patientDept},
            {"ql_patnm4", v.patientName}};
        for (const auto& [name, value] : envelope)
            f.setText(QLatin1String(name), value);
        return;
    }
    const QString doctorLine = opt_.doctorText + u' ' + opt_.doctorName;
    f.setText(QStringLiteral("ql_doctor"), doctorLine);
    f.setText(QStringLiteral("ql_docto2"), doctorLine);
    for (const char* image : {"QRImage1", "QRImage2"}) {
        // Cleared before the path is tested, so that no picture from the form itself remains when
        // the doctor has no stamp path.
        f.image(QLatin1String(image)).clearPicture();
        // A stamp file that is missing is reported by the layout; the sheet prints without it.
        const QString file = stamppicture::PathOf(opt_.doctorCode);
        if (!file.isEmpty())
            f.setPicture(QLatin1String(image), file);
    }
    if (v.key.EXMSEQ != u"1") {
        const KindMasks m = MasksFor(v.ownPackage);
        f.setEnabled(QStringLiteral("ql_exmkn1"), m.kind1);
        f.setEnabled(QStringLiteral("ql_exmkn2"), m.kind2);
        f.setEnabled(QStringLiteral("ql_exmkn9"), m.kind9);
    }
}

// Sends each result of the visit to a label, a text memo or the item columns, the first matching
// branch deciding. Returns how many items found no row in the columns, and 0 when the visit has no
// results.
int SealedSheetPrint::firstRoundBlock(Form& f, const SheetVisit& v) const
{
    RIMEXAMMT items;
    const int n = items.ListResultsForReport(v.day(), QStringLiteral("A"), {});
    if (n <= 0)
        return 0;
    const bool kept = opt_.copy == Copy::Kept;
    int count = 0, leftOff = 0;
    auto list = [&](const QString& name, const QString& result) {
        if (!sealedList(f, count, kFirstRoundColumns, kSealedFirstMemos, name, result))
            ++leftOff;
    };
    for (int i = 0; i < n; ++i) {
        const QString code = items.EXMCOD[i], name = items.EXMNME[i];
        if (items.RSLTYP[i] == u"T") {
            const QString full = ReadTextIMEXAMMT(v.day(), {}, code, QStringLiteral("TXT2"));
            // Labels and the item columns are one row each; only the two text memos take lines.
            const QString text = OneLine(full);
            // The sealed copy joins both texts in ql_sympnm. The kept copy shows one: OY211
            // overwrites, while OY001 writes only into an empty label, so a non-empty OY211 text
            // wins whichever comes first.
            if (code == u"OY001" || code == u"OY211") {
                if (!kept)
                    sealedJoin(f, QStringLiteral("ql_sympnm"), text, QStringLiteral(", "));
                else if (code == u"OY211" || sealedText(f, QStringLiteral("ql_sympnm")).isEmpty())
                    f.setText(QStringLiteral("ql_sympnm"), text);
            } else if (sealedTextLabels().contains(code)) {
                f.setText(sealedTextLabels().value(code), text);
            } else if (code == u"G2101") {
                f.addLine(QStringLiteral("qm_chetxt"), full);
            } else if (code == u"E6541") {
                f.addLine(QStringLiteral("qm_ekgtxt"), full);
            } else if (kept && code == u"OY100") {
                // Reads the label back so that the order of the two items doesn't matter. If OY101
                // came first the label holds "(우)b", and OY100 with text a turns it into
                // "(좌)a/(우)b"; in the other order OY101 appends its part and the outcome is the
                // same.
                const QString now = sealedText(f, QStringLiteral("ql_eyetyp"));
                f.setText(QStringLiteral("ql_eyetyp"), QStringLiteral("(좌)") + text + (now.isEmpty() ? QString() : u'/' + now));
            } else if (kept && code == u"OY101") {
                const QString now = sealedText(f, QStringLiteral("ql_eyetyp"));
                f.setText(QStringLiteral("ql_eyetyp"), (now.isEmpty() ? QString() : now + u'/') + QStringLiteral("(우)") + text);
            } else if (kept && code == u"OY103") {
                // Replaces the whole label, including any left and right parts written so far.
                f.setText(QStringLiteral("ql_eyetyp"), text);
            } else if (kept) {
                // Remaining text items take a row in the item columns on the kept copy only. On
                // the sealed copy they are passed over and don't add to leftOff.
                list(name, text);
            }
            continue;
        }
        const QString raw = items.RESLT1[i];
        // B20212 keeps its raw value on the kept copy because it is printed inside brackets
        // further down: "+" becomes "(Rh+)". LooseResultWord could otherwise replace the sign with
        // a word.
        const QString result = kept && code == u"B20212" ? raw : LooseResultWord(raw);
        if (code == u"HA003") {
            // Works from the labels, so the height and weight items must come before HA003 in the
            // result list. If either label is still empty, ql_bmival is left alone.
            const QString h = sealedText(f, QStringLiteral("ql_height")), w = sealedText(f, QStringLiteral("ql_weight"));
            if (!h.isEmpty() && !w.isEmpty())
                f.setText(QStringLiteral("ql_bmival"), BodyMassClass(h, w));
        } else if (code == u"HC001" || code == u"HC003" || code == u"HC002" || code == u"HC004") {
            // Two codes compete for each label, and the first non-empty result is kept: HC001 or
            // HC003 for ql_eyevl1, HC002 or HC004 for ql_eyevr1.
            const QString label = code == u"HC001" || code == u"HC003" ? QStringLiteral("ql_eyevl1") : QStringLiteral("ql_eyevr1");
            if (sealedText(f, label).isEmpty())
                f.setText(label, result);
        } else if (sealedValueLabels().contains(code)) {
            f.setText(sealedValueLabels().value(code), result);
        } else if (const int l = kSealedLeftEar.indexOf(code); l >= 0) {
            f.setText(QStringLiteral("ql_heavl%1").arg(l + 1), result);
        } else if (const int r = kSealedRightEar.indexOf(code); r >= 0) {
            f.setText(QStringLiteral("ql_heavr%1").arg(r + 1), result);
        } else if (kSealedHiddenItems.contains(code)) {
        } else if (kSealedH0004Items.contains(code) && workplaceCode_ == u"H0004") {
        } else if (kept && code == u"B20101") {
            f.setText(QStringLiteral("ql_blotyp"), result);
        } else if (kept && code == u"B20212") {
            f.setText(QStringLiteral("ql_blotp2"), QStringLiteral("(Rh") + raw + u')');
        } else {
            list(name, result);
        }
    }
    // Has to come after the loop, since the verdict needs all three labels in their final state.
    // ql_hepav3 is both input and output here.
    f.setText(QStringLiteral("ql_hepav3"),
              HepatitisVerdict(sealedText(f, QStringLiteral("ql_hepav1")), sealedText(f, QStringLiteral("ql_hepav2")),
                               sealedText(f, QStringLiteral("ql_hepav3"))));
    return leftOff;
}

// Fills the second-round page in two passes: first the findings of class R from the first round
// with the items behind them, then the results of this visit itself. The return value adds up the
// items left off in both passes.
int SealedSheetPrint::secondRoundBlock(Form& f, const SheetVisit& v) const
{
    const bool kept = opt_.copy == Copy::Kept;
    // The sheet date carries dashes, but the record key takes the date without them: "2024-03-05"
    // becomes "20240305".
    const QString firstDate = ReplaceChar(v.firstRoundDate, QStringLiteral("-"), QString());
    const QString one = QStringLiteral("1");
    int count = 0, leftOff = 0;
    RIMJUDGMT findings;
    const int nf = findings.ListByJudgeClass({v.key.withRound(one), firstDate},
                                             QStringLiteral("R"));
    // The room for re-examined items depends on the copy, unlike kOwnItemColumns used for this
    // visit's own results. One count runs across all findings, as their items share the same
    // memos.
    const ColumnLimits reexam = ReexamColumns(opt_.copy);
    for (int i = 0; i < nf; ++i) {
        f.addLine(QStringLiteral("qm_jugt211"), findings.JUGNME[i] + QStringLiteral(" ==> ") + findings.JUGTXT[i]);
        RIMEXAMMT items;
        const int ni = items.ListJudgementItems({v.key.withRound(one), firstDate},
                                                findings.JUGCOD[i], QStringLiteral("EXM"));
        for (int k = 0; k < ni; ++k) {
            const QString code = items.EXMCOD[k];
            QString result = ExactResultWord(items.RESLT1[k]);
            // These are first-round hearing values, shown beside the new ones: they go to the
            // ql_heavl2 and ql_heavr2 labels, while this visit's values go to ql_heal and ql_hear
            // below.
            if (const int l = kSealedLeftEar.indexOf(code); l >= 0) {
                f.setText(QStringLiteral("ql_heavl2%1").arg(l + 1), result);
            } else if (const int r = kSealedRightEar.indexOf(code); r >= 0) {
                f.setText(QStringLiteral("ql_heavr2%1").arg(r + 1), result);
            } else {
                // For a text item the value in RESLT1 is discarded and the stored text, read under
                // the first-round key, takes its place.
                if (items.RSLTYP[k] == u"T")
                    result =
                        OneLine(ReadTextIMEXAMMT({v.key.withRound(one), firstDate}, {},
                                                 code, QStringLiteral("TXT2")));
                if (!sealedList(f, count, reexam, kSealedReexamMemos, items.EXMNME[k], result))
                    ++leftOff;
            }
        }
    }

    RIMEXAMMT own;
    const int n = own.ListResultsForReport(v.day(), QStringLiteral("A"), QStringLiteral("PRN"));
    // Restarts because this visit's results have their own memo pairs; leftOff carries on so the
    // total covers both lists.
    count = 0;
    const QString rsltx24 = QStringLiteral("ql_rsltx24");
    for (int i = 0; i < n; ++i) {
        const QString code = own.EXMCOD[i], name = own.EXMNME[i];
        if (own.RSLTYP[i] == u"T") {
            const QString text = OneLine(ReadTextIMEXAMMT(v.day(), {}, code, QStringLiteral("TXT2")));
            const QString now = sealedText(f, rsltx24);
            if (code == u"OHT01") {
                // Same left-before-right assembly as ql_eyetyp on the first-round page, with OHT01
                // and OHT02 as the two halves.
                f.setText(rsltx24, QStringLiteral("(좌)") + text + (now.isEmpty() ? QString() : u'/' + now));
            } else if (code == u"OHT02") {
                f.setText(rsltx24, (now.isEmpty() ? QString() : now + u'/') + QStringLiteral("(우)") + text);
            } else if (!kept && (code == u"OTS01" || code == u"OTS02")) {
                sealedJoin(f, QStringLiteral("ql_rsltx21"), text, QStringLiteral(", "));
            } else {
                // Other texts go straight to the second column pair, one line in each memo to keep
                // name and text level. On the kept copy this includes OTS01 and OTS02.
                f.addLine(QStringLiteral("qm_exmn222"), name);
                f.addLine(QStringLiteral("qm_rslt222"), text);
            }
            continue;
        }
        const QString result = LooseResultWord(own.RESLT1[i]);
        const int l = kSealedHearLeft.indexOf(code), r = kSealedHearRight.indexOf(code);
        // On the kept copy these two codes skip their label, number 13 on either side, and are
        // listed by name in the item columns instead.
        const bool keptListed = kept && (code == u"OHA50" || code == u"OHA99");
        if (l >= 0 && !keptListed) {
            f.setText(QStringLiteral("ql_heal%1").arg(l + 1, 2, 10, QLatin1Char('0')), result);
        } else if (code == u"OHB09" || code == u"OHB091") {
            f.setText(QStringLiteral("ql_heal10"), result);
        } else if (r >= 0 && !keptListed) {
            // The condition that follows does the work as well as the test: calling sealedList
            // places the item, and its body runs only when no row was left.
            f.setText(QStringLiteral("ql_hear%1").arg(r + 1, 2, 10, QLatin1Char('0')), result);
        } else if (!sealedList(f, count, kOwnItemColumns, kSealedOwnMemos, name, result)) {
            ++leftOff;
        }
    }
    return leftOff;
}

// Adds one line per main package to a name memo and a class memo. Both are written in each pass,
// even with an empty name, so the two columns stay level.
void SealedSheetPrint::hazardColumn(Form& f, const SheetVisit& v) const
{
    // Kind 02 has no hazard lines on either copy; kind 06 has them on the kept copy only.
    if (v.key.EXMKND == u"02" || (opt_.copy == Copy::Sealed && v.key.EXMKND == u"06"))
        return;
    const bool first = v.key.EXMSEQ == u"1";
    RIMRESVPT packages;
    const int n = packages.ListMainPackages(v.key);
    for (int i = 0; i < n; ++i) {
        const QString pkgcod = packages.PKGCOD[i];
        if (pkgcod.isEmpty())
            continue;
        RIMPAKGMT pkg;
        QString noxcod, noxnme;
        if (pkg.SelectByKey(v.examYear, v.key.EXMSEQ, pkgcod) > 0) {
            noxcod = pkg.NOXCOD.text();
            noxnme = pkg.NOXNME.text();
        }
        // A is the default and stays when the package has no hazard code or no class row is found
        // for it.
        QString cls = QStringLiteral("A");
        if (!noxcod.isEmpty()) {
            RIMJUDGNT rounds;
            if (rounds.ListRoundNoxClasses(v.day(), noxcod, QStringLiteral("1")) > 0) {
                cls = rounds.NOXTYP[0];
                // A class other than R, or any class on the first-round page, is shown directly.
                // On the second-round page R is an interim result, so the highest second-round
                // class for the same relation code is looked up to replace it; if there is none, R
                // itself is printed.
                if (first || cls != u"R") {
                    cls = HazardClassShown(cls);
                } else {
                    RIMJUDGMT second;
                    if (second.MaxJudgeClassByRelation(v.key.PATNUM, v.key.EXMKND, QStringLiteral("2"), v.ORDDAT,
                                                       rounds.RELCOD[0]) > 0)
                        cls = HazardClassShown(second.JUGTYP.text());
                }
            }
        }
        f.addLine(first ? QStringLiteral("qm_noxnme") : QStringLiteral("qm_noxnm21"), noxnme);
        f.addLine(first ? QStringLiteral("qm_noxtyp") : QStringLiteral("qm_noxtp21"), cls);
    }
}

// Writes the judgement lines and, where wanted, the work fitness line to the memos of the round's
// page.
void SealedSheetPrint::judgementTable(Form& f, const SheetVisit& v) const
{
    const bool first = v.key.EXMSEQ == u"1";
    RIMJUDGMT lines;
    const int n = lines.ListByJudgeClass(v.day(), {});
    // No judgement lines on a first round prints a fixed normal result of class A; on a later
    // round the table stays empty. Either way the work fitness line is skipped.
    if (n <= 0) {
        if (first) {
            f.addLine(QStringLiteral("qm_jugtyp"), QStringLiteral("A"));
            f.addLine(QStringLiteral("qm_jugnme"), QStringLiteral("정상"));
            f.addLine(QStringLiteral("qm_jugtxt"), QStringLiteral("건강건진결과 특이소견은 없습니다."));
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        f.addLine(first ? QStringLiteral("qm_jugtyp") : QStringLiteral("qm_jugtp21"), JudgementClassShown(lines.JUGTYP[i]));
        f.addLine(first ? QStringLiteral("qm_jugnme") : QStringLiteral("qm_jugnm21"), lines.JUGNME[i]);
        f.addLine(first ? QStringLiteral("qm_jugtxt") : QStringLiteral("qm_jugtx21"), lines.JUGTXT[i]);
    }
    // The option governs the fitness line for other rounds, but a second-round visit looks for it
    // regardless.
    if (!opt_.workFitness && v.key.EXMSEQ != u"2")
        return;
    RIMJUDGNT fitness;
    if (fitness.ListWorkFitness(v.key.PATNUM, v.key.EXMKND, v.key.EXMSEQ) <= 0)
        return;
    const QString line = fitness.NOXTYP[0] + QStringLiteral(" - ") + fitness.NOXNME[0];
    if (first)
        f.addLine(QStringLiteral("qm_woktyp"), line);
    else
        f.setText(QStringLiteral("ql_woktp21"), line);
}

// With no dental record the label is left untouched. If DentalCode gives nothing for QUE311, the
// free text QUE312 is printed; otherwise the code's name is looked up, and an unknown code leaves
// the label blank.
void SealedSheetPrint::dentalLine(Form& f, const SheetVisit& v) const
{
    RIMPOLTOT oral;
    if (oral.SelectByKey(v.day()) <= 0)
        return;
    const QString code = DentalCode(oral.QUE311.text());
    if (code.isEmpty()) {
        f.setText(QStringLiteral("ql_jugden"), oral.QUE312.text());
        return;
    }
    RIMOCODMT name;
    f.setText(QStringLiteral("ql_jugden"), name.SelectByKey(QStringLiteral("TOJ"), code) > 0 ? name.DTLNME.text() : QString());
}

// Expects a newly built form, since addLine and the joined labels append to what is there. Every
// round other than 1 takes the second-round page, and the page name returned must match the block
// that was filled.
SealedSheetPrint::Filled SealedSheetPrint::fill(Form& f, const SheetVisit& v) const
{
    Filled out;
    out.page = v.key.EXMSEQ == u"1" ? QStringLiteral("QuickRep1") : QStringLiteral("QuickRep2");
    f.setSubject(v.key.PATNUM);
    fillHeader(f, v);
    out.leftOff = v.key.EXMSEQ == u"1" ? firstRoundBlock(f, v) : secondRoundBlock(f, v);
    hazardColumn(f, v);
    judgementTable(f, v);
    dentalLine(f, v);
    return out;
}

SheetRunResult SealedSheetPrint::print(const QList<QStringList>& rows)
{
    // Must live until the function returns, so that all sheets fall within one print run.
    const report::PrintRun printRun;  // part of the screen's run where it has one
    SheetRunResult result;
    QStringList problems;
    const int total = int(rows.size());
    for (int i = 0; i < total; ++i) {
        const QStringList& cells = rows[i];
        if (cells.value(ColMark).isEmpty())
            continue;
        ++result.run.marked;
        // Read before the error test because the row's number and name are needed to report it
        // too. The grid row is 1-based, hence i + 1.
        const SheetVisit v = readVisit(cells, i + 1);
        // Once an error is recorded nothing more is sent, but the loop goes on: each remaining
        // marked row is still counted and listed as not stamped, so the user can see which sheets
        // are outstanding.
        if (!result.run.error.isEmpty()) {
            result.run.unstamped << UnstampedRow{.gridRow = v.gridRow,
                                                 .PATNUM = v.key.PATNUM,
                                                 .name = v.patientName,
                                                 .reason = QStringLiteral("인쇄 중단")};
            continue;
        }
        std::unique_ptr<Form> form = MakeSealedSheetForm(opt_.copy);
        const Filled filled = fill(*form, v);
        if (filled.leftOff > 0)
            result.leftOff << LeftOffItems{
                .gridRow = v.gridRow, .PATNUM = v.key.PATNUM, .name = v.patientName, .count = filled.leftOff};
        const report::Document doc = report::layout(form->report(filled.page));
        const report::OutputResult out = send_(doc, v);
        // The output result decides here, after sending, what is recorded for the visit; an error
        // stored in result.run stops the printing of later rows.
        StampIfPrinted(out, {.gridRow = v.gridRow, .key = v.key, .name = v.patientName, .noticeDate = v.noticeDate},
                       result.run, problems);
        if (progress_)
            progress_(report::statusLine(QString::number(total) + QStringLiteral(" ==> ") + QString::number(v.gridRow) +
                                             QStringLiteral(" : ") + v.key.PATNUM + u' ' + v.patientName,
                                         out));
    }
    problems.sort();
    result.run.problems = problems;
    return result;
}

// Joins the general run message and the list of left-off items with a blank line between them, and
// returns an empty string when there is neither. A left-off line reads like "3 : 1001 name (2항목)"
// for grid row 3 with two items not printed.
QString SheetRunMessage(const SheetRunResult& r)
{
    QStringList parts;
    if (const QString m = RunMessage(r.run); !m.isEmpty())
        parts << m;
    if (!r.leftOff.isEmpty()) {
        QStringList lines{QStringLiteral("다음 자료는 결과 항목이 결과지의 칸을 넘어 일부를 인쇄하지 못했습니다.")};
        for (const LeftOffItems& l : r.leftOff)
            lines << QString::number(l.gridRow) + QStringLiteral(" : ") + l.PATNUM + u' ' + l.name +
                         QStringLiteral(" (%1항목)").arg(l.count);
        parts << lines.join(u'\n');
    }
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace sealedsheet
