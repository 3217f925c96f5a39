/*
 * Turns stored questionnaire rows into control values and back, chooses the pages a visit gets,
 * and writes, deletes and words the answers. Unpack splits a row by its format; Pack joins the
 * values read from the controls into a full set of columns, which SaveQuestionnaire stores in the
 * table the code selects. Each writing function opens a transaction, checks the visit's status
 * inside it before changing a row, and commits at the end. A refusal returns before the commit.
 */
#include "screens/results/ResultQuestionnaires.h"

#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/QuestionnaireView.h"
#include "screens/results/TRLT011F1Rules.h"

#include <QSet>
#include <map>

namespace rlt011 {

namespace {

// Left out of the answer columns because the visit, not the form, supplies them.
const QStringList rlt011qKeyColumns{"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"};
// Filled by the dentist and opinion steps of a save, so Pack neither clears nor sets them.
const QStringList rlt011qNotAnswers{"LICENO", "DOCTOR", "DOCTNM", "JUGTXT", "JUGTX2", "REMARK", "REMAK2"};

// Whatever is neither a key nor on the excluded list counts as an answer. A column added to a Row
// is thus picked up without a change here, and starts empty in Pack and DefaultAnswers.
template <class Row>
QStringList rlt011qAnswerColumnsOf()
{
    QStringList out;
    for (const auto& m : Row::members()) {
        const QString name = QLatin1String(m.name);
        if (!rlt011qKeyColumns.contains(name) && !rlt011qNotAnswers.contains(name))
            out << name;
    }
    return out;
}

// Copies the columns by member name; a name missing from `c` becomes an empty string.
template <class Row>
Row rlt011qRow(const VisitDay& v, const Columns& c)
{
    Row row;
    for (const auto& m : Row::members())
        row.*(m.member) = c.value(QLatin1String(m.name));
    // Runs after the copy, so the key of the visit wins over any key columns that came in with
    // `c`.
    v.into(row);
    row.ORDDAT = v.ORDDAT;
    return row;
}

// Inserts or updates the visit's row of one questionnaire table.
template <class R>
Written rlt011qWrite(const VisitDay& v, const Columns& c)
{
    R r;
    const bool stored = r.SelectByKey(v) > 0;
    const auto row = rlt011qRow<typename R::Row>(v, c);
    if (stored) {
        R().Update(row);
        return Written::Updated;
    }
    R().Insert(row);
    return Written::Inserted;
}

// A code other than the first four goes to RIMPOL07T, so callers have to settle the code before
// they call.
Written rlt011qWriteRow(const VisitDay& v, const QString& code, const Columns& c)
{
    if (code == u"TAB03")
        return rlt011qWrite<RIMPOL02T>(v, c);
    if (code == u"TAB04")
        return rlt011qWrite<RIMPOL00T>(v, c);
    if (code == u"TAB05")
        return rlt011qWrite<RIMPOLTOT>(v, c);
    if (code == u"TAB06")
        return rlt011qWrite<RIMPOL04T>(v, c);
    return rlt011qWrite<RIMPOL07T>(v, c);
}

// Writes just the items that have an entry in `texts`; results of the others stay as they are.
void rlt011qLifestyleItems(const VisitDay& v, const QHash<QString, QString>& texts)
{
    // In the order the items are derived.
    static const QStringList order{"LT002", "LT004", "LT008", "LT010", "LT014", "LT011", "LT023"};
    for (const QString& item : order)
        if (texts.contains(item))
            RIMEXAMMT().UpdateResultByItem(v, item, texts.value(item));
}

// The key conditions for the updates built by hand below. They hold no item code, so on the exam
// table they match all items of the visit.
std::vector<db::Col> rlt011qKey(const VisitDay& v)
{
    return {{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT}, {"EXMSBK", v.EXMSBK}, {"EXMTYP", v.EXMTYP},
            {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"ORDDAT", v.ORDDAT}};
}

// Any status other than "B" counts as judged. That includes the empty one StoredStatus gives when
// the visit has no row, so nothing is written for a missing visit.
bool rlt011qJudged(const VisitDay& v) { return StoredStatus(v) != u"B"; }

// The licence of a dentist: the text of his "DET" code row (empty without one).
QString rlt011qLicence(const QString& dentist)
{
    RIMOCODMT d;
    return d.SelectByKey(QStringLiteral("DET"), dentist) > 0 ? d.DTLTXT.text().trimmed() : QString();
}

}  // namespace

// The answer columns of one table; an unknown table gives an empty list.
QStringList AnswerColumns(const QString& table)
{
    if (table == u"IMPOL02T")
        return rlt011qAnswerColumnsOf<IMPOL02TRow>();
    if (table == u"IMPOL00T")
        return rlt011qAnswerColumnsOf<IMPOL00TRow>();
    if (table == u"IMPOLTOT")
        return rlt011qAnswerColumnsOf<IMPOLTOTRow>();
    if (table == u"IMPOL04T")
        return rlt011qAnswerColumnsOf<IMPOL04TRow>();
    if (table == u"IMPOL07T")
        return rlt011qAnswerColumnsOf<IMPOL07TRow>();
    return {};
}

// Makes one setting per answer that applies at this age, in format order, so a deciding answer is
// set before those it opens. The settings point into `f`, which must outlive them. `bad` may be
// null; otherwise it collects the columns with a digit that fits no item.
std::vector<Setting> Unpack(const Format& f, const Columns& row, const QString& age, QStringList* bad)
{
    std::vector<Setting> out;
    out.reserve(f.answers.size());
    for (const Answer& a : f.answers) {
        if (!a.age.isEmpty() && a.age != age.trimmed())
            continue;
        QString whole = row.value(a.column);
        // Short columns are filled up before they are split. "2212" in QUE011 becomes "2212000",
        // where "0" is the mark Pack writes for no pick. QUE211 is filled with "1" instead, the
        // first choice of an adult finding.
        if (f.code == u"TAB04" && (a.column == u"QUE011" || a.column == u"QUE012"))
            whole = whole.leftJustified(7, QLatin1Char('0'));
        else if (f.code == u"TAB05" && a.column == u"QUE211")
            whole = whole.leftJustified(11, QLatin1Char('1'));
        // Positions count from 1; 0 takes the column whole.
        const QString v = a.pos > 0 ? qview::Packed(whole, a.pos) : whole;
        Setting s{&a, {}};
        switch (a.coding) {
        case Coding::Group:
            if (const auto index = qview::ItemIndex(v.trimmed(), int(a.items.size())))
                s.value.item = *index;
            else if (!v.trimmed().isEmpty() && bad)
                *bad << (a.pos > 0 ? QStringLiteral("%1 %2").arg(a.column).arg(a.pos) : a.column);
            // A packed answer is reported with its position, as "QUE211 5"; the item keeps its
            // default. Blanks are not reported.
            break;
        case Coding::Check:
            s.value.checked = qview::FlagOn(v);
            break;
        case Coding::Count:
            // A zero count shows as an empty edit, and Pack turns the blank back into "0", so the
            // round trip keeps the column.
            s.value.text = v == u"0" ? QString() : v;
            break;
        case Coding::Edit:
            s.value.text = v;
            break;
        }
        out.push_back(s);
    }
    return out;
}

// Starts with every answer column of the table empty and then fills in the format's answers.
// Columns whose lines are skipped for age therefore go out empty, and no old value is carried
// along.
Columns Pack(const Format& f, const std::function<Value(const Answer&)>& read, const QString& age)
{
    Columns out;
    for (const QString& c : AnswerColumns(f.table))
        out.insert(c, QString());
    // Sorted by position, so the characters join in the right order wherever their lines stand in
    // the format. Gaps are not filled: the positions of a column have to run from 1 without a
    // break.
    std::map<QString, std::map<int, QString>> packed;
    for (const Answer& a : f.answers) {
        if (!a.age.isEmpty() && a.age != age.trimmed())
            continue;
        const Value v = read(a);
        // Being disabled matters just for lines marked whileEnabled; other answers are stored as
        // read.
        const bool off = a.whileEnabled && !v.enabled;
        QString s;
        switch (a.coding) {
        case Coding::Group:
            // The item index counts from 0 and the stored digit from 1: index 2 becomes "3", and
            // no pick becomes "0".
            s = off || v.item < 0 ? QStringLiteral("0") : QString::number(v.item + 1);
            break;
        case Coding::Check:
            s = !off && v.checked ? QStringLiteral("Y") : QStringLiteral("N");
            break;
        case Coding::Count:
            // A blank must still take up one character. Without the "0", present, blank and 3
            // would join to "23" instead of "203", and the lower count would be read as the upper
            // one.
            s = v.text.trimmed().isEmpty() ? QStringLiteral("0") : v.text.trimmed();
            break;
        case Coding::Edit:
            s = off ? QString() : v.text.trimmed();
            break;
        }
        if (a.pos > 0)
            packed[a.column][a.pos] = s;
        else
            out[a.column] = s;
    }
    for (const auto& [column, chars] : packed) {
        QString s;
        for (const auto& [pos, c] : chars)
            s += c;
        out[column] = s;
    }
    if (f.code == u"TAB04") {
        // "1" is the first choice, zero drinking days, so the amount per occasion is set to "0"
        // whatever was typed.
        if (out.value("QUE051") == u"1")
            out["QUE052"] = QStringLiteral("0");
        const QString a = age.trimmed();
        // The extra questions belong to these three ages. For others the columns get zeros in
        // their full length, six characters for QUE092 and three for QUE093, so each position
        // still reads as no pick.
        if (a != u"66" && a != u"70" && a != u"74") {
            out["QUE091"] = QStringLiteral("0");
            out["QUE092"] = QStringLiteral("000000");
            out["QUE093"] = QStringLiteral("000");
            out["QUE094"] = QStringLiteral("0");
            out["QUE095"] = QStringLiteral("0");
        }
    }
    return out;
}

// Pages 0 and 1 and numbers outside the list give an empty code. Page 4 is TAB08, for which
// FormatOf finds no format.
QString TabCodeOf(int page)
{
    static const QStringList codes{{}, {}, "TAB03", "TAB04", "TAB08", "TAB05", "TAB06", "TAB07"};
    return codes.value(page);
}

// Works out the pages from the two package codes, the year and the oral items. `p` is the page now
// in front: when it does not suit the package it moves to the page that takes its place, and the
// result is returned as `active`.
PageChoice ChoosePages(const QString& PKGCOD, const QString& EXAMYY, const QString& EXMKND, const QString& age,
                       bool hasOralItems, int p)
{
    PageChoice c;
    // Characters 2 to 3 and 4 to 5 of the package code: "A0107" gives "01" and "07". A short code
    // leaves the second one empty.
    const QString k1 = PKGCOD.mid(1, 2).trimmed(), k2 = PKGCOD.mid(3, 2).trimmed();
    // A year that is not a number becomes 0 and so counts as before 2009.
    const bool isNew = EXAMYY.trimmed().toInt() >= 2009;
    QSet<int> shown;
    auto show = [&](int i) { shown.insert(i); };
    auto hide = [&](std::initializer_list<int> l) {
        for (int i : l)
            shown.remove(i);
    };
    // In the calls below the target is not in its own source list, so the page moves at most once.
    auto replace = [&](std::initializer_list<int> from, int to) {
        for (int i : from)
            if (p == i)
                p = to;
    };
    // With a second code, page 4 is offered next to the general one. That is page 3 from 2009 on;
    // before that it is page 7 if either code is "07", else page 2.
    if (!k2.isEmpty()) {
        show(4);
        if (isNew) {
            replace({2, 6, 7}, 3);
            show(3);
            hide({2, 6, 7});
        } else {
            hide({3});
            if (k1 != u"07" && k2 != u"07") {
                replace({3, 6, 7}, 2);
                show(2);
                hide({6, 7});
            } else {
                replace({2, 3, 6}, 7);
                hide({2, 6});
                show(7);
            }
        }
    } else if (k1 == u"01" || k1 == u"09" || k1 == u"10" || k1 == u"11") {
        replace({2, 3, 6, 7}, 4);
        hide({2, 3, 6, 7});
        show(4);
    } else {
        hide({4});
        if (k1 == u"04" || k1 == u"14") {
            replace({2, 3, 4, 5, 7}, 6);
            hide({2, 3, 7});
            show(6);
        } else if (k1 == u"07") {
            hide({2, 6});
            if (isNew) {
                // Page 5 is in this list too, so an oral page in front also gives way; the general
                // branch below leaves it in front.
                replace({2, 4, 5, 6, 7}, 3);
                show(3);
                hide({7});
            } else {
                replace({2, 4, 5, 6}, 7);
                hide({3});
                show(7);
            }
        } else {
            if (isNew) {
                replace({2, 4, 6, 7}, 3);
                hide({2});
                show(3);
            } else {
                replace({3, 4, 6, 7}, 2);
                show(2);
                hide({3});
            }
            hide({6, 7});
        }
    }
    // Added apart from the package choice, so it can join any of them. The year decides first:
    // before 2009 even kind "08" gets the old layout.
    if (hasOralItems) {
        show(5);
        c.oralLayout = !isNew ? QStringLiteral("old") : EXMKND == u"08" ? QStringLiteral("student")
                                                                          : QStringLiteral("adult");
    }
    // A page the visit does not get is never left in front.
    if (p >= 2 && !shown.contains(p))
        p = 0;
    c.active = p;
    c.lifeTransition = k1 == u"07" || k2 == u"07";
    if (c.lifeTransition) {
        // From age 66 up; an age that is not a number counts as 0. The extra page follows from
        // this alone, the panel also needs a year before 2009.
        const bool over65 = age.trimmed().toInt() > 65;
        c.extraPage = over65;
        c.panel66 = !isNew && over65;
    }
    for (int i = 2; i <= 7; ++i)
        if (shown.contains(i))
            c.shown << i;
    return c;
}

// The numbers are zero-based choices of the student layout: 1 is "있음" or "요교정", 2 is "유치잔존". The
// actions start with the regular check-up line and gain one line per finding. Caries alone gives
// one finding and the actions "정기검진 요합니다." and "우식증 치료 요합니다.", parted by a line break.
StudentOpinion BuildStudentOralOpinion(int caries, int earlyCaries, int malocclusion, int toothState, int gums,
                                       bool calculus)
{
    StudentOpinion o{{}, QStringLiteral("정기검진 요합니다.")};
    auto add = [](QString& text, const QString& line) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += line;
    };
    if (caries == 1) {
        add(o.findings, QStringLiteral("치아우식증 소견이 있습니다."));
        add(o.actions, QStringLiteral("우식증 치료 요합니다."));
    }
    if (earlyCaries == 1) {
        add(o.findings, QStringLiteral("초기우식증 소견이 있습니다."));
        add(o.actions, QStringLiteral("잇솔질 개선 요합니다."));
    }
    if (malocclusion == 1) {
        add(o.findings, QStringLiteral("부정교합 소견이 있습니다."));
        add(o.actions, QStringLiteral("교정 요합니다."));
    }
    // Adds a finding without an action, so the two texts can differ in their number of lines.
    if (toothState == 2)
        add(o.findings, QStringLiteral("유치 잔존이 있습니다."));
    // Needs both the gum answer and the calculus tick; either alone adds nothing.
    if (gums == 1 && calculus) {
        add(o.findings, QStringLiteral("치석 소견이 있습니다."));
        add(o.actions, QStringLiteral("스케일링 요합니다."));
    }
    if (o.findings.isEmpty())
        o.findings = QStringLiteral("정상입니다.");
    return o;
}

