/*
 * Produces the text of every label on the stomach sheet, keyed by label name. StomachSheetLabels
 * lists each label with its reset text; ReadStomachSheet starts from those texts and overwrites
 * the ones the visit's findings, lesions and stomach row decide. The two halves meet only through
 * names composed of a prefix and a two-digit number, so a changed prefix, list length or numbering
 * must be changed in both. Unlike the notice, the sheet shows both examinations.
 */
#include "reports/StomachSheet.h"

#include "records/exam/RIMCANGMT.h"
#include "reports/CancerReportRules.h"
#include "reports/StomachNotice.h"

namespace cancerreport {

namespace {

// Indexed by option position in sheetOptions, so an option list may hold at most eleven texts.
const QStringList kSheetCircled = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪"};

// Position is meaning in these option lists: "C01" marks the first text, "C02" the second. In the
// findings and tissue lists the last text, "기타", is the one "C99" marks.
const QStringList kSheetFindings = {"정상",   "위염",   "위암의심",      "조기위암", "진행위암",
                                    "양성 위궤양", "위용종", "위 점막하종양", "기타"};
const QStringList kSheetTissue = {"정상", "위염", "염증성 또는 증식성 병변", "지도선종 또는 이형성",
                                  "고도선종 또는 이형성", "암의심", "암", "기타"};
const QStringList kSheetJudgement = {"정상", "양성질환", "위암 의심", "위암"};

QString sheetDirect(int blanks)
{
    return QStringLiteral("직접기입(") + QString(blanks, u' ') + u')';
}

// "①"-numbered options named prefix + 01, 02, ...
void sheetOptions(QList<SheetLabel>& out, const QString& prefix, const QStringList& texts)
{
    // Prefix "ql_c101" with the first finding gives the label "ql_c10101" with "① 정상".
    for (int i = 0; i < texts.size(); ++i)
        out << SheetLabel{prefix + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                          kSheetCircled.at(i) + u' ' + texts.at(i)};
}

// "□"-boxes named prefix + 01, 02, ..., the last one the direct entry.
void sheetBoxes(QList<SheetLabel>& out, const QString& prefix, QStringList texts, int blanks)
{
    // `texts` is a copy, so the direct entry does not end up in the shared list.
    texts << sheetDirect(blanks);
    for (int i = 0; i < texts.size(); ++i)
        out << SheetLabel{prefix + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                          QStringLiteral("□") + texts.at(i)};
}

void sheetEmpty(QList<SheetLabel>& out, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        out << SheetLabel{QLatin1String(n), QString()};
}

// The labels of one examination block: series ("1", c101..c105) or gastroscopy
// ("2", c106..c110).
void sheetExamBlock(QList<SheetLabel>& out, int exam)
{
    // The series takes groups 101 to 105 and the gastroscopy 106 to 110, laid out alike: findings,
    // detail boxes, two site groups, follow-up.
    const int base = exam == 1 ? 101 : 106;
    auto name = [](int group, int item) { return QStringLiteral("ql_c%1%2").arg(group).arg(item, 2, 10, QLatin1Char('0')); };
    out << SheetLabel{QStringLiteral("ql_exmt1%1").arg(exam), QStringLiteral("□")};
    out << SheetLabel{QStringLiteral("ql_ord1") + QString::number(exam) + QStringLiteral("1"), {}} << SheetLabel{QStringLiteral("ql_ord1") + QString::number(exam) + QStringLiteral("2"), {}};
    sheetOptions(out, QStringLiteral("ql_c%1").arg(base), kSheetFindings);
    sheetBoxes(out, QStringLiteral("ql_c%1").arg(base + 1), kStomachFindingDetails, 17);
    // Seven details and the direct entry fill 01 to 08; 09 holds the free text.
    out << SheetLabel{name(base + 1, 9), {}};
    // Site labels stay blank until ReadStomachSheet puts a dot in them.
    for (int g = base + 2; g <= base + 3; ++g)
        for (int i = 1; i <= 4; ++i)
            out << SheetLabel{name(g, i), {}};
    out << SheetLabel{name(base + 4, 1), QStringLiteral("① 필요")} << SheetLabel{name(base + 4, 2), QStringLiteral("② 불필요")};
}

QList<SheetLabel> sheetLabels()
{
    QList<SheetLabel> out;
    sheetExamBlock(out, 1);
    sheetExamBlock(out, 2);
    sheetOptions(out, QStringLiteral("ql_c111"), kSheetTissue);
    // Ten types and the direct entry make eleven boxes, which is why the free text below is number
    // 12. The other-tissue group has eight boxes and its free text at 09.
    sheetBoxes(out, QStringLiteral("ql_c112"), kStomachCancerTypes, 16);
    sheetEmpty(out, {"ql_c11212"});
    sheetBoxes(out, QStringLiteral("ql_c113"), kStomachOtherTissue, 10);
    sheetEmpty(out, {"ql_c11309"});
    sheetOptions(out, QStringLiteral("ql_jug1"), kSheetJudgement);
    out << SheetLabel{QStringLiteral("ql_jug105"), QStringLiteral("⑤ 기타(") + QString(18, u' ') + u')'};
    sheetEmpty(out, {"ql_jug106"});
    out << SheetLabel{QStringLiteral("ql_jugtp1"), QStringLiteral("□")};
    return out;
}

// The number of a code in an option list: "C01".."C0n" as 1..n, "C99" as `other`; 0 for any other code.
int sheetCodeNumber(const QString& code, int count, int other)
{
    const QString c = code.trimmed();
    // Tested before the range check, which would reject 99. The result 0 means "mark nothing" to
    // the callers: with a count of 7, "C07" gives 7 and "C08" gives 0.
    if (c == u"C99")
        return other;
    if (c.size() == 3 && c.startsWith(u'C')) {
        bool ok = false;
        const int n = c.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= count)
            return n;
    }
    return 0;
}

QString sheetName(const QString& prefix, int n)
{
    return prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

const QList<SheetLabel>& StomachSheetLabels()
{
    // Built on the first call rather than at program start, because it reads lists defined in
    // another source file whose initialisation order against this one is not fixed. The returned
    // reference stays valid afterwards.
    static const QList<SheetLabel> labels = sheetLabels();
    return labels;
}

const QStringList& StomachSiteCaptions()
{
    static const QStringList captions = {"1-1 위저부", "1-2 위체부", "1-3 위전정부", "1-4 위분문부",
                                         "2-1 소만",   "2-2 대만",   "2-3 전벽",     "2-4 후벽"};
    return captions;
}

StomachSheet ReadStomachSheet(const VisitDay& day)
{
    StomachSheet s;
    for (const SheetLabel& l : StomachSheetLabels())
        s.labels.insert(l.name, l.reset);
    // The name must be one from StomachSheetLabels; an unknown one would add a new entry instead
    // of marking a label.
    auto mark = [&s](const QString& name) { s.labels[name] = OptionLabel(s.labels.value(name), true); };

    for (const int exam : {1, 2}) {
        const int base = exam == 1 ? 101 : 106;
        const QString type = QString::number(exam);
        RIMCANGNT findings;
        for (int i = 0, n = findings.ListFindings(day, type); i < n; ++i)
            if (const int k = sheetCodeNumber(findings.JUGCOD[i], 8, 9))
                mark(sheetName(QStringLiteral("ql_c%1").arg(base), k));
        RIMCANGNT sites;
        // Codes 1 to 4 go to the first site group and 5 to 8 to the second, restarting at 1: "C06"
        // of the gastroscopy lands on "ql_c10902". "C99" maps to 0 and sets no dot, and a repeated
        // site just writes the same dot again.
        for (int i = 0, n = sites.ListLesions(day, type); i < n; ++i)
            if (const int k = sheetCodeNumber(sites.LESCOD[i], 8, 0))
                s.labels[sheetName(QStringLiteral("ql_c%1").arg(k <= 4 ? base + 2 : base + 3), k <= 4 ? k : k - 4)] =
                    QStringLiteral("●");
    }

    RIMCANGMT row;
    // Findings and sites are already marked here, so a sheet with `found` false can still carry
    // marks.
    if (row.SelectByKey(day) <= 0)
        return s;
    s.found = true;
    struct Exam {
        int number, base;
        QString date, flags, freeText, followUp;
    };
    const Exam exams[] = {{.number = 1,
                           .base = 101,
                           .date = row.CANDT1.text().trimmed(),
                           .flags = row.CANE11,
                           .freeText = row.CANE12,
                           .followUp = row.CANTP1.text().trimmed()},
                          {.number = 2,
                           .base = 106,
                           .date = row.CANDT2.text().trimmed(),
                           .flags = row.CANE21,
                           .freeText = row.CANE22,
                           .followUp = row.CANTP2.text().trimmed()}};
    for (const Exam& e : exams) {
        // Without a date only the unit words remain: "년" here and "월 일" in the next label.
        s.labels[QStringLiteral("ql_ord1") + QString::number(e.number) + QStringLiteral("1")] = e.date.left(4) + u'년';
        s.labels[QStringLiteral("ql_ord1") + QString::number(e.number) + QStringLiteral("2")] =
            e.date.mid(4, 2) + QStringLiteral("월 ") + e.date.mid(6, 2) + u'일';
        s.labels[QStringLiteral("ql_exmt1%1").arg(e.number)] = BoxLabel(!e.date.isEmpty());
        const QString boxes = QStringLiteral("ql_c%1").arg(e.base + 1);
        for (int i = 1; i <= 8; ++i) {
            const QString name = sheetName(boxes, i);
            // The label's first character is its box, so mid(1) keeps the caption while BoxLabel
            // supplies the new box. A flag string shorter than the position counts as not set.
            s.labels[name] = BoxLabel(e.flags.size() >= i && e.flags.at(i - 1) == u'Y') + s.labels.value(name).mid(1);
        }
        s.labels[sheetName(boxes, 9)] = e.freeText.trimmed();
        const QString followUp = QStringLiteral("ql_c%1").arg(e.base + 4);
        // Any other value leaves both choices unmarked.
        if (e.followUp == u"1")
            mark(sheetName(followUp, 1));
        else if (e.followUp == u"2")
            mark(sheetName(followUp, 2));
    }

    if (const int k = sheetCodeNumber(row.TISTYP, 7, 8))
        mark(sheetName(QStringLiteral("ql_c111"), k));
    auto flagBoxes = [&s](const QString& prefix, const QString& flags, int count) {
        for (int i = 1; i <= count; ++i) {
            const QString name = sheetName(prefix, i);
            s.labels[name] = BoxLabel(flags.size() >= i && flags.at(i - 1) == u'Y') + s.labels.value(name).mid(1);
        }
    };
    // The counts 11 and 8 are the lengths of the two detail lists plus the direct entry; they must
    // grow with the lists.
    flagBoxes(QStringLiteral("ql_c112"), row.TISCA1, 11);
    s.labels[QStringLiteral("ql_c11212")] = row.TISCA2.text().trimmed();
    flagBoxes(QStringLiteral("ql_c113"), row.TISET1, 8);
    s.labels[QStringLiteral("ql_c11309")] = row.TISET2.text().trimmed();

    // "C99" gives 5, the "기타" label that sheetLabels adds after the four listed judgements.
    if (const int k = sheetCodeNumber(row.JUGTYP, 4, 5))
        mark(sheetName(QStringLiteral("ql_jug1"), k));
    // Copied whatever the judgement code is, whereas the notice uses this text only for "C99".
    s.labels[QStringLiteral("ql_jug106")] = row.JUGETC.text().trimmed();
    s.labels[QStringLiteral("ql_jugtp1")] = BoxLabel(row.JUGTP2.text().trimmed() == u"Y");
    s.recommendation = ReadTextIMCANGMT(day);
    s.JUGDOT = row.JUGDOT.text().trimmed();
    return s;
}

}  // namespace cancerreport
