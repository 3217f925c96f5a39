/*
 * Holds the built-in rows of the code table IMOCODMT, writes them into a new database and words
 * the refusals for empty coded fields. kSystemCodes feeds the first fill and also serves
 * CodeGroupName as a fallback when the table gives no name. On the refusal path FirstMissingCode
 * finds the first blank value, WithCodeGroupHint asks CodeGroupHasCodes about its group, and if no
 * code is in use FillCodeGroupHint supplies a second line. FillSystemCodes writes through the
 * session it is given, while the lookups go through RIMOCODMT records.
 */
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
    {.GRPCOD = "GP1", .DTLCOD = "KND", .DTLNME = "검진종류", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "TYP", .DTLNME = "검진형태", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "SEQ", .DTLNME = "검진차수", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "SBK", .DTLNME = "상하구분", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "DOT", .DTLNME = "판정의사", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "LVL", .DTLNME = "권한구분", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "IND", .DTLNME = "표준산업분류", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "UPT", .DTLNME = "업태", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "UPJ", .DTLNME = "업종", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "JBG", .DTLNME = "지방관서", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "JDO", .DTLNME = "지도원", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "SIZ", .DTLNME = "규모구분", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "JKJ", .DTLNME = "직종", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "PRO", .DTLNME = "공정명", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "HOS", .DTLNME = "병원명", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "HLC", .DTLNME = "보건소명", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "INJ", .DTLNME = "공단소견", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "INK", .DTLNME = "공단조치", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "QUS", .DTLNME = "설문내용", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "ORG", .DTLNME = "장기명", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "REM", .DTLNME = "미수검사유", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "EPG", .DTLNME = "검사묶음", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "JGC", .DTLNME = "판정코드", .DTLSEQ = ""},
    // The code lists of the cancer-screening result, judgement and report screens.
    {.GRPCOD = "GP1", .DTLCOD = "CDT", .DTLNME = "암검진의사", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "GC1", .DTLNME = "위암 판독소견", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "GC3", .DTLNME = "위암 조직진단1", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "GC4", .DTLNME = "위암 조직진단2", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "GCJ", .DTLNME = "위암 판정", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "MA1", .DTLNME = "유방암 판독소견", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "MAJ", .DTLNME = "유방암 판정", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "CC1", .DTLNME = "대장암 판독소견", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "CC3", .DTLNME = "대장암 조직진단1", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "CC4", .DTLNME = "대장암 조직진단2", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "CCJ", .DTLNME = "대장암 판정", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "HC1", .DTLNME = "간암 판독소견", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "HCJ", .DTLNME = "간암 판정", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "UC1", .DTLNME = "자궁경부암 유형별진단", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "UC2", .DTLNME = "자궁경부암 편평상피세포", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "UC3", .DTLNME = "자궁경부암 선상피세포", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "UC4", .DTLNME = "자궁경부암 추가소견", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "UCJ", .DTLNME = "자궁경부암 판정", .DTLSEQ = ""},
    // The dentists of the oral checkup's questionnaire and claim.
    {.GRPCOD = "GP1", .DTLCOD = "DET", .DTLNME = "구강검진의사", .DTLSEQ = ""},
    {.GRPCOD = "GP1", .DTLCOD = "STU", .DTLNME = "진행상태", .DTLSEQ = ""},
    {.GRPCOD = "KND", .DTLCOD = "01", .DTLNME = "특수", .DTLSEQ = "001"},
    {.GRPCOD = "KND", .DTLCOD = "02", .DTLNME = "일반", .DTLSEQ = "002"},
    {.GRPCOD = "KND", .DTLCOD = "07", .DTLNME = "생애", .DTLSEQ = "003"},
    {.GRPCOD = "KND", .DTLCOD = "09", .DTLNME = "배치전", .DTLSEQ = "004"},
    {.GRPCOD = "KND", .DTLCOD = "10", .DTLNME = "배치후", .DTLSEQ = "005"},
    {.GRPCOD = "STU", .DTLCOD = "A", .DTLNME = "예약", .DTLSEQ = "001"},
    {.GRPCOD = "STU", .DTLCOD = "B", .DTLNME = "접수", .DTLSEQ = "002"},
    {.GRPCOD = "STU", .DTLCOD = "C", .DTLNME = "취소", .DTLSEQ = "003"},
    {.GRPCOD = "STU", .DTLCOD = "D", .DTLNME = "판정완료", .DTLSEQ = "004"},
    {.GRPCOD = "JUG", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
    {.GRPCOD = "PKG", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
    {.GRPCOD = "QU1", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
    {.GRPCOD = "OR1", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
    {.GRPCOD = "PE1", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
    {.GRPCOD = "BM1", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
    {.GRPCOD = "HB1", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
    {.GRPCOD = "SB1", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
    {.GRPCOD = "DB1", .DTLCOD = "1", .DTLNME = "0", .DTLSEQ = ""},
};

}  // namespace

// The span views the static array without copying it, so it stays valid for as long as the program
// runs.
std::span<const SystemCode> SystemCodes() { return kSystemCodes; }

void FillSystemCodes(db::Session& s, const QStringList& created)
{
    // A table that already existed is left alone, so names changed or rows removed there are not
    // overwritten. It also means that a row added to kSystemCodes later reaches databases whose
    // IMOCODMT is created after that; in older ones CodeGroupName can still name a new GP1 group
    // from the array.
    if (!created.contains(QStringLiteral("IMOCODMT")))
        return;
    // The connection is still being opened: the rows go through it directly.
    const QString sql = QStringLiteral(
        "INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLTXT, DTLTYP, DTLSEQ, USETYP, EDTDAT, EDITID, EDITIP)"
        " VALUES (:GRPCOD, :DTLCOD, :DTLNME, :DTLTXT, :DTLTYP, :DTLSEQ, :USETYP, :EDTDAT, :EDITID, :EDITIP)");
    // Taken once before the loop, so the whole fill carries one and the same EDTDAT.
    const QString stamp = db::auditStamp();
    // The names are Korean text in UTF-8, so decoding them as Latin-1, as is done for the plain
    // codes further down, would garble them.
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

// Tries the table first, then kSystemCodes, then gives the code back unchanged. The kinds are
// tried in the order written, so a group listed under both GP1 and GP3 takes its GP1 name. A row
// whose name is blank does not end the search. A group without a name costs six key lookups before
// the fallback is reached.
QString CodeGroupName(const QString& GRPCOD)
{
    // A group row lies under one of the base-code screen's group kinds.
    for (const char* kind : {"GP1", "GP2", "GP3", "GP4", "GP5", "GP9"}) {
        // A new record for each kind, so that no field of an earlier lookup can be taken for this
        // one's.
        RIMOCODMT r;
        if (r.SelectByKey(QLatin1String(kind), GRPCOD) > 0 && !r.DTLNME.text().trimmed().isEmpty())
            return r.DTLNME.text().trimmed();
    }
    // Only GP1 rows name groups. Without that test the code "01" would match the row KND/01 and be
    // reported as a group called "특수".
    for (const SystemCode& c : kSystemCodes)
        if (QLatin1String(c.GRPCOD) == QLatin1String("GP1") && GRPCOD == QLatin1String(c.DTLCOD))
            return QString::fromUtf8(c.DTLNME);
    return GRPCOD;
}

bool CodeGroupHasCodes(const QString& GRPCOD)
{
    RIMOCODMT r;
    // Testing for more than zero treats a zero and a negative result alike as no code in use.
    return r.ListUsed(GRPCOD, {}, QStringLiteral("COD")) > 0;
}

QString FillCodeGroupHint(const QString& GRPCOD)
{
    const QString name = CodeGroupName(GRPCOD);
    // CodeGroupName returning its argument means that no name was found, and the code then stands
    // alone instead of being doubled. "IND" becomes "표준산업분류(IND)", while an unnamed "XYZ" stays
    // "XYZ" and not "XYZ(XYZ)".
    const QString group = name == GRPCOD ? GRPCOD : name + u'(' + GRPCOD + u')';
    return QStringLiteral("코드 메뉴의 기초코드에서 %1 코드를 등록하세요.").arg(group);
}

QString WithCodeGroupHint(const QString& message, const QString& GRPCOD)
{
    // When codes exist the user merely has to pick one, so the refusal stays as it is; the hint is
    // for a group that leaves nothing to pick. This reads the table at each call.
    if (CodeGroupHasCodes(GRPCOD))
        return message;
    return message + u'\n' + FillCodeGroupHint(GRPCOD);
}

MissingCode FirstMissingCode(std::initializer_list<NeededCode> codes)
{
    // The order of the list decides which refusal the user sees, as the search stops at the first
    // blank value; a value of spaces counts as blank. The code table is read for that one entry at
    // most, and not at all when its group is null or an empty text. Each entry needs a message
    // with text in it, because MissingCode tests as false when its message is empty.
    for (const NeededCode& c : codes)
        if (c.value.trimmed().isEmpty())
            return {c.group && *c.group ? WithCodeGroupHint(QString::fromUtf8(c.message), QLatin1String(c.group))
                                        : QString::fromUtf8(c.message),
                    QString::fromLatin1(c.control)};
    // The default MissingCode has an empty message and so tests as false: every value is filled
    // in, or the list was empty.
    return {};
}
