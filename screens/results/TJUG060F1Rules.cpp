/*
 * Runs one visit query with the filter's values and turns its parallel column lists into NoteRow
 * records, newest first.
 */
#include "screens/results/TJUG060F1Rules.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "records/visit/RIMRESVMT.h"

namespace jug060 {

NoteList LoadNotes(const NoteFilter& f)
{
    NoteList out;
    RIMRESVMT r;
    const int n = r.ListWithRemark2(f.from, f.to, f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.JUGDOT,
                                    QStringLiteral("ORD"), QStringLiteral("D"));
    // A zero and a negative count both give an empty list, so the caller sees no difference
    // between them.
    if (n <= 0)
        return out;
    const QHash<QString, QString> dot = kit::CodeNames(QStringLiteral("DOT"));
    out.rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        // The age is reckoned for the visit's own day, so one person can have different ages on
        // two rows.
        const auto [sex, age] = SexAgeOnVisitDay(r.RESNUM[i], r.ORDDAT[i]);
        out.rows.push_back({.key = VisitKey::at(r, i),
                            .ORDDAT = r.ORDDAT[i],
                            .PATNME = r.PATNME[i],
                            .sex = sex,
                            .age = age,
                            .doctor = dot.value(r.JUGDOT[i]),
                            .REMAK2 = r.REMAK2[i],
                            .PKGNME = r.PKGNME[i],
                            .DEPTNM = r.DEPTNM[i],
                            .CUSTNM = r.CUSTNM[i]});
    }
    return out;
}

}  // namespace jug060
