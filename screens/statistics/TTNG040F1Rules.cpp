// The student checkup statistics.
#include "screens/statistics/TTNG040F1Rules.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "records/visit/FirstRounds.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/statistics/StatisticsRules.h"
#include "screens/statistics/TTNG030F1Rules.h"

namespace tng040 {

// Built once at the first call and shared by reference. The screen grid and the drawn form both
// take their row labels from here, so moving a label changes both. Labels must stay inside
// kTableRows and kTableColumns.
const QList<TableLabel>& StatisticsTableLabels()
{
    static const QList<TableLabel> labels = [] {
        QList<TableLabel> l = {
            {.row = 0, .col = 0, .rowSpan = 2, .colSpan = 3, .text = "구    분"},
            {.row = 0, .col = 3, .rowSpan = 1, .colSpan = 2, .text = "초등학교"},
            {.row = 1, .col = 3, .rowSpan = 1, .colSpan = 1, .text = "1학년"},
            {.row = 1, .col = 4, .rowSpan = 1, .colSpan = 1, .text = "4학년"},
            {.row = 0, .col = 5, .rowSpan = 2, .colSpan = 1, .text = "중학교 1학년"},
            {.row = 0, .col = 6, .rowSpan = 2, .colSpan = 1, .text = "고학교 1학년"},
            {.row = 0, .col = 7, .rowSpan = 2, .colSpan = 1, .text = "합계"},
            {.row = 2, .col = 0, .rowSpan = 1, .colSpan = 3, .text = "근골격 및 척추"},
            {.row = 3, .col = 0, .rowSpan = 4, .colSpan = 1, .text = "눈"},
            {.row = 3, .col = 1, .rowSpan = 2, .colSpan = 1, .text = "시력"},
            {.row = 3, .col = 2, .rowSpan = 1, .colSpan = 1, .text = "교 정 대 상"},
            {.row = 4, .col = 2, .rowSpan = 1, .colSpan = 1, .text = "교정한 학생수"},
            {.row = 5, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "색 각 이 상"},
            {.row = 6, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "눈       병"},
            {.row = 7, .col = 0, .rowSpan = 2, .colSpan = 1, .text = "귀"},
            {.row = 7, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "청 력 장 애"},
            {.row = 8, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "귓       병"},
            {.row = 9, .col = 0, .rowSpan = 1, .colSpan = 3, .text = "콧        병"},
            {.row = 10, .col = 0, .rowSpan = 1, .colSpan = 3, .text = "목        병"},
            {.row = 11, .col = 0, .rowSpan = 1, .colSpan = 3, .text = "피   부   병"},
            {.row = 12, .col = 0, .rowSpan = 3, .colSpan = 1, .text = "구강"},
            {.row = 12, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "치 아 우 식 증"},
            {.row = 13, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "치  주  질  환"},
            {.row = 14, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "부  정  교  합"},
            {.row = 15, .col = 0, .rowSpan = 6, .colSpan = 1, .text = "기관 능력"},
            {.row = 21, .col = 0, .rowSpan = 2, .colSpan = 1, .text = "혈압"},
            {.row = 21, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "고    혈    압"},
            {.row = 22, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "저    혈    압"},
            {.row = 23, .col = 0, .rowSpan = 2, .colSpan = 1, .text = "소변"},
            {.row = 23, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "요    단    백"},
            {.row = 24, .col = 1, .rowSpan = 1, .colSpan = 2, .text = "요    잠    혈"},
            {.row = 25, .col = 0, .rowSpan = 1, .colSpan = 3, .text = "검  사  인  원"},
            {.row = 26, .col = 0, .rowSpan = 7, .colSpan = 1, .text = "비만도"},
            {.row = 26, .col = 1, .rowSpan = 3, .colSpan = 1, .text = "체 질 량 지    수"},
            {.row = 29, .col = 1, .rowSpan = 4, .colSpan = 1, .text = "상대체중"},
            {.row = 33, .col = 0, .rowSpan = 10, .colSpan = 1, .text = "각종 검사"},
            {.row = 33, .col = 1, .rowSpan = 4, .colSpan = 1, .text = "혈액(Ⅰ)"},
            {.row = 37, .col = 1, .rowSpan = 2, .colSpan = 1, .text = "혈액(Ⅱ)"},
            {.row = 39, .col = 1, .rowSpan = 2, .colSpan = 1, .text = "간    염"},
            {.row = 41, .col = 1, .rowSpan = 2, .colSpan = 1, .text = "흉    부 방 사 선"},
        };
        const char* organs[] = {"호 흡 기 질 환", "순 환 기 질 환", "비 뇨 기 질 환",
                                "소 화 기 질 환", "신 경 계 질 환", "그 밖 의 질 환"};
        // These six fill rows 15 to 20, the span of the label placed at row 15 in column 0. Each
        // covers columns 1 and 2.
        for (int k = 0; k < 6; ++k)
            l.push_back({.row = 15 + k, .col = 1, .rowSpan = 1, .colSpan = 2, .text = QString::fromUtf8(organs[k])});
        // The order follows the spans in column 1, which start at row 26: three texts for rows 26
        // to 28, four for 29 to 32, four for 33 to 36, then two each for 37, 39 and 41. The last,
        // k = 16, lands on row 42, the last row of the table. A text added or removed here shifts
        // all that follow it.
        const char* third[] = {"정    상", "비만위험군", "비    만", "정    상", "경    도", "중 등 도", "고    도",
                               "혈당(식전)", "총콜레스테롤", "AST, ALT", "검사인원", "혈 색 소", "검사인원",
                               "B형 간염", "검사인원", "결    핵", "검사인원"};
        for (int k = 0; k < 17; ++k)
            l.push_back({.row = 26 + k, .col = 2, .rowSpan = 1, .colSpan = 1, .text = QString::fromUtf8(third[k])});
        return l;
    }();
    return labels;
}

// The code is tested first, so a missing code is reported even when the name is missing too.
// Blanks only count as missing.
QString SchoolMessage(const QString& code, const QString& name)
{
    if (code.trimmed().isEmpty())
        return QStringLiteral("학교 정보가 없습니다.");
    if (name.trimmed().isEmpty())
        return QStringLiteral("학교명이 없습니다.");
    return {};
}

// Cells go in by fixed position and must agree with ListColumn of the screen: 7 is LcPkgnme, 18
// LcKinds, 31 LcFirstDate and 32 LcPkgcod. Cells 14 to 17, 19, 29 and 30 stay empty.
QList<QStringList> LoadStudentVisits(const Filters& f)
{
    RIMRESVMT v;
    const int n = v.ListByPackage(f.from, f.to, f.sbk, f.typ, f.knd, f.seq, QStringLiteral("D"), f.school, {}, {},
                                  f.sort, f.direction);
    QList<QStringList> out;
    // A count of zero or below ends here, before the code names and the first rounds are read.
    if (n <= 0)
        return out;
    const QHash<QString, QString> stu = kit::CodeNames(QStringLiteral("STU"));
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    // A second round takes the package of the latest first round up to its date.
    const FirstRounds firsts =
        FirstRounds::read(v, n, f.from, f.to, f.sbk, f.typ, f.knd, f.school, {});
    for (int i = 0; i < n; ++i) {
        QStringList row;
        // All 33 cells have to exist first, since the lines below assign by index and would
        // otherwise reach past the end of the list.
        for (int c = 0; c < kListColumns; ++c)
            row << QString();
        QString pkgcod = v.PKGCOD[i], firstDate;
        // For a second round whose first round was on 20240301 with package "A0203", cell 31
        // becomes "20240301" and cell 32 "A0203". Any other round keeps its own package and an
        // empty first date.
        if (v.EXMSEQ[i] == QLatin1String("2")) {
            const FirstRound* first = firsts.of(v, i);
            // Without a first round, of() gives null and the package becomes empty; the visit's
            // own code is not used in its place.
            pkgcod = first ? first->package : QString();
            firstDate = first ? first->date : QString();
        }
        const QString res = v.RESNO[i];
        row[0] = QString::number(i + 1);
        row[1] = fmt::Dashed(v.ORDDAT[i]);
        row[2] = v.PATNUM[i];
        row[3] = v.PATNME[i];
        // Sex and age come back as a pair and go straight into cells 4 and 5, the age being that
        // on the day of the visit.
        std::tie(row[4], row[5]) = SexAgeOnVisitDay(res, v.ORDDAT[i]);
        row[6] = stu.value(v.STATUS[i]);
        // This name is the visit's own even for a second round, whereas cells 18 and 32 follow the
        // package of the first round.
        row[7] = v.PKGNME[i];
        row[8] = v.DEPTNM[i];
        row[9] = v.CUSTNM[i];
        row[10] = sbk.value(v.EXMSBK[i]);
        row[11] = typ.value(v.EXMTYP[i]);
        row[12] = knd.value(v.EXMKND[i]);
        row[13] = seq.value(v.EXMSEQ[i]);
        // Takes pkgcod, not v.PKGCOD, so a second round is labelled by the kinds of its first
        // round's package.
        row[18] = tng::KindLabel(pkgcod, knd, tng::KindWords::CheckupAndTransition);
        row[20] = v.EXMDAT[i];
        // Cells 21 to 24 carry the plain codes whose names stand in cells 10 to 13, and cell 25 is
        // the undashed form of the date in cell 1.
        row[21] = v.EXMSBK[i];
        row[22] = v.EXMTYP[i];
        row[23] = v.EXMKND[i];
        row[24] = v.EXMSEQ[i];
        row[25] = v.ORDDAT[i];
        row[26] = v.ORDSEQ[i];
        row[27] = v.JUGDOT[i];
        row[28] = v.JUGDAT[i];
        row[31] = firstDate;
        row[32] = pkgcod;
        out << row;
    }
    return out;
}

}  // namespace tng040
