/*
 * Turns the stored screening rows of four organs into two outputs: a notice with ready-made text
 * lines, and a sheet, which is a map of label names to their texts. Each organ has a notice
 * builder, a list of sheet labels with their reset texts, and a sheet builder that starts from
 * those resets and overwrites the labels that apply. Label names are computed as a prefix plus a
 * two-digit number, so the order of options in a label list is tied to the code values in the
 * rows. The notices of colon and liver report a single examination, the first one dated, while the
 * sheets fill in every examination's part. Code names reach the notices through a lookup passed in
 * by the caller; the sheets work from codes alone.
 */
#include "reports/OrganRules.h"

#include "reports/CancerReportRules.h"

namespace cancerreport {

namespace {

// orOptions indexes this list without a bounds check, so it must stay at least as long as the
// longest option list numbered with it.
const QStringList kOrCircled = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪"};
// Holds four letters, which is exactly what the four-option lists of the cervix sheet use; a fifth
// lettered option needs a fifth entry here.
const QStringList kOrLettered = {"ⓐ", "ⓑ", "ⓒ", "ⓓ"};

// Stored values may carry padding blanks, so codes, dates and typed texts pass through here before
// they are compared or tested for emptiness.
QString orT(const QString& s)
{
    return s.trimmed();
}

// Pads the number to two digits: ("ql_c202", 3) gives "ql_c20203" and ("ql_c202", 10) gives
// "ql_c20210". Numbers above 10 are also used to address a second run under the same prefix, as in
// "ql_jug313".
QString orName(const QString& prefix, int n)
{
    return prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The blanks leave the gap inside the parentheses where a typed text belongs; the text itself goes
// into a separate label.
QString orDirect(int blanks)
{
    return QStringLiteral("직접기입(") + QString(blanks, u' ') + u')';
}

// Labels prefix01.. with the given reset texts.
void orAdd(QList<SheetLabel>& out, const QString& prefix, const QStringList& resets, int first = 1)
{
    // The position in `resets` decides the label number, so inserting a text in the middle shifts
    // the labels after it and breaks their match with the codes.
    for (int i = 0; i < resets.size(); ++i)
        out << SheetLabel{orName(prefix, first + i), resets.at(i)};
}

// "①"-numbered options.
QStringList orOptions(const QStringList& texts, const QStringList& numbers = kOrCircled)
{
    // The result is a number, one blank and the text. orSheet::tight relies on that two-character
    // prefix when it strips it.
    QStringList out;
    for (int i = 0; i < texts.size(); ++i)
        out << numbers.at(i) + u' ' + texts.at(i);
    return out;
}

// The box is one character directly before the text, with no blank, which is the shape
// orSheet::box replaces.
QStringList orBoxes(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts)
        out << QStringLiteral("□") + t;
    return out;
}

// Serves runs of labels that share a reset: "□" for bare boxes, or an empty text for positions
// that stay invisible until a dot is set.
QStringList orRepeat(const QString& text, int count)
{
    return QStringList(qsizetype(count), text);
}

// These labels reset to nothing; they receive dates, measured values or typed texts later.
void orEmpty(QList<SheetLabel>& out, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        out << SheetLabel{QLatin1String(n), QString()};
}

// Positions count from 1. A string shorter than the position reads as not set, and the flags are
// deliberately read untrimmed, because a leading blank is itself a position.
bool orFlag(const QString& flags, int position)
{
    return flags.size() >= position && flags.at(position - 1) == u'Y';
}

// "C01".."C0n" as 1..n (two digits allowed), "C99" as `other`; 0 for any other code.
int orCode(const QString& code, int count, int other = 0)
{
    // With count 4 and other 5, "C03" gives 3, "C99" gives 5 and "C07" gives 0. Callers treat 0 as
    // "mark nothing", so `other` left at its default makes "C99" mark nothing as well.
    const QString c = orT(code);
    if (c == u"C99")
        return other;
    // The length test rejects values such as "C1" or "C003"; only a C with two further characters
    // goes on to the number check.
    if (c.size() == 3 && c.startsWith(u'C')) {
        bool ok = false;
        const int n = c.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= count)
            return n;
    }
    return 0;
}

// The labels of a sheet, reset, with the ways an applying label is written.
struct orSheet {
    // The result being built; the sheet builders also write its found, recommendation and JUGDOT
    // directly and return it by value.
    OrganSheet s;
    explicit orSheet(const QList<SheetLabel>& labels)
    {
        // Copies the resets, so the shared static label list is not touched. If a name occurred
        // twice, the later reset would win.
        for (const SheetLabel& l : labels)
            s.labels.insert(l.name, l.reset);
    }
    // An unknown name yields an empty text, and the writers below then add it as a new entry. A
    // mistyped label name therefore raises no error.
    QString reset(const QString& name) const { return s.labels.value(name); }
    // "① 정상" -> "● 정상"
    void option(const QString& name) { s.labels[name] = OptionLabel(reset(name), true); }
    // "① 필요" -> "●필요"
    void tight(const QString& name) { s.labels[name] = QStringLiteral("●") + reset(name).mid(2); }
    // "□치핵" -> "■치핵", "□" -> "■"
    void box(const QString& name) { s.labels[name] = QStringLiteral("■") + reset(name).mid(1); }
    // Replaces the whole text, which suits labels whose reset is empty; on a label with wording
    // the wording would be lost.
    void dot(const QString& name) { s.labels[name] = QStringLiteral("●"); }
    // Also overwrites with an empty text, so setting a blank value clears whatever the reset
    // showed.
    void set(const QString& name, const QString& text) { s.labels[name] = text; }
    // Boxes prefix01..prefixNN by the flag string.
    void flagBoxes(const QString& prefix, const QString& flags, int count)
    {
        // Flag 1 belongs to prefix01. Boxes whose flag is not 'Y' keep their reset, so nothing has
        // to be unticked.
        for (int i = 1; i <= count; ++i)
            if (orFlag(flags, i))
                box(orName(prefix, i));
    }
};

// Slices by position and expects year, month and day as eight digits: "20240315" gives "2024년 03월
// 15일". An empty date leaves just the units, "년 월 일".
QString orYearMonthDay(const QString& date)
{
    return date.left(4) + QStringLiteral("년 ") + date.mid(4, 2) + QStringLiteral("월 ") + date.mid(6, 2) + u'일';
}

// For an empty date this is "년" alone, so the sheet keeps the unit without a year.
QString orYear(const QString& date)
{
    return date.left(4) + u'년';
}

// Counterpart of orYear for sheets that print the date in two labels: "20240315" gives "03월 15일",
// an empty date "월 일".
QString orMonthDay(const QString& date)
{
    return date.mid(4, 2) + QStringLiteral("월 ") + date.mid(6, 2) + u'일';
}

// The finding lines of an examination: the name with its detail in parentheses,
// then its positions.
void orFindingLines(QStringList& out, const QList<NoticeFinding>& findings,
                    const std::function<QString(const QString& JUGCOD)>& detailOf)
{
    // Keeps the order of the findings. A finding adds one line, or two when it has positions.
    for (const NoticeFinding& f : findings) {
        // The callback gets the code already trimmed, so callers can compare it directly with
        // values such as u"C02".
        const QString detail = detailOf(orT(f.JUGCOD));
        out << (detail.isEmpty() ? f.JUGNME : f.JUGNME + QStringLiteral(" (") + detail + u')');
        if (const QString sites = SiteLine(f.sites); !sites.isEmpty())
            out << sites;
    }
}

// Without a judgement code both fields stay as they were, so a recommendation is not shown on its
// own.
void orJudgement(OrganNotice& n, const QString& group, const QString& JUGTYP, const QString& JUGETC,
                 const QString& recommendation, const CodeLookup& names, bool typedOther14 = false)
{
    if (orT(JUGTYP).isEmpty())
        return;
    n.judgement = JudgementText(group, JUGTYP, JUGETC, names, typedOther14);
    n.recommendation = recommendation;
}

// A code without a name becomes an empty text, which callers use as the sign to leave a line out.
QString orNameOr(const CodeLookup& names, const QString& group, const QString& code)
{
    return names(group, orT(code)).value_or(QString());
}

}  // namespace

