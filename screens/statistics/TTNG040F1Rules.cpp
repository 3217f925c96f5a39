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

const QList<TableLabel>& StatisticsTableLabels()
{
    static const QList<TableLabel> labels = [] {
        QList<TableLabel> l = {
            {0, 0, 2, 3, "구    분"},        {0, 3, 1, 2, "초등학교"},   {1, 3, 1, 1, "1학년"},
            {1, 4, 1, 1, "4학년"},           {0, 5, 2, 1, "중학교 1학년"}, {0, 6, 2, 1, "고학교 1학년"},
            {0, 7, 2, 1, "합계"},            {2, 0, 1, 3, "근골격 및 척추"}, {3, 0, 4, 1, "눈"},
            {3, 1, 2, 1, "시력"},            {3, 2, 1, 1, "교 정 대 상"}, {4, 2, 1, 1, "교정한 학생수"},
            {5, 1, 1, 2, "색 각 이 상"},     {6, 1, 1, 2, "눈       병"}, {7, 0, 2, 1, "귀"},
            {7, 1, 1, 2, "청 력 장 애"},     {8, 1, 1, 2, "귓       병"}, {9, 0, 1, 3, "콧        병"},
            {10, 0, 1, 3, "목        병"},   {11, 0, 1, 3, "피   부   병"}, {12, 0, 3, 1, "구강"},
            {12, 1, 1, 2, "치 아 우 식 증"}, {13, 1, 1, 2, "치  주  질  환"}, {14, 1, 1, 2, "부  정  교  합"},
            {15, 0, 6, 1, "기관 능력"},      {21, 0, 2, 1, "혈압"},      {21, 1, 1, 2, "고    혈    압"},
            {22, 1, 1, 2, "저    혈    압"}, {23, 0, 2, 1, "소변"},      {23, 1, 1, 2, "요    단    백"},
            {24, 1, 1, 2, "요    잠    혈"}, {25, 0, 1, 3, "검  사  인  원"}, {26, 0, 7, 1, "비만도"},
            {26, 1, 3, 1, "체 질 량 지    수"}, {29, 1, 4, 1, "상대체중"}, {33, 0, 10, 1, "각종 검사"},
            {33, 1, 4, 1, "혈액(Ⅰ)"},        {37, 1, 2, 1, "혈액(Ⅱ)"},    {39, 1, 2, 1, "간    염"},
            {41, 1, 2, 1, "흉    부 방 사 선"},
        };
        const char* organs[] = {"호 흡 기 질 환", "순 환 기 질 환", "비 뇨 기 질 환",
                                "소 화 기 질 환", "신 경 계 질 환", "그 밖 의 질 환"};
        for (int k = 0; k < 6; ++k)
            l.push_back({15 + k, 1, 1, 2, QString::fromUtf8(organs[k])});
        const char* third[] = {"정    상", "비만위험군", "비    만", "정    상", "경    도", "중 등 도", "고    도",
                               "혈당(식전)", "총콜레스테롤", "AST, ALT", "검사인원", "혈 색 소", "검사인원",
                               "B형 간염", "검사인원", "결    핵", "검사인원"};
        for (int k = 0; k < 17; ++k)
            l.push_back({26 + k, 2, 1, 1, QString::fromUtf8(third[k])});
        return l;
    }();
    return labels;
}

QString SchoolMessage(const QString& code, const QString& name)
{
    if (code.trimmed().isEmpty())
        return QStringLiteral("학교 정보가 없습니다.");
    if (name.trimmed().isEmpty())
        return QStringLiteral("학교명이 없습니다.");
    return {};
}

QList<QStringList> LoadStudentVisits(const Filters& f)
{
    RIMRESVMT v;
    const int n = v.ListByPackage(f.from, f.to, f.sbk, f.typ, f.knd, f.seq, QStringLiteral("D"), f.school, {}, {},
                                  f.sort, f.direction);
    QList<QStringList> out;
    if (n <= 0)
        return out;
    const QHash<QString, QString> stu = kit::CodeNames(QStringLiteral("STU"));
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    // A second round takes the package of the latest first round up to its date.
    const FirstRounds firsts =
        FirstRounds::read(v, n, f.from, f.to, f.sbk, f.typ, f.knd, f.school, {});
    for (int i = 0; i < n; ++i) {
        QStringList row;
        for (int c = 0; c < kListColumns; ++c)
            row << QString();
        QString pkgcod = v.PKGCOD[i], firstDate;
        if (v.EXMSEQ[i] == QLatin1String("2")) {
            const FirstRound* first = firsts.of(v, i);
            pkgcod = first ? first->package : QString();
            firstDate = first ? first->date : QString();
        }
        const QString res = v.RESNO[i];
        row[0] = QString::number(i + 1);
        row[1] = fmt::Dashed(v.ORDDAT[i]);
        row[2] = v.PATNUM[i];
        row[3] = v.PATNME[i];
        std::tie(row[4], row[5]) = SexAgeOnVisitDay(res, v.ORDDAT[i]);
        row[6] = stu.value(v.STATUS[i]);
        row[7] = v.PKGNME[i];
        row[8] = v.DEPTNM[i];
        row[9] = v.CUSTNM[i];
        row[10] = sbk.value(v.EXMSBK[i]);
        row[11] = typ.value(v.EXMTYP[i]);
        row[12] = knd.value(v.EXMKND[i]);
        row[13] = seq.value(v.EXMSEQ[i]);
        row[18] = tng::KindLabel(pkgcod, knd, tng::KindWords::CheckupAndTransition);
        row[20] = v.EXMDAT[i];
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
