/*
 * Loads, packs and saves the questionnaire pages by mapping tables copied from rlt011. A page code
 * selects both a format, which ties controls to columns, and a record class, whose row travels as
 * a map keyed by column name. Loading unpacks such a map into control settings; saving derives
 * lifestyle results or an oral summary from the packed columns and writes them together with the
 * row. The checks that throw claimamt::AmountError run before the transaction opens, so a refused
 * save leaves the stored data alone.
 */
#include "screens/claims/CorrectionQuestionnaires.h"

#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/QuestionnaireView.h"
#include "screens/results/TRLT011F1Rules.h"

#include <QHash>
#include <optional>

namespace req021 {

namespace {

// Result entry's controls that the correction page names otherwise.
QString req021qControl(const QString& name)
{
    static const QStringList renamed{"rg_qu4511", "rg_qu4611", "rg_qu4612", "rg_qu4613", "rg_qu4911",
                                     "rg_qu4941", "rg_qu4951"};
    static const QStringList prefixes{"rg_qu471", "rg_qu481", "rg_qu492", "rg_qu493"};
    bool rename = renamed.contains(name);
    // A prefix matches with exactly one more character: "rg_qu4711" is renamed, "rg_qu47110" is
    // not.
    for (const QString& p : prefixes)
        rename = rename || (name.startsWith(p) && name.size() == p.size() + 1);
    // Dropping the first three characters turns "rg_qu4511" into "ed_qu4511".
    return rename ? QStringLiteral("ed_") + name.mid(3) : name;
}

// The newer adult oral page words its findings in full (its questions are
// worded in the shared format).
QString req021qCaption(const QString& layout, const QString& control)
{
    static const QHash<QString, QString> adult{
        {"rg_qu59601", "치아우식증 치관(머리부위)"},
        {"rg_qu59602", "치근(뿌리부위) (55세이상)"},
        {"rg_qu59603", "결손치(빠진 치아)"},
        {"rg_qu59604", "마모증"},
        {"rg_qu59605", "제3대구치(사랑니) (55세미만)"},
        {"rg_qu59606", "치은염증"},
        {"rg_qu59607", "치은연상"},
        {"rg_qu59608", "고정성 보철물상태"},
        {"rg_qu59609", "틀니상태"},
        {"rg_qu59610", "구강연조직 이상"},
        {"rg_qu596071", "치은연하"},
        {"ed_qu59611", "상악우측부(15번) 세균막"},
        {"ed_qu59612", "상악중앙부(13번) 세균막"},
        {"ed_qu59613", "상악좌측부(26번) 세균막"},
        {"ed_qu59614", "하악좌측부(36번) 세균막"},
        {"ed_qu59615", "하악중앙부(32번) 세균막"},
        {"ed_qu59616", "하악우측부(44번) 세균막"},
        {"ed_qu59617", "평    균"}};
    // An empty result, for another layout or a control not listed, tells req021qCopy to keep the
    // copied caption.
    return layout == u"adult" ? adult.value(control) : QString();
}

// Copies one of result entry's formats under a new page code. `from` and `layout` must name a
// format that rlt011 has, because the result of the lookup is used directly.
rlt011::Format req021qCopy(const QString& from, const QString& layout, const QString& code, bool renamed)
{
    rlt011::Format f = *rlt011::FormatOf(from, layout);
    f.code = code;
    for (rlt011::Answer& a : f.answers) {
        // Renamed first, so the caption is looked up by the control's final name.
        if (renamed)
            a.control = req021qControl(a.control);
        if (const QString caption = req021qCaption(layout, a.control); !caption.isEmpty())
            a.caption = caption;
    }
    return f;
}

const std::vector<rlt011::Format>& req021qFormats()
{
    // The page codes cross over: result entry's "TAB07" is "TAB05" here and its "TAB05" is
    // "TAB07", while "TAB04" becomes "TAB06" with renamed controls. The vector is built on first
    // use and not changed afterwards, which keeps the pointers given out by QuestionnaireFormat
    // valid.
    static const std::vector<rlt011::Format> formats{
        req021qCopy("TAB03", {}, "TAB03", false),          req021qCopy("TAB04", {}, "TAB06", true),
        req021qCopy("TAB07", {}, "TAB05", false),          req021qCopy("TAB05", "old", "TAB07", false),
        req021qCopy("TAB05", "adult", "TAB07", false),     req021qCopy("TAB05", "student", "TAB07", false)};
    return formats;
}

int req021qAge(const QString& age)
{
    bool ok = false;
    const int years = age.trimmed().toInt(&ok);
    // An empty age is refused like "4x", since toInt fails on both.
    if (!ok)
        throw claimamt::AmountError(QStringLiteral("나이 '%1'은(는) 숫자가 아닙니다.").arg(age.trimmed()));
    return years;
}

// The digits of a packed answer, "0" where it is shorter than n.
QString req021qDigits(const rlt011::Columns& c, const char* column, int n)
{
    // Padding on the right keeps the answers in their places: with n = 3, "2" becomes "200" and
    // the two missing answers read as unanswered. Callers may therefore index up to n - 1 without
    // a length check; longer text is not cut.
    QString t = c.value(QLatin1String(column)).trimmed();
    while (t.size() < n)
        t += u'0';
    return t;
}

// An answer's days: its code less one; an unanswered one counts nothing.
int req021qDays(QChar code)
{
    // Code "1" gives 0 days just like "0", and "8" gives 7. Other characters count as unanswered.
    return code.isDigit() && code != u'0' ? code.digitValue() - 1 : 0;
}

// Grades a count: 0 is normal, 1 and 2 mild, 3 and 4 moderate, 5 and more the most severe.
QString req021qSeverity(int n)
{
    return n >= 5 ? QStringLiteral("최중증") : n >= 3 ? QStringLiteral("중등증") : n >= 1 ? QStringLiteral("경증")
                                                                                       : QStringLiteral("정상");
}

// Zeros do not count, so the padding from req021qDigits cannot make an empty answer look answered.
bool req021qAnswered(const QString& digits)
{
    for (QChar c : digits)
        if (c.isDigit() && c != u'0')
            return true;
    return false;
}

// Walks the record's member list instead of naming columns, so a column added to the row type is
// picked up without a change here. Members for which `field` gives null are left out of the map.
template <class R>
std::optional<rlt011::Columns> req021qRead(const VisitDay& v)
{
    R r;
    if (r.SelectByKey(v) < 1)
        return std::nullopt;
    rlt011::Columns c;
    for (const auto& m : R::Row::members())
        if (const db::Field* f = r.field(QLatin1String(m.name)))
            c.insert(QLatin1String(m.name), f->text());
    return c;
}

// The pairing of page codes and record classes must stay the same as in req021qWriteRow, or a page
// would be saved to one table and loaded from another.
std::optional<rlt011::Columns> req021qReadRow(const VisitDay& v, const QString& code)
{
    if (code == u"TAB03")
        return req021qRead<RIMPOL02T>(v);
    if (code == u"TAB05")
        return req021qRead<RIMPOL07T>(v);
    if (code == u"TAB06")
        return req021qRead<RIMPOL00T>(v);
    if (code == u"TAB07")
        return req021qRead<RIMPOLTOT>(v);
    return std::nullopt;
}

template <class R>
Stored req021qWrite(const VisitDay& v, const rlt011::Columns& c)
{
    typename R::Row row;
    // The row is built afresh, not merged with the stored one: a column that `c` lacks goes in as
    // empty text.
    for (const auto& m : R::Row::members())
        row.*(m.member) = c.value(QLatin1String(m.name));
    // The visit's values are set after the loop, so that what the loop copied under the key names
    // does not replace them.
    v.into(row);
    row.ORDDAT = v.ORDDAT;
    if (R().SelectByKey(v) > 0) {
        R().Update(row);
        return Stored::Updated;
    }
    R().Insert(row);
    return Stored::Inserted;
}

// Any code but the three tested is written as an oral row, whereas req021qReadRow finds nothing
// for an unknown one. The caller must pass a valid page code.
Stored req021qWriteRow(const VisitDay& v, const QString& code, const rlt011::Columns& c)
{
    if (code == u"TAB03")
        return req021qWrite<RIMPOL02T>(v, c);
    if (code == u"TAB05")
        return req021qWrite<RIMPOL07T>(v, c);
    if (code == u"TAB06")
        return req021qWrite<RIMPOL00T>(v, c);
    return req021qWrite<RIMPOLTOT>(v, c);
}

}  // namespace

QString OralLayout(int examYear, const QString& exmknd)
{
    if (examYear <= 2008)
        return QStringLiteral("old");
    return exmknd == u"08" ? QStringLiteral("student") : QStringLiteral("adult");
}

const rlt011::Format* QuestionnaireFormat(const QString& code, const QString& layout)
{
    for (const rlt011::Format& f : req021qFormats())
        if (f.code == code && (code != u"TAB07" || f.layout == layout))
            return &f;
    return nullptr;
}

QString AnswerAge(const QString& code, const QString& age)
{
    if (code != u"TAB05")
        return age.trimmed();
    bool ok = false;
    const int years = age.trimmed().toInt(&ok);
    // 65 still gives "40" and 66 gives "66". Text that is no number also falls to "40" without an
    // error.
    return ok && years > 65 ? QStringLiteral("66") : QStringLiteral("40");
}

LoadedQuestionnaire LoadQuestionnaire(const VisitDay& day, const QString& code, const QString& layout,
                                      const QString& age)
{
    LoadedQuestionnaire out;
    const rlt011::Format* f = QuestionnaireFormat(code, layout);
    // `found` stays false both for a page without a format and for a visit without a row.
    if (!f)
        return out;
    const std::optional<rlt011::Columns> row = req021qReadRow(day, code);
    if (!row)
        return out;
    out.found = true;
    out.settings = rlt011::Unpack(*f, *row, AnswerAge(code, age), &out.bad);
    out.dentist = row->value(QStringLiteral("DOCTOR")).trimmed();
    // The texts are appended in the order in which SaveQuestionnaire takes them by index 0 to 3.
    if (code == u"TAB07" && layout == u"student")
        for (const char* selector : {"TXT1", "TXT2", "TXT3", "TXT4"})
            out.schoolTexts << ReadTextIMPOLTOT(day, QLatin1String(selector));
    return out;
}

rlt011::Columns PackQuestionnaire(const QString& code, const QString& layout, const QString& age,
                                  const std::function<rlt011::Value(const rlt011::Answer&)>& read)
{
    const rlt011::Format* f = QuestionnaireFormat(code, layout);
    if (!f)
        return {};
    // Uses the same age text as the load, so for the same age the answers are packed by the set
    // they were unpacked with.
    rlt011::Columns c = rlt011::Pack(*f, read, AnswerAge(code, age));
    // Replaces whatever the controls gave: at 65 the five columns are overwritten, at 66 they are
    // kept. The zeros fill one place per answer, matching the six digits of QUE092 and three of
    // QUE093 that GeneralLifestyle reads.
    if (code == u"TAB06" && req021qAge(age) < 66) {
        c["QUE091"] = QStringLiteral("0");
        c["QUE092"] = QStringLiteral("000000");
        c["QUE093"] = QStringLiteral("000");
        c["QUE094"] = QStringLiteral("0");
        c["QUE095"] = QStringLiteral("0");
    }
    return c;
}

// LT010 is set below 66 and LT011 and LT023 from 66 on. An item left out of the map is not touched
// by SaveQuestionnaire, which differs from one set to "응답안함" (not answered).
QHash<QString, QString> GeneralLifestyle(const rlt011::Columns& c, const QString& sex, const QString& age)
{
    QHash<QString, QString> out;
    const QString q41 = c.value("QUE041").trimmed();
    out["LT002"] = q41 == u"1"   ? QStringLiteral("비흡연자")
                   : q41 == u"2" ? QStringLiteral("현재흡연자")
                   : q41 == u"3" ? QStringLiteral("과거흡연자")
                                 : QStringLiteral("응답안함");
    const QString q51 = c.value("QUE051").trimmed(), q52 = c.value("QUE052").trimmed();
    // An answer that is not exactly one character long counts as no drinking days.
    const int days = q51.size() == 1 ? req021qDays(q51[0]) : 0;
    QString drinking = QStringLiteral("음주안함");
    // Without days or an amount the result stays "음주안함" (no drinking). The amount is not parsed
    // then, so bad text in it is refused only when there are drinking days.
    if (days > 0 && !q52.isEmpty() && q52 != u"0") {
        const auto glasses = rlt011::Number(q52);
        if (!glasses)
            throw claimamt::AmountError(QStringLiteral("음주량 '%1'은(는) 숫자가 아닙니다.").arg(q52));
        // Days code "4" with 3 glasses gives 3 * 3 = 9 a week. The first set of limits below rates
        // that moderate (not over 15, fewer than 5 at a time, but over 2), the second rates it as
        // risky because 9 is over 8.
        const double weekly = days * *glasses;
        if (sex.trimmed() == u"M" && age.trimmed() == u"40")
            drinking = weekly > 15 || *glasses >= 5 ? QStringLiteral("위험")
                       : *glasses > 2               ? QStringLiteral("보통")
                                                    : QStringLiteral("적정");
        else
            drinking = weekly > 8 || *glasses >= 4 ? QStringLiteral("위험")
                       : *glasses > 1              ? QStringLiteral("보통")
                                                   : QStringLiteral("적정");
    }
    out["LT004"] = drinking;
    const QString q61 = req021qDigits(c, "QUE061", 3);
    // Answers "312" stand for 2, 0 and 1 days: 320 + 0 + 99 = 419, enough exercise. "211" gives
    // 160, too little.
    const int score = 160 * req021qDays(q61[0]) + 120 * req021qDays(q61[1]) + 99 * req021qDays(q61[2]);
    out["LT008"] = score >= 360 ? QStringLiteral("운동충분") : QStringLiteral("운동부족");
    // Throws for a bad age even when none of the age-bound questions is answered.
    const int years = req021qAge(age);
    if (years < 66) {
        const QString q81 = req021qDigits(c, "QUE081", 4);
        if (req021qAnswered(q81)) {
            // One "3" or "4" is enough: "1130" calls for the second examination, "2222" does not.
            bool severe = false;
            for (QChar ch : q81)
                severe = severe || ch == u'3' || ch == u'4';
            out["LT010"] = severe ? QStringLiteral("2차정밀대상") : QStringLiteral("특이소견없음");
        }
    } else {
        const QString q93 = req021qDigits(c, "QUE093", 3);
        // A single "1" outweighs the rest: "221" calls for the second examination, "220" is
        // without findings and "000" is unanswered.
        out["LT011"] = q93.contains(u'1')   ? QStringLiteral("2차정밀대상")
                       : q93.contains(u'2') ? QStringLiteral("특이소견없음")
                                            : QStringLiteral("응답안함");
        const QString q92 = req021qDigits(c, "QUE092", 6);
        // Grades the number of "2" answers: "221111" has two and is mild, "111111" has none and is
        // normal.
        out["LT023"] = req021qAnswered(q92) ? req021qSeverity(int(q92.count(u'2'))) : QStringLiteral("응답안함");
    }
    return out;
}

QString OralSummary(const QString& layout, const rlt011::Columns& c,
                    const std::function<QString(const QString&)>& nameOf)
{
    const QString q311 = c.value("QUE311"), q312 = c.value("QUE312");
    if (layout == u"old")
        return rlt011::OldOralOpinion(q311, q312, nameOf);
    // The student layout has no summary. An empty adult opinion becomes "정상" (normal) below, while
    // the old layout's opinion is returned as it comes.
    if (layout != u"adult")
        return {};
    const QString s = rlt011::AdultOralOpinion(q311, q312);
    return s.isEmpty() ? QStringLiteral("정상") : s;
}

Stored SaveQuestionnaire(const VisitDay& day, const QString& code, const QString& layout,
                         const Insurance& insurance, const QuestionnaireSave& save)
{
    // Every refusal before the first write.
    QHash<QString, QString> lifestyle;
    if (code == u"TAB06")
        lifestyle = GeneralLifestyle(save.columns, save.sex, save.age);
    // The call fills `lifestyle` and reports a bad drinking entry by its return value. On pages
    // other than "TAB05" and "TAB06" the map stays empty, so no lifestyle item is written.
    if (code == u"TAB05" && !rlt011::TransitionLifestyle(save.columns, save.sex, save.age, lifestyle))
        throw claimamt::AmountError(QStringLiteral("음주 일수와 음주량은 숫자로 입력하세요."));
    rlt011::Columns c = save.columns;
    QString summary;
    if (code == u"TAB07") {
        RIMOCODMT dentist;
        c["DOCTOR"] = save.dentist.trimmed();
        c["DOCTNM"] = save.dentistName.trimmed();
        // Without a chosen dentist, or without a row for the code, the licence is stored empty, so
        // one from an earlier dentist does not stay behind.
        c["LICENO"] = !save.dentist.trimmed().isEmpty() &&
                              dentist.SelectByKey(QStringLiteral("DET"), save.dentist.trimmed()) > 0
                          ? dentist.DTLTXT.text().trimmed()
                          : QString();
        if (day.EXMKND != u"08")
            summary = OralSummary(layout, c, [](const QString& code) {
                RIMOCODMT name;
                return name.SelectByKey(QStringLiteral("TOJ"), code) > 0 ? name.DTLNME.text().trimmed() : QString();
            });
    }
    db::TransactionScope tx;
    if (RIMRESVMT().SelectByKey(day.visit()) > 0)
        RIMRESVMT().UpdateInsurance(day.visit(), insurance.INSUNO, insurance.INSTP1);
    // The list fixes the order of the writes, which iterating a QHash would not. GeneralLifestyle
    // does not set LT014, so that item can come from the "TAB05" calculation alone.
    static const QStringList order{"LT002", "LT004", "LT008", "LT010", "LT011", "LT014", "LT023"};
    for (const QString& item : order)
        if (lifestyle.contains(item))
            RIMEXAMMT().UpdateResultByItem(day, item, lifestyle.value(item));
    // Must come before the update of the school texts below, which needs the row to exist.
    const Stored stored = req021qWriteRow(day, code, c);
    if (code == u"TAB07" && day.EXMKND != u"08") {
        RIMEXAMMT().UpdateTextByItemPrefix(day, QStringLiteral("OY007"), summary);
    } else if (code == u"TAB07") {
        // The opinion texts of the school layout; the row's class names none of them.
        const bool school = layout == u"student";
        db::Query q = TQVDATMOD::Query4();
        q.update(IMPOLTOT,
                 {{"JUGTXT", school ? save.schoolTexts.value(0).trimmed() : QString()},
                  {"JUGTX2", school ? save.schoolTexts.value(1).trimmed() : QString()},
                  {"REMARK", school ? save.schoolTexts.value(2).trimmed() : QString()},
                  {"REMAK2", school ? save.schoolTexts.value(3).trimmed() : QString()}},
                 db::Audit::None);
        q.where(day.cols());
        q.exec();
    }
    tx.commit();
    return stored;
}

QString StoredText(const QString& code, Stored stored)
{
    // Codes other than the three tested are worded as the oral page, matching the fallback in
    // req021qWriteRow.
    const char* subject = code == u"TAB03"   ? "일반검진 문진"
                          : code == u"TAB05" ? "생애전환기 검진 문진"
                          : code == u"TAB06" ? "건강검진 문진"
                                             : "구강검진 문진";
    return QString::fromUtf8(subject) +
           (stored == Stored::Inserted ? QStringLiteral(" 자료가 저장 되었습니다.") : QStringLiteral(" 자료가 수정 되었습니다."));
}

}  // namespace req021