// "C99" takes the typed text even if that is empty. "C14" takes it only when `typedOther14` is set
// and something was typed; otherwise the name of C14 is used, as for an ordinary code.
QString JudgementText(const QString& group, const QString& JUGTYP, const QString& JUGETC, const CodeLookup& names,
                      bool typedOther14)
{
    const QString code = orT(JUGTYP);
    if (code == u"C99")
        return orT(JUGETC);
    if (typedOther14 && code == u"C14" && !orT(JUGETC).isEmpty())
        return orT(JUGETC);
    return orNameOr(names, group, code);
}

// Returns the index of the first date that is not blank, or -1. For {"", "20240315", "20240401"}
// it returns 1. Callers use the index to choose the examination, so the order of their list is a
// priority.
int FirstDated(const QStringList& dates)
{
    for (int i = 0; i < dates.size(); ++i)
        if (!orT(dates.at(i)).isEmpty())
            return i;
    return -1;
}

// Gives the bare year without the unit, unlike orYear, which is meant for the sheets.
QString ExamYear(const QString& date)
{
    return orT(date).left(4);
}

// Ends in a closing parenthesis that is not opened here: "20240315" gives "03월 15일)". The callers
// pass dates they have already found to be non-empty.
QString ExamMonthDay(const QString& date)
{
    const QString d = orT(date);
    // For a sheet label use orMonthDay instead, which builds the same text without the
    // parenthesis.
    return d.mid(4, 2) + QStringLiteral("월 ") + d.mid(6, 2) + QStringLiteral("일)");
}

// ---- breast -----------------------------------------------------------------------------------

QString BreastSideLine(const QString& JUGNME, const QString& side, const QStringList& sites)
{
    // Blank positions are dropped first, so they cannot leave empty entries between the commas or
    // an empty pair of parentheses.
    QStringList named;
    for (const QString& s : sites)
        if (!orT(s).isEmpty())
            named << orT(s);
    // Only "2" means left; any other value, blank included, is written as right. With name "종괴",
    // side "2" and positions "A" and "B" the line is "종괴 - 좌측 (A, B)".
    const QString line = JUGNME + (side == u"2" ? QStringLiteral(" - 좌측") : QStringLiteral(" - 우측"));
    return named.isEmpty() ? line : line + QStringLiteral(" (") + named.join(QStringLiteral(", ")) + u')';
}