// Words the ten flags of the adult layout. The defaults "NNNYNNNNNN" have character 4 set, which
// is captions[2], the scaling advice.
QString AdultOralOpinion(const QString& QUE311, const QString& other)
{
    static const QStringList captions{"바르게 이 닦는 방법을 교육받아야 합니다.",
                                      "치아우식증(충치) 치료가 필요합니다.",
                                      "치석제거(스케일링)를 받아야 합니다.",
                                      "치주질환(잇몸병) 치료가 필요합니다.",
                                      "이를 빼야 합니다.",
                                      "이를 해 넣어야(의치보철이 필요) 합니다.",
                                      "의치보철물을 수리하거나 다시 제작하여야 합니다.",
                                      "구강 연조직에 대한 정밀한 추가 검사가 필요합니다."};
    // The normal flag wins: with "YY" at the start the second flag is not looked at.
    if (qview::Packed(QUE311, 1) == u"Y")
        return QStringLiteral("정상");
    QStringList parts;
    for (int k = 2; k <= 9; ++k)
        if (qview::Packed(QUE311, k) == u"Y")
            parts << captions[k - 2];
    if (qview::Packed(QUE311, 10) == u"Y")
        parts << other.trimmed();
    return parts.isEmpty() ? QStringLiteral("정상") : parts.join(QStringLiteral(", "));
}

