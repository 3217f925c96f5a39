#include "screens/master/TIMA150F1Rules.h"

#include "platform/db/Transaction.h"
#include "screens/master/CounterCodes.h"

namespace ima150 {

const QList<StudentGroup>& Groups()
{
    static const QList<StudentGroup> groups = {
        {.caption = "체질량지수의 성장도표 백분위수",
         .group = "PER",
         .counter = "PE1",
         .prefix = "P",
         .headers = {"코드명", "연령1", "연령2", "백분위수", "체질량지수1", "체질량지수2"},
         .labels = {"연    령", "백분위수", "체질량지수"}},
        {.caption = "키에 대한 표준체중 및 비만도",
         .group = "BMI",
         .counter = "BM1",
         .prefix = "B",
         .headers = {"비만구분", "신장1", "신장2", "표준체중", "비만도1", "비만도2"},
         .labels = {"신    장", "표준체중", "비 만 도"}},
        {.caption = "신장 성장도표",
         .group = "HBP",
         .counter = "HB1",
         .prefix = "H",
         .headers = {"구분", "연령1", "연령2", "백분위수", "신장1", "신장2"},
         .labels = {"연    령", "백분위수", "신    장"}},
        {.caption = "수축기혈압의 성장도표 백분위수",
         .group = "SBP",
         .counter = "SB1",
         .prefix = "S",
         .headers = {"수축기백분위수", "연령1", "연령2", "백분위수", "수축기1", "수축기2"},
         .labels = {"연    령", "백분위수", "혈    압"}},
        {.caption = "이완기혈압의 성장도표 백분위수",
         .group = "DBP",
         .counter = "DB1",
         .prefix = "D",
         .headers = {"이완기백분위수", "연령1", "연령2", "백분위수", "이완기1", "이완기2"},
         .labels = {"연    령", "백분위수", "혈    압"}},
    };
    return groups;
}

SavedBand SaveBand(const StudentGroup& group, IMOCODSTRow row, bool newCode)
{
    row.GRPCOD = group.group;
    row.USETYP = QStringLiteral("Y");
    db::TransactionScope tx;
    SavedBand saved;
    if (newCode) {
        row.DTLCOD = ctrcode::Draw(group.counter, group.prefix, [&](const QString& code) {
            return RIMOCODST().SelectByKey(group.group, code) >= 0;
        });
        RIMOCODST().Insert(row);
        saved.inserted = true;
    } else if (RIMOCODST().SelectByKey(group.group, row.DTLCOD) < 0) {
        RIMOCODST().Insert(row);
        saved.inserted = true;
    } else {
        RIMOCODST().Update(row);
    }
    tx.commit();
    saved.code = row.DTLCOD;
    return saved;
}

sqlscript::Table BandScript()
{
    sqlscript::Table t;
    t.name = QStringLiteral("IMOCODST");
    t.keyColumns = {QStringLiteral("GRPCOD"), QStringLiteral("DTLCOD")};
    t.keyFields = {0, 1};
    t.end = QStringLiteral(";");
    RIMOCODST r;
    const int n = r.SelectList({}, {}, {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        t.rows << QStringList{r.GRPCOD[i], r.DTLCOD[i], r.SEXTYP[i], r.DTLNME[i], r.VALU01[i], r.VALU02[i], r.VALU03[i],
                              r.VALU04[i], r.VALU05[i], r.USETYP[i], QString(),   QString(),   QString()};
    return t;
}

}  // namespace ima150