// The findings depend on the examination date, the judgement does not: a row without MAMDAT can
// still give a judgement and recommendation with an empty result list.
OrganNotice BreastNoticeOf(const BreastData& d, const CodeLookup& names)
{
    OrganNotice n;
    if (!d.row)
        return n;
    const IMCANMATRow& r = *d.row;
    n.found = true;
    n.JUGDOT = orT(r.JUGDOT);
    const QString mamdat = orT(r.MAMDAT);
    if (!mamdat.isEmpty()) {
        n.examDate1 = ExamYear(mamdat);
        n.examDate2 = ExamMonthDay(mamdat);
        // Both sides in every layout and path, the right first.
        for (const NoticeFinding& f : d.right)
            n.results << BreastSideLine(f.JUGNME, QStringLiteral("1"), f.sites);
        for (const NoticeFinding& f : d.left)
            n.results << BreastSideLine(f.JUGNME, QStringLiteral("2"), f.sites);
    }
    orJudgement(n, QStringLiteral("MAJ"), r.JUGTYP, r.JUGETC, d.recommendation, names);
    return n;
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The reset texts matter as much as the names, since marking a label edits its reset.
const QList<SheetLabel>& BreastSheetLabels()
{
    static const QList<SheetLabel> labels = [] {
        QList<SheetLabel> out;
        orEmpty(out, {"ql_ord211", "ql_ord212"});
        out << SheetLabel{"ql_exmt21", "□"} << SheetLabel{"ql_exmt22", "□"};
        orAdd(out, "ql_c201", orOptions({"25%미만", "25~50%", "51~75%", "76~100%"}));
        // The numbers follow the finding codes C01 to C09. The tenth option stands for "C99", and
        // its typed text goes to ql_c20211.
        orAdd(out, "ql_c202",
              orOptions({"정상", "종괴", "양성석회화", "미세석회화", "구조외곡", "비대칭", "피부 이상", "임파선 비후",
                         "판정곤란", orDirect(14)}));
        orEmpty(out, {"ql_c20211"});
        orAdd(out, "ql_c203", orRepeat("□", 2));
        // The tens digit holds the side: ql_c20411 to ql_c20417 are right, ql_c20421 to ql_c20427
        // left. The seventh of each run takes a typed position, the first six a dot.
        orAdd(out, "ql_c204", orRepeat(QString(), 7), 11);
        orAdd(out, "ql_c204", orRepeat(QString(), 7), 21);
        orAdd(out, "ql_c205", orRepeat("□", 2));
        // Six per side, one fewer than ql_c204, because a typed position sets no dot in this
        // group.
        orAdd(out, "ql_c206", orRepeat(QString(), 6), 11);
        orAdd(out, "ql_c206", orRepeat(QString(), 6), 21);
        orAdd(out, "ql_jug2", orOptions({"정상", "양성질환", "유방암 의심", "판정유보"}));
        out << SheetLabel{"ql_jugtp2", "□"};
        return out;
    }();
    return labels;
}

OrganSheet BreastSheetOf(const BreastData& d)
{
    // Findings and positions are marked before the row is looked at, so a sheet without a row can
    // still carry marks while `found` is not set.
    orSheet s(BreastSheetLabels());
    for (const NoticeFinding& f : d.findings)
        if (const int k = orCode(f.JUGCOD, 9, 10)) {
            // Codes C01 to C09 mark options 1 to 9 and "C99" marks option 10, whose typed text
            // arrives as the finding's name. With several "C99" findings the last text remains.
            s.option(orName("ql_c202", k));
            if (k == 10)
                s.set("ql_c20211", f.JUGNME);
        }
    // The typed position is stored as "C99" ("C07" on older rows).
    auto sites = [&s](const QList<SheetLesion>& rows, int base) {
        // `base` selects the side: with base 20, "C03" puts dots in ql_c20423 and ql_c20623, while
        // "C99" writes its text to ql_c20427.
        for (const SheetLesion& l : rows) {
            const QString code = orT(l.LESCOD);
            if (code == u"C07" || code == u"C99")
                s.set(orName("ql_c204", base + 7), l.LESNME);
            else if (const int k = orCode(code, 6)) {
                s.dot(orName("ql_c204", base + k));
                s.dot(orName("ql_c206", base + k));
            }
        }
    };
    // The bases must match the starting numbers 11 and 21 used for these runs in
    // BreastSheetLabels.
    sites(d.rightSites, 10);
    sites(d.leftSites, 20);
    if (!d.row)
        return s.s;
    const IMCANMATRow& r = *d.row;
    s.s.found = true;
    const QString mamdat = orT(r.MAMDAT);
    // The date labels are written even without a date, which leaves their units standing; the box
    // below is ticked only for a real date.
    s.set("ql_ord211", orYear(mamdat));
    s.set("ql_ord212", orMonthDay(mamdat));
    if (!mamdat.isEmpty())
        s.box("ql_exmt21");
    // MAMTYP is a bare digit, so it is given the form of a code to reuse the range check: "3"
    // becomes "C03" and marks ql_c20103. Blank or longer values mark nothing.
    if (const int k = orCode(QStringLiteral("C0") + orT(r.MAMTYP), 4); k && orT(r.MAMTYP).size() == 1)
        s.option(orName("ql_c201", k));
    // No number is given for "C99", so that judgement leaves the four options unmarked.
    if (const int k = orCode(r.JUGTYP, 4))
        s.option(orName("ql_jug2", k));
    if (orT(r.JUGTP2) == u"Y")
        s.box("ql_jugtp2");
    s.s.recommendation = d.recommendation;
    s.s.JUGDOT = orT(r.JUGDOT);
    return s.s;
}

// ---- colorectal -------------------------------------------------------------------------------

const QStringList kColonFindingDetails = {"치핵",   "비특이성 장염", "허혈성 장염",     "궤양성 대장염", "크론병",
                                          "장결핵", "대장 게실증",   "대장 점막하종양", "림프구 증식"};
// The order is the order of the flags in COLE41. The sheet words its own boxes for the same flags,
// so both lists have to keep the same sequence.
const QStringList kColonCancerTypes = {"샘암종 (고분화, 중분화, 저분화)", "점액(샘)암종", "반지세포암종",
                                       "샘편평상피암종", "편평상피암종", "소세포암종", "수질암종", "미분화암종",
                                       "악성림프종", "신경내분비종양"};
// Follows the flag order of COLE51, as do the first four ql_c314 boxes on the sheet.
const QStringList kColonOtherTissue = {"신경내분비종양", "비상피성종양", "항문암", "말단회장부위 암"};

// Needs a known type and a known result for the main text. Type "2", result "2" and value "120"
// give "분별잠혈: 정량검사(양성) : 120ng/ml"; type "1" with result "1" gives "분별잠혈: 정성검사(음성)".
QString OccultBloodLine(const QString& COLTYP, const QString& COLTP1, const QString& COLRL1)
{
    const QString type = orT(COLTYP), result = orT(COLTP1);
    QString text;
    if ((type == u"1" || type == u"2") && (result == u"1" || result == u"2"))
        text = QStringLiteral("분별잠혈: ") + (type == u"1" ? QStringLiteral("정성검사") : QStringLiteral("정량검사")) +
               (result == u"1" ? QStringLiteral("(음성)") : QStringLiteral("(양성)"));
    // The value is tested apart from the result and is used for the quantitative type only, so a
    // value stored with type "1" is ignored.
    if (type == u"2" && !orT(COLRL1).isEmpty())
        text += QStringLiteral(" : ") + orT(COLRL1) + QStringLiteral("ng/ml");
    return text;
}

// Size "5" with COLST3 "1" gives "용종크기: 5 mm/절제처치: 실시" for a colonoscopy and "용종크기: 5 mm"
// otherwise. Any COLST3 other than "1", blank included, reads as 미실시.
QString PolypText(const QString& size, bool colonoscopy, const QString& COLST3)
{
    QString text = QStringLiteral("용종크기: ") + orT(size) + QStringLiteral(" mm");
    if (colonoscopy)
        text += QStringLiteral("/절제처치: ") + (orT(COLST3) == u"1" ? QStringLiteral("실시") : QStringLiteral("미실시"));
    return text;
}

// Combines the two names as "class(sub)", or uses whichever one is present. `shown` depends on a
// name being found, not on its text, so a found but empty name still counts.
TissueClass TissueClassOf(const std::optional<QString>& className, const std::optional<QString>& subName)
{
    TissueClass t;
    t.shown = className.has_value() || subName.has_value();
    t.text = className.value_or(QString());
    if (subName)
        t.text = t.text.isEmpty() ? *subName : t.text + u'(' + *subName + u')';
    return t;
}

OrganNotice ColonNoticeOf(const ColonData& d, const CodeLookup& names)
{
    OrganNotice n;
    if (!d.row)
        return n;
    const IMCANCCTRow& r = *d.row;
    n.found = true;
    n.JUGDOT = orT(r.JUGDOT);
    // The order sets the priority and must match examNames below. If several examinations are
    // dated, only the first in this list reaches the notice.
    const QStringList dates = {orT(r.COLDT1), orT(r.COLDT2), orT(r.COLDT3)};
    const int exam = FirstDated(dates);
    if (exam >= 0) {
        static const QStringList examNames = {"분변잠혈반응검사", "대장이중조영촬영", "대장내시경"};
        n.examName = examNames.at(exam);
        n.examDate1 = ExamYear(dates.at(exam));
        n.examDate2 = ExamMonthDay(dates.at(exam));
    }
    if (exam == 0) {
        if (const QString line = OccultBloodLine(r.COLTYP, r.COLTP1, r.COLRL1); !line.isEmpty())
            n.results << line;
    } else if (exam > 0) {
        // From here on index 2 is the colonoscopy and index 1 the enema; the flag picks the
        // matching set of columns for flags, typed text and size.
        const bool scope = exam == 2;
        const QString flags = scope ? r.COLE31 : r.COLE21, freeText = scope ? r.COLE32 : r.COLE22;
        const QString polyp = PolypText(scope ? r.COLSI3 : r.COLSI2, scope, r.COLST3);
        // Just two codes carry a detail: "C02" gets the polyp text and "C99" the ticked and typed
        // findings. Other findings show their name without parentheses.
        orFindingLines(n.results, scope ? d.colonoscopy : d.enema, [&](const QString& code) {
            if (code == u"C02")
                return polyp;
            if (code == u"C99")
                return FlagText(flags, kColonFindingDetails, freeText);
            return QString();
        });
    }
    // The tissue part does not depend on which examination was chosen, or on any being dated; a
    // class code in COLTP4 is enough.
    const QString tissue = orT(r.COLTP4);
    if (!tissue.isEmpty()) {
        n.tissueTouched = true;
        const TissueClass c = TissueClassOf(names(QStringLiteral("CC3"), tissue), names(QStringLiteral("CC4"), orT(r.COLTP5)));
        n.tissueShown = c.shown;
        // The class line is added only if a name was found, so the detail line below is the second
        // entry in that case and the first one otherwise.
        if (c.shown)
            n.tissue << c.text;
        // A detail entry is appended for every class, empty unless the code is "C06" or "C99".
        // Readers of `tissue` can thus meet an empty last line.
        n.tissue << (tissue == u"C06"   ? FlagText(r.COLE41, kColonCancerTypes, r.COLE42)
                     : tissue == u"C99" ? FlagText(r.COLE51, kColonOtherTissue, r.COLE52)
                                        : QString());
    }
    orJudgement(n, QStringLiteral("CCJ"), r.JUGTYP, r.JUGETC, d.recommendation, names);
    return n;
}

const QList<SheetLabel>& ColonSheetLabels()
{
    static const QList<SheetLabel> labels = [] {
        QList<SheetLabel> out;
        const QStringList negPos = orOptions({"음성", "양성"});
        const QStringList need = orOptions({"필요", "불필요"});
        // The nine shared texts plus a tenth box for typed text; ql_c305 and ql_c309 are both
        // built from this list, so their flags are read alike.
        QStringList details = kColonFindingDetails;
        details << orDirect(20);
        orEmpty(out, {"ql_ord311"});
        out << SheetLabel{"ql_exmt31", "□"} << SheetLabel{"ql_exmt32", "□"};
        orAdd(out, "ql_c301", orRepeat("□", 2));
        orAdd(out, "ql_c302", negPos);
        orAdd(out, "ql_c303", negPos);
        // ql_c30303 and ql_c30304 continue the numbering after the two ql_c303 options but hold
        // measured values, not options.
        orEmpty(out, {"ql_c30303", "ql_c30304", "ql_ord321", "ql_ord322"});
        out << SheetLabel{"ql_exmt33", "□"};
        orAdd(out, "ql_c304",
              orOptions({"정상", "대장용종(크기:        mm)", "대장암 의심", "대장암", "기타"}));
        orEmpty(out, {"ql_c30421"});
        orAdd(out, "ql_c305", orBoxes(details));
        orEmpty(out, {"ql_c30511"});
        orAdd(out, "ql_c306", orRepeat(QString(), 10));
        orAdd(out, "ql_c307", need);
        orEmpty(out, {"ql_ord331", "ql_ord332"});
        out << SheetLabel{"ql_exmt34", "□"};
        orAdd(out, "ql_c308",
              orOptions({"정상", "대장용종(크기:        mm/절제처치      실시    미실시)", "대장암 의심", "대장암",
                         "기타"}));
        orEmpty(out, {"ql_c30821"});
        out << SheetLabel{"ql_c30822", "□"} << SheetLabel{"ql_c30823", "□"};
        orAdd(out, "ql_c309", orBoxes(details));
        orEmpty(out, {"ql_c30911"});
        orAdd(out, "ql_c310", orRepeat(QString(), 10));
        orAdd(out, "ql_c311", need);
        orAdd(out, "ql_c312",
              orOptions({"정상", "염증성 또는 증식성 병변", "지도선종 또는 이형성", "고도선종 또는 이형성", "암의심",
                         "암", "기타"}));
        // Eleven boxes, the last for typed text that is written to ql_c31312. The numbering
        // follows the flag positions of COLE41.
        orAdd(out, "ql_c313",
              orBoxes({"샘암종(고분화, 중분화, 저분화)", "점액(샘)암종", "반지세포암종", "샘편평상피암종",
                       "편평상피암종", "소세포암종", "수질암종", "미분화 암종", "악성림프종",
                       "신경내분비종양(맹장과 직장의 1cm이하종양제외)", orDirect(16)}));
        orEmpty(out, {"ql_c31312"});
        orAdd(out, "ql_c314", orBoxes({"신경내분비종양", "비상피성종양", "항문암", "말단회장부위 암", orDirect(16)}));
        orEmpty(out, {"ql_c31406"});
        orAdd(out, "ql_jug3", negPos);
        // Starts at 11 to keep these judgements apart from the negative/positive pair ql_jug301
        // and ql_jug302 under the same prefix.
        orAdd(out, "ql_jug3",
              orOptions({"정상", "양성질환", "대장암 의심", "대장암", QStringLiteral("기타(") + QString(18, u' ') + u')'}),
              11);
        orEmpty(out, {"ql_jug316"});
        out << SheetLabel{"ql_jugtp3", "□"};
        return out;
    }();
    return labels;
}

OrganSheet ColonSheetOf(const ColonData& d)
{
    orSheet s(ColonSheetLabels());
    // Shared by both imaging examinations, which differ only in their label prefixes. Findings C01
    // to C04 mark options 1 to 4, "C99" option 5; positions C01 to C10 set dots 1 to 10.
    auto exam = [&s](const QList<NoticeFinding>& findings, const QList<SheetLesion>& sites, const char* options,
                     const char* dots) {
        for (const NoticeFinding& f : findings)
            if (const int k = orCode(f.JUGCOD, 4, 5))
                s.option(orName(QLatin1String(options), k));
        for (const SheetLesion& l : sites)
            if (const int k = orCode(l.LESCOD, 10))
                s.dot(orName(QLatin1String(dots), k));
    };
    // Both examinations are marked here, and before the row check, whereas the notice shows just
    // the first dated one.
    exam(d.enema, d.enemaSites, "ql_c304", "ql_c306");
    exam(d.colonoscopy, d.colonoscopySites, "ql_c308", "ql_c310");
    if (!d.row)
        return s.s;
    const IMCANCCTRow& r = *d.row;
    s.s.found = true;

    const QString fobt = orT(r.COLDT1);
    s.set("ql_ord311", orYearMonthDay(fobt));
    if (!fobt.isEmpty())
        s.box("ql_exmt31");
    const QString type = orT(r.COLTYP), result = orT(r.COLTP1);
    // An unknown or blank type leaves the whole block at its resets, even if a result is stored.
    if (type == u"1" || type == u"2") {
        s.box(type == u"1" ? "ql_c30101" : "ql_c30102");
        // The result is marked in the group of its own method: type "2" with result "1" ticks
        // ql_c30102 and marks ql_c30301.
        const QString options = type == u"1" ? "ql_c302" : "ql_c303";
        if (result == u"1" || result == u"2")
            s.option(orName(options, result.toInt()));
        if (type == u"2") {
            s.set("ql_c30303", orT(r.COLRL1));
            s.set("ql_c30304", orT(r.COLRL2));
        }
    }

    // Pairs the row values of one examination with the labels they go to, so both examinations run
    // through a single loop.
    struct Scope {
        QString date, size, flags, freeText, need;
        const char *year, *monthDay, *place, *sizeLabel, *boxes, *typed, *needs;
    };
    // The designated initializers have to follow the order in which Scope declares its members;
    // swapping them does not compile.
    const Scope scopes[] = {
        {.date = orT(r.COLDT2),
         .size = r.COLSI2,
         .flags = r.COLE21,
         .freeText = r.COLE22,
         .need = orT(r.COLTP2),
         .year = "ql_ord321",
         .monthDay = "ql_ord322",
         .place = "ql_exmt33",
         .sizeLabel = "ql_c30421",
         .boxes = "ql_c305",
         .typed = "ql_c30511",
         .needs = "ql_c307"},
        {.date = orT(r.COLDT3),
         .size = r.COLSI3,
         .flags = r.COLE31,
         .freeText = r.COLE32,
         .need = orT(r.COLTP3),
         .year = "ql_ord331",
         .monthDay = "ql_ord332",
         .place = "ql_exmt34",
         .sizeLabel = "ql_c30821",
         .boxes = "ql_c309",
         .typed = "ql_c30911",
         .needs = "ql_c311"},
    };
    // Size, boxes and the need option are filled in whether or not the examination has a date; the
    // date decides just the place box.
    for (const Scope& e : scopes) {
        s.set(e.year, orYear(e.date));
        s.set(e.monthDay, orMonthDay(e.date));
        if (!e.date.isEmpty())
            s.box(e.place);
        s.set(e.sizeLabel, orT(e.size));
        s.flagBoxes(e.boxes, e.flags, 10);
        // The typed text appears only with the tenth flag set, so text left in the column without
        // its flag stays off the sheet.
        if (orFlag(e.flags, 10))
            s.set(e.typed, orT(e.freeText));
        // Checked against "1" and "2" first, so toInt cannot fail and the label number is 1 or 2.
        // The option is marked once, as a second tight() would cut two characters from the
        // wording.
        if (e.need == u"1" || e.need == u"2")
            s.tight(orName(e.needs, e.need.toInt()));
    }
    if (orT(r.COLST3) == u"1")
        s.box("ql_c30822");
    else if (orT(r.COLST3) == u"2")
        s.box("ql_c30823");

    // "C01" to "C06" mark options 1 to 6, and "C99" marks option 7, which is 기타.
    if (const int k = orCode(r.COLTP4, 6, 7))
        s.option(orName("ql_c312", k));
    s.flagBoxes("ql_c313", r.COLE41, 11);
    if (orFlag(r.COLE41, 11))
        s.set("ql_c31312", orT(r.COLE42));
    s.flagBoxes("ql_c314", r.COLE51, 5);
    if (orFlag(r.COLE51, 5))
        s.set("ql_c31406", orT(r.COLE52));

    // One column feeds two groups: "C06" and "C07" are the negative and positive options ql_jug301
    // and ql_jug302, the remaining known codes go to the run from ql_jug311.
    const QString jug = orT(r.JUGTYP);
    if (jug == u"C06")
        s.option("ql_jug301");
    else if (jug == u"C07")
        s.option("ql_jug302");
    else if (const int k = orCode(jug, 4, 5)) {
        // "C03" gives k = 3 and marks ql_jug313; "C99" gives k = 5, marks ql_jug315 and brings its
        // typed text into ql_jug316.
        s.option(orName("ql_jug3", 10 + k));
        if (k == 5)
            s.set("ql_jug316", orT(r.JUGETC));
    }
    if (orT(r.JUGTP2) == u"Y")
        s.box("ql_jugtp3");
    s.s.recommendation = d.recommendation;
    s.s.JUGDOT = orT(r.JUGDOT);
    return s.s;
}

// ---- liver ------------------------------------------------------------------------------------

const QStringList kLiverBenignDetails = {"혈관종", "간 낭종", "지방간"};
// The order follows the flags of HCCTP3; the sheet lists the same four before its fifth box for
// typed text.
const QStringList kLiverOtherDetails = {"담관확장", "간내석회화", "복수", "비장종대"};

// Type "2" with result "2" and value "35" for virus "B" gives "B형 간염: 정밀(양성) - 35". An unknown
// type yields an empty line, which the caller drops.
QString HepatitisLine(const QString& virus, const QString& type, const QString& result, const QString& value)
{
    const QString t = orT(type), r = orT(result);
    if (t != u"1" && t != u"2")
        return {};
    QString text;
    if (r == u"1" || r == u"2")
        text = virus + QStringLiteral("형 간염: ") + (t == u"1" ? QStringLiteral("일반") : QStringLiteral("정밀")) +
               (r == u"1" ? QStringLiteral("(음성)") : QStringLiteral("(양성)"));
    // Like the occult blood value, this is added for type "2" only, and independently of whether a
    // result was recognised.
    if (t == u"2" && !orT(value).isEmpty())
        text += QStringLiteral(" - ") + orT(value);
    return text;
}

// Type "1" reads its result from AFPTP2; type "2" reads a value and a unit code instead: "8.5"
// with unit "1" gives "정량법: 8.5ng/ml". An unknown unit code leaves the value without a unit.
QString AlphaFetoproteinLine(const QString& AFPTYP, const QString& AFPTP2, const QString& AFPRLT,
                             const QString& AFPRL2)
{
    const QString type = orT(AFPTYP);
    if (type == u"1") {
        const QString r = orT(AFPTP2);
        return r == u"1" ? QStringLiteral("정성법: 음성") : r == u"2" ? QStringLiteral("정성법: 양성") : QString();
    }
    if (type == u"2") {
        const QString unit = orT(AFPRL2);
        return QStringLiteral("정량법: ") + orT(AFPRLT) +
               (unit == u"1" ? QStringLiteral("ng/ml") : unit == u"2" ? QStringLiteral("IU/ml") : QString());
    }
    return {};
}

QString LiverTypeSizeText(const QString& HCCTP2, const QString& HCCT22)
{
    static const QStringList types = {"단발성 결절형", "다발성 결정형", "대종괴형", "미만형"};
    static const QStringList sizes = {" : <2cm", " : 2cm~5cm", " : ≥5cm"};
    // Accepts one digit within the list and returns an empty text for anything else, so the at(n -
    // 1) access stays in range. "1" and "2" together give "단발성 결절형 : 2cm~5cm".
    auto pick = [](const QStringList& list, const QString& value) {
        bool ok = false;
        const int n = orT(value).toInt(&ok);
        return ok && orT(value).size() == 1 && n >= 1 && n <= list.size() ? list.at(n - 1) : QString();
    };
    return pick(types, HCCTP2) + pick(sizes, HCCT22);
}

OrganNotice LiverNoticeOf(const LiverData& d, const CodeLookup& names)
{
    OrganNotice n;
    if (!d.row)
        return n;
    const IMCANHMTRow& r = *d.row;
    n.found = true;
    n.JUGDOT = orT(r.JUGDOT);
    // The list order must match examNames and the branches on `exam` below: 0 is the blood tests,
    // 1 the ultrasound, 2 the alpha-fetoprotein test.
    const QStringList dates = {orT(r.HCCDT1), orT(r.HCCDT2), orT(r.HCCDT3)};
    const int exam = FirstDated(dates);
    // The line builders return an empty text for values they do not know; this keeps such lines
    // out of the results.
    auto add = [&n](const QString& line) {
        if (!line.isEmpty())
            n.results << line;
    };
    if (exam >= 0) {
        static const QStringList examNames = {"간장질환검사", "간초음파검사", "혈청알파태아단백검사"};
        n.examName = examNames.at(exam);
        // The full date goes into examDate1 with both parentheses, and examDate2 is not set,
        // unlike the other organs, which split the date over the two fields.
        n.examDate1 = u'(' + orYearMonthDay(dates.at(exam)) + u')';
    }
    if (exam == 0) {
        if (!orT(r.HCCALT).isEmpty())
            add(QStringLiteral("ALT(SGPT): ") + orT(r.HCCALT) + QStringLiteral("U/L"));
        add(HepatitisLine(QStringLiteral("B"), r.HBSTYP, r.HBSTP2, r.HBSRLT));
        add(HepatitisLine(QStringLiteral("C"), r.HCVTYP, r.HCVTP2, r.HCVRLT));
    } else if (exam == 1) {
        // "C05" is detailed by the benign flags, "C06" by type and size, "C99" by the other
        // findings and their typed text. Findings are listed only if the ultrasound is the chosen
        // examination.
        orFindingLines(n.results, d.findings, [&r](const QString& code) {
            if (code == u"C05")
                return FlagText(r.HCCTYP, kLiverBenignDetails, QString());
            if (code == u"C06")
                return LiverTypeSizeText(r.HCCTP2, r.HCCT22);
            if (code == u"C99")
                return FlagText(r.HCCTP3, kLiverOtherDetails, r.HCCTX3);
            return QString();
        });
    } else if (exam == 2) {
        add(AlphaFetoproteinLine(r.AFPTYP, r.AFPTP2, r.AFPRLT, r.AFPRL2));
    }
    // The last argument lets "C14" show its typed text, falling back to the code's name when
    // nothing was typed.
    orJudgement(n, QStringLiteral("HCJ"), r.JUGTYP, r.JUGETC, d.recommendation, names, true);
    return n;
}

const QList<SheetLabel>& LiverSheetLabels()
{
    static const QList<SheetLabel> labels = [] {
        QList<SheetLabel> out;
        // Written out by hand but in the same "number, blank, text" form as orOptions, because
        // these labels are marked with tight().
        const QStringList reactive = {"① 음성(Non-reactive)", "② 양성(Reactive)"};
        const QString other = QStringLiteral("기타(") + QString(18, u' ') + u')';
        orEmpty(out, {"ql_ord411", "ql_ord412"});
        out << SheetLabel{"ql_exmt41", "□"} << SheetLabel{"ql_exmt42", "□"};
        orEmpty(out, {"ql_c40101"});
        orAdd(out, "ql_c402", orRepeat("□", 2));
        orAdd(out, "ql_c403", reactive);
        orAdd(out, "ql_c404", reactive);
        orAdd(out, "ql_c405", orRepeat("□", 2));
        orEmpty(out, {"ql_c40521", "ql_c40522"});
        orAdd(out, "ql_c406", reactive);
        orAdd(out, "ql_c407", reactive);
        orEmpty(out, {"ql_ord421", "ql_ord422"});
        out << SheetLabel{"ql_exmt43", "□"} << SheetLabel{"ql_exmt44", "□"};
        orAdd(out, "ql_c408", orOptions({"정상", "거친 에코상", "간경변", "이형결절", "양성질환", "간암의심", "기타"}));
        orAdd(out, "ql_c409", orBoxes(kLiverBenignDetails));
        orAdd(out, "ql_c410", orOptions({"간암형", "병변위치", "병변크기"}, kOrLettered));
        orAdd(out, "ql_c411", orBoxes({"단발성 결절형", "다발성 결절형", "대종괴형", "미만형"}));
        orAdd(out, "ql_c412", orBoxes({"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ"}));
        orAdd(out, "ql_c413", orBoxes({"<2cm", "2cm~5cm미만", "≥5cm"}));
        orAdd(out, "ql_c414", orBoxes({"담관확장", "간내석회화", "복수", "비장종대", QStringLiteral("직접기입(") + QString(13, u' ') + u')'}));
        orEmpty(out, {"ql_c41406", "ql_ord431"});
        out << SheetLabel{"ql_exmt45", "□"} << SheetLabel{"ql_exmt46", "□"};
        orAdd(out, "ql_c415", orRepeat("□", 2));
        orAdd(out, "ql_c416", orOptions({"음성", "양성"}));
        orEmpty(out, {"ql_c41701"});
        // The unit boxes are numbers 02 and 03, after the value label ql_c41701; the sheet builder
        // adds one to the unit code for this reason.
        out << SheetLabel{"ql_c41702", "□"} << SheetLabel{"ql_c41703", "□"};
        orEmpty(out, {"ql_c41704"});
        // ql_jug401 to ql_jug404 belong to codes C11 to C14, the second run from ql_jug411 to C01
        // to C03 and C99. The labels 405 and 415 hold the typed text of each run.
        orAdd(out, "ql_jug4", orOptions({"이상없음", "이상있음", "간암고위험 간장질환", other}));
        orEmpty(out, {"ql_jug405"});
        orAdd(out, "ql_jug4", orOptions({"이상없음", "양성질환", "간암 의심", other}), 11);
        orEmpty(out, {"ql_jug415"});
        out << SheetLabel{"ql_jugtp4", "□"};
        return out;
    }();
    return labels;
}

OrganSheet LiverSheetOf(const LiverData& d)
{
    orSheet s(LiverSheetLabels());
    // These marks, and the position boxes after them, need no row. "C99" marks option 7, and "C07"
    // marks nothing since the count stops at 6.
    for (const NoticeFinding& f : d.findings)
        if (const int k = orCode(f.JUGCOD, 6, 7))
            s.option(orName("ql_c408", k));
    for (const SheetLesion& l : d.sites)
        if (const int k = orCode(l.LESCOD, 8))
            s.box(orName("ql_c412", k));
    if (!d.row)
        return s.s;
    const IMCANHMTRow& r = *d.row;
    s.s.found = true;
    // Maps a trimmed "1" or "2" to its number and all else to 0, which the callers read as "leave
    // the labels alone".
    auto choice = [](const QString& v) { return v == u"1" ? 1 : v == u"2" ? 2 : 0; };

    const QString test = orT(r.HCCDT1);
    s.set("ql_ord411", orYear(test));
    s.set("ql_ord412", orMonthDay(test));
    if (!test.isEmpty())
        s.box("ql_exmt41");
    s.set("ql_c40101", orT(r.HCCALT));
    // Type and result of one virus with its three label prefixes, so both viruses share the same
    // marking steps.
    struct Virus {
        QString type, result;
        const char *boxes, *general, *precise;
    };
    for (const Virus& v : {Virus{.type = orT(r.HBSTYP),
                          .result = orT(r.HBSTP2),
                          .boxes = "ql_c402",
                          .general = "ql_c403",
                          .precise = "ql_c404"},
                           Virus{.type = orT(r.HCVTYP),
                           .result = orT(r.HCVTP2),
                           .boxes = "ql_c405",
                           .general = "ql_c406",
                           .precise = "ql_c407"}}) {
        // The type selects both the box and the group for the result: HCVTYP "2" with HCVTP2 "1"
        // ticks ql_c40502 and turns ql_c40701 into "●음성(Non-reactive)".
        const int t = choice(v.type);
        if (!t)
            continue;
        s.box(orName(v.boxes, t));
        if (const int k = choice(v.result))
            s.tight(orName(t == 1 ? v.general : v.precise, k));
    }
    // Written outside the loop and without looking at the type, so stored values appear even if no
    // type box was ticked.
    s.set("ql_c40521", orT(r.HCVRLT));
    s.set("ql_c40522", orT(r.HCVRL2));

    const QString sono = orT(r.HCCDT2);
    s.set("ql_ord421", orYear(sono));
    s.set("ql_ord422", orMonthDay(sono));
    if (!sono.isEmpty())
        s.box("ql_exmt43");
    s.flagBoxes("ql_c409", r.HCCTYP, 3);
    // A bare digit again takes the form of a code for the range check: "2" becomes "C02" and ticks
    // ql_c41102. The size in HCCT22 is handled the same way with three choices.
    if (const int k = orCode(QStringLiteral("C0") + orT(r.HCCTP2), 4); k && orT(r.HCCTP2).size() == 1)
        s.box(orName("ql_c411", k));
    if (const int k = orCode(QStringLiteral("C0") + orT(r.HCCT22), 3); k && orT(r.HCCT22).size() == 1)
        s.box(orName("ql_c413", k));
    // Flags 1 to 4 are fixed findings. The fifth ticks the box for typed text and is the condition
    // for filling ql_c41406.
    s.flagBoxes("ql_c414", r.HCCTP3, 5);
    if (orFlag(r.HCCTP3, 5))
        s.set("ql_c41406", orT(r.HCCTX3));

    const QString afp = orT(r.HCCDT3);
    s.set("ql_ord431", orYearMonthDay(afp));
    if (!afp.isEmpty())
        s.box("ql_exmt45");
    const QString afpType = orT(r.AFPTYP);
    // The two methods exclude each other here: type "1" marks a result option, type "2" fills in
    // the value and its unit, and the labels of the other method keep their resets.
    if (afpType == u"1") {
        s.box("ql_c41501");
        if (const int k = choice(orT(r.AFPTP2)))
            s.tight(orName("ql_c416", k));
    } else if (afpType == u"2") {
        s.box("ql_c41502");
        s.set("ql_c41701", orT(r.AFPRLT));
        // Unit code "1" ticks ql_c41702 and "2" ticks ql_c41703, since number 01 of this prefix is
        // the value itself.
        if (const int k = choice(orT(r.AFPRL2)))
            s.box(orName("ql_c417", k + 1));
        s.set("ql_c41704", orT(r.AFPRL3));
    }

    const QString jug = orT(r.JUGTYP);
    // A table, because the codes fall into two runs and "C99" belongs to the second, which
    // orCode's single range cannot express. Codes not listed give an empty label and mark nothing.
    static const QHash<QString, QString> judgements = {{"C11", "ql_jug401"}, {"C12", "ql_jug402"},
                                                       {"C13", "ql_jug403"}, {"C14", "ql_jug404"},
                                                       {"C01", "ql_jug411"}, {"C02", "ql_jug412"},
                                                       {"C03", "ql_jug413"}, {"C99", "ql_jug414"}};
    if (const QString label = judgements.value(jug); !label.isEmpty())
        s.option(label);
    // Each run has its own typed text, so the code decides the target: "C14" writes ql_jug405 and
    // "C99" writes ql_jug415. Both read the same column.
    if (jug == u"C14")
        s.set("ql_jug405", orT(r.JUGETC));
    else if (jug == u"C99")
        s.set("ql_jug415", orT(r.JUGETC));
    if (orT(r.JUGTP2) == u"Y")
        s.box("ql_jugtp4");
    s.s.recommendation = d.recommendation;
    s.s.JUGDOT = orT(r.JUGDOT);
    return s.s;
}

// ---- cervix -----------------------------------------------------------------------------------

QStringList CervixResultLines(const IMCANUMTRow& r, const CodeLookup& names)
{
    QStringList lines;
    // A line is left out when its name is empty (no code row, or no typed text).
    auto named = [&names](const char* group, const QString& code, const QString& typed) {
        // "C99" stands for typed text and skips the lookup; an empty code goes through the lookup
        // and is dropped unless that has a name for it.
        const QString c = orT(code);
        return c == u"C99" ? orT(typed) : orNameOr(names, QLatin1String(group), c);
    };
    auto add = [&lines](const QString& prefix, const QString& name) {
        if (!name.isEmpty())
            lines << prefix + name;
    };
    const QString adequacy = orT(r.UCTYP1), glands = orT(r.UCTYP2);
    // Other values, including a blank, add no line, so the reader is not shown an assumed state.
    if (adequacy == u"1" || adequacy == u"2")
        lines << QStringLiteral("검체상태: ") + (adequacy == u"1" ? QStringLiteral("적절") : QStringLiteral("부적절"));
    if (glands == u"1" || glands == u"2")
        lines << QStringLiteral("선상피세포: ") + (glands == u"1" ? QStringLiteral("유") : QStringLiteral("무"));
    add(QStringLiteral("유형별진단: "), named("UC1", r.UCJUG1, r.UCTXT1));
    // The two cell groups are detail of "C02", so codes left in UCJUG2 or UCJUG3 under another
    // diagnosis are not listed.
    if (orT(r.UCJUG1) == u"C02") {
        // No typed text is passed because UCTXT2 holds a choice and not wording; a "C99" here
        // therefore gives no line.
        QString squamous = named("UC2", r.UCJUG2, QString());
        // The grade belongs to code "C01" alone: UCTXT2 "2" appends "(고위험)". The check for an
        // empty name keeps a grade from standing without its finding.
        if (!squamous.isEmpty() && orT(r.UCJUG2) == u"C01")
            squamous += orT(r.UCTXT2) == u"1" ? QStringLiteral("(일반)")
                        : orT(r.UCTXT2) == u"2" ? QStringLiteral("(고위험)")
                                                 : QString();
        add(QStringLiteral("▷ 편평상피세포 이상: "), squamous);
        add(QStringLiteral("▷ 선상피세포 이상: "), named("UC3", r.UCJUG3, r.UCTXT3));
    }
    // Outside the "C02" branch, so additional findings are listed for every type of diagnosis.
    add(QStringLiteral("▷ 추가소견: "), named("UC4", r.UCJUG4, r.UCTXT4));
    return lines;
}

OrganNotice CervixNoticeOf(const CervixData& d, const CodeLookup& names)
{
    OrganNotice n;
    if (!d.row)
        return n;
    const IMCANUMTRow& r = *d.row;
    n.found = true;
    n.JUGDOT = orT(r.JUGDOT);
    // The result lines need the examination date, while the judgement after this block is taken
    // over without one.
    if (const QString date = orT(r.UCDAT1); !date.isEmpty()) {
        n.examDate1 = ExamYear(date);
        n.examDate2 = ExamMonthDay(date);
        n.results = CervixResultLines(r, names);
    }
    orJudgement(n, QStringLiteral("UCJ"), r.JUGTYP, r.JUGETC, d.recommendation, names);
    return n;
}

const QList<SheetLabel>& CervixSheetLabels()
{
    static const QList<SheetLabel> labels = [] {
        QList<SheetLabel> out;
        const QString typed20 = orDirect(20);
        orEmpty(out, {"ql_ord511", "ql_ord512"});
        out << SheetLabel{"ql_exmt51", "□"} << SheetLabel{"ql_exmt52", "□"};
        orAdd(out, "ql_c501", orOptions({"적절", "부적절"}));
        orAdd(out, "ql_c502", orOptions({"유", "무"}));
        // The third option is the "C99" case. Its typed text label is ql_c50331, so the typed
        // labels of this sheet carry the option number within their own.
        orAdd(out, "ql_c503",
              orOptions({"음성", "상피세포 이상", QStringLiteral("기타 (자궁내막세포 출현 등) (") + QString(20, u' ') + u')'}));
        orEmpty(out, {"ql_c50331"});
        orAdd(out, "ql_c504", orRepeat("□", 2));
        orAdd(out, "ql_c505",
              orOptions({"비정형 편평상피세포 (    일반     고위험)", "저등급 편평상피내 병변", "고등급 편셩상피내 병변",
                         "침윤성 편평세포암종"},
                        kOrLettered));
        // Two bare boxes for the general and high-risk choice inside option 1, numbered from 11 to
        // stay clear of the four options of the same prefix.
        orAdd(out, "ql_c505", orRepeat("□", 2), 11);
        orAdd(out, "ql_c506", orOptions({"비정형 선상피세포", "상피내 선암종", "침윤성 선암종", typed20}, kOrLettered));
        orEmpty(out, {"ql_c50641"});
        orAdd(out, "ql_c507",
              orOptions({"반응성 세포변화", "트리코모나스", "캔디다", "방선균", "헤르페스 바이러스", typed20}));
        orEmpty(out, {"ql_c50761"});
        orAdd(out, "ql_jug5",
              orOptions({"정상", "염증성 또는 감영성 질환", "상피세포 이상", "자궁경부암 의심",
                         QStringLiteral("기타(") + QString(18, u' ') + u')'}));
        orEmpty(out, {"ql_jug551"});
        out << SheetLabel{"ql_jugtp5", "□"};
        return out;
    }();
    return labels;
}

OrganSheet CervixSheetOf(const CervixData& d)
{
    orSheet s(CervixSheetLabels());
    // Everything on this sheet comes from the row, so without one it is returned with its resets
    // only.
    if (!d.row)
        return s.s;
    const IMCANUMTRow& r = *d.row;
    s.s.found = true;
    const QString date = orT(r.UCDAT1);
    s.set("ql_ord511", orYear(date));
    s.set("ql_ord512", orMonthDay(date));
    if (!date.isEmpty())
        s.box("ql_exmt51");
    auto choice = [](const QString& v) { return v == u"1" ? 1 : v == u"2" ? 2 : 0; };
    if (const int k = choice(orT(r.UCTYP1)))
        s.option(orName("ql_c501", k));
    if (const int k = choice(orT(r.UCTYP2)))
        s.option(orName("ql_c502", k));
    // "C01" and "C02" mark options 1 and 2. "C99" marks option 3 and is the one case in which the
    // typed text is shown.
    if (const int k = orCode(r.UCJUG1, 2, 3)) {
        s.option(orName("ql_c503", k));
        if (k == 3)
            s.set("ql_c50331", orT(r.UCTXT1));
    }
    // Ticked for any stored code, even one that matches no option below. Unlike the notice, the
    // sheet does not ask for UCJUG1 to be "C02" first.
    if (!orT(r.UCJUG2).isEmpty())
        s.box("ql_c50401");
    if (const int k = orCode(r.UCJUG2, 4)) {
        s.option(orName("ql_c505", k));
        // The choice refines option 1 only: UCTXT2 "2" gives g = 2 and ticks ql_c50512. For other
        // codes the column is not read.
        if (k == 1)
            if (const int g = choice(orT(r.UCTXT2)))
                s.box(orName("ql_c505", 10 + g));
    }
    if (!orT(r.UCJUG3).isEmpty())
        s.box("ql_c50402");
    // Three fixed options and "C99" as the fourth, whose typed text goes to ql_c50641.
    if (const int k = orCode(r.UCJUG3, 3, 4)) {
        s.option(orName("ql_c506", k));
        if (k == 4)
            s.set("ql_c50641", orT(r.UCTXT3));
    }
    // "C01" to "C05" are the fixed findings and "C99" is option 6; a code "C06" would mark
    // nothing.
    if (const int k = orCode(r.UCJUG4, 5, 6)) {
        s.option(orName("ql_c507", k));
        if (k == 6)
            s.set("ql_c50761", orT(r.UCTXT4));
    }
    // "C99" becomes option 5 and brings its typed text along; for the fixed judgements C01 to C04
    // a text in JUGETC is left out.
    if (const int k = orCode(r.JUGTYP, 4, 5)) {
        s.option(orName("ql_jug5", k));
        if (k == 5)
            s.set("ql_jug551", orT(r.JUGETC));
    }
    if (orT(r.JUGTP2) == u"Y")
        s.box("ql_jugtp5");
    s.s.recommendation = d.recommendation;
    s.s.JUGDOT = orT(r.JUGDOT);
    return s.s;
}

}  // namespace cancerreport