// Words the twelve flags of the old layout. The texts come from `name`, asked by code; a code with
// an empty name is left out, and if nothing remains the result is "정상".
QString OldOralOpinion(const QString& QUE311, const QString& other,
                       const std::function<QString(const QString&)>& name)
{
    if (qview::Packed(QUE311, 1) == u"Y")
        return QStringLiteral("정상");
    QStringList parts;
    for (int k = 2; k <= 11; ++k)
        if (qview::Packed(QUE311, k) == u"Y") {
            // The code is the position in two digits: character 5 asks for "T05".
            const QString n = name(QStringLiteral("T%1").arg(k, 2, 10, QLatin1Char('0')));
            if (!n.isEmpty())
                parts << n;
        }
    if (qview::Packed(QUE311, 12) == u"Y" && !other.trimmed().isEmpty())
        parts << QStringLiteral("기타(") + other.trimmed() + u')';
    return parts.isEmpty() ? QStringLiteral("정상") : parts.join(QStringLiteral(", "));
}

QString StoredStatus(const VisitDay& v)
{
    RIMRESVMT r;
    if (r.SelectByKey(v) < 1)
        return {};
    return r.STATUS.text().trimmed();
}

// Stores one questionnaire and what depends on it: lifestyle results for TAB04 and TAB07, the
// dentist and the opinion for TAB05. `dentist`, `studentTexts` and `opinion` are not used for
// other codes. Returns Inserted or Updated, or the reason nothing was written.
Written SaveQuestionnaire(const QuestionnaireVisit& qv, const QString& code, const Columns& columns,
                          const Dentist& dentist, const QStringList& studentTexts, const QString& opinion)
{
    const VisitDay& v = qv.key;
    db::TransactionScope tx;
    if (rlt011qJudged(v))
        return Written::Judged;
    // Every check before the first write: a refused save leaves the items as they were.
    QHash<QString, QString> lifestyle;
    // Fills `lifestyle` as it checks; the texts are written further down, once the dentist check
    // has passed too.
    if (code == u"TAB04" && !CheckupLifestyle(columns, qv.sex, qv.age, lifestyle))
        return Written::NotNumber;
    if (code == u"TAB07" && !TransitionLifestyle(columns, qv.sex, qv.age, lifestyle))
        return Written::NotNumber;
    if (code == u"TAB05" && dentist.code.isEmpty())
        return Written::Refused;
    rlt011qLifestyleItems(v, lifestyle);
    Columns c = columns;
    if (code == u"TAB05") {
        c["LICENO"] = rlt011qLicence(dentist.code);
        c["DOCTOR"] = dentist.code;
        c["DOCTNM"] = dentist.name;
    }
    const Written w = rlt011qWriteRow(v, code, c);
    if (code == u"TAB05") {
        // Kinds other than "08" keep the reading on exam item OY007. For "08" the four texts go
        // into the questionnaire row itself, which must exist by then, as an update creates no
        // row.
        if (v.EXMKND != u"08") {
            RIMEXAMMT().UpdateReading(v, QStringLiteral("OY007"), v.ORDDAT, dentist.code, dentist.name);
            // An empty opinion leaves the stored result text as it is.
            if (!opinion.isEmpty()) {
                db::Query q = TQVDATMOD::Query4();
                q.update(IMEXAMMT, {{"RESLT2", opinion}}, db::Audit::None);
                q.where(rlt011qKey(v));
                // The key covers the whole visit; without this condition the opinion would
                // overwrite RESLT2 of its other exam items.
                q << "   AND EXMCOD = 'OY007'";
                q.exec();
            }
        } else {
            db::Query q = TQVDATMOD::Query4();
            // Missing entries of `studentTexts` become empty strings, so a short list clears the
            // texts it leaves out.
            q.update(IMPOLTOT,
                     {{"JUGTXT", studentTexts.value(0).trimmed()},
                      {"JUGTX2", studentTexts.value(1).trimmed()},
                      {"REMARK", studentTexts.value(2).trimmed()},
                      {"REMAK2", studentTexts.value(3).trimmed()}},
                     db::Audit::None);
            q.where(rlt011qKey(v));
            q.exec();
        }
    }
    tx.commit();
    return w;
}

