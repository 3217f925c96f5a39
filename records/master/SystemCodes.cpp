#include "records/master/SystemCodes.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "records/master/RIMOCODMT.h"
#include <iterator>

namespace {

// Group rows: kind "GP1", the group code, the name the screens give the group.
// The checkup kinds are those the workplace screen names; a cancer-screening kind
// ("04") is the department's to register, as its other kinds.
// Kinds: the codes the workplace screen's kind boxes stand for.
// States: the names the lists give a visit's STATUS, which the program sets.
// Counters: the code screens' counters, whose key is always "1".
constexpr SystemCode kSystemCodes[] = {
    {"GP1", "KND", "검진종류", ""},
    {"GP1", "TYP", "검진형태", ""},
    {"GP1", "SEQ", "검진차수", ""},
    {"GP1", "SBK", "상하구분", ""},
    {"GP1", "DOT", "판정의사", ""},
    {"GP1", "LVL", "권한구분", ""},
    {"GP1", "IND", "표준산업분류", ""},
    {"GP1", "UPT", "업태", ""},
    {"GP1", "UPJ", "업종", ""},
    {"GP1", "JBG", "지방관서", ""},
    {"GP1", "JDO", "지도원", ""},
    {"GP1", "SIZ", "규모구분", ""},
    {"GP1", "JKJ", "직종", ""},
    {"GP1", "PRO", "공정명", ""},
    {"GP1", "HOS", "병원명", ""},
    {"GP1", "HLC", "보건소명", ""},
    {"GP1", "INJ", "공단소견", ""},
    {"GP1", "INK", "공단조치", ""},
    {"GP1", "QUS", "설문내용", ""},
    {"GP1", "ORG", "장기명", ""},
    {"GP1", "REM", "미수검사유", ""},
    {"GP1", "EPG", "검사묶음", ""},
    {"GP1", "JGC", "판정코드", ""},
    // The code lists of the cancer-screening result, judgement and report screens.
    {"GP1", "CDT", "암검진의사", ""},
    {"GP1", "GC1", "위암 판독소견", ""},
    {"GP1", "GC3", "위암 조직진단1", ""},
    {"GP1", "GC4", "위암 조직진단2", ""},
    {"GP1", "GCJ", "위암 판정", ""},
    {"GP1", "MA1", "유방암 판독소견", ""},
    {"GP1", "MAJ", "유방암 판정", ""},
    {"GP1", "CC1", "대장암 판독소견", ""},
    {"GP1", "CC3", "대장암 조직진단1", ""},
    {"GP1", "CC4", "대장암 조직진단2", ""},
    {"GP1", "CCJ", "대장암 판정", ""},
    {"GP1", "HC1", "간암 판독소견", ""},
    {"GP1", "HCJ", "간암 판정", ""},
    {"GP1", "UC1", "자궁경부암 유형별진단", ""},
    {"GP1", "UC2", "자궁경부암 편평상피세포", ""},
    {"GP1", "UC3", "자궁경부암 선상피세포", ""},
    {"GP1", "UC4", "자궁경부암 추가소견", ""},
    {"GP1", "UCJ", "자궁경부암 판정", ""},
    // The dentists of the oral checkup's questionnaire and claim.
    {"GP1", "DET", "구강검진의사", ""},
    {"GP1", "STU", "진행상태", ""},
    {"KND", "01", "특수", "001"},
    {"KND", "02", "일반", "002"},
    {"KND", "07", "생애", "003"},
    {"KND", "09", "배치전", "004"},
    {"KND", "10", "배치후", "005"},
    {"STU", "A", "예약", "001"},
    {"STU", "B", "접수", "002"},
    {"STU", "C", "취소", "003"},
    {"STU", "D", "판정완료", "004"},
    {"JUG", "1", "0", ""},
    {"PKG", "1", "0", ""},
    {"QU1", "1", "0", ""},
    {"OR1", "1", "0", ""},
    {"PE1", "1", "0", ""},
    {"BM1", "1", "0", ""},
    {"HB1", "1", "0", ""},
    {"SB1", "1", "0", ""},
    {"DB1", "1", "0", ""},
};

}  // namespace

std::span<const SystemCode> SystemCodes() { return kSystemCodes; }

void FillSystemCodes(db::Session& s, const QStringList& created)
{
    if (!created.contains(QStringLiteral("IMOCODMT")))
        return;
    // The connection is still being opened: the rows go through it directly.
    const QString sql = QStringLiteral(
        "INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLTXT, DTLTYP, DTLSEQ, USETYP, EDTDAT, EDITID, EDITIP)"
        " VALUES (:GRPCOD, :DTLCOD, :DTLNME, :DTLTXT, :DTLTYP, :DTLSEQ, :USETYP, :EDTDAT, :EDITID, :EDITIP)");
    const QString stamp = db::auditStamp();
    auto text = [](const char* v) { return db::Value::fromText(QString::fromUtf8(v)); };
    for (const SystemCode& c : kSystemCodes)
        s.execute(sql, {{QStringLiteral("GRPCOD"), text(c.GRPCOD)},
                        {QStringLiteral("DTLCOD"), text(c.DTLCOD)},
                        {QStringLiteral("DTLNME"), text(c.DTLNME)},
                        {QStringLiteral("DTLTXT"), text("")},
                        {QStringLiteral("DTLTYP"), text("")},
                        {QStringLiteral("DTLSEQ"), text(c.DTLSEQ)},
                        {QStringLiteral("USETYP"), text("Y")},
                        {QStringLiteral("EDTDAT"), db::Value::fromText(stamp)},
                        {QStringLiteral("EDITID"), text("")},
                        {QStringLiteral("EDITIP"), text("")}});
}

QString CodeGroupName(const QString& GRPCOD)
{
    // A group row lies under one of the base-code screen's group kinds.
    for (const char* kind : {"GP1", "GP2", "GP3", "GP4", "GP5", "GP9"}) {
        RIMOCODMT r;
        if (r.SelectByKey(QLatin1String(kind), GRPCOD) > 0 && !r.DTLNME.text().trimmed().isEmpty())
            return r.DTLNME.text().trimmed();
    }
    for (const SystemCode& c : kSystemCodes)
        if (QLatin1String(c.GRPCOD) == QLatin1String("GP1") && GRPCOD == QLatin1String(c.DTLCOD))
            return QString::fromUtf8(c.DTLNME);
    return GRPCOD;
}

bool CodeGroupHasCodes(const QString& GRPCOD)
{
    RIMOCODMT r;
    return r.ListUsed(GRPCOD, {}, QStringLiteral("COD")) > 0;
}

QString FillCodeGroupHint(const QString& GRPCOD)
{
    const QString name = CodeGroupName(GRPCOD);
    const QString group = name == GRPCOD ? GRPCOD : name + u'(' + GRPCOD + u')';
    return QStringLiteral("코드 메뉴의 기초코드에서 %1 코드를 등록하세요.").arg(group);
}

QString WithCodeGroupHint(const QString& message, const QString& GRPCOD)
{
    if (CodeGroupHasCodes(GRPCOD))
        return message;
    return message + u'\n' + FillCodeGroupHint(GRPCOD);
}

MissingCode FirstMissingCode(std::initializer_list<NeededCode> codes)
{
    for (const NeededCode& c : codes)
        if (c.value.trimmed().isEmpty())
            return {c.group && *c.group ? WithCodeGroupHint(QString::fromUtf8(c.message), QLatin1String(c.group))
                                        : QString::fromUtf8(c.message),
                    QString::fromLatin1(c.control)};
    return {};
}