// Gives ready-made columns in stored form. They are not passed through Pack, so digits and lengths
// must already fit the format: QUE051 "1" means no drinking days and goes with QUE052 "0". TAB06
// and TAB07 get their columns empty, and an unknown code an empty map.
Columns DefaultAnswers(const QString& code, const QString& age)
{
    // Any oral layout would do for finding the table, since all three name IMPOLTOT, but FormatOf
    // gives null for TAB05 without one.
    const Format* f = FormatOf(code, code == u"TAB05" ? QStringLiteral("adult") : QString());
    Columns c;
    if (!f)
        return c;
    for (const QString& col : AnswerColumns(f->table))
        c.insert(col, QString());
    auto set = [&](std::initializer_list<std::pair<const char*, const char*>> l) {
        for (const auto& [k, val] : l)
            c[QLatin1String(k)] = QString::fromUtf8(val);
    };
    const int years = age.trimmed().toInt();
    if (code == u"TAB03") {
        set({{"QUE001", "NNNNNNNN"}, {"QUE002", "00000000"}, {"QUE021", "NNNNNN"}, {"QUE031", "1"},
             {"QUE041", "2"}, {"QUE051", "1"}, {"QUE061", "0"}, {"QUE071", "1"}, {"QUE081", "0"},
             {"QUE091", "0"}, {"QUE101", "1"}, {"QUE111", "3"}});
    } else if (code == u"TAB04") {
        set({{"QUE001", "1"}, {"QUE011", "2222222"}, {"QUE012", "2222222"}, {"QUE021", "22222"}, {"QUE031", "2"},
             {"QUE041", "1"}, {"QUE051", "1"}, {"QUE052", "0"}, {"QUE061", "111"}, {"QUE071", "00000"},
             {"QUE081", "0000"}, {"QUE091", "0"}, {"QUE092", "000000"}, {"QUE093", "000"}, {"QUE094", "0"},
             {"QUE095", "0"}});
        // The age cases overwrite the general values set just above, so they have to come after
        // them.
        if (years == 40)
            set({{"QUE081", "1111"}});
        if (years == 66 || years == 70 || years == 74)
            set({{"QUE071", "11111"}});
        if (years == 66)
            set({{"QUE091", "1"}, {"QUE092", "111111"}, {"QUE093", "222"}, {"QUE094", "2"}, {"QUE095", "2"}});
    } else if (code == u"TAB05") {
        set({{"QUE011", "2"}, {"QUE021", "2"}, {"QUE031", "3"}, {"QUE041", "1"}, {"QUE051", "3"}, {"QUE061", "3"},
             {"QUE071", "3"}, {"QUE081", "2"}, {"QUE091", "2"}, {"QUE101", "2"}, {"QUE111", "2"}, {"QUE121", "2"},
             {"QUE131", "2"}, {"QUE141", "3"}, {"QUE151", "3"}, {"QUE162", "2"}, {"QUE171", "0"}, {"QUE181", "0"},
             {"QUE191", "0"}, {"QUE311", "NNNYNNNNNN"}});
        // Ten characters for eleven findings; Unpack adds a "1" for the last. An age that is not a
        // number counts as 0 and takes the first string.
        c["QUE211"] = years < 55 ? QStringLiteral("1011112301") : QStringLiteral("1111012331");
    }
    return c;
}

// Stores the defaults for TAB03, TAB04 and TAB05 and refuses other codes before opening a
// transaction. An existing row is updated, so answers already entered are replaced.
Written SaveDefaultAnswers(const QuestionnaireVisit& qv, const QString& code)
{
    if (code != u"TAB03" && code != u"TAB04" && code != u"TAB05")
        return Written::Refused;
    const VisitDay& v = qv.key;
    Columns c = DefaultAnswers(code, qv.age);
    if (code == u"TAB05") {
        RIMOCODMT d;
        // Without any dentist rows the three columns stay empty; the test also keeps element 0 of
        // an empty list from being read.
        const bool any = d.ListCodes(QStringLiteral("DET"), {}, QStringLiteral("COD")) > 0;
        c["LICENO"] = c["DOCTOR"] = any ? d.DTLCOD[0] : QString();
        c["DOCTNM"] = any ? d.DTLNME[0] : QString();
    }
    db::TransactionScope tx;
    if (rlt011qJudged(v))
        return Written::Judged;
    // These texts match the defaults: QUE041 "1" is a non-smoker, QUE051 "1" no drinking days and
    // QUE061 "111" no active days.
    if (code == u"TAB04")
        rlt011qLifestyleItems(v, {{"LT002", QStringLiteral("비흡연자")},
                                  {"LT004", QStringLiteral("음주안함")},
                                  {"LT008", QStringLiteral("운동부족")}});
    const Written w = rlt011qWriteRow(v, code, c);
    tx.commit();
    return w;
}

// Looks for the row in the table of the code; an unknown code counts as not stored.
bool QuestionnaireStored(const VisitDay& v, const QString& code)
{
    auto found = [&](auto r) { return r.SelectByKey(v) > 0; };
    if (code == u"TAB03")
        return found(RIMPOL02T());
    if (code == u"TAB04")
        return found(RIMPOL00T());
    if (code == u"TAB05")
        return found(RIMPOLTOT());
    if (code == u"TAB06")
        return found(RIMPOL04T());
    if (code == u"TAB07")
        return found(RIMPOL07T());
    return false;
}

// Removes the questionnaire row and nothing else: lifestyle results and the reading on OY007 stay.
// An unknown code ends as Absent, since QuestionnaireStored finds nothing for it.
Removed DeleteQuestionnaire(const VisitDay& v, const QString& code)
{
    db::TransactionScope tx;
    if (rlt011qJudged(v))
        return Removed::Judged;
    if (!QuestionnaireStored(v, code))
        return Removed::Absent;
    auto drop = [&](auto r) { r.Delete(v); };
    if (code == u"TAB03")
        drop(RIMPOL02T());
    else if (code == u"TAB04")
        drop(RIMPOL00T());
    else if (code == u"TAB05")
        drop(RIMPOLTOT());
    else if (code == u"TAB06")
        drop(RIMPOL04T());
    else if (code == u"TAB07")
        drop(RIMPOL07T());
    tx.commit();
    return Removed::Deleted;
}

// Returns the number of rows written, or -1 for a judged visit. Rows with a blank code are skipped
// and not counted.
int SaveSpecialAnswers(const VisitDay& v, const std::vector<SpecialAnswer>& rows,
                       const std::function<void(const SpecialAnswer&, bool)>& each)
{
    db::TransactionScope tx;
    if (rlt011qJudged(v))
        return -1;
    int written = 0;
    std::vector<std::pair<const SpecialAnswer*, bool>> done;
    for (const SpecialAnswer& a : rows) {
        // An answer without its question code could never be read back.
        if (a.QUECOD.trimmed().isEmpty())
            continue;
        // The code and name are trimmed, the value is kept exactly as given.
        const IMPOLL1TRow row =
            dayKeyed(v, IMPOLL1TRow{.QUECOD = a.QUECOD.trimmed(), .QUENME = a.QUENME.trimmed(), .QUEVAL = a.QUEVAL});
        // Looked up anew for each row, with the trimmed code, so " Q1" and "Q1" mean the same
        // answer.
        const bool stored = RIMPOLL1T().SelectByKey(v, row.QUECOD) > 0;
        if (stored)
            RIMPOLL1T().Update(row);
        else
            RIMPOLL1T().Insert(row);
        // Keeps a pointer into `rows`, which stays unchanged during the call.
        done.emplace_back(&a, !stored);
        ++written;
    }
    tx.commit();
    // Reported after the commit, so the caller does not hear of rows that are not yet final.
    if (each)
        for (const auto& [a, inserted] : done)
            each(*a, inserted);
    return written;
}

// Returns false both for a judged visit and for an empty "QUS" code list; in either case the
// stored answers are left alone.
bool RebuildSpecialAnswers(const VisitDay& v)
{
    db::TransactionScope tx;
    if (rlt011qJudged(v))
        return false;
    RIMOCODMT codes;
    if (codes.ListCodes(QStringLiteral("QUS"), {}, QStringLiteral("COD")) <= 0)
        return false;
    RIMPOLL1T().ResetAnswers(v);
    tx.commit();
    return true;
}

}  // namespace rlt011
